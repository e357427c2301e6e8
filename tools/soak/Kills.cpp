#include "Kills.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "app/Journey.h"
#include "app/PracticeServer.h"
#include "base/ByteArray.h"
#include "base/NumberParse.h"
#include "bonus/BonusMgr.h"
#include "core/player/CPlayerMgr.h"
#include "engine/app/App.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "flow/Hooks.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "server/lobby/Missions.h"
#include "server/store/Players.h"
#include "server/store/Store.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/core/CScoreCorrection.h"
#include "ui/loading/UILoading.h"

namespace soak {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStartSeconds = 180;     // wall time a fresh client has to sign in and reach the machine
constexpr int kStartCoins = 100'000'000;  // enough for every spin of the run, so that every round has wins to lose
constexpr int kBonusTypes = 7;            // the bonus games the server can deal
// The client of a run plays until it is killed, through as many server kills as come in a row (game time runs far
// faster than wall time); it dies with the run in any case.
constexpr int kClientFrames = 30 * 60 * 60 * 24 * 7;
constexpr int kMail = 252, kMailClaim = 5, kMailNumberBytes = 6;  // a mail claim and each mail's number in it
constexpr double kSpanSeconds = 6, kLongSpanSeconds = 25;  // wall time in which a kill comes while the client plays
constexpr int kResultsBetweenClaims = 4;  // results in the machine between the client's visits to the mailbox
constexpr int kDetourFrames = 30 * 60;    // a visit that has not emptied the mailbox by then goes back all the same
// Between two visits to the mailbox the client sends a gift to a seat of the machine's room: the first of the gift
// list, paid in coins. A gift not answered by then lets the spins go on.
constexpr int kGiftAfterResults = 2;
constexpr int kGiftFrames = 30 * 20;
constexpr int kRoom = 18, kRoomGift = 2, kAccepted = 1, kCoinGift = 1;
constexpr int kSeats = 3;
// The trophies of gifts sent (their series' numbers are 108NN): the series' step counts every gift the server took.
constexpr int kGiftTrophySeries = 108;

/// A child process whose standard output is read line by line.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        std::vector<std::string> args = arguments;
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(1);
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        m_out = pipeFds[0];
        if (m_pid < 0) throw std::runtime_error("cannot start " + arguments[0]);
    }
    ~Child() {
        kill();
        if (m_out >= 0) ::close(m_out);
    }
    void kill() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    bool alive() {
        if (m_pid <= 0) return false;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == 0) return true;
        m_pid = -1;
        m_ended = WIFSIGNALED(status) ? fmt::format("killed by signal {}", WTERMSIG(status))
                                      : fmt::format("exited with status {}", WEXITSTATUS(status));
        return false;
    }
    /// How the child ended by itself, once `alive` has found it gone.
    const std::string& ended() const { return m_ended; }
    /// The next whole line within `seconds`; none when there is none by then or the child is gone.
    std::optional<std::string> line(double seconds) {
        const auto deadline =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (;;) {
            const auto end = m_buffer.find('\n');
            if (end != std::string::npos) {
                std::string out = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return out;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd fd{m_out, POLLIN, 0};
            if (::poll(&fd, 1, int(std::max<int64_t>(left, 0))) <= 0) {
                if (left <= 0) return std::nullopt;
                continue;
            }
            char chunk[4096];
            const ssize_t n = ::read(m_out, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            m_buffer.append(chunk, size_t(n));
        }
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
    std::string m_ended;
};

/// What the client has told of its wallet so far.
struct Told {
    std::string player;
    std::optional<int64_t> confirmed;  // the server's wallet after the last result the client had
    int64_t betSince = 0;              // bets pressed since then, whose results may have been settled unseen
    bool ready = false;
    std::string place = "start";  // where the client last said it was
    Clock::time_point readyAt;    // when it said so
    int results = 0;              // results the client has had since it started
    bool verbose = false;
    std::set<int64_t> seenMails;     // reward mails the client has listed
    std::set<int64_t> claimedMails;  // and those whose claim it saw paid
    int gifts = 0;                   // gifts the client saw the server take
};

void readLine(const std::string& line, Told& told) {
    if (told.verbose) std::printf("  client: %s\n", line.c_str());
    std::istringstream in(line);
    std::string word;
    int64_t value = 0;
    in >> word;
    if (word == "player") {
        in >> told.player;
    } else if (word == "ready") {
        told.ready = true;
        told.readyAt = Clock::now();
    } else if (word == "place") {
        in >> told.place;
    } else if (word == "spin" && in >> value) {
        told.betSince += value;
    } else if (word == "mail" && in >> value) {
        told.seenMails.insert(value);
    } else if (word == "claimed" && in >> value) {
        told.claimedMails.insert(value);
    } else if (word == "confirmed" && in >> value) {
        told.confirmed = value;
        told.betSince = 0;
        ++told.results;
    } else if (int kind = 0; word == "gift" && in >> kind >> value) {
        // The server's wallet after it took the gift's price, sent between spins: a coin gift's is confirmed too.
        ++told.gifts;
        if (kind == kCoinGift) {
            told.confirmed = value;
            told.betSince = 0;
        }
    }
}

std::optional<int64_t> coinsOf(const std::filesystem::path& database, const std::string& player) {
    const auto id = base::parseInt64(player);
    if (!id) return std::nullopt;
    server::store::Store store(database, server::store::Store::Opening::BesideTheServer);
    const auto row = store.queryOne("SELECT coins FROM players WHERE id = ?", {*id});
    if (!row) return std::nullopt;
    return row->integer(0);
}

/// What the server's store makes of the mails the client listed and claimed: empty when every listed mail is still
/// there and every claim the client saw paid is marked paid; else what is lost.
std::string lostMails(const std::filesystem::path& database, const std::string& player, const Told& told) {
    const auto id = base::parseInt64(player);
    if (!id) return {};
    server::store::Store store(database, server::store::Store::Opening::BesideTheServer);
    for (const int64_t mail : told.seenMails) {
        const auto row = store.queryOne("SELECT claimed FROM mail WHERE id = ? AND player = ?", {mail, *id});
        if (!row) return fmt::format("the server has lost mail {}", mail);
        if (told.claimedMails.contains(mail) && row->integer(0) != 1)
            return fmt::format("mail {} was claimed and paid, but the server holds it unclaimed", mail);
    }
    return {};
}

/// What the server's store makes of the gifts the client saw taken: empty when its count of the player's gifts (the
/// gifts trophy's progress) holds every one; else what is lost.
std::string lostGifts(const std::filesystem::path& database, const std::string& player, const Told& told) {
    const auto id = base::parseInt64(player);
    if (!id || told.gifts == 0) return {};
    server::store::Store store(database, server::store::Store::Opening::BesideTheServer);
    // "number:state:progress;..." with one step of each series.
    std::istringstream steps(server::store::Players(store).value(*id, server::lobby::Missions::kTrophyKey));
    std::string step;
    int64_t counted = 0;
    while (std::getline(steps, step, ';')) {
        int64_t number = 0, state = 0, progress = 0;
        char colon = 0;
        std::istringstream fields(step);
        if (fields >> number >> colon >> state >> colon >> progress && number / 100 == kGiftTrophySeries)
            counted = progress;
    }
    if (counted < told.gifts)
        return fmt::format("the client saw {} gifts taken, but the server counts {}", told.gifts, counted);
    return {};
}

}  // namespace

int runKills(const SoakOptions& options, int kills) {
    std::mt19937_64 random(options.seed);
    const auto base = options.work.empty() ? std::filesystem::temp_directory_path() : options.work;
    const auto folder = base / fmt::format("marlowen-kills-{}", options.seed);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder / "client" / "config");
    std::ofstream(folder / "client" / "config" / "settings.ini") << "start-game = 3\n";
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto packed = options.packed.empty() ? app::defaultPackedDir() : options.packed;
    const auto database = folder / "server" / server::store::Store::kFileName;
    const std::string repeat = fmt::format("repeat: marlowen-soak --seed {} --kills {}", options.seed, kills);
    int clientKills = 0, serverKills = 0, checkedWins = 0, recoveries = 0, clientStarts = 0, serverStarts = 0;
    std::map<std::string, int> hits;  // kills by where the client was
    auto killedAt = [&] {
        std::string where;
        for (const auto& [name, count] : hits) where += fmt::format(" {} {}", name, count);
        return where.empty() ? std::string(" nowhere yet") : where;
    };
    // What the run did so far, the finding, the line that repeats it and where its files are.
    auto failed = [&](const std::string& why, int round) {
        std::printf(
            "kills %d (client %d, server %d), client starts %d, server starts %d, %d wallets checked, %d recoveries "
            "after a server kill\nkilled at:%s\n",
            clientKills + serverKills, clientKills, serverKills, clientStarts, serverStarts + 1, checkedWins,
            recoveries, killedAt().c_str());
        std::printf("FAIL after %d kills: %s\n%s\nthe run's files are kept in %s\n", round, why.c_str(), repeat.c_str(),
                    folder.c_str());
        std::fflush(stdout);
        return 1;
    };

    std::string error;
    // A reward mail comes soon after each sign-in, for the client's visits to the mailbox.
    const std::vector<std::string> serverArguments = {
        "--start-coins", std::to_string(kStartCoins), "--no-sign-in", "--no-banners", "--mail-after", "5"};
    auto server = app::Journey::startServer({.program = bin / "marlowen-server",
                                             .data = folder / "server",
                                             .host = packed / "host",
                                             .extraArguments = serverArguments},
                                            &error);
    if (!server) return failed("the server did not start: " + error, 0);
    // Every other start of the server after a kill deals a bonus game on every spin, each type in turn, so that
    // kills also cut bonus games short.
    auto startServer = [&] {
        if (server->running()) return true;
        std::vector<std::string> arguments = serverArguments;
        if (++serverStarts % 2 == 0) {
            arguments.insert(arguments.end(),
                             {"--deal-bonus", std::to_string(1 + (serverStarts / 2 - 1) % kBonusTypes)});
        }
        server->setExtraArguments(arguments);
        return server->ensureRunning(&error);
    };
    std::unique_ptr<Child> client;
    Told told;
    told.verbose = options.verbose;
    std::string player;
    // Half the kills cut a way in short: a fresh client's start-up and downloads, its sign-in, the lobby and the way
    // into the machine, or the way back of a client whose server was killed; the others come while it plays. A way
    // in is cut at a moment anywhere in the time it took last; the next one after a cut must get through.
    double startSeconds = 5, backSeconds = 5;
    std::uniform_real_distribution<double> share(0.0, 1.0);
    bool mustReach = false;    // the last client was killed before it reached its machine: this one must reach it
    bool recovering = false;   // the server was killed under the running client: it must find its way back
    bool mustRecover = false;  // and the last server kill came before it had: this time it must
    Clock::time_point clientStart;
    auto readUntil = [&](Clock::time_point until) {
        while (Clock::now() < until && client->alive()) {
            if (auto line = client->line(0.02)) readLine(*line, told);
        }
        while (auto line = client->line(0.0)) readLine(*line, told);
    };
    auto seconds = [](double s) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    };
    auto startClient = [&] {
        client = std::make_unique<Child>(std::vector<std::string>{
            (bin / "marlowen-soak").string(), "--kill-child", (folder / "client").string(), "--packed", packed.string(),
            "--gateway", server->gateway(), "--assets", server->assets(), "--accounts", server->accounts(), "--seed",
            std::to_string(random() % 100000)});
        clientStart = Clock::now();
        ++clientStarts;
        // The wallet is the player's: what the last client was told still stands for the next.
        told.ready = false;
        told.player.clear();
        told.place = "start";
    };
    // Whether the client has a result from the server as it runs now: one that is neither the wallet the server
    // started with nor the last one the client had before (a spin refused while the server was gone ends on that).
    auto playsOn = [&] {
        const std::optional<int64_t> stale = told.confirmed;
        const std::optional<int64_t> held = player.empty() ? std::nullopt : coinsOf(database, player);
        const int before = told.results;
        const auto deadline = Clock::now() + seconds(kStartSeconds);
        while (Clock::now() < deadline && client->alive()) {
            if (auto line = client->line(0.5)) readLine(*line, told);
            if (told.results > before && told.confirmed != stale && told.confirmed != held) return true;
        }
        return false;
    };
    for (int round = 0; round < kills; ++round) {
        if (!startServer()) return failed("the server did not start again: " + error, round);
        const bool early = share(random) < 0.5;
        Clock::time_point from = Clock::now();
        // A kill while it plays comes within a few seconds, one round in three within longer, so that a visit to
        // the mailbox can also end before it.
        double span = round % 3 == 2 ? kLongSpanSeconds : kSpanSeconds;
        if (!client) {
            startClient();
            from = clientStart;
            if (mustReach || !early) {
                // The files a kill left behind must let the next start reach the machine.
                const auto deadline = clientStart + seconds(kStartSeconds);
                while (!told.ready && Clock::now() < deadline && client->alive()) {
                    if (auto line = client->line(0.2)) readLine(*line, told);
                }
                if (!told.ready) {
                    return failed(
                        fmt::format("the client did not reach its machine after a kill (last at {})", told.place),
                        round);
                }
                startSeconds = std::chrono::duration<double>(told.readyAt - clientStart).count();
                from = Clock::now();
            } else {
                span = startSeconds;
            }
        } else if (recovering) {
            if (mustRecover || !early) {
                // The client that kept running must find its way back to a machine and play on once the server is up.
                if (!playsOn()) {
                    return failed(fmt::format("the client did not play on after the server came back (last at {}{})",
                                              told.place, client->alive() ? "" : ", " + client->ended()),
                                  round);
                }
                backSeconds = std::chrono::duration<double>(Clock::now() - from).count();
                ++recoveries;
                from = Clock::now();
                mustRecover = false;
            } else {
                span = backSeconds;
            }
        }
        const bool wayIn = recovering || !told.ready;  // the client is on its way in or back
        recovering = false;
        readUntil(from + seconds(share(random) * span));
        if (!client->alive()) {
            return failed(fmt::format("the client {} on its own (last at {})", client->ended(), told.place), round);
        }
        if (told.player.empty() == false && player.empty()) player = told.player;
        if (!told.player.empty() && told.player != player) {
            return failed(fmt::format("the client came back as player {}, not {}", told.player, player), round);
        }
        const std::string place = told.place;
        const bool killClient = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        if (killClient) {
            client->kill();
            while (auto line = client->line(0.0)) readLine(*line, told);
            mustReach = !told.ready;
            mustRecover = false;
            client.reset();
            ++clientKills;
        } else {
            server->kill();
            // What the client printed before the kill is read before the wallet is.
            const auto drained = Clock::now() + std::chrono::milliseconds(200);
            while (Clock::now() < drained) {
                if (auto line = client->line(0.05)) readLine(*line, told);
            }
            mustRecover = wayIn;
            recovering = true;
            ++serverKills;
        }
        ++hits[place];
        // The server's wallet holds every confirmed result, less at most the bets whose results were not yet seen.
        if (told.confirmed && !player.empty()) {
            const auto coins = coinsOf(database, player);
            if (!coins) return failed("the database has lost player " + player, round + 1);
            if (*coins < *told.confirmed - told.betSince) {
                return failed(fmt::format("the server holds {} coins; the client was told of {} and bet {} since",
                                          *coins, *told.confirmed, told.betSince),
                              round + 1);
            }
            ++checkedWins;
        }
        // Every mail the client listed is still the server's, and every claim it saw paid is marked paid.
        if (!player.empty()) {
            if (const std::string lost = lostMails(database, player, told); !lost.empty())
                return failed(lost, round + 1);
            if (const std::string lost = lostGifts(database, player, told); !lost.empty())
                return failed(lost, round + 1);
        }
        std::printf(
            "kill %d: %s at %s (%.1f s into the client), wallet checked against %lld, %zu mails listed, %zu "
            "claimed, %d gifts sent\n",
            round + 1, killClient ? "client" : "server", place.c_str(),
            std::chrono::duration<double>(Clock::now() - clientStart).count(),
            static_cast<long long>(told.confirmed.value_or(-1)), told.seenMails.size(), told.claimedMails.size(),
            told.gifts);
        std::fflush(stdout);
    }
    // The files the last kill left must still let a client start and play, and a running client play on.
    if (!startServer()) return failed("the server did not start again: " + error, kills);
    if (!client) startClient();
    if (!playsOn()) {
        return failed(fmt::format("the client did not play after the last kill (last at {}{})", told.place,
                                  client->alive() ? "" : ", " + client->ended()),
                      kills);
    }
    std::printf("killed at:%s\n", killedAt().c_str());
    if (const std::string lost = lostMails(database, player, told); !lost.empty()) return failed(lost, kills);
    if (const std::string lost = lostGifts(database, player, told); !lost.empty()) return failed(lost, kills);
    if (told.claimedMails.empty()) return failed("the client never claimed a mail", kills);
    if (told.gifts == 0) return failed("the client never sent a gift", kills);
    std::printf(
        "%d kills (client %d, server %d), %d wallets checked, %zu mails listed and %zu claimed checked, %d gifts sent "
        "checked, %d recoveries after a server kill: passed\n",
        kills, clientKills, serverKills, checkedWins, told.seenMails.size(), told.claimedMails.size(), told.gifts,
        recoveries);
    client.reset();
    server.reset();
    std::filesystem::remove_all(folder, ec);
    return 0;
}

