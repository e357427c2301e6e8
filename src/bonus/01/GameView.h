#pragma once
#include <vector>

#include "base/Callback.h"
#include "bonus/01/DiceAni.h"
#include "bonus/01/DiceGameData.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Bonus01 {

class DiceGame;

/// The dice table: the odd-or-even and face panels with their buttons and bet badges, the roll button, the score,
/// the die and the win and game-over displays.
class GameView : public engine::Component {
public:
    using DiceAniCallBack = base::Callback<>;
    static constexpr float kWinSeconds = 1.0f;
    static constexpr float kGameOverSeconds = 2.0f;

    static void describe(engine::Type<GameView>& type);

    void Init(DiceGame* game);
    /// The choice buttons ready for a new turn.
    void ReBet();
    void showTurn(bool oddEvenTurn);
    void OnSelectOdd();
    void OnSelectEven();
    void OnSelectDice(engine::Button* button);
    /// The face button of face 1..6 pressed from code (the automatic choice).
    void OnAutoSelectDice(int face);
    void OnStartGame();
    void ShowPlayerSelectX2(BET_X2 choice);
    void ShowPlayerSelectX6(BET_X6 choice);
    void ShowDice(int faceIndex, bool won, DiceAniCallBack callback);
    /// The win display for a second, then `done`.
    void showWin(DiceAniCallBack done);
    /// The game-over display (it stays), `done` after two seconds.
    void showGameOver(DiceAniCallBack done);
    void UpdateView();

    engine::Button* button(BUTTON b) const;
    DiceAni* dice() const { return m_aniDiceRolling.get(); }

private:
    void pressLook(BUTTON b);
    /// The odd or even choice made: its button pressed and locked, the other free, the start button ready.
    void selectX2(BET_X2 choice);
    /// The chosen look on `chosen`, the own look on the other buttons from `first` to `last`.
    void showChosen(BUTTON first, BUTTON last, BUTTON chosen);

    engine::Ref<DiceGame> m_DiceGame;
    std::vector<engine::Ref<engine::Text>> m_TextSet;
    std::vector<engine::Ref<engine::Button>> m_BtnSet;
    std::vector<engine::Ref<engine::Image>> m_ImgSet;
    engine::Ref<engine::Object> m_goX2;
    engine::Ref<engine::Object> m_goX6;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprX2;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprX6;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryPressed;  // The chosen look of each button.
    std::vector<std::shared_ptr<engine::gfx::Sprite>> m_sprNormal;       // Each button's picture at the start.
    engine::Ref<DiceAni> m_aniDiceRolling;
    engine::Ref<engine::Object> m_goWin;
    engine::Ref<engine::Object> m_goGameOver;
    engine::Ref<engine::Text> m_txtTotal;  // The total on the game-over display.
    DiceAniCallBack m_DiceAniCallBack;
};

}  // namespace Bonus01
