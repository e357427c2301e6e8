/*
 * Draws a level button on the map and passes its presses to the map root. InitAndShow gives a
 * button its level and data, places it on a map block and draws it. Show is the full redraw: it
 * sets the state, stars, logo, social mark and newest mark in that order, and later steps correct
 * what earlier ones switched on. A flag level that has just become the newest first waits for the
 * map animation, then plays its opening, whose end redraws the button. The logo and flag helpers
 * keep their own small state between calls.
 */
#include "lobbymap/buttons/LevelBtn.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/buttons/LevelBtnMgr.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/wheel/MapBlock.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace LobbyMap {

namespace {

constexpr size_t kStateImages = 7;
constexpr size_t kOpenShine = 5;    // state image shown on every open level
constexpr size_t kNewestImage = 6;  // state image shown on the newest level only
constexpr size_t kMarkerPart = 2;
constexpr size_t kNeverOpenPart = 4;
constexpr size_t kPlateNewest = 2;
constexpr size_t kPlateOther = 1;
constexpr size_t kStarEmptyFlag = 0;
constexpr size_t kStarEmptyGeneral = 1;
constexpr size_t kStarEarned = 2;
constexpr glm::vec3 kFriendOnGeneral{0.0f, 115.0f, 0.0f};
constexpr glm::vec3 kFriendOnFlag{0.0f, 207.0f, 0.0f};
constexpr glm::vec2 kSocialAt{45.0f, -15.0f};

void setActive(const engine::Ref<engine::Object>& object, bool on) {
    if (object) object->setActive(on);
}

// NEWEST does not count as open here. Whether a level is the newest is asked of the progress
// manager instead, through IsLevelNewest.
bool isOpen(ELevelState state) {
    return state == ELevelState::OPEN || state == ELevelState::SELECTED;
}

}  // namespace

// ---- logo -------------------------------------------------------------------------------------------------------

void LevelLogo::describe(engine::Type<LevelLogo>& type) {
    type.field("m_imgLogo", &LevelLogo::m_imgLogo)
        .field("m_imgUnLockLogo", &LevelLogo::m_imgUnLockLogo)
        .field("m_imgAniUnLockLogo", &LevelLogo::m_imgAniUnLockLogo)
        .field("m_imgAniLogoFrame", &LevelLogo::m_imgAniLogoFrame)
        .field("m_imgLogoFrame", &LevelLogo::m_imgLogoFrame)
        .field("m_spriteArrayFrame", &LevelLogo::m_spriteArrayFrame);
}

void LevelLogo::SetLogoSprite(const std::shared_ptr<engine::gfx::Sprite>& sprite, bool newest) {
    // The unlock and animation images get the same picture as the logo, so the logo does not
    // change its look when one of them is shown.
    for (engine::Image* image :
         {m_imgLogo.get(), m_imgUnLockLogo.get(), m_imgAniUnLockLogo.get(), m_imgAniLogoFrame.get()})
        if (image) image->setSprite(sprite);
    const size_t frame = newest ? 0 : 1;
    if (m_imgLogoFrame && frame < m_spriteArrayFrame.size())
        m_imgLogoFrame->setSprite(m_spriteArrayFrame[frame].shared());
}

void LevelLogo::SetStatus(int32_t level, ELevelType type, ELevelState status) {
    m_iLevelIndex = level;
    m_CurrentType = type;
    m_CurrentStatus = status;
    // An open flag level shows its logo and an open general level hides it, as do the shut states.
    // In a state outside both tests, such as NEWEST, the visibility stays as it was.
    const bool generalOpen = isOpen(status) && type == ELevelType::GENERAL;
    const bool shut = status == ELevelState::CLOSE || status == ELevelState::FINISH || status == ELevelState::LOCK;
    if (generalOpen || shut) {
        object().setActive(false);
    } else if (isOpen(status)) {
        object().setActive(true);  // flag levels show their game
    }
}

void LevelLogo::Open(bool bLogoImage) {
    object().setActive(true);
    // The state and the level index come from the last SetStatus, so that call has to be made
    // before Open.
    const size_t frame = m_CurrentStatus == ELevelState::NEWEST ? 0 : 1;
    if (m_imgLogoFrame && frame < m_spriteArrayFrame.size())
        m_imgLogoFrame->setSprite(m_spriteArrayFrame[frame].shared());
    if (bLogoImage) return;
    MapInfoMgr* progress = MapInfoMgr::Instance();
    if (progress && progress->ReachedTargetStars(m_iLevelIndex)) {
        Close();
        return;
    }
    // Below the target stars only the picture goes; the object and its frame stay on show.
    if (m_imgLogo) m_imgLogo->object().setActive(false);
}

