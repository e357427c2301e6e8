/*
 * Drives the dice table's buttons, pictures and displays, and passes the player's choice on. Init
 * has to run first, because it records the normal pictures that ReBet and showChosen look up by
 * button index. ReBet readies a turn; a choice then goes through selectX2 or OnSelectDice, which
 * write the bet to DiceGameData and open START, and OnStartGame locks the buttons before handing
 * over to DiceGame. ShowDice, showWin and showGameOver report their end through a callback. The
 * running score arrives separately, through the DataUpdate callback of DiceGameData.
 */
#include "bonus/01/GameView.h"

#include "bonus/01/DiceGame.h"
#include "bonus/common/CountUpLabel.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Bonus01 {

namespace {
constexpr glm::vec4 kHidden{0, 0, 0, 0};
constexpr glm::vec4 kShown{1, 1, 1, 1};
// Usable as a loop bound because these buttons hold the values 0 to 7 and START is 8; a reordered
// BUTTON enum would break ReBet and OnStartGame.
constexpr int kChoiceButtons = 8;  // ODD, EVEN and the six faces: every button but START
}  // namespace

void GameView::describe(engine::Type<GameView>& type) {
    type.field("m_TextSet", &GameView::m_TextSet)
        .field("m_BtnSet", &GameView::m_BtnSet)
        .field("m_ImgSet", &GameView::m_ImgSet)
        .required("m_goX2", &GameView::m_goX2)
        .required("m_goX6", &GameView::m_goX6)
        .field("m_sprX2", &GameView::m_sprX2)
        .field("m_sprX6", &GameView::m_sprX6)
        .field("m_sprAryPressed", &GameView::m_sprAryPressed)
        .required("m_aniDiceRolling", &GameView::m_aniDiceRolling)
        .field("m_goWin", &GameView::m_goWin)
        .field("m_goGameOver", &GameView::m_goGameOver)
        .field("m_txtTotal", &GameView::m_txtTotal)
        .method("OnSelectOdd", &GameView::OnSelectOdd)
        .method("OnSelectEven", &GameView::OnSelectEven)
        .method("OnStartGame", &GameView::OnStartGame);
}

// The enum value is the index into m_BtnSet, so the list must be filled in enum order. A short
// list or an unset entry gives null, which callers have to test.
engine::Button* GameView::button(BUTTON b) const {
    const auto i = static_cast<size_t>(b);
    return i < m_BtnSet.size() ? m_BtnSet[i].get() : nullptr;
}

void GameView::Init(DiceGame* game) {
    m_DiceGame = game;
    // Bound to the current DiceGameData instance. After Destroy the next instance starts without
    // this listener, so Init has to run again for a new game.
    DiceGameData::Instance().DataUpdate = base::Callback<>::member(this, &GameView::UpdateView);
    if (DiceAni* dice = m_aniDiceRolling.get()) dice->init();
    // Rebuilt with exactly one entry per button, null where a button or its image is absent, so
    // that an index valid for m_BtnSet is also valid here.
    m_sprNormal.clear();
    for (size_t i = 0; i < m_BtnSet.size(); ++i) {
        engine::Button* b = m_BtnSet[i].get();
        auto* image = b ? dynamic_cast<engine::Image*>(b->targetGraphic()) : nullptr;
        m_sprNormal.push_back(image ? image->sprite() : nullptr);
    }
    // Only the six face buttons are wired in code, since their handler needs to know which one was
    // pressed. The odd, even and start handlers take no argument and are exposed by name in
    // describe.
    engine::Ref<GameView> self(this);
    for (int i = static_cast<int>(BUTTON::DICE1); i <= static_cast<int>(BUTTON::DICE6); ++i) {
        engine::Button* b = button(static_cast<BUTTON>(i));
        if (!b) continue;
        engine::Ref<engine::Button> target(b);
        b->onClick().addListener(base::Callback<>(lifetime(), [self, target] {
            if (self && target) self->OnSelectDice(target.get());
        }));
    }
    // START is made unclickable, transparent and inactive. The first choice has to undo all three,
    // as selectX2 and OnSelectDice do.
    if (engine::Button* start = button(BUTTON::START)) {
        start->setInteractable(false);
        if (auto* image = dynamic_cast<engine::Image*>(start->targetGraphic())) image->setColor(kHidden);
        start->object().setActive(false);  // Its label too, until a choice is made.
    }
    if (engine::Object* win = m_goWin.get()) win->setActive(false);
    if (engine::Object* over = m_goGameOver.get()) over->setActive(false);
}

void GameView::showTurn(bool oddEvenTurn) {
    if (engine::Object* x2 = m_goX2.get()) x2->setActive(oddEvenTurn);
    if (engine::Object* x6 = m_goX6.get()) x6->setActive(!oddEvenTurn);
}

