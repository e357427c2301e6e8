#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "server/Xorshift.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// Main 214, the lobby's events, each started by a practice setting a few seconds after a login joins the lobby:
///
/// - A festival (index 1 Easter, 2 Valentine's Day): [214, 1, map level (2), seconds (2), prize number (text)],
///   only to a player past the novice guide; the prize number reads "fest_INDEX_SERIAL". [214, 2, prize number]
///   claims it while it lasts, once: [214, 2, 1, prize number, three prizes of (type (1), amount (4))], the first
///   credited before the reply; anything else [214, 2, 0].
/// - A free-spin event on one machine: [214, 30, 1, record], never while the player is in a machine (it would
///   overwrite the machine's count of free spins). A record is name (text), game (2), countdown (3), free spins
///   (1), renewal price in diamonds (1). [214, 33] enters: [214, 33, 1, game (2)] with the free spins granted on
///   the game service, which sends [122, count, bet (3)] on the join; without free spins left [214, 33, 0, game
///   (2), message (3)]. [214, 32] asks the state: [214, 32, 1, record], a new round of free spins once the
///   countdown has ended; [214, 32, 0] without an event. [214, 31] buys the renewal: [214, 31, 1, record], or
///   [214, 31, 0] without the diamonds or while free spins are left.
/// - A machine trial: [214, 11, game (2), seconds (3)]; [214, 12, game's low byte] answers [214, 12, 1] while the
///   offer lasts by the server's clock, [214, 12, 0, message (3)] after it or for another machine.
///
/// Each push waits for its moment: the festival until the player is past the novice guide, the free-spin event
/// until the player is out of the machines. What each player holds is kept in named values, so that a restart
/// keeps it. Calls on the gateway's thread.
class Events {
public:
    static constexpr uint8_t kMain = 214;
    static constexpr uint8_t kFestival = 1, kPrize = 2, kTrialOffer = 11, kTrial = 12, kFreeSpin = 30, kRenewal = 31,
                             kState = 32, kEnter = 33;
    static constexpr int kPrizes = 3;
    static constexpr int kGuideFinished = 500;
    static constexpr int kNoFreeSpinsLeft = 2060;
    static constexpr int kTrialOver = 2061;
    static constexpr int64_t kFreeSpinBet = 1'000;

    static constexpr std::string_view kFestivalPrize = "festival.prize";
    static constexpr std::string_view kFestivalUntil = "festival.until";
    static constexpr std::string_view kFestivalClaimed = "festival.claimed";
    static constexpr std::string_view kFreeSpinUntil = "freeSpinEvent.until";
    static constexpr std::string_view kFreeSpinGranted = "freeSpinEvent.granted";
    static constexpr std::string_view kTrialGame = "trial.game";
    static constexpr std::string_view kTrialUntil = "trial.until";

    struct Reward {
        int type = 1;  // the wire's item type: 1 coins, 2 diamonds, 4 lotto tickets
        uint32_t value = 0;
    };

    /// Requests that practice answers with their refusal whatever the player holds, to show the client's error
    /// replies: a bit each.
    enum Refusal : unsigned {
        RefuseFestivalPrize = 1,  // [214, 2, 0]
        RefuseFreeSpinEntry = 2,  // [214, 33, 0, game, kNoFreeSpinsLeft]
        RefuseRenewal = 4,        // [214, 31, 0]
        RefuseTrial = 8,          // [214, 12, 0, kTrialOver]
    };
    /// The practice names of the refusals, as the server's --refuse and the client's practice-refuse take them.
    static constexpr std::array<std::pair<std::string_view, Refusal>, 4> kRefusalNames{{
        {"festival-prize", RefuseFestivalPrize},
        {"free-spin-entry", RefuseFreeSpinEntry},
        {"free-spin-renewal", RefuseRenewal},
        {"trial", RefuseTrial},
    }};
    /// The refusal of a practice name; none for another text.
    static std::optional<Refusal> refusalNamed(std::string_view name);

    /// What the practice settings start; 0 leaves an event out.
    struct Practice {
        int festival = 0;  // event index: 1 Easter, 2 Valentine's Day
        int festivalSeconds = 600;
        int freeSpinGame = 0;
        int freeSpins = 10;
        int freeSpinSeconds = 300;
        int renewalPrice = 5;
        int trialGame = 0;
        int trialSeconds = 600;
        int delaySeconds = 3;         // after the player's record has gone to the client
        bool freeSpinsSpent = false;  // the first round is announced spent: its countdown runs, diamonds renew it
        unsigned refusals = 0;        // of `Refusal` bits
        bool any() const { return festival > 0 || freeSpinGame > 0 || trialGame > 0; }
    };

    /// The prizes of a festival's gift game, the player's first.
    static std::vector<Reward> prizeTable(int festival);

    /// `inMachine` answers whether a connection is in a machine now.
    Events(LobbyService& lobby, Practice practice, uint64_t seed, std::function<bool(uint32_t)> inMachine);

    /// The player's record has gone to the client on `session`: the practice events come `delaySeconds` later.
    void recordSent(uint32_t session, int64_t player);
    void loggedOut(uint32_t session);
    void tick();
    void receive(Request& request);

    /// The free spins the event still holds for the player: the count granted on the machine that is not spent
    /// yet, or the round's count before it is granted.
    int freeSpinsLeft(int64_t player);
    base::ByteArray freeSpinRecord(uint8_t sub, int64_t player);

private:
    /// The pushes still owed to one arrival in the lobby.
    struct Due {
        uint32_t session = 0;
        int64_t player = 0;
        int64_t at = 0;
        bool festival = false;
        bool freeSpin = false;
        bool trial = false;
    };
    /// Sends what of `due` may go now and clears it there.
    void announce(Due& due);
    void announceFestival(const Due& due, const store::PlayerRecord& record);
    void announceFreeSpins(const Due& due);
    void announceTrial(const Due& due);
    bool refuses(Refusal refusal) const { return (m_practice.refusals & refusal) != 0; }
    void claimPrize(Request& request);
    void enterFreeSpins(Request& request);
    void freeSpinState(Request& request);
    void renewFreeSpins(Request& request);
    void trial(Request& request);
    int64_t named(int64_t player, std::string_view key);
    void setNamed(int64_t player, std::string_view key, int64_t value);
    /// A new round of free spins when the last one's countdown has run out.
    void renewIfDue(int64_t player);

    LobbyService& m_lobby;
    Practice m_practice;
    Xorshift m_random;
    std::function<bool(uint32_t)> m_inMachine;
    std::vector<Due> m_due;
    int64_t m_serial = 0;
};

/// Registers main 214 and the pushes after a login joins the lobby; `server/main.cpp` ticks the object.
std::shared_ptr<Events> registerEvents(LobbyService& lobby, Events::Practice practice, uint64_t seed,
                                       std::function<bool(uint32_t)> inMachine);

}  // namespace server::lobby
