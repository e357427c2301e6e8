/*
 * Runs the lotto screen from opening to closing: loads its pictures and sounds, starts a draw on a
 * button click, plays the balls one by one and hands out the winnings. A draw begins in
 * onClickTicket or doAgainDraw, passes through join once the server's reply is in, and then
 * doLotto and runAnumationWinningBall throw the balls until onCompleteWinningBall stops the
 * machine. The machine's end-of-turn callback leads to endOfTure, which goes to the reward box or
 * straight to displayAfterDraw. CLottoViewButton keeps the flags that decide which buttons show
 * and whether the dialog may close. Callbacks that can outlive the screen hold an engine::Ref and
 * test it before use.
 */
#include "activities/lotto/CLottoViewMgr.h"

#include <algorithm>

#include "activities/lotto/CLottoViewAwardMgr.h"
#include "activities/lotto/CLottoViewMachine.h"
#include "activities/lotto/LottoLibrary.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/root/Lobby.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "ui/SortingOrders.h"
#include "ui/dialog/IDialog.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/MusicPlayer.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

namespace {

using Sound = CLottoSoundMgr::ESoundType;
using Ball = CLottoViewMachine::ELottoMachineBall;
// Volume given to the REWARD clip alone; the other one-shot clips play with the sound player's
// defaults.
constexpr float kReduckVolume = 0.2f;
const std::vector<std::string> kTicketGlyphs{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "44"};
// The "x" is needed because setDiamond puts an "x" in front of the cost.
const std::vector<std::string> kCostGlyphs{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "x"};

// A null image is ignored, so fields that may be unset can be passed in unchecked. When no sprite
// is found the image keeps the picture it has, but `native` still resizes it.
void setPicture(engine::Image* image, std::string_view name, bool native = false) {
    if (!image) return;
    if (auto sprite = lottoSprite(name)) image->setSprite(std::move(sprite));
    if (native) image->setNativeSize();
}

template <class T>
std::shared_ptr<T> fromLibrary(std::string_view name) {
    // The class name is the key under which CLottoViewMgr::init registers the library and
    // OnDestroy clears it, so lookups belong between those two calls.
    core::ResourceManager& manager = core::ResourceManager::getInstance();
    return manager.Get<T>(CLotto::CALSS_NAME, name);
}

void playSound(Sound sound) {
    CLottoSoundMgr::_getInstance().PlayMusic(sound);
}

}  // namespace

std::shared_ptr<engine::gfx::Sprite> lottoSprite(std::string_view name) {
    return fromLibrary<engine::gfx::Sprite>(name);
}
std::shared_ptr<engine::AudioClip> lottoClip(std::string_view name) {
    return fromLibrary<engine::AudioClip>(name);
}
std::shared_ptr<engine::gfx::Material> lottoMaterial(std::string_view name) {
    return fromLibrary<engine::gfx::Material>(name);
}

// ---- Sounds ----

CLottoSoundMgr& CLottoSoundMgr::_getInstance() {
    // Created on first use with no clips loaded. Until init has run, PlayMusic finds empty entries
    // and returns without a sound.
    if (!instance) instance = std::make_unique<CLottoSoundMgr>();
    return *instance;
}

void CLottoSoundMgr::init() {
    // Clips are stored by their position in kClips and PlayMusic looks them up by enum value, so
    // the order of kClips must match ESoundType.
    for (size_t i = 0; i < kClips.size(); ++i) m_audioclipArrData[i] = lottoClip(kClips[i]);
}

void CLottoSoundMgr::PlayMusic(ESoundType eSound) {
    const auto i = static_cast<size_t>(eSound);
    // Covers both an enum value beyond the array and a clip that could not be loaded; either way
    // nothing plays.
    if (i >= m_audioclipArrData.size() || !m_audioclipArrData[i]) return;
    const auto& clip = m_audioclipArrData[i];
    switch (eSound) {
        case ESoundType::BGM:
            ui::MusicPlayer::playMusicByClip(clip);
            break;
        case ESoundType::ROLL:
            // The loop's source is kept in m_sourceRolling because StopMusic needs that handle to
            // end it.
            ui::SoundPlayer::PlayLoopSound(clip, m_sourceRolling);
            break;
        case ESoundType::REWARD:
            ui::SoundPlayer::PlaySound(clip, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound, 30,
                                       kReduckVolume);
            break;
        default:
            ui::SoundPlayer::PlaySound(clip);
            break;
    }
}

// Acts on ROLL and BGM alone; the other sounds keep no handle here and a request to stop them does
// nothing. Stopping ROLL twice is harmless, as the first stop clears the handle.
void CLottoSoundMgr::StopMusic(ESoundType eSound) {
    if (eSound == ESoundType::ROLL && m_sourceRolling) {
        m_sourceRolling->Stop();
        m_sourceRolling.reset();
    } else if (eSound == ESoundType::BGM) {
        ui::MusicPlayer::Stop();
    }
}

