#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "bonus/BonusGameInstance.h"
#include "bonus/CutscenesAni.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Canvas.h"
#include "slot/game/GameInstance.h"

namespace Bonus {

/// The component on the root of the selector template ("preBonusSelector"): it plays the cutscene, loads the
/// mini-game's bundle, hands it the camera and the packet, hides the slot game while it runs and destroys it at its
/// end. It lives in the slot game's scene, hidden between bonuses.
class BonusSelector : public engine::Component {
public:
    enum class EBonusGame {
        NOBONUS = 0,
        DICE_GAME = 1,
        COLOR_GAME = 2,
        POKER_GAME = 3,
        PENGINE_GAME = 4,
        RICH_GAME = 5,
        CUP_GAME = 6,
        SHOOTING_GAME = 7,
    };
    /// The content bundle of each type; entry 0 is empty.
    static const std::array<std::string, 8>& bundleNames();

    static void describe(engine::Type<BonusSelector>& type);

    void Init(BonusGameInstance::BonusEndCallBack _CallBack);
    void StartBonus(int _iBonusType, const base::ByteArray& _btData, engine::Camera* _camGameCamera,
                    slot::GameInstance* _GameInstance);

    /// The running mini-game's object, none between games.
    engine::Object* m_goBonusGame() const { return m_goBonusGame_.get(); }
    BonusGameInstance* m_BonusGameInst() const { return m_BonusGameInst_.get(); }
    CutscenesAni* cutscene() const { return m_CutscenesAni.get(); }
    /// Takes the mini-game object as the load of its bundle hands it over (tests hand in their own): it plays when it
    /// carries a `BonusGameInstance` and a camera is kept, and otherwise the bonus ends on the server's win.
    void adoptGame(engine::Object* game) { onGameLoaded(game); }

protected:
    void OnDestroy() override;

private:
    void OnStartCutscenesOver();
    void onGameLoaded(engine::Object* game);
    void onGameOver(int32_t score, std::string record);
    /// The end handler once, with the slot game shown again.
    void finish(int32_t score, const std::string& record);

    engine::Ref<CutscenesAni> m_CutscenesAni;
    std::vector<engine::Ref<engine::Canvas>> m_canvsAryCutsence;
    BonusGameInstance::BonusEndCallBack m_CallBack;
    engine::Ref<engine::Object> m_goBonusGame_;
    engine::Ref<slot::GameInstance> m_GameInstance;
    engine::Ref<BonusGameInstance> m_BonusGameInst_;
    int m_iCurBonusType = 0;
    base::ByteArray m_btData;
    engine::Ref<engine::Camera> m_camGameCamera;
    bool m_bGameHidden = false;
    // The mini-game's template, readied while the cutscene plays (its pictures up, its sounds built).
    std::shared_ptr<engine::Template> m_readyGame;
};

}  // namespace Bonus