void LevelLogo::ShowStarsInfo(bool show, const std::string& /*text*/) {
    // The picture gives way to the star information and returns when that is hidden.
    if (m_imgLogo) m_imgLogo->object().setActive(!show);
}

// ---- flag -------------------------------------------------------------------------------------------------------

void FlagState::describe(engine::Type<FlagState>& type) {
    type.field("m_objFlag", &FlagState::m_objFlag).field("m_objAni", &FlagState::m_objAni);
    // Registered so that it can be called by name. Once Show has started the animation, m_bPlaying
    // stays set until AniClose runs.
    type.method("AniClose", &FlagState::AniClose);
}

void FlagState::Show(bool first, std::function<void()> done) {
    // A call during the opening is dropped together with its callback, so a redraw cannot cut the
    // animation short.
    if (m_bPlaying) return;
    // Showing the flag at rest finishes at once and does not call the callback.
    if (!first) {
        setActive(m_objFlag, true);
        if (m_objAni) m_objAni->object().setActive(false);
        return;
    }
    m_bPlaying = true;
    setActive(m_objFlag, false);
    m_AniClose = std::move(done);
    // Without an animator the opening ends at once, and the callback runs before Show returns.
    if (!m_objAni) {
        AniClose();
        return;
    }
    m_objAni->object().setActive(true);
    m_objAni->Play(kOpening, -1, 0.0f);
}

void FlagState::AniClose() {
    m_bPlaying = false;
    setActive(m_objFlag, true);
    if (m_objAni) m_objAni->object().setActive(false);
    // The callback may draw the button again and so come back to Show. That is why m_bPlaying is
    // already cleared, and why the callback is moved to a local before it runs.
    if (auto done = std::move(m_AniClose)) done();
}

// ---- button -----------------------------------------------------------------------------------------------------

void LevelBtn::describe(engine::Type<LevelBtn>& type) {
    type.base<MapObject>();
    type.field("m_GenMain", &LevelBtn::m_GenMain)
        .field("m_FlagMain", &LevelBtn::m_FlagMain)
        .field("m_GenObj", &LevelBtn::m_GenObj)
        .field("m_FlagOgj", &LevelBtn::m_FlagOgj)
        .field("m_GenStar", &LevelBtn::m_GenStar)
        .field("m_FlagStar", &LevelBtn::m_FlagStar)
        .field("m_sprStarGroup", &LevelBtn::m_sprStarGroup)
        .field("m_State", &LevelBtn::m_State)
        .field("m_objComponents", &LevelBtn::m_objComponents)
        .field("m_spriteNormal", &LevelBtn::m_spriteNormal)
        .field("m_spriteFlag", &LevelBtn::m_spriteFlag)
        .field("m_LevelLogo", &LevelBtn::m_LevelLogo)
        .field("m_objFriend", &LevelBtn::m_objFriend)
        .field("m_GenLock", &LevelBtn::m_GenLock)
        .field("m_FlagLock", &LevelBtn::m_FlagLock)
        .field("m_UILevelNoGroup", &LevelBtn::m_UILevelNoGroup)
        .field("m_Flag", &LevelBtn::m_Flag);
    type.method("ClickLevelBtn", &LevelBtn::ClickLevelBtn);
}

void LevelBtn::Awake() {
    SetLevelState(state());
    m_iType = EMapObjectType::LEVEL_BTN;
}

const std::vector<engine::Ref<engine::Object>>& LevelBtn::_State() {
    // The list is rebuilt when it is empty or its first entry is gone. The order of the children
    // under "State" gives the image indices used in this class.
    if (m_State.empty() || !m_State.front()) {
        m_State.clear();
        if (engine::Object* holder = object().findChild("State"))
            for (engine::Object* child : holder->children()) m_State.emplace_back(child);
    }
    return m_State;
}

ELevelState LevelBtn::state() const {
    // A button without data counts as locked, and in type() as a general level, so it can be drawn
    // before it has been given a level.
    return m_ObjectData ? m_ObjectData->_eState() : ELevelState::LOCK;
}

ELevelType LevelBtn::type() const {
    return m_ObjectData ? m_ObjectData->_LevelType() : ELevelType::GENERAL;
}

bool LevelBtn::IsLevelNewest() const {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    return progress && progress->IsNewestLevel(iGameLevel);
}

void LevelBtn::InitAndShow(int32_t level, int32_t slot, MapObjectsData* data, MapBlock& block,
                           engine::Transform* logo) {
    // The level and its data come first, because the state, the type and the newest test that the
    // drawing below uses depend on them.
    iGameLevel = level;
    set_ObjectData(data);
    object().setActive(true);
    Relocate(block, logo);
    SetLevelState(state());
    Show();
    setEnabled(true);
    iIndexOnMap = slot;
}