void CLottoSoundMgr::PlaySound(const std::shared_ptr<engine::AudioClip>& audio) {
    if (audio) ui::SoundPlayer::PlaySound(audio);
}

void CLottoSoundMgr::doDestroy() {
    if (!instance) return;
    // The rolling loop has to stop before the reset, since the instance holds the handle to it.
    instance->StopMusic(ESoundType::ROLL);
    instance.reset();
}

// ---- The dialog's view ----

void CLottoDialogView::describe(engine::Type<CLottoDialogView>& type) {
    type.base<ui::CGenerallyDialogView>();
}

void CLottoDialogView::Awake() {
    CGenerallyDialogView::Awake();
    // The screen is looked up on the same object, so both components must sit together; without it
    // canBeForcedOff allows the close.
    m_lottoViewMgr = object().getComponent<CLottoViewMgr>();
}

// Answers whether the dialog may close right now. A running draw refuses silently; with no again
// draw on offer it agrees; otherwise it refuses but opens the leave question, whose OK closes the
// dialog later. A call can therefore put a message box on screen.
bool CLottoDialogView::canBeForcedOff() {
    CLottoViewButton* buttons = m_lottoViewMgr ? m_lottoViewMgr->buttons() : nullptr;
    if (!buttons) return true;
    if (buttons->_bLottoInOperation()) return false;
    if (buttons->_bButtonStatus()) return true;
    m_lottoViewMgr->showMsgBox(CLottoViewMgr::ELottoMesssage::USE_LEAVE);
    return false;
}

// ---- The button bar ----

void CLottoViewButton::describe(engine::Type<CLottoViewButton>& type) {
    type.required("m_btnSpendLottery", &CLottoViewButton::m_btnSpendLottery)
        .field("m_imgSpendLotteryLottotick", &CLottoViewButton::m_imgSpendLotteryLottotick)
        .required("m_chargeneratorSpendLotteryCount", &CLottoViewButton::m_chargeneratorSpendLotteryCount)
        .required("m_btnSpendDiamond", &CLottoViewButton::m_btnSpendDiamond)
        .field("m_imgSpendDiamondBdit", &CLottoViewButton::m_imgSpendDiamondBdit)
        .required("m_chargeneratorDiamondCount", &CLottoViewButton::m_chargeneratorDiamondCount)
        .required("m_btnAnimationSkipped", &CLottoViewButton::m_btnAnimationSkipped);
}

void CLottoViewButton::init(base::Callback<> skip, base::Callback<> ticket, base::Callback<> again) {
    setPicture(m_imgSpendLotteryLottotick.get(), "lottery_icon_ticket");
    setPicture(m_imgSpendDiamondBdit.get(), "lottery_icon_diamonds");
    if (m_btnAnimationSkipped) m_btnAnimationSkipped->onClick().addListener(std::move(skip));
    if (m_btnSpendLottery) m_btnSpendLottery->onClick().addListener(std::move(ticket));
    if (m_btnSpendDiamond) m_btnSpendDiamond->onClick().addListener(std::move(again));
    setUICharGenerator(m_chargeneratorSpendLotteryCount.get(), "lottery_button_rnumber_", kTicketGlyphs, "", 10, 2);
    setUICharGenerator(m_chargeneratorDiamondCount.get(), "lottery_button_bnumber_", kCostGlyphs, "", 10, 2);
    // All three buttons start hidden; displayButton brings back the two draw buttons and doLotto
    // the skip button.
    setAnimationSkippedActive(false);
    setSpendDiamondActive(false);
    setSpendLotteryActive(false);
}

void CLottoViewButton::setAnimationSkippedActive(bool on) {
    if (m_btnAnimationSkipped) m_btnAnimationSkipped->object().setActive(on);
}
void CLottoViewButton::setSpendDiamondActive(bool on) {
    if (m_btnSpendDiamond) m_btnSpendDiamond->object().setActive(on);
}
void CLottoViewButton::setSpendLotteryActive(bool on) {
    if (m_btnSpendLottery) m_btnSpendLottery->object().setActive(on);
}

// Puts the bar into its drawing state: both draw buttons go, and the operation flag blocks closing
// and the toolbar's home button until displayButton clears it.
void CLottoViewButton::onClickInit() {
    setSpendLotteryActive(false);
    setSpendDiamondActive(false);
    m_bLottoInOperation = true;
    setEnableExitGame();
}

void CLottoViewButton::displayButton() {
    setAnimationSkippedActive(false);
    setSpendLotteryActive(true);
    // m_bButtonStatus true means that no again draw is on offer, so the diamond button stays
    // hidden while the ticket button shows.
    setSpendDiamondActive(!m_bButtonStatus);
    m_bLottoInOperation = false;
    setEnableExitGame();
}

