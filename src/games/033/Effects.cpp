/*
 * Shows the cells' pictures and animations, the frames around the reels, the free-game meter and
 * its intro. An end callback is stored in a cell or a relay until the end is reported: by the
 * cell's own timer in UpdateTick, by the sprite player, or by an event that calls a registered
 * relay method. Where the needed parts are not set up, the sprite animations and the intro run the
 * callback at once, so the game goes on. Init must run first on a cell and on EffectMgr_88, since
 * it finds shared objects and connects the relays.
 */
#include "games/033/Effects.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/033/SoundMgr.h"
#include "games/033/rules/Rules.h"

namespace GameService033 {

// ---- Pictures ----

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.base<slot::SpritePool>()
        .field("m_SprIcon", &SpriteGroup::m_SprIcon)
        .field("m_SprIconShine", &SpriteGroup::m_SprIconShine)
        .field("m_SprWild", &SpriteGroup::m_SprWild)
        .field("m_SprBull", &SpriteGroup::m_SprBull);
}

std::shared_ptr<engine::gfx::Sprite> SpriteGroup::at(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list,
                                                     int index) {
    if (index < 0 || index >= int(list.size())) return nullptr;
    return list[size_t(index)].shared();
}

std::shared_ptr<engine::gfx::Sprite> SpriteGroup::getSprWild(int step) const {
    if (m_SprWild.empty()) return nullptr;
    // Steps beyond the list hold at its ends: with four pictures, step 7 gives picture 3 and step
    // -1 picture 0. An empty list must be left before this, as its upper bound would be -1.
    return at(m_SprWild, std::clamp(step, 0, int(m_SprWild.size()) - 1));
}

// ---- Relays ----

void AniCallBack::describe(engine::Type<AniCallBack>& type) {
    type.field("m_SoundMgr", &AniCallBack::m_SoundMgr)
        .method("FreeCowOpen", &AniCallBack::FreeCowOpen)
        .method("FreeGameAniCallBack", &AniCallBack::FreeGameAniCallBack);
}

void AniCallBack::Init() {
    if (!m_SoundMgr) m_SoundMgr = world().findObjectOfType<SoundMgr>(true);
}

void AniCallBack::FreeCowOpen() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::INTRO, 1);
}

void AniCallBack::FreeGameAniCallBack() {
    // A copy: the callback lets go of the stored one while it runs.
    const EndCallBack callback = m_FreeAniCallBack;
    if (callback) callback();
}

void AniCallBackMgr::describe(engine::Type<AniCallBackMgr>& type) {
    type.method("CallBack", &AniCallBackMgr::CallBack);
}

void AniCallBackMgr::CallBack() {
    // Works on a copy, so a callback that sets a new one does not destroy itself while running.
    // The stored one stays, so each later event calls it again.
    const EndCallBack callback = m_AniEndCallBack;
    if (callback) callback();
}

// ---- Effect managers ----

void EffectMgrBase::describe(engine::Type<EffectMgrBase>& type) {
    type.field("m_objStandBy", &EffectMgrBase::m_objStandBy)
        .field("m_Ary_StopAni", &EffectMgrBase::m_Ary_StopAni)
        .field("m_objAry_FreeFrame", &EffectMgrBase::m_objAry_FreeFrame)
        .field("m_objAry_Energy", &EffectMgrBase::m_objAry_Energy)
        .field("m_objFreeAni", &EffectMgrBase::m_objFreeAni)
        .field("m_AniCallBack", &EffectMgrBase::m_AniCallBack);
}

void EffectMgrBase::setActive(engine::Object* object, bool on) {
    if (object && object->activeSelf() != on) object->setActive(on);
}

void EffectMgrBase::PlayStandBy(bool on) {
    if (m_objStandBy) m_objStandBy->setActive(on);
}

void EffectMgrBase::playStop(int reel, const char* state) {
    if (reel < 0 || reel >= int(m_Ary_StopAni.size())) return;
    if (engine::Animator* stop = m_Ary_StopAni[size_t(reel)].get()) {
        stop->object().setActive(true);
        stop->Play(state, -1, 0);
    }
}

void EffectMgrBase::PlayFreeFrame(int reel, bool on) {
    if (reel >= 0 && reel < int(m_objAry_FreeFrame.size())) setActive(m_objAry_FreeFrame[size_t(reel)].get(), on);
}

