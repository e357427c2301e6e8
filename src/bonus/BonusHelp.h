#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "bonus/IBonusTimer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "ui/SortingOrders.h"

namespace Bonus {

/// The help panel of a mini-game. While the stored help switch is on it opens by itself before play starts, and play
/// starts as the player begins to close it (or, left alone, after the idle wait, so that a game nobody plays still
/// plays itself); opened later from the help button, it freezes the game's pausable parts and its view's idle wait
/// and sounds, and its close lets them go on. The toggle stops it opening by itself.
class BonusHelp : public engine::Component {
public:
    static constexpr float kAnimSeconds = 0.1f;
    /// Drawn through the lobby's camera, the panel sorts over its game and the machine's toolbar.
    static constexpr int kLobbySortingOrder = ui::sorting::kBonusHelp;

    static void describe(engine::Type<BonusHelp>& type);

    void init(engine::Button* _btnOpen, IBonusTimer* _bonusTimer);
    void openOnGameReady(base::Callback<> _uaFirstCloseCallBack);
    /// Opens a closed panel, closes an open one, with the click sound (the help and close buttons).
    void switchHelpView();
    void showGameHelp(bool _bTurnOn);
    void findAllAniRef();

    bool m_bHelpON() const { return m_bHelpON_; }
    const std::vector<IBonusPause*>& pausableParts() const { return m_listBonusPauseAni; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onToggle(bool on);

    engine::Ref<engine::Object> m_goBonusGameInstance;
    engine::Ref<engine::Canvas> m_canvsHelp;
    engine::Ref<engine::Object> m_rtfGameHelp;
    engine::Ref<engine::Toggle> m_togDoNotShowAgain;
    engine::Ref<engine::Button> m_btnHelpClose;
    engine::Ref<engine::Button> m_btnHelpOpen;
    engine::Tween m_seqHelpAni;
    IBonusTimer* m_bonusTimer = nullptr;
    engine::Ref<engine::Component> m_bonusTimerOwner;  // The view, so a gone view is never called.
    bool m_bHelpON_ = false;
    glm::vec3 m_v3StartPosition{0, 0, 0};
    base::Callback<> m_uaFirstCloseCallBack;
    bool m_bFirstOpen = false;
    float m_fFirstOpenSeconds = 0;  // How long the first help has waited for the player.
    std::vector<IBonusPause*> m_listBonusPauseAni;
    std::vector<engine::Ref<engine::Component>> m_pauseOwners;
};

}  // namespace Bonus