void CLottoViewButton::setEnableExitGame() {
    // Must follow each change of m_bLottoInOperation, because the toolbar is told the flag's value
    // and does not read it itself.
    if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar()) toolbar->setBtnHomeEnable(!m_bLottoInOperation);
}

// World position, used as the start of the diamond's flight; the origin if the button is missing.
glm::vec3 CLottoViewButton::getDiamondPosition() const {
    return m_btnSpendDiamond ? m_btnSpendDiamond->object().transform().position() : glm::vec3(0);
}

void CLottoViewButton::setLotteryTicket(uint32_t tickets) {
    if (m_chargeneratorSpendLotteryCount)
        m_chargeneratorSpendLotteryCount->ShowWords(base::formatNumber(tickets, "N0"));
    // With no tickets the button stays visible but cannot be pressed.
    if (m_btnSpendLottery) m_btnSpendLottery->setInteractable(tickets > 0);
}

void CLottoViewButton::setDiamond(uint32_t diamonds) {
    if (m_chargeneratorDiamondCount) m_chargeneratorDiamondCount->ShowWords("x" + base::formatNumber(diamonds, "N0"));
}

std::string CLottoViewButton::ticketText() const {
    return m_chargeneratorSpendLotteryCount ? m_chargeneratorSpendLotteryCount->_sWords() : std::string();
}

std::string CLottoViewButton::costText() const {
    return m_chargeneratorDiamondCount ? m_chargeneratorDiamondCount->_sWords() : std::string();
}

// ---- The screen ----

void CLottoViewMgr::describe(engine::Type<CLottoViewMgr>& type) {
    type.field("m_canvas", &CLottoViewMgr::m_canvas)
        .field("m_imgLottoBg", &CLottoViewMgr::m_imgLottoBg)
        .required("m_ResourceLibrary", &CLottoViewMgr::m_ResourceLibrary)
        .required("m_imgDiamon", &CLottoViewMgr::m_imgDiamon)
        .required("m_lottomachine", &CLottoViewMgr::m_lottomachine)
        .required("m_lottowinningnumber", &CLottoViewMgr::m_lottowinningnumber)
        .required("m_lottobutton", &CLottoViewMgr::m_lottobutton)
        .required("m_lottoawardmanager", &CLottoViewMgr::m_lottoawardmanager)
        .field("m_fTwinklingMinColor", &CLottoViewMgr::m_fTwinklingMinColor)
        .field("m_fTwinklingMaxColor", &CLottoViewMgr::m_fTwinklingMaxColor);
}

// Clones `go` under `parent`, or makes an empty object when `go` is null. The parent's world is
// preferred; without a parent the current world is used, and the result is null if there is none.
engine::Object* CLottoViewMgr::addSceneObject(engine::Object* go, engine::Object* parent, glm::vec3 position) {
    engine::World* world = parent ? &parent->world() : engine::World::current();
    if (!world) return nullptr;
    engine::Object& made = go ? world->clone(*go, parent) : world->createObject("Object", parent);
    engine::placeUnder(made, parent, position);
    return &made;
}

CLottoViewMachine* CLottoViewMgr::machine() const {
    return m_lottomachine.get();
}
CLottoViewWinningNumber* CLottoViewMgr::strip() const {
    return m_lottowinningnumber.get();
}
CLottoViewAwardMgr* CLottoViewMgr::award() const {
    return m_lottoawardmanager.get();
}

void CLottoViewMgr::Awake() {
    init();
}