// The index is a count from 1. With all set, a count of 4 lights cells 0 to 3; without it only
// cell 3 is lit and the others stay as they are. A count of 0 or less lights none. Cells are only
// switched on here; CloseAllFreeCount clears the meter.
void EffectMgrBase::PlayFreeCountAni(int index, bool all) {
    const int cells = int(m_objAry_Energy.size());
    if (cells == 0) return;
    // A count past the meter (the server promises at most ten) lights the last cell rather than none.
    index = std::min(index, cells);
    if (all) {
        for (int i = 0; i < index; ++i) setActive(m_objAry_Energy[size_t(i)].get(), true);
        return;
    }
    if (index >= 1) setActive(m_objAry_Energy[size_t(index - 1)].get(), true);
}

void EffectMgrBase::CloseAllFreeCount() {
    for (auto& cell : m_objAry_Energy) setActive(cell.get(), false);
}

// Wraps the end callback so the intro is tidied up on both ways out: the relay's event, and the
// direct call below when the intro cannot play.
void EffectMgrBase::PlayFreeGameAni(EndCallBack end) {
    engine::Ref<EffectMgrBase> self(this);
    auto over = [self, end = std::move(end)] {
        if (self) self->PlayFreeGameAniOver(end);
    };
    if (!m_objFreeAni || !m_AniCallBack) {
        // Without its intro the free game starts at once rather than wait for an event that never comes.
        over();
        return;
    }
    // Stored before the intro is switched on, so an event fired as it starts already finds its
    // callback.
    m_AniCallBack->SetFreeGameAniCallBack(std::move(over));
    m_objFreeAni->setActive(true);
}

void EffectMgrBase::PlayFreeGameAniOver(EndCallBack end) {
    // Cleared before end runs, so a second event from the intro calls nothing. The end callback is
    // a copy of its own and outlives the one dropped here.
    if (m_AniCallBack) m_AniCallBack->SetFreeGameAniCallBack(nullptr);
    if (end) end();
    if (m_objFreeAni) m_objFreeAni->setActive(false);
}

void EffectMgr::describe(engine::Type<EffectMgr>& type) {
    type.base<EffectMgrBase>()
        .field("m_GonGonAni", &EffectMgr::m_GonGonAni)
        .field("m_objAry_WildFrame", &EffectMgr::m_objAry_WildFrame)
        .field("m_WinFrameAni", &EffectMgr::m_WinFrameAni);
}

void EffectMgr::PlayWildFrame(int reel, bool on) {
    if (reel >= 0 && reel < int(m_objAry_WildFrame.size())) setActive(m_objAry_WildFrame[size_t(reel)].get(), on);
}

void EffectMgr::PlayWinFrame(bool on, bool bigWin) {
    if (!m_WinFrameAni) return;
    m_WinFrameAni->Play(!on ? "Idle" : bigWin ? "HugeWin" : "Wild_Ani", -1, 0);
}

void EffectMgr::PlayGonGon() {
    if (m_GonGonAni) m_GonGonAni->Play("Play", -1, 0);
}

void EffectMgr_88::describe(engine::Type<EffectMgr_88>& type) {
    type.base<EffectMgrBase>()
        .field("m_Ary_WildFrameAni", &EffectMgr_88::m_Ary_WildFrameAni)
        .field("m_WinFrameAni", &EffectMgr_88::m_WinFrameAni)
        .field("m_WinFrameAniEndCall", &EffectMgr_88::m_WinFrameAniEndCall)
        .field("m_BigWinAni", &EffectMgr_88::m_BigWinAni)
        .field("m_BigWinAniEndCall", &EffectMgr_88::m_BigWinAniEndCall);
}

// Connects each relay to the method that hides its frame. PlayWinFrame only starts the stop state;
// the object is switched off when the relay's CallBack arrives, so without Init the frames would
// stay active.
void EffectMgr_88::Init() {
    engine::Ref<EffectMgr_88> self(this);
    if (m_WinFrameAniEndCall)
        m_WinFrameAniEndCall->SetCallBack([self] {
            if (self) self->OnWinAniStop();
        });
    if (m_BigWinAniEndCall)
        m_BigWinAniEndCall->SetCallBack([self] {
            if (self) self->OnBigWinAniStop();
        });
    if (m_AniCallBack) m_AniCallBack->Init();
}

void EffectMgr_88::OnWinAniStop() {
    if (m_WinFrameAni) m_WinFrameAni->object().setActive(false);
}

void EffectMgr_88::OnBigWinAniStop() {
    if (m_BigWinAni) m_BigWinAni->object().setActive(false);
}

