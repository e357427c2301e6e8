/*
 * Shows a game's help as one downloaded picture per page, with buttons to page round and to close.
 * The game number, page number and language form the file's name and folder, and each opening or
 * page change sends a new request whose reply fills the picture. Button references are found in
 * init, which has to run before the sprite setters can reach the buttons; the setter component
 * calls it itself for that reason.
 */
#include "slot/show/GameHelp.h"

#include <cstdio>

#include "assets/Language.h"
#include "assets/download/CDownloadFileManager.h"
#include "assets/jobs/CDownloadData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "slot/Hooks.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace slot {

void GameHelpBasic::describe(engine::Type<GameHelpBasic>& type) {
    type.base<GameHelp>();
}

namespace {
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
char digits[16];
// The result is a copy of the shared buffer, so two calls in one expression keep their own text.
// The width pads but does not cut: 7 at width 3 gives "007", 1234 stays "1234".
std::string padded(int value, int width) {
    std::snprintf(digits, sizeof digits, "%0*d", width, value);
    return digits;
}
}  // namespace

void GameHelp::describe(engine::Type<GameHelp>& type) {
    type.field("m_GameCanvas", &GameHelp::m_GameCanvas)
        .field("m_goPrevious", &GameHelp::m_goPrevious)
        .field("m_goNext", &GameHelp::m_goNext)
        .field("m_goExit", &GameHelp::m_goExit)
        .field("m_imageBg", &GameHelp::m_imageBg)
        .field("m_imageDusk", &GameHelp::m_imageDusk)
        .field("m_rawimageDescription", &GameHelp::m_rawimageDescription)
        .field("m_iTotalPages", &GameHelp::m_iTotalPages)
        .field("m_iPagesOfGame", &GameHelp::m_iPagesOfGame);
    // The cast picks the overload without arguments, which toggles the help.
    type.method("ShowHelp", static_cast<void (GameHelp::*)()>(&GameHelp::ShowHelp));
    type.method("onBtnClickPrevious", &GameHelp::onBtnClickPrevious);
    type.method("onBtnClickNext", &GameHelp::onBtnClickNext);
    type.method("onBtnClickExit", &GameHelp::onBtnClickExit);
}

std::string GameHelp::fileName(int game, int page) {
    // Game 7, page 2 gives "game007help02.png".
    return "game" + padded(game, 3) + "help" + padded(page, 2) + ".png";
}

std::string GameHelp::subfolder(int game) {
    return "gamehelp/game" + padded(game, 3) + "/" +
           assets::Language::GetLanguageAbbreviation(assets::Language::GameLanguage());
}

void GameHelp::Awake() {
    // A canvas that already has a camera keeps it; the lobby camera only fills a gap.
    if (engine::Canvas* canvas = m_GameCanvas.get(); canvas && !canvas->worldCamera())
        if (engine::Object* camera = hooks().lobbyCamera())
            canvas->setWorldCamera(camera->getComponent<engine::Component>());
    if (!m_tweenanimation) m_tweenanimation = std::make_shared<ui::CTweenAnimation>();
    init();
}

void GameHelp::init() {
    // The game number is worked out on each call, while the buttons are bound once. A positive
    // m_iPagesOfGame takes the place of the current game's number.
    m_iGameId = m_iPagesOfGame > 0 ? m_iPagesOfGame : LobbyMap::MapInfoMgr::iCurrentGameNo();
    if (m_bInitialised) return;
    m_bInitialised = true;
    const auto bind = [this](engine::Ref<engine::Object>& go, engine::Ref<engine::Image>& image,
                             engine::Ref<engine::Button>& button, void (GameHelp::*handler)()) {
        engine::Object* o = go.get();
        if (!o) return;
        image = o->getComponent<engine::Image>();
        button = o->getComponent<engine::Button>();
        if (engine::Button* b = button.get()) {
            // Listeners already on the button are dropped, so a click runs just this handler.
            b->onClick().removeAllListeners();
            b->onClick().addListener(base::Callback<>::member(this, handler));
        }
    };
    bind(m_goPrevious, m_imagePrevious, m_btnPrevious, &GameHelp::onBtnClickPrevious);
    bind(m_goNext, m_imageNext, m_btnNext, &GameHelp::onBtnClickNext);
    bind(m_goExit, m_imageExit, m_btnExit, &GameHelp::onBtnClickExit);
}

