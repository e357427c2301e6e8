#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteArray.h"
#include "base/protocol/PairingMessages.h"
#include "server/lobby/LobbyService.h"

namespace server::social {

/// The daily pairing, main number 19 on the social service. A player with a pairing profile and the switch on is
/// paired once a pairing day with a member of the cast who suits the player's condition where one does (else any
/// member), over five questions of the bank; the member answers at once, and once the player has answered too, both
/// sets of answers and the match (20 for each agreeing answer) are told. Profiles, conditions and pairings are kept in
/// the tables `pairing_profiles` and `pairings`, committed before every answer.
///
/// A pairing day is `daySeconds` long (a calendar day unless the practice setting shortens it). A player taking part
/// is paired when the day's state is first asked or the social service joined, or at the turn of the day while
/// signed in, and then hears [19, 13]; day state 3 (not paired yet) is left for a bank too small to pair from.
class Pairing {
public:
    static constexpr uint8_t kMain = base::protocol::pairing::kMain;
    static constexpr int64_t kDay = 86'400;
    static constexpr size_t kHistoryKept = 30;  // pairings told in the history, newest first
    static constexpr size_t kAreaLimit = 20;    // characters of the area
    static constexpr size_t kIntroLimit = 60;   // characters of the introduction
    static constexpr int kLowestAge = 16;
    static constexpr int kHighestAge = 99;
    static constexpr int kFirstYear = 1919;

    // Refusals, as system messages.
    static constexpr int kErrorNoProfile = 2050;
    static constexpr int kErrorBadProfile = 2051;
    static constexpr int kErrorBadCondition = 2052;
    static constexpr int kErrorNoSuchPairing = 2053;
    static constexpr int kErrorAlreadyAnswered = 2054;
    static constexpr int kErrorBadAnswers = 2055;

    /// `questionBank`: the text of "readQuestionBank.ver" (number, switch, question, three answers a line; switch 0
    /// in use). `daySeconds`: the length of a pairing day.
    Pairing(lobby::LobbyService& lobby, std::string_view questionBank, uint64_t seed, int64_t daySeconds = kDay);

    void handle(lobby::Request& request);
    /// A login's social service was joined: an unseen pairing of today is told ([19, 13]).
    void joined(const Client& social, int64_t player);
    /// Pairs the signed-in players when a new day has begun. Gateway thread only, about once a second.
    void tick();

    /// The day number of a moment, and the moment the next day begins.
    int64_t dayOf(int64_t now) const { return now / m_daySeconds; }
    int64_t nextDayAt(int64_t now) const { return (dayOf(now) + 1) * m_daySeconds; }
    /// The questions in use, in bank order.
    const std::vector<int>& questions() const { return m_questions; }
    /// Today's pairing record number of a player, none when unpaired today.
    std::optional<int64_t> todayOf(int64_t player);

private:
    struct Profile {
        int sex = 0;
        int64_t birthday = 0;
        int star = 0;
        std::string area;
        std::string intro;
        int on = 0;
    };
    struct Row {
        int64_t record = 0;
        int64_t day = 0;
        int64_t date = 0;
        std::string partner;
        std::string questions;
        std::string mine;
        std::string theirs;
        int seen = 0;
        int resultSeen = 0;
    };

    std::optional<Profile> profileOf(int64_t player);
    std::optional<Row> rowOf(int64_t player, int64_t record);
    std::vector<Row> rowsOf(int64_t player);
    /// Pairs the player for today unless paired or sat out already; true when a new pairing was made.
    bool pairToday(int64_t player);
    uint8_t dayState(int64_t player);
    void writeRecord(base::ByteArray& m, const Row& row);
    static int matchOf(const Row& row);

    void setProfile(lobby::Request& request);
    void setCondition(lobby::Request& request);
    void setSwitch(lobby::Request& request);
    void profile(lobby::Request& request);
    void today(lobby::Request& request);
    void history(lobby::Request& request);
    void answer(lobby::Request& request);
    void questionsOf(lobby::Request& request);
    void seen(lobby::Request& request, bool result);
    void condition(lobby::Request& request);
    void state(lobby::Request& request);

    lobby::LobbyService& m_lobby;
    std::vector<int> m_questions;
    uint64_t m_seed;
    int64_t m_daySeconds;
    int64_t m_lastTickDay = -1;
};

/// Registers main number 19 and the login's notice; `server/main.cpp` ticks the object.
std::shared_ptr<Pairing> registerPairing(lobby::LobbyService& lobby, std::string_view questionBank, uint64_t seed,
                                         int64_t daySeconds = Pairing::kDay);

}  // namespace server::social