int runKilledClient(const SoakOptions& options, const KilledClient& killed) {
    app::Journey::Options journey;
    journey.client.home = killed.home;
    journey.client.packed = options.packed;
    journey.client.gateways = {killed.gateway};
    journey.client.assets = killed.assets;
    journey.client.accounts = killed.accounts;
    journey.seed = options.seed;
    try {
        app::Journey game(journey);
        engine::World& world = game.client().world();
        bool wasPlaying = false, toldReady = false;
        std::string toldPlayer, toldPlace;
        // Every few results the player goes home, claims what the mailbox holds and goes back to the machine
        // through machine mode, so that kills also cut claims short.
        int results = 0, detourAt = 1;  // the first visit after the first result: kills come often
        bool detour = false;
        int detourFrames = 0;
        std::set<uint64_t> listed;
        // The claim on its way ([252, 5, then each mail's number in 6 bytes]) is told paid when its accepted reply
        // comes; the mailbox sends one at a time.
        std::vector<uint64_t> claiming;
        flow::ProtocolLinks& links = flow::ProtocolLinks::instance();
        links.sendOnController = [&claiming, send = links.sendOnController](const base::ByteArray& message) {
            if (message.length() >= 2 && message[0] == kMail && message[1] == kMailClaim) {
                claiming.clear();
                for (int at = 2; at + kMailNumberBytes <= message.length(); at += kMailNumberBytes) {
                    uint64_t number = 0;
                    for (int i = 0; i < kMailNumberBytes; ++i) number = number << 8 | message[size_t(at + i)];
                    claiming.push_back(number);
                }
            }
            return send && send(message);
        };
        flow::hooks().onMailGetReply.add([&claiming] {
            for (const uint64_t mail : claiming) std::printf("claimed %llu\n", static_cast<unsigned long long>(mail));
            claiming.clear();
        });
        // A gift the server took: [18, 2, 1, kind, the wallet after it (4), price (3)].
        bool giftAnswered = false;
        flow::hooks().revPlayerGiftSuccess.add([&giftAnswered](const base::ByteArray& message) {
            if (message.length() < 3 || message[0] != kRoom || message[1] != kRoomGift) return;
            giftAnswered = true;
            if (message[2] != kAccepted || message.length() < 11) return;
            base::ByteArray reader(message.bytes());
            reader.setPosition(3);
            const int kind = reader.readUnsignedByte();
            const uint32_t wallet = reader.readUInt(4);
            std::printf("gift %d %u\n", kind, wallet);
            std::fflush(stdout);
        });
        int giftAt = kGiftAfterResults;  // the result after which the next gift goes
        bool gifting = false;
        int giftFrames = 0;
        for (int frame = 0; frame < kClientFrames && !game.client().quitting(); frame += 5) {
            // Whatever stands in the way of a spin is answered the way a player would; a bonus game goes on from its
            // help page and then ends by itself.
            for (const char* name : {"BtnLogin", "BtnPlayNow", "BtnAccept", "BtnOK", "BtnOk", "HelpPlay"}) {
                if (world.find(name) && !engine::EventSystem::isCovered(*world.find(name))) {
                    game.driver().click(name);
                    break;
                }
            }
            const std::string& id = core::CPlayerMgr::instance()._sID();
            if (!id.empty() && id != toldPlayer) {
                toldPlayer = id;
                std::printf("player %s\n", id.c_str());
            }
            auto* core = slot::CGameControlStructure::_gamecontrolstructure();
            const bool playing = slot::CGameControlStructure::isPlaying();
            // Where the player is, so that the run can tell which part of the client's life a kill cut short.
            const std::string& scene = flow::CLoadSceneProcess::_sCurrentSence();
            std::string place = scene.empty() ? "start" : scene;
            if (Bonus::BonusMgr::Instance().bonusRunning())
                place = "bonus";
            else if (ui::UILoading::IsShow())
                place += "-loading";
            else if (core && world.find("BtnSpin"))
                place = playing ? "spinning" : "machine";
            if (place != toldPlace) {
                toldPlace = place;
                std::printf("place %s\n", place.c_str());
            }
            if (core && wasPlaying && !playing) {
                std::printf("confirmed %u\n", core->scoreCorrection()._iServerFinalMoney());
                ++results;
            }
            wasPlaying = playing;
            // The mails listed, and those that left the list on a paid claim.
            const auto& mails = core::CPlayerMgr::instance().MailData().m_listRewardPacket;
            std::set<uint64_t> now;
            for (const auto& mail : mails) now.insert(mail.m_longMailNum);
            for (const uint64_t mail : now) {
                if (listed.insert(mail).second) std::printf("mail %llu\n", static_cast<unsigned long long>(mail));
            }
            if (scene == "preLogin") {  // signed in again: back to the machine and a few results first
                detour = false;
                detourAt = results + kResultsBetweenClaims;
            }
            if (!detour && !gifting && results >= detourAt && core && !playing && !ui::UILoading::IsShow()) {
                detour = true;
                detourFrames = 0;
            }
            if (detour) {
                detourFrames += 5;
                const bool inMailbox = world.find("GuiderFrame/BtnAllReceive") != nullptr;
                // Home, the mailbox, every mail collected, then machine mode's card of the machine.
                for (const char* name : {"GuiderFrame/BtnAllReceive", "BtnMail", "upBar/BtnHome"}) {
                    engine::Object* button = world.find(name);
                    if (!button || engine::EventSystem::isCovered(*button)) continue;
                    if (std::string_view(name) == "GuiderFrame/BtnAllReceive" && mails.empty()) continue;
                    game.driver().click(name);
                    break;
                }
                if ((inMailbox && mails.empty()) || detourFrames > kDetourFrames) {
                    if (world.find("GuiderFrame/BtnClose")) game.driver().click("GuiderFrame/BtnClose");
                    detour = false;
                    detourAt = results + kResultsBetweenClaims;
                }
            } else if (!core && scene == "preLobby" && !ui::UILoading::IsShow()) {
                // Back to the machine: the mailbox closed if it is still open, then machine mode's card.
                const bool machineMode = world.find("prelobbymachinemode") != nullptr;
                for (const char* name : {"GuiderFrame/BtnClose", "Machine003/Card/BtnPlay", "BtnMachines"}) {
                    if (machineMode && std::string_view(name) == "BtnMachines") continue;  // it would close it
                    engine::Object* button = world.find(name);
                    if (button && !engine::EventSystem::isCovered(*button) && game.driver().click(name).ok) break;
                }
            }
            // A gift to a seat: the seat's menu, its gift button, the gift list's first gift; then the answer.
            if (!detour && !gifting && core && !playing && results >= giftAt && !ui::UILoading::IsShow()) {
                gifting = true;
                giftAnswered = false;
                giftFrames = 0;
            }
            if (gifting) {
                giftFrames += 5;
                const auto usable = [&](const std::string& name) {
                    engine::Object* button = world.find(name);
                    return button && button->activeInHierarchy() && !engine::EventSystem::isCovered(*button);
                };
                if (!core || giftAnswered || giftFrames > kGiftFrames) {
                    gifting = false;
                    giftAt = results + kResultsBetweenClaims;
                } else if (usable("GiftList/List/Viewport/Content/0/BtnBuy")) {
                    game.driver().click("GiftList/List/Viewport/Content/0/BtnBuy");
                } else {
                    for (int seat = 0; seat < kSeats; ++seat) {
                        const std::string at = "SocialList/Seat" + std::to_string(seat);
                        if (usable(at + "/Menu/BtnGift")) {
                            game.driver().click(at + "/Menu/BtnGift");
                            break;
                        }
                        if (usable(at + "/Player/BtnChoice")) {
                            game.driver().click(at + "/Player/BtnChoice");
                            break;
                        }
                    }
                }
            }
            if (!detour && !gifting && core && !playing && !ui::UILoading::IsShow() && world.find("BtnSpin")) {
                if (!toldReady) {
                    toldReady = true;
                    std::printf("ready\n");
                }
                // Told before the press: the server may settle the bet before the press returns.
                std::printf("spin %d\n", core->_iBetMoney());
                std::fflush(stdout);
                game.driver().click("BtnSpin");
            }
            std::fflush(stdout);
            game.frames(5);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marlowen-soak: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace soak