void GameHelp::OnDestroy() {
    if (m_tweenanimation) {
        // Both animations are stopped, since they work on this help's background and the closing
        // one carries a callback.
        m_tweenanimation->openTweenAnimationKill();
        m_tweenanimation->closeTweenAnimationKill();
    }
}

void GameHelp::ShowHelp() {
    ShowHelp(!object().activeSelf());
}

void GameHelp::ShowHelp(bool _bShow) {
    // The old picture is cleared and shrunk to nothing on opening and closing alike, so a reopened
    // help does not show it while the new one loads. The page number stays, so the help reopens on
    // the page last viewed.
    if (engine::RawImage* page = m_rawimageDescription.get()) {
        page->setTexture(nullptr);
        page->transform().setSizeDelta({0, 0});
    }
    object().setActive(_bShow);
    if (!_bShow) return;
    requestPage();
    if (m_imageBg && m_tweenanimation) m_tweenanimation->openTweenAnimation({}, {&m_imageBg->transform()});
}

void GameHelp::requestPage() {
    const std::string file = fileName(m_iGameId, m_iCurrentPageNumber), folder = subfolder(m_iGameId);
    // The loading display comes up only when the file still has to be fetched.
    if (!assets::CDownloadFileManager::getInstance().checkFileDownload(file, folder)) ui::UILoading::ShowSimple(0);
    auto job = assets::CDownloadData::create(file, folder, assets::CDownloadData::Priority::Low, false);
    // The reply may come after the help is gone, so it holds a reference to the picture and not
    // this object, and tests it before use.
    engine::Ref<engine::RawImage> page = m_rawimageDescription;
    job->_replyResult([page, file](const assets::CDownloadData::Data& data) {
        // Cancelled ahead of the error checks, so a failed download does not leave the loading
        // display up.
        ui::UILoading::Cancel();
        // On a failure the picture stays as it was: empty after opening, or the former page after
        // paging, although the page number has already moved.
        if (!data.m_sError.empty() || !data.m_result || !data.m_result->m_www) return;
        std::string error;
        auto texture = engine::gfx::Texture::decode(data.m_result->m_www->bytes(), file, &error);
        engine::RawImage* picture = page.get();
        if (!texture || !picture) return;
        picture->setTexture(texture);
        // The picture takes the texture's pixel size, so pages of different sizes keep their
        // proportions.
        picture->transform().setSizeDelta({float(texture->width()), float(texture->height())});
    });
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::GAME);
}

void GameHelp::onBtnClickNext() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    // Listeners run before the page number changes and still belong to the page being left.
    m_eventNext.raise();
    // Paging wraps round: with 3 pages, next on page 3 gives 1, and previous on page 1 gives 3.
    m_iCurrentPageNumber = m_iCurrentPageNumber >= m_iTotalPages ? 1 : m_iCurrentPageNumber + 1;
    requestPage();
}

void GameHelp::onBtnClickPrevious() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    m_eventPrevious.raise();
    m_iCurrentPageNumber = m_iCurrentPageNumber <= 1 ? m_iTotalPages : m_iCurrentPageNumber - 1;
    requestPage();
}

void GameHelp::onBtnClickExit() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLOSE_BUTTON);
    // The closing animation calls back later, so the lambda holds a reference and does nothing if
    // the help has been destroyed by then.
    engine::Ref<GameHelp> self(this);
    const auto close = [self] {
        if (!self) return;
        self->m_eventExit.raise();
        self->ShowHelp(false);
    };
    // With no background or animation to wait for, the help closes within the click.
    if (m_imageBg && m_tweenanimation)
        m_tweenanimation->closeTweenAnimation(close, {&m_imageBg->transform()});
    else
        close();
}