void CLottoViewMgr::init() {
    m_dialogView = object().getComponent<CLottoDialogView>();
    engine::Ref<CLottoViewMgr> self(this);
    // CLotto gets four ways back into the screen: the reply's data, a request to close, the
    // question whether closing is allowed, and a refused draw. If the screen or its dialog view is
    // gone, the third answers true so that nothing blocks the close.
    m_lotto = std::make_unique<CLotto>(
        [self](CLotto::LottoData data) {
            if (self) self->setLottoData(std::move(data));
        },
        [self] {
            if (self) self->prepareClose();
        },
        [self] { return !self || !self->m_dialogView || self->m_dialogView->canBeForcedOff(); },
        [self](bool again) {
            if (self) self->onRefused(again);
        });
    // Paired with setEnterGame(false) in DoSomeThingsBeforeClose.
    if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar()) toolbar->setEnterGame(true);
    m_updateDiamonMove = std::make_unique<core::CDelatTimeUpdate>(
        DELAT_TIME_DIAMON,
        [self](float t) {
            if (!self || !self->m_imgDiamon) return;
            engine::Transform& icon = self->m_imgDiamon->object().transform();
            // Straight line between the two ends in x and y, keeping the icon's own z. From (100,
            // 0) to (300, 80), t = 0.5 gives (200, 40).
            const glm::vec3 at = self->m_v3DiamonFrom + (self->m_v3DiamonTo - self->m_v3DiamonFrom) * t;
            icon.setPosition({at.x, at.y, icon.position().z});
        },
        [self] {
            if (self) self->onDiamondFlightEnd();
        },
        true, false);
    if (engine::Object* library = m_ResourceLibrary.get()) {
        // The library must be registered before the sounds, pictures and material below, which are
        // all looked up through it. The flag makes OnDestroy clear only what was registered here.
        core::ResourceManager::getInstance().AddResourceLibrary(CLotto::CALSS_NAME, *library);
        m_bLibraryRegistered = true;
    }
    CLottoSoundMgr::_getInstance().init();
    playSound(Sound::BGM);
    if (engine::Image* diamond = m_imgDiamon.get()) {
        setPicture(diamond, "lottery_icon_diamonds", true);
        // The flying diamond stays hidden until an again draw sends it off.
        diamond->object().setActive(false);
    }
    setPicture(m_imgLottoBg.get(), "lottery_bg");
    m_materialTwinkling = lottoMaterial("LottoSpritesDefault");
    if (CLottoViewMachine* machine = m_lottomachine.get())
        machine->init([self] {
            if (self) self->endOfTure();
        });
    if (CLottoViewWinningNumber* strip = m_lottowinningnumber.get()) strip->init();
    if (CLottoViewButton* buttons = m_lottobutton.get())
        buttons->init(base::Callback<>::member(this, &CLottoViewMgr::onClickSkip),
                      base::Callback<>::member(this, &CLottoViewMgr::onClickTicket),
                      base::Callback<>::member(this, &CLottoViewMgr::onClickAgain));
    if (CLottoViewAwardMgr* award = m_lottoawardmanager.get()) award->init();
    // Comes after the buttons' init, which hides them: this fills in the ticket count and shows
    // the resting state.
    displayAfterDraw();
}

void CLottoViewMgr::Start() {
    // The dialog manager gives every dialog the dialogs' place; the lotto's hall stands under the toolbar.
    if (auto* canvas = object().getComponent<engine::Canvas>()) canvas->setSortingOrder(ui::sorting::kLottoHall);
    if (m_dialogView) {
        // The close hook brings the lobby scene back and tells the toolbar that the game was left,
        // undoing what Start and init set up.
        if (const auto record = m_dialogView->_DlgInfo())
            record->_actionAnimation_BeforeClose().add(
                base::Callback<>::member(this, &CLottoViewMgr::DoSomeThingsBeforeClose));
        m_dialogView->startShowDialog(base::Callback<>([] {
            if (Lobby* lobby = Lobby::m_lobby()) lobby->showOnlyInLobbyScene(false);
        }));
    }
}

void CLottoViewMgr::Update() {
    const float dt = world().clock().deltaTime();
    // The flight runs before the machine's update: if it ends in this frame, onDiamondFlightEnd
    // starts the machine and the machine already gets this frame's time below.
    if (m_updateDiamonMove && m_updateDiamonMove->_bRunStatus()) m_updateDiamonMove->runUpdate(dt);
    if (CLottoViewWinningNumber* strip = m_lottowinningnumber.get()) strip->runUpdate(dt);
    if (CLottoViewAwardMgr* award = m_lottoawardmanager.get()) award->runUpdate(dt);
    if (CLottoViewMachine* machine = m_lottomachine.get()) machine->runUpdate(dt);
    runTwinkle(dt);
}

// Fades the shared material between two greys. Time runs at double speed, so one fade lasts 0.5 s:
// at 0.02 s a frame it grows by 0.04 and turns after about 25 frames. Swapping the two ends while
// resetting the time to 0 makes the next fade start from the grey just reached, without a jump.
void CLottoViewMgr::runTwinkle(float dt) {
    if (!m_materialTwinkling) return;
    const float g = twinkleGrey();
    m_materialTwinkling->setColor("_Color", {g, g, g, 1});
    m_fTwinklingTime += dt * 2;
    if (m_fTwinklingTime >= 1) {
        m_fTwinklingTime = 0;
        std::swap(m_fTwinklingMinColor, m_fTwinklingMaxColor);
    }
}

float CLottoViewMgr::twinkleGrey() const {
    return m_fTwinklingMinColor + (m_fTwinklingMaxColor - m_fTwinklingMinColor) * m_fTwinklingTime;
}

