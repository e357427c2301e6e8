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

class CWheelEntrance;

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
    static BonusEntranceView* instance() { return m_instance.get(); }
    /// The speed-up page: asks for the offers the first time in a login, else opens the page.
    static void onEnterWheelSpeedUp();
    /// Once six turns are counted, asks for their lotto ticket.
    static void CheckAndGetLottoTicket();

    /// A press of one of the three doors, by the object pressed.
    void onClickBtn(engine::Object& clicked);
    void onClickWheel();
    void onClickLotto();
    void onClickDailyMission();
    /// The open entrance's mission icon follows the mission dialog's news.
    static void updateMissionNotice();
    /// The lotto ticket of six turns arrived: its collect animation, then fresh player data.
    void showLottoRewardEffect();
    void endLottoCollectAni();
    /// Ends the daily missions' unlock now, as its last frame does.
    void onEndUnlockDailyAni();
    engine::Object* unlockEffect() const { return m_unlockEffect.get(); }
    Mission::CMissionEffect* missionEffect() const;
    /// Open the entrance again once the lotto or the missions close.
    static void OnLottoExitGame();
    static void OnClickBack();
    /// Closes the open entrance, for the novice guide.
    static void closeForNoviceGuidance();
    /// Shows the player's lotto tickets on the lotto button.
    void refreshLotto();
    CWheelEntrance* wheelEntrance() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onEndShowDialog();

    static inline engine::Ref<BonusEntranceView> m_instance;

    engine::Ref<CWheelEntrance> m_WheelEntrance;
    engine::Ref<ui::CLottoEntrance> m_LottoEntrance;
    engine::Ref<engine::Button> m_btnLotto;
    engine::Ref<engine::Button> m_btnDaily;
    engine::Ref<Mission::CMissionEffect> m_missionEffect;
    engine::Ref<engine::Object> m_unlockDailyIcon;
    engine::Ref<engine::Object> m_unlockDaily;
    engine::Ref<engine::Object> m_unlockEffect;  // the entrance's own copy while it plays
    engine::Ref<ui::CLottoTicketEffect> m_lottoCollectAni;
};

}  // namespace activities