void GameHelp::dress(engine::Button* button, engine::Image* image, std::shared_ptr<engine::gfx::Sprite> highlighted,
                     std::shared_ptr<engine::gfx::Sprite> pressed, std::shared_ptr<engine::gfx::Sprite> disabled) {
    if (button) button->setStateSprites(highlighted, pressed, disabled);
    // The first sprite doubles as the resting picture, and the setter component passes its normal
    // sprite there. Without one, the image keeps its sprite and size.
    if (image && highlighted) {
        image->setSprite(highlighted);
        image->setNativeSize();
    }
}

void GameHelp::SetBg(std::shared_ptr<engine::gfx::Sprite> _sprite) {
    engine::Image* bg = m_imageBg.get();
    if (!bg) return;
    // No sprite means no background: the image is switched off rather than left with its old
    // picture.
    if (!_sprite) {
        bg->setEnabled(false);
        return;
    }
    bg->setSprite(std::move(_sprite));
    bg->setNativeSize();
}

void GameHelp::SetBtnPreviousSprite(std::shared_ptr<engine::gfx::Sprite> h, std::shared_ptr<engine::gfx::Sprite> p,
                                    std::shared_ptr<engine::gfx::Sprite> d) {
    dress(m_btnPrevious.get(), m_imagePrevious.get(), std::move(h), std::move(p), std::move(d));
}

void GameHelp::SetBtnNextSprite(std::shared_ptr<engine::gfx::Sprite> h, std::shared_ptr<engine::gfx::Sprite> p,
                                std::shared_ptr<engine::gfx::Sprite> d) {
    dress(m_btnNext.get(), m_imageNext.get(), std::move(h), std::move(p), std::move(d));
}

void GameHelp::SetBtnExitSprite(std::shared_ptr<engine::gfx::Sprite> h, std::shared_ptr<engine::gfx::Sprite> p,
                                std::shared_ptr<engine::gfx::Sprite> d) {
    dress(m_btnExit.get(), m_imageExit.get(), std::move(h), std::move(p), std::move(d));
}

void GameHelpSetter::describe(engine::Type<GameHelpSetter>& type) {
    type.field("m_bAutoSet", &GameHelpSetter::m_bAutoSet)
        .field("m_gameHelp", &GameHelpSetter::m_gameHelp)
        .field("m_sprBG", &GameHelpSetter::m_sprBG)
        .field("m_sprPreviousNormal", &GameHelpSetter::m_sprPreviousNormal)
        .field("m_sprPreviousPressed", &GameHelpSetter::m_sprPreviousPressed)
        .field("m_sprPreviousDisabled", &GameHelpSetter::m_sprPreviousDisabled)
        .field("m_sprNextNormal", &GameHelpSetter::m_sprNextNormal)
        .field("m_sprNextPressed", &GameHelpSetter::m_sprNextPressed)
        .field("m_sprNextDisabled", &GameHelpSetter::m_sprNextDisabled)
        .field("m_sprExitNormal", &GameHelpSetter::m_sprExitNormal)
        .field("m_sprExitPressed", &GameHelpSetter::m_sprExitPressed)
        .field("m_sprExitDisabled", &GameHelpSetter::m_sprExitDisabled);
}

void GameHelpSetter::Start() {
    if (!m_bAutoSet) return;
    if (GameHelp* help = m_gameHelp.get()) {
        // The help's own Awake may not have run yet, and without init the button references would
        // be empty and the sprites below would reach nothing.
        help->init();
        setHelpBtns(help);
    }
}

void GameHelpSetter::setHelpBtns(GameHelp* _gameHelp) {
    if (!_gameHelp) return;
    _gameHelp->SetBg(m_sprBG.shared());
    _gameHelp->SetBtnPreviousSprite(m_sprPreviousNormal.shared(), m_sprPreviousPressed.shared(),
                                    m_sprPreviousDisabled.shared());
    _gameHelp->SetBtnNextSprite(m_sprNextNormal.shared(), m_sprNextPressed.shared(), m_sprNextDisabled.shared());
    _gameHelp->SetBtnExitSprite(m_sprExitNormal.shared(), m_sprExitPressed.shared(), m_sprExitDisabled.shared());
}

}  // namespace slot