void CLottoViewMgr::OnDestroy() {
    // The sequences have auto-kill switched off, so they have to be ended by hand.
    for (engine::Sequence& sequence : m_sequenceArrBall) sequence.kill();
    if (m_updateDiamonMove) m_updateDiamonMove->doDestroy();
    CLottoSoundMgr::doDestroy();
    if (m_bLibraryRegistered) core::ResourceManager::getInstance().ClearGallery(CLotto::CALSS_NAME);
    // runTwinkle writes its grey into the shared material itself; white is put back so the last
    // grey does not stay on it.
    if (m_materialTwinkling) m_materialTwinkling->setColor("_Color", {1, 1, 1, 1});
    if (m_lotto) m_lotto->doDestroy();
    m_lotto.reset();
}

void CLottoViewMgr::showMsgBox(ELottoMesssage message) {
    using ui::UIMsgBox;
    // The box may be answered after the screen is gone, so its buttons test this reference first.
    engine::Ref<CLottoViewMgr> self(this);
    switch (message) {
        case ELottoMesssage::DIAMOND_NOT_ENOUGH:
            UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kNoDiamondMessage));
            break;
        case ELottoMesssage::LOTTERY_NOT_ENOUGH:
            UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kNoTicketMessage));
            break;
        case ELottoMesssage::USE_DIAMOND: {
            // The box names the cost and takes nothing; the diamonds are asked for in doAgainDraw,
            // after OK.
            const uint32_t cost = m_lotto ? m_lotto->_iNeedSpendDiamond() : 0;
            UIMsgBox::Show(
                core::CMessageLibrary::GetSystemMsg(kAgainMessage, std::to_string(cost), false), {},
                [self] {
                    if (self) self->doAgainDraw();
                },
                [] {}, ui::EMsgBoxType::MsgBoxType_OkCancel);
            break;
        }
        case ELottoMesssage::USE_LEAVE:
            UIMsgBox::Show(
                core::CMessageLibrary::GetSystemMsg(kLeaveMessage), {},
                [self] {
                    if (self && self->m_dialogView) self->m_dialogView->setCloseDialog();
                },
                [] {}, ui::EMsgBoxType::MsgBoxType_OkCancel);
            break;
    }
}

// ---- A draw ----

void CLottoViewMgr::onClickTicket() {
    playSound(Sound::STAERT);
    if (CLotto::_iLotteryTicket() == 0) return showMsgBox(ELottoMesssage::LOTTERY_NOT_ENOUGH);
    // If CLotto does not accept the draw, the method leaves before any state changes and the
    // buttons stay as they are.
    if (!m_lotto || !m_lotto->buckleLottery()) return;
    // A ticket draw has no flight to wait for, so it starts one step further on and the reply
    // alone makes join run the draw.
    m_eStatus = EStatus::WAIT_EXECUTION;
    if (CLottoViewWinningNumber* strip = m_lottowinningnumber.get()) {
        // A ticket draw starts afresh, so the small strip with the previous draw is cleared as
        // well; an again draw keeps it.
        strip->setAllWinningBallLastTimeActiveFalse();
        strip->setAllWinningBallActiveFalse();
    }
    onClickInit();
    startMachine();
}

void CLottoViewMgr::onClickAgain() {
    playSound(Sound::STAERT);
    showMsgBox(ELottoMesssage::USE_DIAMOND);
}

void CLottoViewMgr::doAgainDraw() {
    // Too few diamonds shows nothing: there is no store to send the player to.
    if (!m_lotto || !m_lotto->buckleDiamond()) return;
    // Two events are still due, the reply and the end of the flight, so join has to be called
    // twice before the balls come.
    m_eStatus = EStatus::WAIT;
    onClickInit();
    // Equal ends mean they have not been measured yet. The first again draw reads the button's and
    // the machine's positions, and later ones reuse them.
    if (m_v3DiamonFrom == m_v3DiamonTo) {
        if (m_lottomachine) m_v3DiamonTo = m_lottomachine->getMachinePosition();
        if (m_lottobutton) m_v3DiamonFrom = m_lottobutton->getDiamondPosition();
    }
    if (engine::Image* diamond = m_imgDiamon.get()) {
        engine::Transform& icon = diamond->object().transform();
        icon.setPosition({m_v3DiamonFrom.x, m_v3DiamonFrom.y, icon.position().z});
        diamond->object().setActive(true);
    }
    if (m_updateDiamonMove) m_updateDiamonMove->startUpdate();
}

void CLottoViewMgr::onDiamondFlightEnd() {
    if (engine::Image* diamond = m_imgDiamon.get()) {
        engine::Transform& icon = diamond->object().transform();
        icon.setPosition({m_v3DiamonTo.x, m_v3DiamonTo.y, icon.position().z});
        diamond->object().setActive(false);
    }
    // On an again draw the machine starts when the diamond reaches it, not at the click.
    startMachine();
    if (CLottoViewWinningNumber* strip = m_lottowinningnumber.get()) {
        strip->setAllWinningBallActiveFalse();
        strip->recordingBall();
    }
    if (CLottoViewMachine* machine = m_lottomachine.get()) machine->showEffect(true);
    // Has to come last: if the reply is already in, this runs doLotto at once, which writes the
    // new numbers into the strip, and recordingBall must have kept the old ones by then.
    join();
}

