/*
 * Gathers scene components for unlocking levels and machines, with some small display helpers. The
 * level effect fades one of two panels in and reports its end once per show, until Close fades
 * both out and has the effect removed. The machine dialog asks for a logo and opens when the
 * picture arrives or fails. The others work on their own: a drift, a scrolling texture, an
 * animator switch, a sprite registry and a component that moves background images under their
 * holders.
 */
#include "slot/show/CGameUnlockLevelEffect.h"

#include <algorithm>
#include <set>

#include "core/resources/CSpriteDownloadMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CMapStageSet.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/mission/CGameControlMission.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace slot {

// ---- Level-open effect ----

void CGameUnlockLevelEffect::describe(engine::Type<CGameUnlockLevelEffect>& type) {
    type.field("m_unlockLevelAni", &CGameUnlockLevelEffect::m_unlockLevelAni)
        .field("m_level", &CGameUnlockLevelEffect::m_level)
        .field("m_charSmallLevelNumOn", &CGameUnlockLevelEffect::m_charSmallLevelNumOn)
        .field("m_charSmallLevelNumOff", &CGameUnlockLevelEffect::m_charSmallLevelNumOff)
        .field("m_charsLevelPlayedNumOn", &CGameUnlockLevelEffect::m_charsLevelPlayedNumOn)
        .field("m_aryStarLv", &CGameUnlockLevelEffect::m_aryStarLv)
        .field("m_spritStar", &CGameUnlockLevelEffect::m_spritStar);
    type.method("onAnimationEnd", &CGameUnlockLevelEffect::onAnimationEnd);
    type.method("Close", &CGameUnlockLevelEffect::Close);  // The level mission closes it by name.
}

// Both panels report the end of their animation to the same handler; a panel without a notifier is
// passed over.
void CGameUnlockLevelEffect::Start() {
    for (auto* group : {m_unlockLevelAni.get(), m_level.get()})
        if (group)
            if (auto* notifier = group->object().getComponent<ui::AnimationEndCallBack>())
                notifier->setEndCallBack(base::Callback<>(lifetime(), [this] { onAnimationEnd(); }), {});
}

void CGameUnlockLevelEffect::onAnimationEnd() {
    // The end can come from a panel's notifier and from the mission sequence. Only the first gets
    // through, until the next show resets the flag.
    if (m_bRunAnimationEnd) return;
    m_bRunAnimationEnd = true;
    if (m_eventEndAni) m_eventEndAni();
}

// A missing group is tolerated: the tween runs its time without effect, so the steps chained after
// it keep their timing.
engine::Tween CGameUnlockLevelEffect::fade(engine::CanvasGroup* group, float to, float seconds) {
    return engine::tween::to(
        *this, [group] { return group ? group->alpha() : 0.0f; },
        [group](float a) {
            if (group) group->setAlpha(a);
        },
        to, seconds);
}

// The sequence here only fades the panel in; the end of this show is reported by the panel's
// notifier.
void CGameUnlockLevelEffect::showUnlockLevel(int iLevel) {
    m_bRunAnimationEnd = false;
    const std::string number = std::to_string(iLevel);
    if (auto* on = m_charSmallLevelNumOn.get()) on->ShowWords(number);
    if (auto* off = m_charSmallLevelNumOff.get()) off->ShowWords(number);
    engine::CanvasGroup* unlocked = m_unlockLevelAni.get();
    if (unlocked) unlocked->object().setActive(true);
    if (m_level) m_level->object().setActive(false);
    m_sequence.kill();
    m_sequence = engine::tween::sequence(*this);
    m_sequence.appendCallback([unlocked] {
        if (unlocked) unlocked->setAlpha(0);
    });
    m_sequence.append(fade(unlocked, 1, 0.5f).setEase(engine::Ease::OutCubic));
}

// Fades in for 2 seconds, holds for 1 and then reports the end itself, at 3 seconds if the
// notifier has not done so earlier.
void CGameUnlockLevelEffect::showLevelMission(int iLevel, int iStar) {
    m_bRunAnimationEnd = false;
    if (auto* number = m_charsLevelPlayedNumOn.get()) number->ShowWords(std::to_string(iLevel));
    if (m_unlockLevelAni) m_unlockLevelAni->object().setActive(false);
    engine::CanvasGroup* mission = m_level.get();
    if (mission) mission->object().setActive(true);
    // Only the earned stars get the sprite: with iStar = 2 the first two change and the rest keep
    // theirs. A count above the list's size is cut to it.
    for (int i = 0; i < iStar && i < static_cast<int>(m_aryStarLv.size()); ++i)
        if (engine::Image* star = m_aryStarLv[i].get()) star->setSprite(m_spritStar.shared());
    m_sequence.kill();
    m_sequence = engine::tween::sequence(*this);
    m_sequence.appendCallback([mission] {
        if (mission) mission->setAlpha(0);
    });
    m_sequence.append(fade(mission, 1, 2.0f).setEase(engine::Ease::OutCubic));
    m_sequence.appendInterval(1.0f);
    m_sequence.appendCallback([this] { onAnimationEnd(); });
}

