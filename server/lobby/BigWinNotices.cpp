/*
 * Announces big wins to signed-in players and mixes in wins of made-up players. Each settled spin
 * enters through spin, which may push a real win to the other players' sessions and, by a count
 * kept per player, a made-up one to the spinner's own. Both notices are built by announcement,
 * with the machine's name looked up in the table that makeBigWinNotices reads at the start.
 */
#include "server/lobby/BigWinNotices.h"

#include <array>
#include <fstream>
#include <sstream>

namespace server::lobby {

namespace {

struct MadeUp {
    const char* account;
    const char* name;
    int head;
};
constexpr std::array<MadeUp, 5> kMadeUp{{{"3@900001", "Lucky Lou", 3},
                                         {"3@900002", "Mira", 7},
                                         {"3@900003", "Captain Reel", 11},
                                         {"3@900004", "Goldie", 15},
                                         {"3@900005", "Spin Doctor", 19}}};
constexpr int64_t kMadeUpLeastTimes = 30, kMadeUpMostTimes = 120;
constexpr int64_t kMadeUpLeastCoinBet = 100;  // a made-up coin win is at least this bet's; diamonds take the spin's own

// An empty text gives no parts, and a separator at the very end adds no empty part; empty parts in
// between are kept.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in{std::string(text)};
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// The argument text of the message: its places are split at commas, so a name keeps none.
std::string argument(std::string text) {
    for (char& c : text)
        if (c == ',') c = ' ';
    return text;
}

}  // namespace

std::map<int, std::string> BigWinNotices::readMachineNames(std::string_view table) {
    std::map<int, std::string> names;
    for (const std::string& line : split(table, '\n')) {
        const std::vector<std::string> f = split(line, '\t');
        // The name is the fourth column, so a shorter line has none to give.
        if (f.size() < 4) continue;
        try {
            // A first column that is no number, such as a heading, or one out of int range makes
            // stoi throw, and the line is skipped. When a game number comes twice, the later line
            // wins.
            names[std::stoi(f[0])] = f[3];
        } catch (const std::exception&) {
        }
    }
    return names;
}

base::ByteArray BigWinNotices::announcement(const std::string& account, const std::string& name, int64_t win,
                                            const std::string& machine, int head, int headFrame, bool gems) {
    base::ByteArray m(base::Bytes{kMain, kBigWin});
    m.writeI(gems ? kMessageDiamonds : kMessage, 3);
    m.writeS(account, true);
    // Only the name and the machine need their commas blanked; "A,B" goes out as "A B", so the
    // text keeps exactly three places.
    m.writeS(argument(name) + "," + std::to_string(win) + "," + argument(machine), true);
    m.writeByte(head);
    m.writeByte(headFrame);
    return m;
}

std::string BigWinNotices::machineName(int game) const {
    auto found = m_machineNames.find(game);
    return found == m_machineNames.end() ? "Machine " + std::to_string(game) : found->second;
}

void BigWinNotices::spin(const Spin& spin) {
    if (spin.bigWin) {
        if (auto player = m_lobby.players().find(spin.player)) {
            const base::ByteArray notice =
                announcement(player->account, player->nickname, spin.win, machineName(spin.game), player->head,
                             player->headFrame, spin.gems);
            for (const auto& [session, other] : m_lobby.signedIn())
                if (other != spin.player) m_lobby.push(session, notice);
        }
    }
    // Counted for every spin, big win or not: the sixth, twelfth and so on of this player go past
    // this line.
    if (++m_spins[spin.player] % kMadeUpEvery != 0) return;
    const MadeUp& who = kMadeUp[m_random() % kMadeUp.size()];
    // A coin bet of 20 counts as 100 here, which gives a win of 3,000 to 11,900: the factor runs
    // from 30 to 119, the upper limit being left out.
    const int64_t bet = std::max<int64_t>(spin.bet, spin.gems ? 1 : kMadeUpLeastCoinBet);
    const int64_t win =
        bet * (kMadeUpLeastTimes + static_cast<int64_t>(m_random() % (kMadeUpMostTimes - kMadeUpLeastTimes)));
    const base::ByteArray notice =
        announcement(who.account, who.name, win, machineName(spin.game), who.head, 0, spin.gems);
    for (uint32_t session : m_lobby.sessionsOf(spin.player)) m_lobby.push(session, notice);
}

std::shared_ptr<BigWinNotices> makeBigWinNotices(LobbyService& lobby, const std::filesystem::path& tables,
                                                 uint64_t seed) {
    // A file that can't be opened leaves the text empty; the notices still work, naming game 7
    // "Machine 7".
    std::ifstream file(tables / "readGameMachine.ver");
    std::stringstream text;
    text << file.rdbuf();
    return std::make_shared<BigWinNotices>(lobby, BigWinNotices::readMachineNames(text.str()), seed);
}

}  // namespace server::lobby