void CLottoViewMgr::onClickInit() {
    if (m_lottobutton) m_lottobutton->onClickInit();
    if (CLottoViewAwardMgr* award = m_lottoawardmanager.get()) {
        // Takes the award display back to zero matches, clearing what the previous draw left.
        award->show(0);
        award->doActionStatus(0);
    }
}

void CLottoViewMgr::startMachine() {
    if (CLottoViewMachine* machine = m_lottomachine.get()) {
        // The ball frames and the turning frame are driven by separate settings, so both are set
        // here and both are changed again in onCompleteWinningBall.
        machine->_eLottoMachineBall(Ball::START);
        machine->_bRunLottoMachineRotatingFrameRotate(true);
    }
    playSound(Sound::ROLL);
}

void CLottoViewMgr::setLottoData(CLotto::LottoData data) {
    // The data is stored before join, because join may run doLotto straight away and that reads
    // it.
    m_lottodata = std::move(data);
    join();
}

// The draw waits for both the reply and, on an again draw, the diamond's flight.
void CLottoViewMgr::join() {
    // Each call counts one arrival, in whichever order they come. Again draw: WAIT, then
    // WAIT_EXECUTION, then IN_EXECUTION with doLotto. Ticket draw: from WAIT_EXECUTION directly to
    // IN_EXECUTION. Once there, further calls do nothing, so a draw cannot start twice.
    switch (m_eStatus) {
        case EStatus::WAIT:
            m_eStatus = EStatus::WAIT_EXECUTION;
            break;
        case EStatus::WAIT_EXECUTION:
            m_eStatus = EStatus::IN_EXECUTION;
            doLotto();
            break;
        case EStatus::IN_EXECUTION:
            break;
    }
}

void CLottoViewMgr::doLotto() {
    CLottoViewAwardMgr* award = m_lottoawardmanager.get();
    if (award) {
        // The switch stays locked during the draw; displayAfterDraw unlocks it.
        award->setSwitchInteractable(false);
        award->openSwitch(true, nullptr);
    }
    if (m_lottobutton) {
        // Decides already now whether displayButton will offer the diamond button after this draw;
        // a win later overrides it in endOfTure.
        m_lottobutton->_bButtonStatus(m_lottodata._bAngain);
        m_lottobutton->setDiamond(m_lottodata._iNeedSpendDiamond);
    }
    m_iWinningNumbetCount = 0;
    // Kept aside for showScoreScreen, which runs after the balls and the machine have finished.
    m_iMoney = m_lottodata._iMoney;
    if (CLottoViewWinningNumber* strip = m_lottowinningnumber.get())
        strip->setLottoData(m_lottodata._iArrWinningNumbers);
    if (award)
        for (int i = 0; i < CLotto::PERSONAL_BALL_COUNT; ++i)
            award->setNumberValue(i, m_lottodata._iArrPersonalNumbers[i]);
    m_iRunSequencePosition = 0;
    runAnumationWinningBall();
    // Shown after the first ball's sequence is set, so that a click on skip has a sequence to
    // pause.
    if (m_lottobutton) m_lottobutton->setAnimationSkippedActive(true);
}

void CLottoViewMgr::runAnumationWinningBall() {
    // Reached after the last ball has landed: the chain calls itself once more, finds no slot left
    // and ends the draw.
    if (m_iRunSequencePosition > CLotto::WINNING_BALL_COUNT - 1) return onCompleteWinningBall();
    // The position moves on before the animation starts, so the landing callback's next call takes
    // the following slot: the first call uses slot 0 and leaves 1.
    const int slot = m_iRunSequencePosition++;
    engine::Sequence& sequence = m_sequenceArrBall[slot];
    // A sequence built in an earlier draw is replayed from its start, even if a skip left it
    // paused halfway. It keeps its targets, while the callbacks read the ball's number when they
    // run, so the new numbers count.
    if (sequence.active()) {
        sequence.restart();
        m_sequenceCurrentyExecuted = sequence;
        return;
    }
    CLottoViewWinningNumber* strip = m_lottowinningnumber.get();
    CLottoViewUnitBall* ball = strip ? strip->getBall(slot) : nullptr;
    if (!ball || !m_lottomachine) return;
    engine::Transform& t = ball->object().transform();
    engine::Ref<CLottoViewMgr> self(this);
    engine::Ref<CLottoViewUnitBall> held(ball);
    sequence = engine::tween::sequence(*this);
    // One ball takes 1 + 0.03 + 0.1 + 0.2 + 0.5 = 1.83 s. The jump to the machine happens while
    // the ball is still hidden; it then appears at 0.4 of its size, grows to full size and flies
    // to its slot.
    sequence.appendInterval(1)
        .append(engine::tween::move(t, m_lottomachine->getAnumationBallPosition(), 0.03f))
        .appendCallback([held] {
            if (!held) return;
            held->setActive(true);
            held->setScale({0.4f, 0.4f, 0});
        })
        .appendInterval(0.1f)
        .append(engine::tween::scale(t, {1, 1, 0}, 0.2f))
        .appendCallback([] { playSound(Sound::BOLL); })
        .append(engine::tween::moveLocal(t, strip->getBallLocalPosition(slot), 0.5f))
        .appendCallback([self, held] {
            if (!self) return;
            // The match is counted on landing and before the next ball is started, so the last
            // ball is counted before onCompleteWinningBall runs.
            if (held) self->setLotteryBall(*held);
            self->runAnumationWinningBall();
        });
    // Without this the sequence would be discarded when it finishes and could not be restarted in
    // the next draw.
    sequence.setAutoKill(false);
    m_sequenceCurrentyExecuted = sequence;
}