void CGameUnlockLevelEffect::Close() {
    m_sequence.kill();
    m_sequence = engine::tween::sequence(*this);
    m_sequence.append(fade(m_level.get(), 0, 4.0f).setEase(engine::Ease::OutCubic));
    m_sequence.join(fade(m_unlockLevelAni.get(), 0, 4.0f).setEase(engine::Ease::OutCubic));
    m_sequence.appendInterval(0.5f);
    m_sequence.appendCallback([this] {
        // Looked up when the fade is over rather than captured at the start. With no mission
        // control to remove the effect, the object destroys itself.
        CGameControlStructure* core = CGameControlStructure::_gamecontrolstructure();
        if (CGameControlMission* mission = core ? core->controlMission() : nullptr)
            mission->RemoveUnlockLevelEffect();
        else
            world().destroy(object());
    });
}

// ---- Drift ----

void CLerpMove::describe(engine::Type<CLerpMove>& type) {
    type.field("m_transTarger", &CLerpMove::m_transTarger)
        .field("m_eMoveType", &CLerpMove::m_eMoveType)
        .field("m_fSpeed", &CLerpMove::m_fSpeed)
        .field("m_fMiniMum", &CLerpMove::m_fMiniMum)
        .field("m_fMaximum", &CLerpMove::m_fMaximum);
}

void CLerpMove::Awake() {
    if (!m_transTarger) m_transTarger = &object();
    // The rest position is read once; Update adds its offset to this value and not to the current
    // position, so the offsets never pile up.
    m_vect3Pos = m_transTarger->transform().localPosition();
}

// Moves the target back and forth between two offsets from its rest position. Despite its name,
// m_fLerpSpeed is the progress of the current leg, from 0 to 1, and m_fSpeed is the share of a leg
// covered per second. With offsets 0 and 10 and a speed of 0.5, a leg takes 2 seconds and the
// offset is 5 halfway.
void CLerpMove::Update() {
    engine::Object* target = m_transTarger.get();
    if (!target) return;
    m_fMoveDistance = m_fMiniMum + (m_fMaximum - m_fMiniMum) * m_fLerpSpeed;
    m_fLerpSpeed += world().clock().deltaTime() * m_fSpeed;
    if (m_fLerpSpeed >= 1) {
        // Swapping the ends turns the direction, so the two fields trade meaning on every leg.
        // After the first leg from 0 to 10, the next starts at 10 and falls to 0.
        std::swap(m_fMiniMum, m_fMaximum);
        m_fLerpSpeed = 0;
    }
    // VERTICAL moves along y; any other mode moves along x.
    glm::vec3 offset{0};
    (m_eMoveType == E_MOVE_MODE::VERTICAL ? offset.y : offset.x) = m_fMoveDistance;
    target->transform().setLocalPosition(m_vect3Pos + offset);
}

// ---- Scrolling texture ----

void UVSpeed01::describe(engine::Type<UVSpeed01>& type) {
    type.field("scrollSpeed", &UVSpeed01::scrollSpeed);
}

void UVSpeed01::Update() {
    // Taken from the clock's total time instead of summed per frame, so the frame rate does not
    // affect it: a speed of 0.1 gives 0.5 at 5 seconds. Only the first component of the rectangle
    // changes.
    offset = world().clock().time() * scrollSpeed;
    if (auto* raw = object().getComponent<engine::RawImage>()) {
        glm::vec4 uv = raw->uvRect();
        raw->setUvRect({offset, uv.y, uv.z, uv.w});
    }
}

// ---- Animator switch ----

void COdder::describe(engine::Type<COdder>& type) {
    type.field("m_aniOdds", &COdder::m_aniOdds);
    type.method("turnOnOddsRun", &COdder::turnOnOddsRun);
    type.method("turnOffOddsRun", &COdder::turnOffOddsRun);
}

// Switches the animator component alone; its object stays active.
void COdder::turnOnOddsRun() {
    if (engine::Component* animator = m_aniOdds.get()) animator->setEnabled(true);
}

void COdder::turnOffOddsRun() {
    if (engine::Component* animator = m_aniOdds.get()) animator->setEnabled(false);
}

// ---- Sprite sets ----

UISpriteMgr& UISpriteMgr::Instance() {
    static UISpriteMgr registry;
    return registry;
}