// Undoes what the last turn left behind: the locks of OnStartGame, the disabled button of
// pressLook and the chosen pictures. The stored bets go back to NOBET, so a choice never carries
// over.
void GameView::ReBet() {
    for (int i = 0; i < kChoiceButtons && i < static_cast<int>(m_BtnSet.size()); ++i) {
        engine::Button* b = m_BtnSet[size_t(i)].get();
        if (!b) continue;
        if (!b->enabled()) b->setEnabled(true);  // It showed the last choice: it works again.
        // Every button shows its own picture again.
        if (auto* image = dynamic_cast<engine::Image*>(b->targetGraphic()); image && m_sprNormal[size_t(i)])
            image->setSprite(m_sprNormal[size_t(i)]);
        b->setInteractable(true);
    }
    if (engine::Button* start = button(BUTTON::START)) start->setInteractable(false);
    // In each badge list picture 0 means no choice yet and picture 1 means chosen; the selection
    // methods set picture 1. An empty list leaves the badge as it is.
    const auto badge = [this](IMAGE which, const std::vector<engine::AssetRef<engine::gfx::Sprite>>& sprites) {
        const auto i = static_cast<size_t>(which);
        if (i < m_ImgSet.size() && m_ImgSet[i] && !sprites.empty()) m_ImgSet[i]->setSprite(sprites[0].shared());
    };
    badge(IMAGE::X2, m_sprX2);
    badge(IMAGE::X6, m_sprX6);
    if (DiceGame* game = m_DiceGame.get()) game->setHasBet(false);
    DiceGameData::Instance().m_X2Bet = BET_X2::NOBET;
    DiceGameData::Instance().m_X6Bet = BET_X6::NOBET;
}

// A button without a chosen picture keeps the one it has. Indexing m_sprNormal needs no bounds
// test of its own: an image exists only for an index inside m_BtnSet, and Init gave both lists the
// same length.
void GameView::showChosen(BUTTON first, BUTTON last, BUTTON chosen) {
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        engine::Button* b = button(static_cast<BUTTON>(i));
        auto* image = b ? dynamic_cast<engine::Image*>(b->targetGraphic()) : nullptr;
        if (!image) continue;
        const bool on = i == static_cast<int>(chosen);
        if (on && size_t(i) < m_sprAryPressed.size() && m_sprAryPressed[size_t(i)])
            image->setSprite(m_sprAryPressed[size_t(i)].shared());
        else if (!on && m_sprNormal[size_t(i)])
            image->setSprite(m_sprNormal[size_t(i)]);
    }
}

void GameView::OnSelectOdd() {
    selectX2(BET_X2::ODD);
}

void GameView::OnSelectEven() {
    selectX2(BET_X2::EVEN);
}

void GameView::selectX2(BET_X2 choice) {
    const BUTTON chosen = choice == BET_X2::ODD ? BUTTON::ODD : BUTTON::EVEN;
    const BUTTON other = choice == BET_X2::ODD ? BUTTON::EVEN : BUTTON::ODD;
    showChosen(BUTTON::ODD, BUTTON::EVEN, chosen);
    // Only the chosen button is locked; the other stays free so that the player can still switch
    // before START.
    if (engine::Button* b = button(chosen)) b->setInteractable(false);
    if (engine::Button* b = button(other)) b->setInteractable(true);
    const auto i = static_cast<size_t>(IMAGE::X2);
    if (i < m_ImgSet.size() && m_ImgSet[i] && m_sprX2.size() > 1) m_ImgSet[i]->setSprite(m_sprX2[1].shared());
    if (engine::Button* start = button(BUTTON::START)) {
        start->setInteractable(true);
        start->object().setActive(true);
        if (auto* image = dynamic_cast<engine::Image*>(start->targetGraphic())) image->setColor(kShown);
    }
    if (DiceGame* game = m_DiceGame.get()) game->setHasBet(true);
    DiceGameData::Instance().m_X2Bet = choice;
}

// Finds the face by comparing the pressed button with the six face buttons, locking the match and
// freeing the others. For DICE4, value 5, the face is 5 - 2 + 1 = 4.
void GameView::OnSelectDice(engine::Button* pressed) {
    int face = 0;
    for (int i = static_cast<int>(BUTTON::DICE1); i <= static_cast<int>(BUTTON::DICE6); ++i) {
        engine::Button* b = button(static_cast<BUTTON>(i));
        if (!b) continue;
        const bool chosen = b == pressed;
        b->setInteractable(!chosen);
        if (chosen) face = i - static_cast<int>(BUTTON::DICE1) + 1;
    }
    // A null or unrelated button matches nothing: the faces have been freed, but no bet is stored
    // and START stays as it was.
    if (face == 0) return;
    showChosen(BUTTON::DICE1, BUTTON::DICE6, static_cast<BUTTON>(static_cast<int>(BUTTON::DICE1) + face - 1));
    DiceGameData::Instance().m_X6Bet = static_cast<BET_X6>(face);
    const auto i = static_cast<size_t>(IMAGE::X6);
    if (i < m_ImgSet.size() && m_ImgSet[i] && m_sprX6.size() > 1) m_ImgSet[i]->setSprite(m_sprX6[1].shared());
    if (engine::Button* start = button(BUTTON::START)) {
        start->setInteractable(true);
        start->object().setActive(true);
        if (auto* image = dynamic_cast<engine::Image*>(start->targetGraphic())) image->setColor(kShown);
    }
    if (DiceGame* game = m_DiceGame.get()) game->setHasBet(true);
}