void LevelBtn::Relocate(MapBlock& block, engine::Transform* /*logo*/) {
    engine::Transform& t = object().transform();
    object().setParent(&block.object(), false);
    const MapObjectsData* data = m_ObjectData;
    // The rotation in the data is used only when it is not marked as relative; otherwise the
    // button lines up with its block. Rotation, scale and position are all written, so nothing of
    // a reused button's former place remains.
    t.setLocalEulerAngles(!data || data->m_bRelativeRotation ? glm::vec3(0.0f) : data->m_vRotation);
    t.setLocalScale(glm::vec3(1.0f));
    const glm::vec3 at = data ? data->m_vRelativePos : glm::vec3(0.0f);
    // Only x and y come from the data. The fixed z gives every button the same depth on its block.
    t.setLocalPosition({at.x, at.y, -0.1f});
}

void LevelBtn::showImage(size_t k, bool on) {
    const auto& images = _State();
    if (k < images.size()) setActive(images[k], on);
}

void LevelBtn::SetLevelState(ELevelState s) {
    // The state is written back to the data, so a later state() answers what was drawn last.
    if (m_ObjectData) m_ObjectData->SetStatus(s);
    const auto& images = _State();
    const int value = static_cast<int>(s);
    // Apart from LOCK, which uses the first image, a state's image is its value less one: value 3
    // lights image 2. An open level lights none of them here and gets the shine below.
    const size_t k = s == ELevelState::LOCK ? 0 : static_cast<size_t>(value - 1);
    for (size_t i = 0; i < images.size() && i < kStateImages; ++i)
        setActive(images[i], s != ELevelState::OPEN && i == k);
    // A button that is no longer the newest stops its bounce. Clearing tt lets newestMark start a
    // new one later, and the marker is put back because the stop can catch it in mid-swing.
    if (tt.active() && !IsLevelNewest()) {
        tt.kill();
        tt = {};
        if (kMarkerPart < m_objComponents.size() && m_objComponents[kMarkerPart])
            m_objComponents[kMarkerPart]->transform().setLocalPosition({0.0f, kMarkerRestY, 0.0f});
    }
    if (isOpen(s)) {
        for (size_t i = 0; i < m_objComponents.size(); ++i)
            if (i != kNeverOpenPart) setActive(m_objComponents[i], true);
        showImage(kOpenShine, true);
        // A pooled button may come from a locked level: its locks go.
        setActive(m_GenLock, false);
        setActive(m_FlagLock, false);
    } else {
        lockedView(s);
    }
    // This runs after both branches, so it has the last word on which look is visible, even for a
    // locked level.
    showLook();
    for (auto& label : m_UILevelNoGroup)
        if (label) label->ShowWords(std::to_string(iGameLevel));
    UpdateFriend();
}

void LevelBtn::lockedView(ELevelState s) {
    for (size_t i = 0; i < m_objComponents.size(); ++i) {
        const engine::Ref<engine::Object>& part = m_objComponents[i];
        if (!part) continue;
        if (i == 0) HiddeSocialAnimation(false);
        // Only the part named "State" stays visible, since it holds the state images. The parts
        // are told apart by object name here, so renaming that object would hide them.
        part->setActive(part->name() == "State");
    }
    // A level not yet reached (closed) shows its lock as a locked one does.
    const bool general = type() == ELevelType::GENERAL;
    // A finished level also comes through here but shows no lock.
    const bool locked = s == ELevelState::LOCK || s == ELevelState::CLOSE;
    setActive(m_GenLock, locked && general);
    setActive(m_FlagLock, locked && !general);
    setActive(m_GenObj, false);
    setActive(m_FlagOgj, false);
}