void EffectMgr_88::PlayWildFrame(int reel, bool on) {
    if (reel < 0 || reel >= int(m_Ary_WildFrameAni.size())) return;
    engine::Animator* frame = m_Ary_WildFrameAni[size_t(reel)].get();
    if (!frame) return;
    if (on) {
        frame->Play("WildBox_01_Start", -1, 0);
        return;
    }
    // A frame that never started stays as it is.
    if (frame->currentStateName() != "WildBox_Default") frame->Play("WildBox_01_Stop", -1, 0);
}

void EffectMgr_88::PlayWinFrame(bool on, bool bigWin) {
    // Big and normal wins have separate animators, so a frame must be switched off with the same
    // bigWin it was switched on with; the other value reaches the other animator.
    engine::Animator* frame = bigWin ? m_BigWinAni.get() : m_WinFrameAni.get();
    if (!frame) return;
    if (on) {
        // Its default state plays as it becomes active.
        frame->object().setActive(true);
        return;
    }
    if (frame->object().activeSelf()) frame->Play(bigWin ? "IconBox_BigWin_Stop" : "IconBox_NormalWin_Stop", -1, 0);
}

// ---- Cells ----

void AniUnit::describe(engine::Type<AniUnit>& type) {
    type.field("m_imgIcon", &AniUnit::m_imgIcon)
        .field("m_imgWild", &AniUnit::m_imgWild)
        .field("m_WinAni", &AniUnit::m_WinAni)
        .field("m_SpriteGroup", &AniUnit::m_SpriteGroup)
        .field("m_SpriteAni", &AniUnit::m_SpriteAni)
        .method("ChangeWild", &AniUnit::ChangeWild)
        .method("ChangeWildOver", &AniUnit::ChangeWildOver);
}

void AniUnit::Init(int index) {
    // Objects assigned beforehand are kept. The search comes before ShowWildRate, which needs the
    // sprite group to set the first wild picture.
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>(true);
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    if (m_imgWild) m_imgWild->setEnabled(false);
    m_Index = index;
    ShowWildRate(0);
}

void AniUnit::setIcon(int picture) {
    if (m_imgIcon && m_SpriteGroup)
        if (auto sprite = m_SpriteGroup->getSprIcon(picture)) m_imgIcon->setSprite(sprite);
    m_iNowIcon = picture;
    if (m_imgWild) m_imgWild->setEnabled(picture == kBull - 1);
}

void AniUnit::ShowWildRate(int step) {
    if (m_imgWild && m_SpriteGroup)
        if (auto sprite = m_SpriteGroup->getSprWild(step)) m_imgWild->setSprite(sprite);
}

void AniUnit::ChangeWild() {
    // Runs 0, 1, 2, 3 and back to 0. A direct ShowWildRate changes the picture but not this count.
    iWildCount = iWildCount >= 3 ? 0 : iWildCount + 1;
    ShowWildRate(iWildCount);
}

void AniUnit::ChangeWildOver() {
    if (m_WinAni) m_WinAni->setEnabled(false);
}

// A plain cell has no animation for this or the two methods below, so the callback runs at once
// and the caller is not left waiting; AniUnit_88 has animated versions.
void AniUnit::PlayWildChange(EndCallBack callback) {
    if (callback) callback();
}

void AniUnit::DoGetBullAni(EndCallBack callback) {
    if (callback) callback();
}

void AniUnit::PlayStartRespinAni(EndCallBack callback) {
    if (callback) callback();
}

void AniUnit::DoFreeAni(float seconds, EndCallBack callback) {
    SetCallBack(std::move(callback));
    // The player does nothing: this is a pure wait, after which UpdateTick runs the stored
    // callback.
    PlayAni(seconds, [](bool) {});
}

void AniUnit::PlayAni(float seconds, AniPlay player) {
    m_fTime = seconds;
    m_fAniTimer = 0;
    m_AniPlay = std::move(player);
    m_bAni = true;
}

// With 2 seconds and frames of 0.5, the player gets true on the first tick and false on the
// fourth, when the timer reaches 2. The starting frame's time counts too.
void AniUnit::UpdateTick() {
    if (!m_bAni) return;
    if (m_fAniTimer == 0 && m_AniPlay) m_AniPlay(true);
    m_fAniTimer += world().clock().deltaTime();
    if (m_fAniTimer < m_fTime) return;
    if (m_AniPlay) m_AniPlay(false);
    // The state is reset before the callback, so an animation started from inside it is not
    // switched off again.
    m_bAni = false;
    m_fAniTimer = 0;
    DoCallBack();
}

