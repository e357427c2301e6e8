#pragma once
#include <array>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

namespace activities {

/// A lobby button that opens at a level: disabled with a lock below it, then an unlock animation of its own under
/// the black mask, then usable.
class CLockButton : public engine::Component {
public:
    using Listener = base::Callback<bool>;
    static void describe(engine::Type<CLockButton>& type);

    void SetUnlock(bool bUnlock);
    /// The set-up of one button: its level, whether it is open at `iLv`, and the unlock animation it copies.
    void InitSetLockLv(int iLockLv, int iLv, bool bSetNative, engine::Object* unlockEffect);
    void RefreshCurrentLv(int iLv);
    void ShowUnLockAni();
    void AddEventOpenLockEffect(Listener listener);
    void RemovEeventOpenLockEffect(const Listener& listener) { m_eventOpenLockEffect.remove(listener); }

    bool unlocked() const { return m_bUnLock; }
    bool unlocking() const { return static_cast<bool>(m_playingEffect); }
    int lockLv() const { return m_iLockLv; }
    bool setNative() const { return m_bSetNative; }
    engine::Button* button() const;
    /// The copy of the unlock animation playing on this button, or none.
    engine::Object* playingEffect() const { return m_playingEffect.get(); }
    /// Ends the unlock animation now, as its last frame does.
    void endUnlockEffect();

private:
    bool SetOpenEffect();
    void SetCloseEffect();

    engine::Ref<engine::Button> m_btn;
    engine::AssetRef<engine::gfx::Sprite> m_SpriteDisabledNoLock;
    engine::Ref<engine::Object> m_goLock;  // the padlock drawn over the button while it is locked
    glm::vec2 m_effectPos{0, 0};
    bool m_bSetNative = true;
    base::Event<bool> m_eventOpenLockEffect;
    engine::Ref<engine::Object> m_animationUnlockEffect;  // the manager's animation, copied for each unlock
    engine::Ref<engine::Object> m_playingEffect;
    int m_iLockLv = 0;
    bool m_bUnLock = false;
};

/// The toolbar's level-locked buttons: the machine-mode switch, the friends' button and the daily missions, each
/// opening at its level of the game settings. Each unlock plays its own copy of the unlock animation; the black mask
/// stays up while any copy plays.
class CLockButtonMgr : public engine::Component {
public:
    enum E_BTN { MahineMode = 0, Slot = 1, DailyMission = 2, Count = 3 };
    static void describe(engine::Type<CLockButtonMgr>& type);
    static CLockButtonMgr* _instance() { return s_instance.get(); }

    void initData(int iLv);
    void RefreshStatus(int iLv);
    void SetBlackMask(bool bShow);
    void TestLvUp() { RefreshStatus(999); }
    void TestUnlockDaily();
    /// The missions' button of the lower bar: the mission dialog, once the button is open.
    void OpenMissions();

    /// A fresh copy of the unlock animation under `parent`, hidden; none when the scene has no animation.
    engine::Object* copyUnlockEffect(engine::Object& parent) const;
    const std::array<int, Count>& unlockLevels() const { return m_aryUnlockLV; }
    CLockButton* button(E_BTN slot) const {
        return static_cast<size_t>(slot) < m_aryLockBtn.size() ? m_aryLockBtn[slot].get() : nullptr;
    }
    bool maskShown() const;

    bool m_bMissionUnlockLv = false;
    bool m_bPlayedMissionUnlickAni = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void analytics(int iLv, int iUnlockLv);
    void onEffect(bool playing);
    void openDueEntrance();

    static inline engine::Ref<CLockButtonMgr> s_instance;
    std::vector<engine::Ref<CLockButton>> m_aryLockBtn;  // by `E_BTN`
    std::array<int, Count> m_aryUnlockLV{0, 0, 0};
    engine::Ref<engine::Object> m_unlockEffect;
    engine::Ref<engine::Image> m_imgBlackMsk;
    int m_iPlaying = 0;
    bool m_bEntranceDue = false;  // the entrance opens once the toolbar's own unlocks have played
};

}  // namespace activities