// Checks a drawn ball against the player's numbers. A miss changes nothing; a hit lights the
// number, makes the ball shine and raises the count, so the third hit shows award level 3. It must
// run once per ball and draw, or the count is too high.
void CLottoViewMgr::setLotteryBall(CLottoViewUnitBall& ball) {
    const auto& ticket = m_lottodata._iArrPersonalNumbers;
    if (std::ranges::find(ticket, ball.iNumber()) == ticket.end()) return;
    CLottoViewAwardMgr* award = m_lottoawardmanager.get();
    if (award) award->glowing(ball.iNumber());
    ball.showShineBall(m_materialTwinkling);
    ++m_iWinningNumbetCount;
    if (award) award->show(m_iWinningNumbetCount);
    playSound(Sound::WIN);
}

void CLottoViewMgr::onClickSkip() {
    playSound(Sound::STAERT);
    if (m_lottobutton) m_lottobutton->setAnimationSkippedActive(false);
    // Paused, not killed, because the next draw restarts it. Left running, its landing callback
    // would count the ball again and send out the next one.
    m_sequenceCurrentyExecuted.pause();
    // Balls that have already landed are in the count, and the callback below counts the balls it
    // is given anew. Two hits before the skip would otherwise be added on top of the full result.
    m_iWinningNumbetCount = 0;
    engine::Ref<CLottoViewMgr> self(this);
    if (CLottoViewWinningNumber* strip = m_lottowinningnumber.get())
        strip->showAllBall([self](CLottoViewUnitBall& ball) {
            if (self) self->setLotteryBall(ball);
        });
    onCompleteWinningBall();
}

void CLottoViewMgr::onCompleteWinningBall() {
    // After a skip the position may still be in the middle; setting it to the end means no further
    // slot is left to throw.
    m_iRunSequencePosition = CLotto::WINNING_BALL_COUNT;
    if (CLottoViewAwardMgr* award = m_lottoawardmanager.get()) award->doActionStatus(CLotto::WINNING_BALL_COUNT);
    CLottoSoundMgr::_getInstance().StopMusic(Sound::ROLL);
    if (CLottoViewMachine* machine = m_lottomachine.get()) {
        machine->_bRunLottoMachineRotatingFrameRotate(false);
        // The machine is not cut off here: it rolls out first and then reports through endOfTure,
        // so the buttons return only after that.
        machine->_eLottoMachineBall(Ball::OPERATION_END);
    }
}

void CLottoViewMgr::endOfTure() {
    // Without a hit there is nothing to pay out, and the screen goes straight back to its resting
    // state.
    if (m_iWinningNumbetCount == 0) return displayAfterDraw();
    playSound(Sound::REWARD);
    if (m_lottobutton) m_lottobutton->_bButtonStatus(true);  // no again draw after a win
    engine::Ref<CLottoViewMgr> self(this);
    if (CLottoViewAwardMgr* award = m_lottoawardmanager.get())
        award->openSwitch(true, [self] {
            if (self) self->showScoreScreen();
        });
}

void CLottoViewMgr::showScoreScreen() {
    // The item is added before the box is shown. The buttons come back through the box's callback,
    // so the draw counts as running until then.
    activities::CUIRewardBox::addItem(flow::ERewardType::WORLD_MONEY, m_iMoney);
    engine::Object* from = m_lottoawardmanager ? m_lottoawardmanager->getMoneyRect() : nullptr;
    engine::Ref<CLottoViewMgr> self(this);
    activities::CUIRewardBox::showJustWashAni(
        [self] {
            if (self) self->displayAfterDraw();
        },
        from ? &from->transform() : nullptr, nullptr, {0, 0, 0, 0}, std::nullopt, nullptr);
}

