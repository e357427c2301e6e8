#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace ui {
class CLottoEntrance;
class CLottoTicketEffect;
}  // namespace ui

namespace Mission {
class CMissionEffect;
}

namespace activities {

/// The bonus entrance: the way to the bonus wheel and the lotto. Its wheel button asks for the free wheel when it
/// is ready and opens the speed-up offers while it waits; it shows the wait, and the speed-up's time while one
/// runs, counting down each second. Closing the wheel asks for the lotto ticket that six turns earn. The lotto
/// button closes the entrance and opens the lotto, whose closing opens the entrance again; the mission button does
/// the same with the mission dialog. Reaching the daily missions' level plays their unlock here once, on a copy of
/// the toolbar's unlock animation that belongs to the entrance.
class BonusEntranceView : public ui::CGenerallyDialogView {
public:
    static constexpr int kMainNumber = 251;
    static constexpr int kWheel = 1;
    static constexpr int kLottoTicket = 3;
    static constexpr int kSpeedUpOffers = 10;
    static constexpr uint32_t kTurnsPerTicket = 6;
    static constexpr float kUnlockAt[2] = {375, 70};

    static void describe(engine::Type<BonusEntranceView>& type);

    /// The open entrance, or none.
    static BonusEntranceView* instance() { return s_open.get(); }
    /// The speed-up page: asks for the offers the first time in a login, else opens the page.
    static void onEnterWheelSpeedUp();
    /// Once six turns are counted, asks for their lotto ticket.
    static void CheckAndGetLottoTicket();

    void onClickWheel();
    void onClickLotto();
    void onClickDailyMission();
    /// The mission icon follows the mission dialog's news.
    void updateMissionNotice();
    /// The lotto ticket of six turns arrived: its collect animation, then fresh player data.
    void showLottoRewardEffect();
    void endLottoCollectAni();
    /// One pip lit per wheel turn counted toward the ticket.
    void refeshWheelTimes();
    /// Ends the daily missions' unlock now, as its last frame does.
    void onEndUnlockDailyAni();
    engine::Object* unlockEffect() const { return m_unlockEffect.get(); }
    Mission::CMissionEffect* missionEffect() const;
    /// Opens the entrance again once the lotto or the missions close.
    static void OnLottoExitGame();
    /// Closes the open entrance, for the novice guide.
    static void closeForNoviceGuidance();
    /// Shows the player's lotto tickets on the lotto button.
    void refreshLotto();
    /// Shows the wheel's wait, or that it is ready.
    void refreshWheel();

    /// The wheel button's look: before its first figures, counting down (plain or sped up), or ready.
    enum class EUIMode { NULL_MODE, INIT, TIME_NOR, TIME_SPEEDUP, TIME_UP };
    void setUIMode(EUIMode mode);
    EUIMode uiMode() const { return m_eMode; }
    /// The wait as hh:mm:ss, with the days and a point in front from a day on ("1.02:03:04").
    static std::string sec2strHMS(uint32_t seconds);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onEndShowDialog();

    static inline engine::Ref<BonusEntranceView> s_open;
    void SetOpenWheelEffect(bool on);

    engine::Ref<engine::Button> m_btnWheel;
    engine::Ref<engine::Text> m_textWheelTime;
    engine::Ref<engine::Text> m_textWheelSpeedUpTime;  // the wait while a speed-up runs
    engine::Ref<engine::Object> m_goTimer;
    engine::Ref<engine::Object> m_goWheelIcon;  // turns while the wheel is ready
    EUIMode m_eMode = EUIMode::NULL_MODE;
    engine::Ref<engine::Object> m_goReady;
    engine::Ref<engine::Image> m_imageSpeedUp;  // the speed-up offer, while the wheel waits
    engine::Ref<ui::CLottoEntrance> m_LottoEntrance;
    engine::Ref<engine::Button> m_btnLotto;
    engine::Ref<engine::Button> m_btnDailyMission;
    engine::Ref<Mission::CMissionEffect> m_missionEffect;
    engine::Ref<engine::Object> m_unlockDailyIcon;
    engine::Ref<engine::Object> m_unlockDaily;
    engine::Ref<engine::Object> m_unlockEffect;  // the entrance's own copy while it plays
    engine::Ref<ui::CLottoTicketEffect> m_lottoCollect;
    std::vector<engine::Ref<engine::Object>> m_aryWheelTimes;
};

}  // namespace activities