// Registers a named set, all or nothing. It returns null if the set name is taken or two sprites
// share a name; the set is built aside and stored last, so a refusal leaves the registry
// unchanged. Null sprites are skipped without causing a refusal. Since the result can be null,
// check it before chaining another call.
UISpriteMgr* UISpriteMgr::SetUpAtlas(const std::string& _strAtlasName,
                                     const std::vector<std::shared_ptr<engine::gfx::Sprite>>& _sprGroup) {
    if (m_dicAtlasTable.count(_strAtlasName)) return nullptr;
    std::map<std::string, std::shared_ptr<engine::gfx::Sprite>> set;
    for (const auto& sprite : _sprGroup)
        if (sprite && !set.emplace(sprite->name, sprite).second) return nullptr;
    m_dicAtlasTable.emplace(_strAtlasName, std::move(set));
    return this;
}

// An unknown set and an unknown sprite both give null, and the lookup adds no entry.
std::shared_ptr<engine::gfx::Sprite> UISpriteMgr::getSprite(const std::string& _strAtlasName,
                                                            const std::string& _strSpriteName) const {
    const auto set = m_dicAtlasTable.find(_strAtlasName);
    if (set == m_dicAtlasTable.end()) return nullptr;
    const auto sprite = set->second.find(_strSpriteName);
    return sprite == set->second.end() ? nullptr : sprite->second;
}

// ---- Backgrounds ----

void BgCreator::describe(engine::Type<BgCreator>& type) {
    type.field("BackBg", &BgCreator::BackBg)
        .field("FrontBg", &BgCreator::FrontBg)
        .field("OtherBg", &BgCreator::OtherBg)
        .field("m_tBack", &BgCreator::m_tBack)
        .field("m_tFront", &BgCreator::m_tFront);
}

int BgCreator::_iCurrentGameNo() {
    return LobbyMap::MapInfoMgr::iCurrentGameNo();
}

// Finds the two holders by name under this object's parent and moves the listed images and objects
// into them. Without a parent nothing moves, and a missing holder holds back only its own lists.
void BgCreator::Awake() {
    engine::Object* parent = object().parent();
    if (!parent) return;
    m_BackBg = parent->findChild("BackBg");
    m_FrontBg = parent->findChild("Bg");
    const auto moveImages = [](std::vector<engine::Ref<engine::Image>>& images, engine::Object* holder) {
        if (!holder) return;
        for (auto& image : images)
            if (engine::Image* i = image.get()) {
                // The present local position is handed on, so the image has the same offset under
                // its new holder.
                engine::placeUnder(i->object(), holder, i->transform().localPosition());
            }
    };
    // Transforms keep their local place and size; with a holder missing they stay where they are, as the images do.
    const auto moveObjects = [](std::vector<engine::Ref<engine::Object>>& objects, engine::Object* holder) {
        if (!holder) return;
        for (auto& o : objects)
            if (engine::Object* object = o.get()) object->setParent(holder, false);
    };
    moveImages(BackBg, m_BackBg.get());
    moveImages(FrontBg, m_FrontBg.get());
    moveObjects(m_tBack, m_BackBg.get());
    moveObjects(m_tFront, m_FrontBg.get());
}

// Index 0 is refused like one past the end: a list of three accepts 1 and 2. A refused call, or
// one with no holder or image, changes nothing.
void BgCreator::SetOtherBg(const std::string& sTransName, int _iIndex) {
    engine::Object* parent = object().parent();
    engine::Object* holder = parent ? parent->findChild(sTransName) : nullptr;
    if (!holder || _iIndex <= 0 || _iIndex >= static_cast<int>(OtherBg.size())) return;
    engine::Image* image = OtherBg[_iIndex].get();
    if (!image) return;
    engine::placeUnder(image->object(), holder, image->transform().localPosition());
}

}  // namespace slot

// ---- Unlock-machine dialog ----