// The common way back to rest, used by init, a losing draw, a paid win and a refused draw. It
// refreshes the ticket count before showing the buttons.
void CLottoViewMgr::displayAfterDraw() {
    if (CLottoViewAwardMgr* award = m_lottoawardmanager.get()) award->setSwitchInteractable(true);
    if (CLottoViewButton* buttons = m_lottobutton.get()) {
        buttons->setLotteryTicket(CLotto::_iLotteryTicket());
        buttons->displayButton();
    }
}

// A refused draw gives the screen back as after a draw and asks the server for the counts it took off.
void CLottoViewMgr::onRefused(bool) {
    m_eStatus = EStatus::IN_EXECUTION;  // a late reply starts nothing
    // The count may still hold the hits of an earlier draw. The machine's wind-down ends in
    // endOfTure, which would take a leftover count for a win and show the reward.
    m_iWinningNumbetCount = 0;
    flow::CClientToServer::sendToServer255();
    // A flight under way must not reach its end, since that would start the machine for a refused
    // draw. The mover is ended and replaced by a fresh idle one, ready for the next again draw;
    // its callbacks repeat those in init and have to be kept in step with them.
    if (m_updateDiamonMove && m_updateDiamonMove->_bRunStatus()) {
        m_updateDiamonMove->doDestroy();
        m_updateDiamonMove = std::make_unique<core::CDelatTimeUpdate>(
            DELAT_TIME_DIAMON,
            [self = engine::Ref<CLottoViewMgr>(this)](float t) {
                if (!self || !self->m_imgDiamon) return;
                engine::Transform& icon = self->m_imgDiamon->object().transform();
                const glm::vec3 at = self->m_v3DiamonFrom + (self->m_v3DiamonTo - self->m_v3DiamonFrom) * t;
                icon.setPosition({at.x, at.y, icon.position().z});
            },
            [self = engine::Ref<CLottoViewMgr>(this)] {
                if (self) self->onDiamondFlightEnd();
            },
            true, false);
        if (m_imgDiamon) m_imgDiamon->object().setActive(false);
    }
    CLottoViewMachine* machine = m_lottomachine.get();
    // END means the machine is at rest and will not report an end of turn, so the screen is given
    // back here. In the other states endOfTure does that once the machine has wound down.
    if (!machine || machine->_eLottoMachineBall() == Ball::END) return displayAfterDraw();
    CLottoSoundMgr::_getInstance().StopMusic(Sound::ROLL);
    machine->_bRunLottoMachineRotatingFrameRotate(false);
    // A machine in READY_END is already past OPERATION_END and is left to finish; setting it back
    // would repeat the roll-out.
    if (machine->_eLottoMachineBall() != Ball::READY_END) machine->_eLottoMachineBall(Ball::OPERATION_END);
}

void CLottoViewMgr::prepareClose() {
    // With no again draw on offer the dialog closes at once; otherwise leaving gives that offer
    // up, so the player is asked first.
    if (m_lottobutton && m_lottobutton->_bButtonStatus()) {
        if (m_dialogView) m_dialogView->setCloseDialog();
        return;
    }
    showMsgBox(ELottoMesssage::USE_LEAVE);
}

void CLottoViewMgr::DoSomeThingsBeforeClose() {
    const MachineModeMgr* machineMode = MachineModeMgr::existing();
    // While machine mode is active the lobby scene is not brought back; the toolbar is told about
    // the leave in both cases.
    if (!(machineMode && machineMode->bMachineModeActive()))
        if (Lobby* lobby = Lobby::m_lobby()) lobby->showOnlyInLobbyScene(true);
    if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar()) toolbar->setEnterGame(false);
}

// ---- A collect animation's end ----

namespace LottoCollect {

void CAniEndCallBack::describe(engine::Type<CAniEndCallBack>& type) {
    // The string is the name under which the type system knows the method, so it must stay the
    // same for callers that use the name.
    type.method("onAniEndCall", &CAniEndCallBack::onAniEndCall);
}

void CAniEndCallBack::onAniEndCall() {
    flow::CClientToServer::sendToServer255();
    // The parent is hidden before the callback runs, so a callback that shows it again has the
    // last word. The callback is kept and runs at every end of the animation.
    if (engine::Object* parent = object().parent()) parent->setActive(false);
    if (m_onAniEndCall) m_onAniEndCall();
}

void CAniEndCallBack::AddDelegateAniEndCall(DelegateAniEndCall callback) {
    // Holds one callback: a new one replaces the old, and an empty one is ignored, so it cannot be
    // used to clear it.
    if (callback) m_onAniEndCall = std::move(callback);
}

}  // namespace LottoCollect

}  // namespace Lobby