void AniUnit::SetUnitEnable(bool on) {
    if (m_imgIcon) m_imgIcon->setEnabled(on);
}

void AniUnit::DoCallBack() {
    // The callback may start the next animation, which stores its own.
    if (auto callback = std::move(m_CallBack)) callback();
}

void AniUnit_88::describe(engine::Type<AniUnit_88>& type) {
    type.base<AniUnit>()
        .field("m_ImgDragonAni", &AniUnit_88::m_ImgDragonAni)
        .field("m_ImgVikingAni", &AniUnit_88::m_ImgVikingAni)
        .field("m_objIconAni", &AniUnit_88::m_objIconAni)
        .field("m_sprViking", &AniUnit_88::m_sprViking);
}

void AniUnit_88::PlayStartRespinAni(EndCallBack callback) {
    // Stored first, because without the player, its image or its frames the end below runs within
    // this call and needs the callback in place.
    SetCallBack(std::move(callback));
    SetUnitEnable(false);
    engine::Ref<AniUnit_88> self(this);
    const auto over = [self] {
        if (!self) return;
        self->SetUnitEnable(true);
        if (self->m_ImgVikingAni) self->m_ImgVikingAni->object().setActive(false);
        self->DoCallBack();
    };
    if (!m_SpriteAni || !m_ImgVikingAni || m_sprViking.empty()) {
        over();
        return;
    }
    m_ImgVikingAni->object().setActive(true);
    slot::SpriteList frames;
    for (const auto& frame : m_sprViking) frames.push_back(frame.shared());
    m_SpriteAni->PlayOnce(m_ImgVikingAni.get(), frames, 1.5f, true, true, base::Callback<>(lifetime(), over));
}

// Shared by DoGetBullAni and PlayWildChange, which must store their callback first: the end hands
// it on, and it comes during this call when the frames or the player are missing.
void AniUnit_88::playBull() {
    SetUnitEnable(false);
    // The wild image is hidden by its object, not its enabled flag, so the choice made by setIcon
    // still holds when the object returns.
    if (m_imgWild) m_imgWild->object().setActive(false);
    engine::Ref<AniUnit_88> self(this);
    const auto over = [self] {
        if (!self) return;
        self->SetUnitEnable(true);
        if (self->m_ImgDragonAni) self->m_ImgDragonAni->object().setActive(false);
        if (self->m_imgWild) self->m_imgWild->object().setActive(true);
        self->DoCallBack();
    };
    const slot::SpriteList frames = m_SpriteGroup ? m_SpriteGroup->getSprBull() : slot::SpriteList{};
    if (!m_SpriteAni || !m_ImgDragonAni || frames.empty()) {
        over();
        return;
    }
    m_ImgDragonAni->object().setActive(true);
    m_SpriteAni->PlayOnce(m_ImgDragonAni.get(), frames, 1.5f, false, true, base::Callback<>(lifetime(), over));
}

void AniUnit_88::DoGetBullAni(EndCallBack callback) {
    SetCallBack(std::move(callback));
    playBull();
}

void AniUnit_88::PlayWildChange(EndCallBack callback) {
    SetCallBack(std::move(callback));
    // ChangeWildOver leaves the animator disabled, so it is enabled again before each change.
    if (m_WinAni) m_WinAni->setEnabled(true);
    playBull();
    if (m_WinAni) m_WinAni->Play("WildChange", -1, 0);
}

engine::Object* AniUnit_88::winObject() const {
    // An icon without an entry gives null; DoWinAni then shows nothing but still takes its full
    // time before the callback.
    if (m_iNowIcon < 0 || m_iNowIcon >= int(m_objIconAni.size())) return nullptr;
    return m_objIconAni[size_t(m_iNowIcon)].get();
}

void AniUnit_88::DoWinAni(EndCallBack callback) {
    SetCallBack(std::move(callback));
    engine::Ref<AniUnit_88> self(this);
    PlayAni(2.0f, [self](bool start) {
        if (!self) return;
        // Looked up by the current icon at the start and again at the end, so the icon must stay
        // the same in between for the same object to be switched off.
        if (engine::Object* win = self->winObject()) win->setActive(start);
    });
}

// Hides the win object and hands on the callback at once, without waiting for the two seconds.
void AniUnit_88::WinAniOver() {
    if (engine::Object* win = winObject()) win->setActive(false);
    DoCallBack();
}

}  // namespace GameService033
