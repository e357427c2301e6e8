#pragma once
#include "activities/common/CountdownEndWatch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}
namespace ui {
class CGenerallyDialogView;
}

namespace Lobby::FreeSpin {

/// The free-spin event's dialog ("preLobbyFreeSpinBanner"): the machine's logo and its free spins with Play, or,
/// once they are spent, the countdown to the next ones and the renewal for diamonds. One at a time.
class CLobbyFreeSpinView : public engine::Component {
public:
    static void describe(engine::Type<CLobbyFreeSpinView>& type);

    static void openFreeSpinView();
    static void refreshUI();
    static void doCloseDialog();
    static CLobbyFreeSpinView* instance() { return m_freeSpinView.get(); }

    void refresh();
    void onClickPlay();
    void onClickReSpin();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void setFreeSpin();
    void setWaitFreeSpin();

    static inline engine::Ref<CLobbyFreeSpinView> m_freeSpinView;
    engine::Ref<engine::Button> m_btnPlay;
    engine::Ref<engine::Button> m_btnReSpin;
    engine::Ref<engine::Object> m_imgContdownFrame;
    engine::Ref<engine::Image> m_imgMissionLogo;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charSpinCount;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charCountdownSec;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charReSpinDimand;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    float m_fDeltaTime = 0;
};

/// The free-spin event's entrance: bright while free spins wait, dark with the countdown otherwise; when the
/// countdown ends it asks the server for the event's state, once the lobby map is showing.
class CLobbyFreeSpinButtonMgr : public engine::Component {
public:
    static void describe(engine::Type<CLobbyFreeSpinButtonMgr>& type);

    static void refreshUI();
    static void doDestory();
    static CLobbyFreeSpinButtonMgr* instance() { return m_freeSpinBtnMgr.get(); }

    void refresh();
    void onClick();
    void resetTimer();
    bool askPending() const { return m_watch.pending(); }
    /// Test operations: [214, 32] and [214, 39].
    static void testSendAskNewFreeSpinData();
    static void testTest32_0();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CLobbyFreeSpinButtonMgr> m_freeSpinBtnMgr;
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::Object> m_playNow;
    engine::Ref<engine::Object> m_playNowDrak;
    engine::Ref<engine::Object> m_imgCountDownFrame;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charCountdownSec;
    activities::CountdownEndWatch m_watch;  // the ask for the event's state once its countdown has ended
};

}  // namespace Lobby::FreeSpin
