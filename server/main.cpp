// marlowen-server: the practice server. Gateway and asset host on loopback until SIGTERM.
#include <signal.h>
#include <unistd.h>
#include <charconv>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stop_token>
#include <thread>

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/protocol/GameMessages.h"
#include "server/AssetHost.h"
#include "server/BadReplies.h"
#include "server/EchoService.h"
#include "server/Gateway.h"
#include "server/ServiceRegistry.h"
#include "server/accounts/AccountHost.h"
#include "server/accounts/Accounts.h"
#include "server/games/Games.h"
#include "server/lobby/BigWinNotices.h"
#include "server/lobby/DailyRound.h"
#include "server/lobby/Events.h"
#include "server/lobby/FriendLevels.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/Login.h"
#include "server/lobby/Lotto.h"
#include "server/lobby/MachineMode.h"
#include "server/lobby/Mailbox.h"
#include "server/lobby/MapStages.h"
#include "server/lobby/Missions.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/RestartCountdown.h"
#include "server/lobby/Services.h"
#include "server/lobby/VipBank.h"
#include "server/social/Cast.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/social/Pairing.h"
#include "server/social/Ranking.h"
#include "server/social/RoomCast.h"
#include "server/social/RoomSocial.h"
#include "server/store/Players.h"
#include "server/store/Store.h"

namespace {
constexpr int kExitCannotWrite = 3;  // The database could not be written: the client says so instead of restarting.

// Reads a whole file of the host folder, byte for byte. A missing file gives an empty string and
// no error, so a caller that needs the table has to notice the empty text itself.
std::string readHost(const std::filesystem::path& data, const char* name) {
    std::ifstream file(data / "host" / name);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}
}  // namespace

