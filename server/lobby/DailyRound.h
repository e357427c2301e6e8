#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteArray.h"
#include "server/Xorshift.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// Main 251, the lobby's daily round: the daily sign-in (15), the bonus wheel (1, its diamond spin 21 and the
/// leave 20), the lotto ticket that six turns earn (3), the wheel's speed-up offers (10) and their purchase (11),
/// and the banners (13) pushed when a login joins the lobby.
///
/// Every reward is credited in one transaction before the reply that reports it. The player's standing is kept in
/// named values (`Players::value`) under the keys below, so that a restart keeps it.
class DailyRound {
public:
    static constexpr uint8_t kMain = 251;
    static constexpr uint8_t kWheel = 1, kLottoTicket = 3, kSpeedUpOffers = 10, kSpeedUpBuy = 11, kBanners = 13,
                             kSignIn = 15, kDiamondLeave = 20, kDiamondSpin = 21;

    static constexpr std::string_view kSignInDay = "signin.day";          // the last day granted, 1 to 5
    static constexpr std::string_view kSignInPeriod = "signin.period";    // the sign-in day it was granted on
    static constexpr std::string_view kArrivals = "signin.arrivals";      // the player's logins into the lobby
    static constexpr std::string_view kSignInArrival = "signin.arrival";  // the login it was granted in
    static constexpr std::string_view kWheelReadyAt = "wheel.readyAt";    // seconds since 1970; unset: ready
    static constexpr std::string_view kWheelTurns = "wheel.turns";        // turns toward the next lotto ticket
    static constexpr std::string_view kWheelItems = "wheel.items";        // the open turn's items, for its diamond spin
    static constexpr std::string_view kSpeedUpUntil = "wheel.speedUpUntil";

    static constexpr int kDays = 5;
    static constexpr int kItems = 18;
    static constexpr int kTurnsPerTicket = 6;
    static constexpr int kDiamondCost = 5;
    static constexpr int kDiamondOdds = 3;
    static constexpr int kNotEnoughDiamonds = 30;
    static constexpr int kWheelNotReady = 1209;
    static constexpr int kNoOpenTurn = 1210;
    static constexpr int kUnknownOffer = 1211;
    static constexpr int64_t kDaySeconds = 86'400;
    static constexpr int64_t kWheelWait = 3 * 3'600;

    /// How long a sign-in day lasts and how long the free wheel waits; the practice server's settings shorten
    /// them so that each can be seen on demand (a wait of 0 keeps the wheel ready).
    struct Timing {
        int64_t daySeconds = kDaySeconds;
        int64_t wheelWait = kWheelWait;
        bool signIn = true;   // false: no sign-in is ever due (runs that look at other things)
        bool banners = true;  // false: no banners are sent (likewise)
    };

    struct Reward {
        int type = 1;  // the wire's item type: 1 coins, 2 diamonds, 4 lotto tickets
        uint32_t value = 0;
    };
    struct Offer {
        int days = 0;
        int price = 0;
        int sale = 0;
    };
    static constexpr std::array<Reward, 4> kDayPrizes{{{1, 5'000}, {1, 10'000}, {2, 5}, {4, 2}}};
    static constexpr std::array<Reward, 3> kBoxPrizes{{{1, 50'000}, {2, 20}, {1, 80'000}}};
    static constexpr std::array<Offer, 3> kOffers{{{1, 10, 0}, {3, 25, 10}, {7, 50, 20}}};
    /// Mailed to the player who completes the five days, beside day 5's own prize.
    static constexpr Reward kStreakBonus{2, 10};

    struct Banner {
        int type = 0;
        std::string picture;
        std::string parameter;
        int seconds = 0;  // type 3 only
    };

    DailyRound(LobbyService& lobby, uint64_t seed, Timing timing) : m_lobby(lobby), m_random(seed), m_timing(timing) {}

    /// A login has joined the lobby: with a day of one second it starts a new day, whatever the clock says.
    void arrived(int64_t player);

    // What the player data reports.
    bool signInDue(int64_t player);
    int64_t wheelSecondsLeft(int64_t player);
    int wheelTurns(int64_t player);
    int64_t speedUpSecondsLeft(int64_t player);
    /// [10, 1] with fields 9 (wheel seconds), 10 (turns) and 13 (speed-up seconds), and 15 when a sign-in is due.
    base::ByteArray wheelFields(int64_t player, bool withSignIn);

    /// The banners every login hears, and their message [251, 13, entries...].
    static std::vector<Banner> banners();
    static base::ByteArray bannerMessage(const std::vector<Banner>& banners);

    void receive(Request& request);

    /// Where rewards that come by mail go (the mailbox); without one, none are sent.
    using Mailer = std::function<void(int64_t player, const Reward& reward)>;
    void setMailer(Mailer mailer) { m_mailer = std::move(mailer); }

private:
    void signIn(Request& request);
    void wheel(Request& request);
    void diamondSpin(Request& request);
    void lottoTicket(Request& request);
    void buySpeedUp(Request& request);
    /// Adds a reward of a wire type to the player inside the caller's transaction.
    void credit(int64_t player, const Reward& reward);
    int64_t named(int64_t player, std::string_view key);
    void setNamed(int64_t player, std::string_view key, int64_t value);
    int64_t period() const { return m_lobby.now() / std::max<int64_t>(1, m_timing.daySeconds); }
    int64_t waitFrom(int64_t player);

    LobbyService& m_lobby;
    Xorshift m_random;
    Timing m_timing;
    Mailer m_mailer;
};

/// Registers main 251 and the banners' push when a login joins the lobby.
std::shared_ptr<DailyRound> registerDailyRound(LobbyService& lobby, uint64_t seed, DailyRound::Timing timing);

}  // namespace server::lobby