// Takes the same path as a click, so the look, the bet and START end up the same. Faces outside 1
// to 6 are ignored, and an absent button arrives as null and selects nothing.
void GameView::OnAutoSelectDice(int face) {
    if (face < 1 || face > 6) return;
    OnSelectDice(button(static_cast<BUTTON>(static_cast<int>(BUTTON::DICE1) + face - 1)));
}

// Everything is locked and START hidden before the game is told, so the choice cannot change once
// the roll begins.
void GameView::OnStartGame() {
    for (int i = 0; i < kChoiceButtons && i < static_cast<int>(m_BtnSet.size()); ++i)
        if (engine::Button* b = m_BtnSet[size_t(i)].get()) b->setInteractable(false);
    if (engine::Button* start = button(BUTTON::START)) {
        start->setInteractable(false);
        start->object().setActive(false);
    }
    if (DiceGame* game = m_DiceGame.get()) game->OnStartGame();
}

void GameView::pressLook(BUTTON which) {
    engine::Button* b = button(which);
    if (!b) return;
    // Disables the whole button, where a player's own choice only makes it non-interactable; ReBet
    // therefore restores both states.
    b->setEnabled(false);
    const auto i = static_cast<size_t>(which);
    auto* image = dynamic_cast<engine::Image*>(b->targetGraphic());
    if (image && i < m_sprAryPressed.size() && m_sprAryPressed[i]) image->setSprite(m_sprAryPressed[i].shared());
}

// NOBET matches neither test and leaves the table unchanged.
void GameView::ShowPlayerSelectX2(BET_X2 choice) {
    if (choice == BET_X2::ODD) pressLook(BUTTON::ODD);
    if (choice == BET_X2::EVEN) pressLook(BUTTON::EVEN);
}

void GameView::ShowPlayerSelectX6(BET_X6 choice) {
    const int face = static_cast<int>(choice);
    if (face >= 1 && face <= 6) pressLook(static_cast<BUTTON>(static_cast<int>(BUTTON::DICE1) + face - 1));
}

void GameView::ShowDice(int faceIndex, bool won, DiceAniCallBack callback) {
    // There is one slot for the roll's callback, so a second roll started before the first has
    // ended replaces it.
    m_DiceAniCallBack = std::move(callback);
    engine::Ref<GameView> self(this);
    if (DiceAni* dice = m_aniDiceRolling.get())
        dice->playRollingBallAni(faceIndex, won, base::Callback<>(lifetime(), [self] {
                                     if (!self) return;
                                     // The slot is emptied before the call, because the callback
                                     // may start another roll that stores its own callback there.
                                     DiceAniCallBack done = std::move(self->m_DiceAniCallBack);
                                     self->m_DiceAniCallBack = {};
                                     done();
                                 }));
}

void GameView::showWin(DiceAniCallBack done) {
    engine::Object* win = m_goWin.get();
    if (win) win->setActive(true);
    // A Ref is kept for the wait and tested again afterwards, as the display may be gone by then.
    // The display is hidden before `done` runs, so the next step starts on a clear table; `done`
    // runs even without a display.
    engine::Ref<engine::Object> toHide(win);
    startTask(engine::waitThen(engine::seconds(kWinSeconds), [toHide, done = std::move(done)] {
        if (toHide) toHide->setActive(false);
        done();
    }));
}

void GameView::showGameOver(DiceAniCallBack done) {
    // The total is written before the display is activated, so it never appears with an old
    // figure. It uses the count-up label's format, while UpdateView writes the plain number.
    if (engine::Text* total = m_txtTotal.get())
        total->setText(Bonus::CountUpLabel::format(DiceGameData::Instance().m_iPlayerScore));
    if (engine::Object* over = m_goGameOver.get()) over->setActive(true);
    startTask(engine::waitThen(engine::seconds(kGameOverSeconds), std::move(done)));
}

void GameView::UpdateView() {
    const auto i = static_cast<size_t>(TEXT::SCORE_VALUE);
    if (i < m_TextSet.size() && m_TextSet[i])
        m_TextSet[i]->setText(std::to_string(DiceGameData::Instance().m_iPlayerScore));
}

}  // namespace Bonus01