void LevelBtn::showLook() {
    // Each look has its own row of stars; the row of the other look stays out of sight.
    const bool general = type() == ELevelType::GENERAL;
    // The row is reached as the parent of its first star, so a look whose first star is not set
    // keeps its row as it is.
    if (!m_GenStar.empty() && m_GenStar.front()) m_GenStar.front()->object().parent()->setActive(general);
    if (!m_FlagStar.empty() && m_FlagStar.front()) m_FlagStar.front()->object().parent()->setActive(!general);
    if (general) {
        setActive(m_GenObj, true);
        setActive(m_FlagOgj, false);
        return;
    }
    setActive(m_GenObj, false);
    MapInfoMgr* progress = MapInfoMgr::Instance();
    const bool rolling = progress && progress->m_bOpenNewMapAnimation;
    if (!IsLevelNewest()) {
        setActive(m_FlagOgj, true);
        return;
    }
    // While the map animation runs, the first draw of a newest flag level only sets m_bHaveToOpen,
    // and further draws show the lock. The first draw after the animation clears the mark and
    // plays the opening, and the redraw at its end reaches the last lines of this method, where
    // the flag simply stands.
    if (m_ObjectData && m_ObjectData->m_bHaveToOpen) {
        showImage(0, true);
        setActive(m_FlagLock, true);
        setActive(m_GenLock, false);
        setActive(m_FlagOgj, false);
        if (!rolling && m_Flag) {
            // Cleared before the flag is shown: without an animator the callback runs inside Show
            // and draws the button again, and with the mark still set that would repeat without
            // end.
            m_ObjectData->m_bHaveToOpen = false;
            // Once the flag has opened the button is drawn again, or it would keep its lock and lose its look.
            m_Flag->Show(true, [self = engine::Ref<LevelBtn>(this)] {
                if (MapMgr* manager = MapMgr::_Instance()) manager->OnLobbyAniComplete();
                // The reference is tested because the button may be gone by the time the animation
                // ends.
                if (self) self->Show();
            });
        }
        return;
    }
    if (rolling) {
        if (m_ObjectData) m_ObjectData->m_bHaveToOpen = true;
        return;
    }
    setActive(m_FlagOgj, true);
    // If the opening is still playing, the flag ignores this call and plays on.
    if (m_Flag) m_Flag->Show(false, nullptr);
}

void LevelBtn::SetState() {
    SetLevelState(state());
}

void LevelBtn::SetLevelType(ELevelType t) {
    // Without data there is nowhere to keep the type, and the button goes on being drawn as a
    // general level.
    if (m_ObjectData) m_ObjectData->m_LevelType = t;
    showLook();
}

void LevelBtn::ShowStars() {
    const ELevelState s = state();
    // For other states the star images keep the sprites they had.
    if (!m_ObjectData || !(isOpen(s) || s == ELevelState::FINISH)) return;
    MapInfoMgr* progress = MapInfoMgr::Instance();
    const int32_t stars = progress ? progress->GetStars(iGameLevel) : 0;
    const bool flag = type() == ELevelType::FLAG;
    const auto& images = flag ? m_FlagStar : m_GenStar;
    const size_t empty = flag ? kStarEmptyFlag : kStarEmptyGeneral;
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        // With 2 stars and 3 images, images 0 and 1 get the earned sprite and image 2 the empty
        // one, which is sprite 0 for a flag level and sprite 1 for a general one.
        const size_t group = static_cast<int32_t>(i) < stars ? kStarEarned : empty;
        if (group < m_sprStarGroup.size()) images[i]->setSprite(m_sprStarGroup[group].shared());
    }
}

std::shared_ptr<engine::gfx::Sprite> LevelBtn::plate(bool flag, size_t index) const {
    const auto& sprites = flag ? m_spriteFlag : m_spriteNormal;
    // A plate missing from the list gives null, and newestMark passes that on to the image.
    return index < sprites.size() ? sprites[index].shared() : nullptr;
}

void LevelBtn::Show() {
    // The state has to come first. It may hide the social mark and it lights the open shine, which
    // ShowSocialState and newestMark then adjust.
    SetState();
    ShowStars();
    ShowLogo();
    ShowSocialState();
    newestMark();
}

void LevelBtn::ShowLogo() {
    // A finished level only has its state drawn again; its logo is not touched.
    if (m_ObjectData && m_ObjectData->_eState() == ELevelState::FINISH) {
        SetState();
    } else if (m_LevelLogo) {
        auto logo = m_ObjectData ? GM::_Instance()
                                       ? GM::_Instance()->GetGameLogoSpriteByRoomIndex(m_ObjectData->iGameUnitIndex())
                                       : nullptr
                                 : nullptr;
        // If the map root is absent or has no logo for the game, the default sprite stands in.
        if (!logo)
            if (MountObjectMgr* mounter = MountObjectMgr::Instance()) logo = mounter->DefaultSprite();
        m_LevelLogo->SetLogoSprite(logo, IsLevelNewest());
        m_LevelLogo->SetStatus(iGameLevel, type(), state());
    }
}

