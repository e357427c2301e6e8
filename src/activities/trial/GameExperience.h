#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "activities/common/CountdownEndWatch.h"
#include "base/ByteArray.h"
#include "core/timers/CCountdownSec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
}
namespace ui {
class CGenerallyDialogView;
}

namespace Lobby::GameExperience {

/// A trial of one machine offered by the server for a while: the dialog's play-now asks for it, and the server's
/// yes enters the machine at three stars. Per login; engine thread.
class GameExperienceMgr {
public:
    static constexpr int kMainNumber = 214;
    static constexpr int kTrialSub = 12;
    static constexpr int kStars = 3;

    static GameExperienceMgr& _instaince();
    static bool exists();
    static void doDestroy();
    static void doRemoveUI();

    void revGameExperienceData214_11(base::ByteArray& reader);
    void revGameExperienceData214_12(base::ByteArray& reader);
    void OpenGameExperienceBanner();
    /// [214, 12, game number]: the game number's low byte only.
    void SentBt();
    void CloseGameExperience();
    void CloseGameExperienceBanner();
    void setGameExperienceButtonInToolBar();

    static uint16_t gameNo() { return m_ushortGameNo; }
    static uint32_t offerSeconds() { return m_ushortTime; }
    core::CCountdownSec& countdown() { return m_countdownSec; }
    bool createdButton() const { return m_bCreatedGameExperienceButton; }
    void markButtonCreated() { m_bCreatedGameExperienceButton = true; }

private:
    static inline uint16_t m_ushortGameNo = 0;
    static inline uint32_t m_ushortTime = 0;
    core::CCountdownSec m_countdownSec;
    bool m_bCreatedGameExperienceButton = false;
};

/// The trial dialog ("preLobbyGameExperienceBanner"): the offered machine and its play-now button. One at a time.
class GameExperienceView : public engine::Component {
public:
    static void describe(engine::Type<GameExperienceView>& type);

    static void openGameExperienceView(std::function<void()> action);
    static void doCloseDialog();
    static GameExperienceView* instance() { return m_GameExperienceView.get(); }

    void onClickPlay();
    engine::Button* playNow() const { return m_btnPlayNow.get(); }
    /// The offered machine's logo, where the dialog has a place for it.
    void showMachine();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameExperienceView> m_GameExperienceView;
    static inline std::function<void()> m_OnPlayNowClick;
    engine::Ref<engine::Button> m_btnPlayNow;
    engine::Ref<engine::Image> m_imgMachineLogo;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
};

/// The trial's entrance: watches the offer's time and removes the offer when it is over, on the lobby map only.
class GameExperienceButtonMgr : public engine::Component {
public:
    static void describe(engine::Type<GameExperienceButtonMgr>& type);
    static void doDestory();
    static GameExperienceButtonMgr* instance() { return m_GameExperienceBtnMgr.get(); }

    void resetTimer();
    void OnBtnClick();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameExperienceButtonMgr> m_GameExperienceBtnMgr;
    engine::Ref<engine::Button> m_Btn;
    activities::CountdownEndWatch m_watch;  // the offer's removal once its time is over
};

}  // namespace Lobby::GameExperience