namespace slot {

namespace {
// Subtracted from a service number to get the first number in a logo's file name.
constexpr int kFirstService = 25'000;
// Stands in as the game number when the level has no stage row.
constexpr int kGameWithoutRow = 3;
constexpr const char* kLogoFolder = "MissionLogo/";
// Pads with zeros on the left but never cuts: 7 at width 3 gives 007, while 1234 stays as it is.
std::string digits(int value, int width) {
    std::string text = std::to_string(value);
    return text.size() < size_t(width) ? std::string(size_t(width) - text.size(), '0') + text : text;
}
}  // namespace

void CUnlockMahcineSpriteMgr::describe(engine::Type<CUnlockMahcineSpriteMgr>& type) {
    type.field("m_spGameTitle", &CUnlockMahcineSpriteMgr::m_spGameTitle);
}

// Matches by the end of the sprite's name, so game 7 looks for a name ending in 07. The first
// match in list order wins; without one it logs a warning and returns null.
std::shared_ptr<engine::gfx::Sprite> CUnlockMahcineSpriteMgr::GetGameTitleSprite(int _iGameNo) const {
    const std::string end = digits(_iGameNo, 2);
    for (const auto& title : m_spGameTitle)
        if (title && title->name.ends_with(end)) return title.shared();
    base::log::warn("機台中沒找到Game+ {} 該館的圖片，注意圖片命名，最後面需為遊戲館編號", _iGameNo);
    return nullptr;
}

void CUnlockMahcineAni::describe(engine::Type<CUnlockMahcineAni>& type) {
    type.field("m_imageLogo", &CUnlockMahcineAni::m_imageLogo)
        .field("m_imageLogoEffect", &CUnlockMahcineAni::m_imageLogoEffect)
        .field("m_imageLogoMask", &CUnlockMahcineAni::m_imageLogoMask)
        .field("m_transBody", &CUnlockMahcineAni::m_transBody)
        .field("m_dialogView", &CUnlockMahcineAni::m_dialogView)
        .field("m_charGenerator", &CUnlockMahcineAni::m_charGenerator)
        .field("m_imageGameTitle", &CUnlockMahcineAni::m_imageGameTitle);
}

// Service part 7 and game 12 give icon_sphoto_07_012.png.
std::string CUnlockMahcineAni::logoFile(int servicePart, int game) {
    return "icon_sphoto_" + digits(servicePart, 2) + "_" + digits(game, 3) + ".png";
}

// The sprite manager has to be fetched before loadLogo, which uses it for the title. The body
// stays hidden until the logo request is answered.
void CUnlockMahcineAni::Start() {
    m_MahcineSpriteMgr = object().getComponent<CUnlockMahcineSpriteMgr>();
    if (engine::Object* body = m_transBody.get()) body->setActive(false);
    loadLogo();
}

// Reads m_iLevel, which must therefore be set before Start runs. A level without a stage row still
// requests a logo, but its title image is left alone.
void CUnlockMahcineAni::loadLogo() {
    const ReadFile::CMapStageData* stage = core::CGameDataMgr::getStageData(m_iLevel);
    const int game = stage ? stage->m_iGameNo : kGameWithoutRow;
    if (stage && m_MahcineSpriteMgr)
        if (auto title = m_MahcineSpriteMgr->GetGameTitleSprite(game))
            if (engine::Image* image = m_imageGameTitle.get()) image->setSprite(std::move(title));
    m_spriteInfo = logoFile(core::CGameDataMgr::getGameNoToServiceNo(game) - kFirstService, game);
    auto& downloads = core::CSpriteDownloadMgr::getInstance();
    // Both callbacks are registered before the download is requested, so an answer given during
    // that call is not missed.
    downloads.AddDelegateSpriteInfo(
        base::Callback<core::SpritePtr, std::string>(lifetime(), [this](core::SpritePtr sprite, std::string name) {
            // Filters out answers for other pictures. The reported name only has to be part of the
            // file name, so one without the extension matches too. An empty name would be found in
            // any string and is ruled out first.
            if (!name.empty() && m_spriteInfo.find(name) != std::string::npos) onLogo(std::move(sprite));
        }));
    // A logo the host lacks would leave the dialog unseen and unclosable: it shows without one.
    downloads.AddDelegateSpriteFailed(
        base::Callback<std::string>(lifetime(), [this](std::string name) { onPictureFailed(name); }));
    downloads.getSpriteDownload(m_spriteInfo, kLogoFolder);
}

void CUnlockMahcineAni::onPictureFailed(const std::string& name) {
    if (!name.empty() && m_spriteInfo.find(name) != std::string::npos) onLogo(nullptr);
}

void CUnlockMahcineAni::onLogo(std::shared_ptr<engine::gfx::Sprite> sprite) {
    // Only the first answer opens the dialog; later ones are ignored.
    if (m_bShown) return;
    for (auto* image : {m_imageLogo.get(), m_imageLogoEffect.get(), m_imageLogoMask.get()}) {
        if (!image) continue;
        if (sprite) image->setSprite(sprite);
        // Without a sprite the three logo images are switched off, and the dialog opens all the
        // same.
        image->setEnabled(sprite != nullptr);
    }
    show();
}

// Opens the body from the dialog view's callback, or directly when there is no view.
void CUnlockMahcineAni::show() {
    m_bShown = true;
    ui::CGenerallyDialogView* view = m_dialogView.get();
    const auto openBody = [this] {
        if (engine::Object* body = m_transBody.get()) {
            body->setActive(true);
            body->transform().setLocalPosition({0, 0, 0});
        }
    };
    if (view)
        view->startShowDialog(base::Callback<>(lifetime(), openBody));
    else
        openBody();
}

void CUnlockMahcineAni::OnDestroy() {}

}  // namespace slot
