#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "slot/game/GameInstance.h"
#include "slot/panel/CGameControlMgr.h"
#include "testkit/machine/Machine.h"

namespace core {
class ErrorLogReport;
}

namespace testkit {

/// A stepped world with a standard control panel made from small templates: a button block, a total bet, a win
/// counter, an info button, a free-spin tip and a two-bar task panel. Game 3 in machine mode with bets
/// 500, 100, 2500 and step 100 unless a test changes the tables or the mission context before `makePanel`.
/// Everything it hooks (the slot hooks, the log) it unhooks when it ends.
class PanelTest : public ::testing::Test {
public:
    /// The result of a spin as the server sends it, with the wallet after it and its win.
    static base::ByteArray result(uint32_t finalMoney, uint32_t win);
    /// The reports of a packet the machine could not play that `reporter` has filed so far.
    static size_t packetReports(const core::ErrorLogReport& reporter);

protected:
    PanelTest();
    ~PanelTest() override;

    slot::CGameControlMgr& makePanel();
    /// Builds `machine`, hands the panel (made first when there is none) to the entry `Entry` of its "Main" object
    /// and, two frames on, answers the entry's login with `login`; the entry.
    template <class Entry>
    Entry* startMachine(const Node& machine, const base::ByteArray& login) {
        slot::CGameControlMgr& controls = panel ? *panel : makePanel();
        auto* entry = build(world, machine).findChild("Main")->template getComponent<Entry>();
        startGame(*entry, controls, login);
        return entry;
    }
    void frames(int n);
    /// The machine's service answers its login (the fixture's panel starts so); `Destroy` of the game's user undoes it.
    static void answerGameLogin();
    /// Runs frames until the spin has ended (at most `limit` frames).
    void finishSpin(int limit = 200);
    /// Presses spin and has `game` answer it with a result of `body` after its head, the wallet the server's after
    /// the bet and a win of `win`; that wallet is `final`. The count of finished washes is noted first.
    void spinAnswered(slot::GameInstance& game, const std::vector<uint8_t>& body, uint32_t bet, uint32_t win);
    /// Runs frames until the spin of `spinAnswered` has ended its wash (it may have with its result); the frames it
    /// took, `limit` when it did not.
    int untilWashed(int limit);
    /// A result the machine cannot play to its end: what is wrong with it, and its body after the head.
    struct Unplayable {
        const char* what;
        std::vector<uint8_t> body;
    };
    /// Spins `game` at `bet` on each of `results`, the server's wallet saying the spin won 1,000 whatever the machine
    /// could show: each spin ends within `limit` frames through the stalled-spin exit, on that wallet, with
    /// `spinning()` false and its packet reported once.
    void expectStalledExits(slot::GameInstance& game, const std::vector<Unplayable>& results, uint32_t bet,
                            const std::function<bool()>& spinning, int limit = 30 * 40);

    uint32_t coins() const;
    void setCoins(uint32_t coins);
    std::string winText() const;
    std::string betText() const;

    engine::World world;
    slot::CGameControlMgr* panel = nullptr;
    int exits = 0;                     // the toolbar's way back to the lobby
    int washes = 0;                    // washes the panel has finished
    uint32_t final = 0;                // the wallet after the last `spinAnswered`
    std::vector<std::string> reports;  // errors logged while the test runs

private:
    void startGame(slot::GameInstance& game, slot::CGameControlMgr& controls, const base::ByteArray& login);

    int m_logHook = 0;
    int m_washesAtSpin = 0;
};

/// The symbol each of a machine's `cells` shows over its board, -9 where there is no cell.
template <class Board, class Cells>
Board iconsShown(const Cells& cells) {
    Board shown{};
    for (size_t i = 0; i < shown.size() && i < cells.size(); ++i) shown[i] = cells[i] ? cells[i]->iIconIndex() : -9;
    return shown;
}

}  // namespace testkit