void LevelBtn::newestMark() {
    const bool newest = IsLevelNewest();
    showImage(kNewestImage, newest);
    const size_t sprite = newest ? kPlateNewest : kPlateOther;
    // Both plates are set whichever look is visible, so a later change of type already finds the
    // right one.
    if (m_GenMain) m_GenMain->setSprite(plate(false, sprite));
    if (m_FlagMain) m_FlagMain->setSprite(plate(true, sprite));
    if (!newest) return;
    // Show may run many times, so the bounce starts only when none is active. The marker goes to
    // its rest height first, because the movement is relative to where it starts.
    if (!tt.active() && kMarkerPart < m_objComponents.size() && m_objComponents[kMarkerPart]) {
        engine::Transform& marker = m_objComponents[kMarkerPart]->transform();
        marker.setLocalPosition({0.0f, kMarkerRestY, 0.0f});
        tt = engine::tween::moveLocalAxis(marker, 1, kBounce, kBounceSeconds)
                 .setRelative()
                 .setLoops(-1, engine::LoopType::Yoyo);
    }
    // The newest level wears its own image in place of the shine that SetLevelState switched on.
    showImage(kOpenShine, false);
}

void LevelBtn::ShowSocialState() {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    if (!progress || !progress->GetTicketEnough(iGameLevel)) return;
    engine::Transform* social = LevelBtnMgr::_Instance().social();
    if (!social) return;
    social->object().setActive(true);
    // The social mark belongs to the button manager and is moved from button to button, so the
    // last button that shows it has it. Its rotation, scale and place are set again under the new
    // parent.
    social->object().setParent(&object(), false);
    social->setLocalEulerAngles(glm::vec3(0.0f));
    social->setLocalScale(glm::vec3(1.0f));
    social->setAnchoredPosition(kSocialAt);
}

void LevelBtn::UpdateFriend() {
    if (!m_objFriend) return;
    const bool shown = hooks().friendOnLevel(iGameLevel);
    m_objFriend->setActive(shown);
    if (!shown) return;
    hooks().showFriendOnLevel(m_objFriend.get(), iGameLevel);
    // The place is set after the hook has run, so it overrides a position given there. The friend
    // stands higher over a flag, at 207 instead of 115.
    m_objFriend->transform().setLocalPosition(type() == ELevelType::FLAG ? kFriendOnFlag : kFriendOnGeneral);
}

void LevelBtn::SetLockEnable(bool on) {
    // This is the image that SetLevelState lights for a locked level, so the next state change
    // overrides the setting.
    showImage(0, on);
}

void LevelBtn::HiddeSocialAnimation(bool /*clear*/) {
    engine::Transform* social = LevelBtnMgr::_Instance().social();
    // The mark is hidden only while it hangs on this button; otherwise drawing a locked level
    // would take it from another one.
    if (social && social->object().parent() == &object()) social->object().setActive(false);
}

void LevelBtn::ClickLevelBtn() {
    // The map takes no press on a level that is not open and says nothing of it: its lock shakes instead, so that
    // the press is seen.
    const ELevelState s = state();
    if (s == ELevelState::LOCK || s == ELevelState::CLOSE) shakeLock();
    if (GM* root = GM::_Instance()) root->PressLevelBtn(iGameLevel);
}

void LevelBtn::shakeLock() {
    engine::Object* lock = m_GenLock && m_GenLock->activeInHierarchy()     ? m_GenLock.get()
                           : m_FlagLock && m_FlagLock->activeInHierarchy() ? m_FlagLock.get()
                                                                           : nullptr;
    // Presses during a shake do not start a second one, and without a visible lock nothing moves.
    if (!lock || m_lockShake.isPlaying()) return;
    constexpr glm::vec3 kSwing{8, 0, 0};
    m_lockShake = engine::tween::punchPosition(lock->transform(), kSwing, kLockShakeSeconds, kLockShakeVibrato, 0.5f);
}

void LevelBtn::OnPointerClick(engine::PointerEventData&) {
    ClickLevelBtn();
}

void LevelBtn::Update() {
    if (kMarkerPart >= m_objComponents.size() || !m_objComponents[kMarkerPart]) return;
    engine::Transform& marker = m_objComponents[kMarkerPart]->transform();
    // Keeps the bouncing marker within its range: once it is above the top height it drops back to
    // rest. The check runs each frame and does not stop the bounce.
    if (marker.localPosition().y > kMarkerTopY) marker.setLocalPosition({0.0f, kMarkerRestY, 0.0f});
}

void LogoBtn::describe(engine::Type<LogoBtn>& type) {
    type.field("m_LevelBtn", &LogoBtn::m_LevelBtn);
}

void LogoBtn::OnPointerClick(engine::PointerEventData&) {
    // A press on the logo takes the same path as one on the button itself, including the shaking
    // lock.
    if (m_LevelBtn) m_LevelBtn->ClickLevelBtn();
}

}  // namespace LobbyMap