// Runs in four stages: read the options, block the stop signals, build the store and the features
// on one lobby, then serve until a signal ends the wait. Features are registered before the
// gateway is built, and most of them learn of play through spin listeners added to each game. The
// exit code is 0 after a normal stop, 1 for a bad folder or a general error, 2 for bad options and
// 3 when the database cannot be written.
int main(int argc, char** argv) {
    CLI::App app{"Marlowen practice server: the game's gateway and asset host on loopback."};
    std::filesystem::path data;
    // The gateway has a fixed default port, while the other two default to 0 and take a free one.
    // The ports really in use are printed once all three are open.
    int port = 13200;
    int httpPort = 0;
    int accountsPort = 0;
    // Drawn at random unless --seed replaces it. The same value goes to the games, the daily
    // round, the social features and the gateway, so a run can be given the same starting seed
    // again.
    uint64_t seed = std::random_device{}();
    app.add_option("--data", data, "folder of the server's files; its host/ folder is served as assets")->required();
    app.add_option("--port", port, "gateway port (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--http-port", httpPort, "asset host port (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--accounts-port", accountsPort, "account service port (0 picks a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--seed", seed, "seed of serial numbers and random values");
    // The option writes straight into a static of Players, as do the start diamonds, level and
    // guide. Parsing ends before the store is opened, so the values are in place before any player
    // can be created.
    app.add_option("--start-coins", server::store::Players::startCoins, "coins of a new player")
        ->check(CLI::Range(int64_t{20}, int64_t{2'000'000'000}));
    app.add_option("--start-diamonds", server::store::Players::startDiamonds, "diamonds of a new player")
        ->check(CLI::Range(int64_t{0}, int64_t{2'000'000'000}));
    // The dealers' practice settings, one switch each.
    using server::games::kPracticeSwitches;
    // One slot for each switch, under the same index as in kPracticeSwitches. The parser writes to
    // these elements later, so they must not move; a fixed array sees to that. The optional keeps
    // a switch given as 0 apart from one not given.
    std::array<std::optional<int>, kPracticeSwitches.size()> practiceValues;
    std::array<bool, kPracticeSwitches.size()> practiceFlags{};
    for (size_t i = 0; i < kPracticeSwitches.size(); ++i) {
        const auto& practice = kPracticeSwitches[i];
        const std::string help = server::games::practiceHelp(practice);
        // A switch with a highest value takes a number from 0 to it; one without is a plain flag.
        if (practice.most > 0)
            app.add_option(practice.name, practiceValues[i], help)->check(CLI::Range(0, practice.most));
        else
            app.add_flag(practice.name, practiceFlags[i], help);
    }
    // Holds the count first and the bet second, or nothing when the option is absent. The range is
    // checked for each number alone, so a count of 300 passes here and is cut to 255 when the gift
    // is set.
    std::vector<int64_t> freeSpinGift;
    app.add_option("--free-spins", freeSpinGift,
                   "COUNT BET: a player's first visit of each coin machine grants COUNT free spins at BET (practice)")
        ->expected(2)
        ->check(CLI::Range(int64_t{1}, int64_t{0xFFFFFF}));
    int64_t failWritesAfter = -1;
    app.add_option("--fail-writes-after", failWritesAfter,
                   "the database takes this many changes, then fails as a full disk would (tests)")
        ->group("");
    std::optional<int> restartAfter;
    app.add_option("--restart-after", restartAfter,
                   "every sign-in hears a restart count-down of this many seconds, then the client quits (practice)")
        ->check(CLI::Range(1, 86'400));
    // Optional because 0 is a delay within the range and so cannot also stand for "not given". The
    // chat and mail delays work the same way.
    std::optional<int64_t> friendRequestAfter;
    app.add_option("--friend-request-after", friendRequestAfter,
                   "a made-up player asks to be friends this many seconds after each sign-in (practice)")
        ->check(CLI::Range(int64_t{0}, int64_t{86'400}));
    std::optional<int64_t> chatAfter;
    app.add_option("--chat-after", chatAfter,
                   "made-up players write in the world channel and privately this many seconds after each sign-in "
                   "(practice)")
        ->check(CLI::Range(int64_t{0}, int64_t{86'400}));
    std::optional<int64_t> mailAfter;
    app.add_option("--mail-after", mailAfter,
                   "a reward mail arrives this many seconds after each sign-in, with a new mail count (practice)")
        ->check(CLI::Range(int64_t{0}, int64_t{86'400}));
    // Here 0 does mean off: the practice raise is set up only for a level above it.
    int vipLevel = 0;
    app.add_option("--vip-level", vipLevel,
                   "a player below this VIP level (1 to 6) is raised to it a few seconds after each sign-in, with "
                   "the level-up view (practice)")
        ->check(CLI::Range(0, 6));
    std::string practiceRoom;
    app.add_option("--practice-room", practiceRoom,
                   "like: after each spin a player at the machine likes the player; gift: sends a gift; invite: an "
                   "invited player sits down at once (practice)")
        ->check(CLI::IsMember({"like", "gift", "invite"}));
    // The options below write into the fields of this object, which is handed to the events once
    // parsing is done. A field whose option is not given keeps its default.
    server::lobby::Events::Practice events;
    app.add_option("--festival", events.festival,
                   "a festival, 1 Easter or 2 Valentine's Day, is announced at each arrival in the lobby (practice)")
        ->check(CLI::Range(1, 2));
    app.add_option("--festival-seconds", events.festivalSeconds, "how long a festival lasts (10 to 65535)")
        ->check(CLI::Range(10, 65'535));
    app.add_option("--free-spin-event", events.freeSpinGame,
                   "a free-spin event on this game number is announced at each arrival in the lobby (practice)")
        ->check(CLI::Range(1, 999));
    app.add_option("--free-spin-event-seconds", events.freeSpinSeconds,
                   "the free-spin event's countdown to its next free spins (10 to 86400)")
        ->check(CLI::Range(10, 86'400));
    app.add_option("--trial", events.trialGame,
                   "a trial of this game number is offered at each arrival in the lobby (practice)")
        ->check(CLI::Range(1, 999));
    app.add_option("--trial-seconds", events.trialSeconds, "how long a trial offer lasts (10 to 86400)")
        ->check(CLI::Range(10, 86'400));
    app.add_flag("--free-spin-event-spent", events.freeSpinsSpent,
                 "the free-spin event is announced with its free spins used up: its countdown runs and diamonds "
                 "renew them (practice)");
    std::vector<std::string> refusals;
    std::vector<std::string> refusalNames;
    // The accepted names are taken from the events' own table, so a refusal added there is
    // accepted here without a second list. The help text below spells the names out and does not
    // follow the table.
    for (const auto& named : server::lobby::Events::kRefusalNames) refusalNames.emplace_back(named.first);
    app.add_option("--refuse", refusals,
                   "the lobby's events refuse these requests, a comma list: festival-prize (the map gift's prize), "
                   "free-spin-entry (the free-spin event's Play, message 2060), free-spin-renewal (its renewal for "
                   "diamonds), trial (the machine trial's Play Now, message 2061) (practice: the error replies)")
        ->delimiter(',')
        ->check(CLI::IsMember(refusalNames));
    server::lobby::DailyRound::Timing daily;
    app.add_option("--day-seconds", daily.daySeconds,
                   "a sign-in day lasts this many seconds; 1 makes every arrival in the lobby a new day (practice)")
        ->check(CLI::Range(int64_t{1}, int64_t{86'400}));
    app.add_option("--wheel-seconds", daily.wheelWait,
                   "the free bonus wheel waits this many seconds after a turn; 0 keeps it ready (practice)")
        ->check(CLI::Range(int64_t{0}, int64_t{86'400}));
    // Starts at the feature's own day length, so a run without the option keeps the normal day.
    // The ranking day below does the same.
    int64_t pairingDaySeconds = server::social::Pairing::kDay;
    app.add_option("--pairing-day-seconds", pairingDaySeconds,
                   "a pairing day lasts this many seconds: then every player taking part has a new partner, with the "
                   "pairing notice (practice)")
        ->check(CLI::Range(int64_t{1}, int64_t{86'400}));
    int64_t rankingDaySeconds = server::social::Ranking::kDay;
    app.add_option("--ranking-day-seconds", rankingDaySeconds,
                   "a ranking day lasts this many seconds (a week is seven): then the day's ranking is settled and a "
                   "new one begins (practice)")
        ->check(CLI::Range(int64_t{10}, int64_t{86'400}));
    server::lobby::Lotto::Practice lotto;
    app.add_option("--lotto-tickets", lotto.tickets,
                   "a player's lotto tickets are topped up to this many at each arrival in the lobby (practice)")
        ->check(CLI::Range(1, 99));
    app.add_option("--lotto-matches", lotto.matches,
                   "every lotto ticket draw matches this many numbers, 0 to 6 (practice)")
        ->check(CLI::Range(0, 6));
    // The option is worded as a negative, while the daily round takes a positive setting, so the
    // value is turned round before registration. The banners are handled alike.
    bool noSignIn = false;
    server::lobby::Missions::Practice missionPractice;
    app.add_option("--mission-day-seconds", missionPractice.daySeconds,
                   "seconds of a daily-mission day: the list turns and [13, 5] goes out (practice)")
        ->check(CLI::PositiveNumber);
    app.add_option("--finish-missions-every", missionPractice.finishEvery,
                   "every this many spins of a player reach a daily task and complete a trophy step (practice)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--no-sign-in", noSignIn, "no daily sign-in is ever due (practice: runs that look at other screens)");
    app.add_option("--start-level", server::store::Players::startLevel,
                   "map level a new player starts at (practice: a player on a later page of the map)")
        ->check(CLI::Range(1, server::lobby::MapStages::kLevels));
    app.add_option("--guide-start", server::store::Players::startGuide,
                   "novice-guide progress of a new player: 1 not begun (default), 0 or 500 finished, or a lesson's "
                   "value such as 200 or 300 (practice)")
        ->check(CLI::Range(0, 500));
    bool noBanners = false;
    app.add_flag("--no-banners", noBanners,
                 "no banners are sent when the lobby is joined (practice: runs that look at "
                 "other screens)");
    int badReplies = 0;
    app.add_option("--bad-replies", badReplies,
                   "this share in percent of the lobby's messages 12, 14, 18, 19, 214, 242, 251, 252 and 253 goes out "
                   "cut short, made long or with values out of range, in turn (tests)")
        ->check(CLI::Range(0, 100));
    // Only the starting state: once the server waits for signals, SIGUSR1 and SIGUSR2 switch the
    // bad replies on and off whatever was given here.
    bool badRepliesPaused = false;
    app.add_flag("--bad-replies-paused", badRepliesPaused,
                 "the bad replies wait for SIGUSR1, and SIGUSR2 pauses them again (tests)")
        ->group("");
    std::filesystem::path keepReplies;
    app.add_option("--keep-replies", keepReplies,
                   "writes every message of those families into this folder as a first corpus of the client's "
                   "fuzz target of them (tests)")
        ->group("");
    // A call for help is also a parse error in CLI11, so its handler has to come first; otherwise
    // asking for help would be reported as a mistake and end with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "marlowen-server: " << e.what() << '\n';
        return 2;
    }
    // Each name adds its own bits to the mask, so several refusals can hold at once and a name
    // given twice changes nothing more.
    for (const std::string& name : refusals)
        if (const auto refusal = server::lobby::Events::refusalNamed(name)) events.refusals |= *refusal;
    // Tested before the store is opened, so a mistyped folder ends with a plain message instead of
    // a database error.
    if (!std::filesystem::is_directory(data)) {
        std::cerr << "marlowen-server: --data " << data.string() << " is not a folder\n";
        return 1;
    }

    // Block the stop signals before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // The default action of both user signals is to end the process, so they are blocked even in a
    // run without bad replies.
    sigaddset(&stopSignals, SIGUSR1);  // the bad replies go on
    sigaddset(&stopSignals, SIGUSR2);  // and off
    // Threads inherit this mask from the thread that starts them. A blocked signal stays pending,
    // so a stop that arrives during the set-up is not lost: the first sigwait takes it and the
    // server ends in the normal way.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Atomic because the store's callback may set it on another thread while main reads it at the
    // end. It stands outside the try block so that it outlives the store, whose callback refers to
    // it, and can still choose the exit code.
    std::atomic<bool> cannotWrite{false};
    try {
        // The first object of the block and so the last to be destroyed: the accounts, the lobby
        // and some callbacks below refer to it.
        server::store::Store store(data / server::store::Store::kFileName);
        // A database that cannot be written keeps nothing the players do from now on: the server ends, with the
        // reason as its last line, rather than answer as though it had.
        store.onDiskFailure([&cannotWrite, file = store.file()](const std::string& why) {
            std::cerr << "marlowen-server: cannot write the database " << file.string() << ": " << why << std::endl;
            // Set before the signal goes out, so that main finds it when the signal wakes it. The
            // server then stops along its usual path and still returns the special exit code.
            cannotWrite = true;
            ::kill(::getpid(), SIGTERM);
        });
        // Comes after the callback is set, so that a simulated failure is reported like a real
        // one.
        store.failWritesAfter(failWritesAfter);
        server::ServiceRegistry registry;
        registry.add(server::EchoService::kService, std::make_shared<server::EchoService>());
        // The main family: each feature's file registers its answers by main number.
        auto lobby = std::make_shared<server::lobby::LobbyService>(store);
        lobby->addTo(registry);
        // One object serves both the lobby's sign-in and the account host opened further down.
        server::accounts::Accounts accounts(store);
        server::lobby::registerLogin(*lobby, accounts);
        // The slot games, each on its own service.
        server::games::PracticeSettings practice;
        for (size_t i = 0; i < kPracticeSwitches.size(); ++i)
            if (practiceValues[i] || practiceFlags[i])
                practice[kPracticeSwitches[i].setting] = practiceValues[i].value_or(1);
        // The features below go through this list again and again to add their listeners, so the
        // games have to be registered before them.
        const auto games = server::games::registerGames(registry, *lobby, data / "host", seed, practice);
        // The VIP rooms play for diamonds, which free spins never pay for.
        if (freeSpinGift.size() == 2)
            for (const auto& game : games.services)
                if (server::games::gemTableLimits(data / "host", game->game()).max == 0)
                    game->setFreeSpinGift(static_cast<int>(std::min<int64_t>(freeSpinGift[0], 255)), freeSpinGift[1]);
        // The player data and the service list, which announces every game's service.
        std::vector<int> gameServices;
        // A game's service number is the main service number plus the game's own number. The list
        // is moved into the service list further down and must not be used after that.
        for (const auto& game : games.services)
            gameServices.push_back(server::lobby::LobbyService::kMainService + game->game());
        server::lobby::registerServices(*lobby);
        const auto stages = server::lobby::registerMapStages(*lobby, data / "host");
        // Each settled spin counts for the level mission being played: its progress follows the result.
        for (const auto& game : games.services)
            game->addSpinListener([stages](const server::Client&, const server::games::SpinRecord& spin) {
                // Passes on the bet as well as the win and the big-win mark, for free spins too,
                // without telling them apart.
                stages->progress(spin.player, spin.bet, spin.win, spin.bigWin);
            });
        // A consent inside a game starts the next level's mission there (game message 12).
        // The games hold the stages through their spin listeners, so the stages hold the games weakly.
        std::vector<std::weak_ptr<server::games::GameService>> weakGames(games.services.begin(), games.services.end());
        // The hook is given a session but no game, so the message is offered to each game that
        // still exists. The list of weak pointers is moved in and is empty of use afterwards,
        // which is why the machine rooms build their own.
        stages->onEnter([services = std::move(weakGames)](uint32_t session) {
            for (const auto& weak : services)
                if (auto game = weak.lock())
                    game->pushTo(session, base::ByteArray(base::Bytes{base::protocol::kMsgNewMission}));
        });
        server::lobby::registerFriendLevels(*lobby);
        // Machine mode: its unlocks follow the stage, its ranks what was won in each machine's room.
        std::set<int> gameNumbers;
        for (const auto& game : games.services) gameNumbers.insert(game->game());
        const auto machines = server::lobby::registerMachineMode(*lobby, data / "host", gameNumbers);
        // This link is made here because the machine mode is registered after the stages. The
        // stages share ownership of it from now on.
        stages->onStageRise([machines](int64_t player, int from, int to) { machines->stageRose(player, from, to); });
        for (const auto& game : games.services)
            game->addSpinListener([machines](const server::Client&, const server::games::SpinRecord& spin) {
                // The last argument tells a diamond win from a coin win, so the two can be kept
                // apart.
                machines->recordWin(spin.player, spin.game, spin.win, spin.gems);
            });
        // Big wins are told to the other players.
        const auto bigWins = server::lobby::makeBigWinNotices(*lobby, data / "host", seed);
        for (const auto& game : games.services)
            game->addSpinListener([bigWins](const server::Client&, const server::games::SpinRecord& spin) {
                // The values are matched by position, not by name, so their order must follow the
                // fields of the receiving type. The same holds for the missions' listener below.
                bigWins->spin({spin.player, spin.game, spin.bet, spin.win, spin.gems, spin.bigWin});
            });
        // The sign-in, the bonus wheel with its speed-ups, and the banners.
        daily.signIn = !noSignIn;
        daily.banners = !noBanners;
        const auto round = server::lobby::registerDailyRound(*lobby, seed, daily);
        server::lobby::registerLotto(*lobby, seed, lotto);
        // The festival, the free-spin event and the machine trial, on demand.
        const auto lobbyEvents =
            server::lobby::registerEvents(*lobby, events, seed,
                                          [services = std::vector<std::weak_ptr<server::games::GameService>>(
                                               games.services.begin(), games.services.end())](uint32_t session) {
                                              // Answers for the events whether a session is inside
                                              // a game: true at the first live game it has joined,
                                              // false when there is none. Asking through weak
                                              // pointers does not keep a game alive.
                                              for (const auto& weak : services)
                                                  if (const auto game = weak.lock(); game && game->hasJoined(session))
                                                      return true;
                                              return false;
                                          });
        // The daily missions and the trophies, counted from every settled spin.
        const auto missions = server::lobby::registerMissions(*lobby, readHost(data, "readDailyChallenge.ver"),
                                                              readHost(data, "readAchievement.ver"), missionPractice);
        for (const auto& game : games.services)
            game->addSpinListener([missions](const server::Client&, const server::games::SpinRecord& spin) {
                // The bonus goes in as a yes or no: any amount above 0 counts as having had one.
                missions->spun({spin.player, spin.game, spin.win, spin.bonus > 0, spin.bigWin});
            });
        // Head changes are checked against the head icon table the client unlocks by.
        std::ifstream headFile(data / "host" / "readPlayerIcon.ver");
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a string. A missing file leaves the text empty, and the
        // server starts all the same.
        const std::string headText((std::istreambuf_iterator<char>(headFile)), std::istreambuf_iterator<char>());
        if (headText.empty()) base::log::warn("server: no head icon table; every head change is refused");
        // Needs the finished list of game services, which it takes over, and the daily round,
        // which is why it comes after both.
        const auto playerData =
            server::lobby::registerPlayerData(*lobby, server::lobby::ServiceList(std::move(gameServices)), round,
                                              server::lobby::PlayerData::readHeads(headText));
        std::ifstream wordFile(data / "host" / "readForbiddenWord.en_us.ver");
        playerData->setForbiddenWords(
            std::string((std::istreambuf_iterator<char>(wordFile)), std::istreambuf_iterator<char>()));
        // Friends and chat, with the made-up players who live on the server.
        const auto friends = server::social::registerFriends(*lobby, seed, friendRequestAfter);
        const auto chat = server::social::registerChat(*lobby, data / "host", seed, chatAfter);
        const auto mailbox = server::lobby::registerMailbox(*lobby, mailAfter);
        // The round was registered before the mailbox existed, so the two are joined here. A
        // reward the round hands over is turned into a streak mail from its type and value and
        // delivered to the player.
        round->setMailer([mailbox](int64_t player, const server::lobby::DailyRound::Reward& reward) {
            mailbox->deliver(player, server::lobby::Mailbox::streakMail(reward.type, reward.value));
        });
        // The daily pairing with the made-up players, over the question bank the client shows.
        std::ifstream bankFile(data / "host" / "readQuestionBank.ver");
        const auto pairing = server::social::registerPairing(
            *lobby, std::string((std::istreambuf_iterator<char>(bankFile)), std::istreambuf_iterator<char>()), seed,
            pairingDaySeconds);
        // The world ranking and its jackpot pools: the players' coin spins against the cast's climb.
        const auto ranking = server::social::registerRanking(*lobby, seed, rankingDaySeconds);
        for (const auto& game : games.services)
            game->addSpinListener([ranking](const server::Client&, const server::games::SpinRecord& spin) {
                // A free spin counts with a bet of 0 but keeps its win: one at 500 that wins 2,000
                // goes in as 0 and 2,000. The last argument is true for coin spins.
                ranking->spun(spin.player, spin.freeSpin ? 0 : spin.bet, spin.win, !spin.gems);
            });
        // The VIP ladder: paid spins earn experience; main 2 trades coins for diamonds and gives diamonds to VIP
        // friends, real or of the cast.
        const auto bank = server::lobby::registerVipBank(
            *lobby, data / "host",
            [weakFriends = std::weak_ptr(friends)](int64_t player, const std::string& other) {
                // The friends are held weakly; once they are gone, nobody counts as a friend and
                // gifts are refused.
                const auto known = weakFriends.lock();
                return known && known->relation(player, other) == server::social::Friends::Relation::Friend;
            },
            [&store](const std::string& id) -> std::optional<int> {
                // The cast is asked first, as its members are not looked up in the store. Any
                // other id has to be a stored player's number.
                if (const auto* member = server::social::Cast::find(std::string_view(id))) return member->vip;
                int64_t number = 0;
                const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
                // The whole id must be a number: "100001x" is read up to the x and so counts as
                // unknown, as do an empty id and one too large for the type.
                if (ec != std::errc{} || end != id.data() + id.size()) return std::nullopt;
                server::store::Players players(store);
                const auto record = players.find(number);
                return record ? std::optional<int>(record->vip) : std::nullopt;
            });
        playerData->setNoticeMarks([missions](int64_t player) { return missions->noticeMarks(player); });
        // The player data thus shows the same allowance that main 2 works out for its own answer
        // and checks transfers against.
        playerData->setAllowance([bank](const server::store::PlayerRecord& p) { return bank->allowance(p); });
        // The nickname's price is the one the client shows from the same game settings.
        {
            std::ifstream settingFile(data / "host" / "readgameSetting.ver");
            const std::string settings((std::istreambuf_iterator<char>(settingFile)), std::istreambuf_iterator<char>());
            // Item 1 is the first line of the settings. A missing file or a line without a number
            // gives 0, and the price the player data already has then stays.
            if (const int64_t price = server::lobby::VipBank::readSetting(settings, 1); price > 0)
                playerData->setNicknamePrice(price);
        }
        if (vipLevel > 0) {
            bank->practiceLevel(vipLevel, [lobby, playerData](int64_t player) {
                // Read again here because the bank has saved the raised level just before it
                // announces it; the changed fields must carry the new values. They go to each of
                // the player's open sessions.
                const auto record = lobby->players().find(player);
                if (!record) return;
                const base::ByteArray fields = playerData->changedFields(*record);
                for (uint32_t session : lobby->sessionsOf(player)) lobby->push(session, fields);
            });
        }
        for (const auto& game : games.services)
            game->addSpinListener([bank](const server::Client&, const server::games::SpinRecord& spin) {
                // Free spins and diamond spins earn no VIP experience; only a coin bet that was
                // paid does.
                if (!spin.freeSpin && !spin.gems) bank->spun(spin.player, spin.bet);
            });
        for (const auto& game : games.services)
            game->addSpinListener([friends](const server::Client&, const server::games::SpinRecord& spin) {
                // As in the ranking, a free spin is recorded with a bet of 0, while its win still
                // counts.
                friends->recordSpin(spin.player, spin.game, spin.freeSpin ? 0 : spin.bet, spin.win, spin.gems);
            });
        // The machine rooms: the cast takes their seats, the player's friends among it come first when invited,
        // and each settled spin may bring a practice notice.
        const server::social::CastRoomCast roomCast;
        // A fresh list, as the earlier one was moved into the stages' hook. The lambda below keeps
        // its own copy.
        std::vector<std::weak_ptr<server::games::GameService>> roomGames(games.services.begin(), games.services.end());
        const auto room = server::social::registerRoomSocial(
            *lobby, roomCast, data / "host", seed,
            [roomGames](uint32_t session) {
                // Gives the number of the first game the session has joined; 0 means it is in
                // none.
                for (const auto& weak : roomGames)
                    if (auto game = weak.lock(); game && game->hasJoined(session)) return game->game();
                return 0;
            },
            [weakFriends = std::weak_ptr(friends)](int64_t player) {
                const auto known = weakFriends.lock();
                // Without the friends object the player simply has no friends to put first.
                return known ? known->friendsOf(player) : std::vector<std::string>{};
            });
        // Gifts and friendships count toward the missions as spins do; a gift is paid in the commit that counts it.
        room->countGiftsWith(
            [missions](int64_t player, const std::function<bool()>& pay) { return missions->giftSent(player, pay); });
        friends->onFriendMade([missions](int64_t player, int64_t count) { missions->friendsNow(player, count); });
        // A VIP entry from machine mode seats the player in the game's VIP room, whose seats are told in diamonds.
        machines->onEnter([weakRoom = std::weak_ptr(room)](uint32_t session, int game, bool vip) {
            // Set here and not where the machine mode is registered, as the room did not exist
            // then. If the room is gone, the entry is passed over.
            if (auto known = weakRoom.lock()) known->entered(session, game, vip);
        });
        using Practice = server::social::RoomSocial::Practice;
        // The option accepts only the three words tested here, so the last case is reached when it
        // was not given.
        room->setPractice(practiceRoom == "like"     ? Practice::Like
                          : practiceRoom == "gift"   ? Practice::Gift
                          : practiceRoom == "invite" ? Practice::Invite
                                                     : Practice::None);
        for (const auto& game : games.services)
            game->addSpinListener([room](const server::Client& client, const server::games::SpinRecord&) {
                // The room is told the session, where the other listeners use the player's id: a
                // practice notice belongs to the connection that made the spin.
                room->spun(client.session());
            });
        // Stays null without the option, and the ticker tests for that before each use.
        std::shared_ptr<server::lobby::RestartCountdown> countdown;
        if (restartAfter) countdown = server::lobby::registerRestartCountdown(*lobby, *restartAfter);
        server::GatewayOptions gatewayOptions{.port = port, .seed = seed};
        // Made in every run, even with a share of 0, because the signal loop at the end switches
        // it without asking whether it is in use.
        const auto spoiler = std::make_shared<server::BadReplies>(badReplies, seed, badRepliesPaused);
        // The hook is installed only when one of the two options asks for it, so in an ordinary
        // run no message passes through it.
        if (badReplies > 0 || !keepReplies.empty()) {
            gatewayOptions.beforePush = [spoiler, keeper = std::make_shared<server::ReplyKeeper>(keepReplies)](
                                            int service, base::Bytes& payload) {
                // Kept before it is spoiled, so the folder holds the message as the server meant
                // it.
                keeper->keep(service, payload);
                // The numbers and the length are taken now because apply changes the payload in
                // place, and the log line has to name the message as it was. A message of one byte
                // has no sub number and is logged with -1.
                const uint8_t main = payload[0];
                const int sub = payload.size() > 1 ? payload[1] : -1;
                const size_t before = payload.size();
                // A null result means the message was left alone, and nothing is logged.
                if (const char* how = spoiler->apply(service, payload))
                    base::log::info("bad reply: message {}.{} on service {}, {} ({} bytes of {})", main, sub, service,
                                    how, payload.size(), before);
            };
        }
        // Built only now, when the services, handlers and listeners are in place, so that a client
        // does not meet a half-finished lobby.
        server::Gateway gateway(gatewayOptions, registry);
        server::AssetHost assets({.root = data / "host", .reportLog = data / "reports.log", .port = httpPort});
        server::accounts::AccountHost accountHost(accounts, accountsPort);
        // Prints the ports really opened, which matters when 0 was asked for. Whoever starts the
        // server can read them from these three lines.
        std::printf("gateway 127.0.0.1:%d\nassets http://127.0.0.1:%d\naccounts http://127.0.0.1:%d\n", gateway.port(),
                    assets.port(), accountHost.port());
        // Output to a pipe is held back in a buffer, so without the flush a program waiting for
        // the ports could wait until the server ends.
        std::fflush(stdout);
        // What comes due (the count-down's messages, the made-up players' doings, the machine rooms' life) goes out
        // on the gateway's thread, once a second.
        std::optional<std::jthread> ticker;
        ticker.emplace([&gateway, countdown, friends, chat, mailbox, pairing, ranking, bank, room, lobby, missions,
                        lobbyEvents](std::stop_token stop) {
            // Guards no data; the condition variable needs a lock to wait with, and only this
            // thread uses it.
            std::mutex mutex;
            std::condition_variable_any wake;
            std::unique_lock lock(mutex);
            while (!stop.stop_requested()) {
                // The condition is never true, so the wait ends after a second or at once when a
                // stop is asked for. A plain sleep would hold up the shutdown for the rest of the
                // second.
                wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
                // Without this test a stop during the wait would still send one more round of
                // ticks to the gateway.
                if (stop.stop_requested()) break;
                // The features' state is also used by requests; running the ticks on the gateway's
                // thread keeps the two from touching it at the same time.
                gateway.run([&] {
                    if (countdown) countdown->tick();
                    friends->tick();
                    chat->tick();
                    mailbox->tick();
                    pairing->tick();
                    ranking->tick();
                    bank->tick();
                    room->tick(lobby->now());
                    missions->tick();
                    lobbyEvents->tick();
                });
            }
        });
        int signal = 0;
        // The two user signals switch the bad replies and the wait goes on. SIGTERM, SIGINT or a
        // failed wait ends the loop, and the disk failure callback uses the same way out.
        while (sigwait(&stopSignals, &signal) == 0 && (signal == SIGUSR1 || signal == SIGUSR2))
            spoiler->setOn(signal == SIGUSR1);
        // Asks the thread to stop and waits for it to finish. This has to come before the gateway
        // stops, as a tick could otherwise be handed to a gateway that no longer runs.
        ticker.reset();
        gateway.stop();
    } catch (const server::store::StoreDiskError& e) {
        std::cerr << "marlowen-server: " << e.what() << '\n';
        return kExitCannotWrite;
    } catch (const std::exception& e) {
        std::cerr << "marlowen-server: " << e.what() << '\n';
        return 1;
    }
    // Reached after an orderly stop, which a failed write can also have caused; the flag tells the
    // two apart.
    return cannotWrite ? kExitCannotWrite : 0;
}
