#include "Soak.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Faults.h"
#include "MachineChoice.h"
#include "Monkey.h"
#include "ReadyText.h"
#include "Watchdog.h"
#include "assets/bundles/CBundleLoadMgr.h"
#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CDataProcessingChain.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "base/NumberParse.h"
#include "bonus/BonusMgr.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "engine/app/App.h"
#include "engine/platform/System.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/wheel/SectorMap.h"
#include "login/scene/CLoginMainProcess.h"
#include "login/window/AccountSdk.h"
#include "net/CConnectManager.h"
#include "net/ServiceConqueror.h"
#include "server/store/Store.h"
#include "slot/core/CGameControlStructure.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define MARLOWEN_SOAK_SANITIZED 1
#endif
#endif

namespace soak {

namespace {

constexpr int kFramesPerSecond = 30;
constexpr double kStormSeconds[2] = {40, 240};
constexpr double kMeanSecondsBetweenFaults = 9;
constexpr double kCalmPlaySeconds[2] = {30, 120};  // play without faults between storms: any error is a fault
constexpr double kWalletSettleSeconds = 20;
constexpr int kPlantRounds = 4;  // plays without faults after the run's end, at most, for a plant still to go in
// The stage the soak gives its player once it has one, so that the map offers every level and so every machine, and
// the diamonds that the VIP rooms are played for.
constexpr int kEveryLevel = 108;
constexpr int64_t kDiamonds = 1'000'000;
constexpr size_t kKeptWarnings = 30;
constexpr size_t kKeptLinesVerbose = 400;
constexpr int kBonusTypes[] = {1, 2, 3, 4, 5, 6, 7};  // the bonus games the server can deal
constexpr int kServiceBlock = 1000;  // a game scene is named "GameService" and its service's last digits
constexpr const char* kChatRoom = "prechatroom";
// The social window's pairing page, counted as a dialog of its own.
constexpr const char* kPairingPage = "Window/Pages/Pairing";
constexpr const char* kPairing = "preLobbySocial/Pairing";
// The lobby's newer message families, whose requests the summary counts.
constexpr int kRequestFamilies[] = {12, 14, 18, 19, 214, 242, 251, 252, 253};

// The lobby's dialogs the player goes after in turn with the machines, each with the controls pressed more often on
// the way there and inside it (a field pressed is typed into): so that a run also sends the chat's, the mailbox's,
// the gifts' and the claims' requests.
struct Feature {
    std::string_view dialog;
    std::array<std::string_view, 12> presses;  // control names; the empty ones stand for none
};
constexpr Feature kFeatures[] = {
    {"preLotto", {"BtnBonus", "BtnLotto", "BtnDraw", "BtnAgain", "BtnOK"}},
    {"preLobbyWheelGameCanvas", {"BtnBonus", "BtnWheel", "BtnSpin", "BtnDiamondSpin"}},
    {"preWheelSpeedUp", {"BtnBonus", "BtnWheel", "BtnBuy", "BtnOK"}},
    {"preLobbyDailyMissionView", {"BtnBonus", "BtnMission", "BtnMissions", "BtnCollect"}},
    {"preLobbyMailCanvas", {"BtnMail", "btnGetReward", "BtnAllReceive", "BtnGet"}},
    {"preChatRoom", {"BtnChat", "Input", "BtnSend", "BtnPrivateChat"}},
    {"preLobbySocial", {"BtnFriends", "BtnSend", "BtnAddFriend", "BtnAnswer", "BtnHistory"}},
    // The pairing's page: the profile's wheels and their OK, the switch, today's questions and their answers.
    {kPairing,
     {"BtnFriends", "TabPairing", "BtnSex", "BtnBirth", "BtnStar", "BtnOK", "BtnOk", "BtnSwitch", "BtnAnswer", "A0",
      "A2", "BtnSend"}},
    {"preLobbyWorldRankingCanvas", {"BtnWorldRank", "TabYesterday", "TabThisWeek", "TabLastWeek"}},
    {"preLobbyUIPlayerInfoDataBundle", {"BtnPlayerInfo", "BtnHead", "BtnNickName"}},
    {"preLobbyFreeSpinBanner", {"BtnBanner", "BtnPlay", "BtnReSpin"}},
    {"preLobbyGameExperienceBanner", {"BtnBanner", "BtnPlayNow"}},
    // A festival's banner, its gift on the map, the gift game's boxes and its prize taken.
    {"preLobbyEventBanner", {"BtnBanner", "BtnGo", "Box", "BtnClick", "BtnAccept"}},
};

// The line that repeats this run, printed on any failure. Never destroyed: the leak check's report comes after the
// static destructors have run.
std::string& g_repeat = *new std::string;
// What the run visited and injected so far and where its files are, renewed as it goes: what a crash, the
// sanitizer's end or a hang prints before its finding, when nothing may be formatted or locked any more.
ReadyText g_summary;
// Requests of the lobby's newer families the clients sent, by main and sub number; counted on the engine thread from
// the first client's wiring on (the wiring is the process's). Never destroyed: a client ending late may still send.
std::map<std::pair<int, int>, int>& g_requests = *new std::map<std::pair<int, int>, int>;

void countRequests() {
    static bool counting = false;
    if (std::exchange(counting, true)) return;
    flow::ProtocolLinks& links = flow::ProtocolLinks::instance();
    links.sendOnController = [send = links.sendOnController](const base::ByteArray& message) {
        if (message.length() >= 2 && std::ranges::count(kRequestFamilies, message[0]) > 0)
            ++g_requests[{message[0], message[1]}];
        return send && send(message);
    };
}

/// The summary, the finding and the line that repeats the run, with write(2) alone.
void printFailure(std::string_view finding) {
    g_summary.write(STDOUT_FILENO);
    ReadyText::writeAll(STDOUT_FILENO, finding);
    ReadyText::writeAll(STDOUT_FILENO, g_repeat);
    ReadyText::writeAll(STDOUT_FILENO, "\n");
}

#ifdef MARLOWEN_SOAK_SANITIZED
void printRepeatOnDeath() {
    printFailure("FAIL the sanitizer ended the run\n");
}
#endif

/// A crash prints what the run did and the line that repeats it, then ends the process as the signal would have.
void printRepeatOnCrash(int signal) {
    printFailure("FAIL a crash\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

constexpr unsigned bit(Faults::Kind kind) {
    return 1u << kind;
}

// The faults that break a download: those of the asset host, and the server's end, whose process serves it (bad
// replies start it again).
constexpr unsigned kDownloadFaults = bit(Faults::HostCorrupt) | bit(Faults::HostFail) | bit(Faults::HostCutAfter) |
                                     bit(Faults::HostStall) | bit(Faults::ServerBadReplies) | bit(Faults::ServerKill);
// A broken download fails within a few seconds of the fault that broke it (its reply cut, refused, stalled past the
// loader's patience or failing its CRC); the longest seen was 6 s of game time.
constexpr double kDownloadSeconds = 15;
// A spoilt reply is read within a tick or two of its coming, or a few seconds later when it waits for its receiver.
constexpr double kBadReplySeconds = 10;

/// An error that faults make the client log: what it says, the kinds of fault that can cause it, and how long after
/// such a fault last held (game time) it can still come.
struct Excuse {
    std::string_view starts;  // the error begins with this
    std::string_view says;    // and holds this further on (empty: anything)
    unsigned faults;          // a bit for each kind
    double seconds;
};

constexpr Excuse kExcuses[] = {
    // A bundle whose download failed is read from the package, which does not hold it: three lines.
    {"Failed downloading bundle ", ": cannot read ", kDownloadFaults, kDownloadSeconds},
    {"載入檔案 失敗: bundle ", ": cannot read ", kDownloadFaults, kDownloadSeconds},
    {"bundle ", ": cannot read ", kDownloadFaults, kDownloadSeconds},
    {"account window: its bundle could not be loaded", "", kDownloadFaults, kDownloadSeconds},
    {"social window: its bundle could not be loaded", "", kDownloadFaults, kDownloadSeconds},
    // A version list with a bit flipped on its way names a data file the package lacks ("NAME:cannot read
    // packed://NAME"), or none at all; the list is fetched again after OK.
    {"", ":cannot read packed://", bit(Faults::HostCorrupt), kDownloadSeconds},
    {"the version list names no data file", "", bit(Faults::HostCorrupt), kDownloadSeconds},
    // A message that a route cannot read (a text or a number past its end) is dropped at the transport's tick,
    // which logs why; a message parked for its receiver is read on a later tick.
    {"transport tick: ", "", bit(Faults::ServerBadReplies), kBadReplySeconds},
    // A feature that reads such a message where its route hands it on logs the reading's own words without the
    // prefix.
    {"text longer than the message", "", bit(Faults::ServerBadReplies), kBadReplySeconds},
    {"read past the end of the message", "", bit(Faults::ServerBadReplies), kBadReplySeconds},
    {"negative length", "", bit(Faults::ServerBadReplies), kBadReplySeconds},
    {"array too short", "", bit(Faults::ServerBadReplies), kBadReplySeconds},
    // The social room reads its seats' players where it gets them, and says why it could not with "ex:".
    {"ex:", "", bit(Faults::ServerBadReplies), kBadReplySeconds},
};

/// The excuse whose words the error has, if any.
const Excuse* excuseFor(const std::string& error) {
    for (const Excuse& excuse : kExcuses) {
        if (!error.starts_with(excuse.starts)) continue;
        if (excuse.says.empty() || error.find(excuse.says, excuse.starts.size()) != std::string::npos) return &excuse;
    }
    return nullptr;
}

/// What the game logs as an error by its own rules when a player is quick (a switch pressed while it turns): no fault.
bool loggedByDesign(const std::string& error) {
    static constexpr std::string_view kByDesign[] = {"Btn Switching"};
    for (const auto words : kByDesign) {
        if (error.find(words) != std::string::npos) return true;
    }
    return false;
}

enum class Place { Login, Lobby, Elsewhere };

const char* nameOf(Place place) {
    return place == Place::Login ? "login" : place == Place::Lobby ? "lobby" : "elsewhere";
}

std::filesystem::path freshFolder(const SoakOptions& options, const std::string& name) {
    const auto base = options.work.empty() ? std::filesystem::temp_directory_path() : options.work;
    const auto folder = base / name;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder / "client" / "config");
    return folder;
}

std::filesystem::path packedOf(const SoakOptions& options) {
    return options.packed.empty() ? app::defaultPackedDir() : options.packed;
}

/// The bundles that running load jobs wait for, chains walked into.
std::string jobsInFlight() {
    std::string names;
    const std::function<void(const assets::IExcutionData&)> walk = [&](const assets::IExcutionData& job) {
        if (const auto* bundle = dynamic_cast<const assets::CAssetBundleData*>(&job)) {
            names += " " + bundle->_sAssetBundleName();
        } else if (const auto* chain = dynamic_cast<const assets::CDataProcessingChain*>(&job)) {
            for (const auto& inner : chain->jobs()) {
                if (inner->_bInOperation()) walk(*inner);
            }
        }
    };
    for (const auto& entry : assets::CExcutionStatusManager::_Instance().entries()) {
        if (entry.data) walk(*entry.data);
    }
    for (const std::string& name : assets::CBundleLoadMgr::m_fetching) names += " (fetching " + name + ")";
    return names.empty() ? " none" : names;
}

/// What the lobby still waits for before it takes its overlay down.
std::string lobbyGates() {
    using core::ERecordObject;
    const auto status = [](ERecordObject key) {
        switch (core::CBlackBoardMode::getObjectStatus(key)) {
            case core::ERecordStatus::COMPLETED:
                return "done";
            case core::ERecordStatus::WAITING:
                return "waiting";
            default:
                return "not yet";
        }
    };
    const Lobby::Lobby* root = Lobby::Lobby::m_lobby();
    const LobbyMap::SectorMap* wheel = LobbyMap::SectorMap::_Instance();
    return fmt::format(
        ", the lobby's gates: toolbar {}, map bundle {}, map set {}, player's stage {}; the root {}; the wheel {}; "
        "jobs:{}",
        status(ERecordObject::LOBBY_TOOLBAR), status(ERecordObject::LOBBY_MAP_BUNDLE),
        status(ERecordObject::LOBBY_MAP_SET), status(ERecordObject::LOBBY_LOGIN_INFO),
        root ? (root->bundleReady() ? "asked the player data" : "waits for its bundles") : "absent",
        wheel ? (wheel->_MapLoading() ? "loading a page texture" : "idle") : "absent", jobsInFlight());
}

/// The command that runs the same player and faults again: every option that changes what the run does, each only
/// when it differs from its default (where the run's files go and what it prints change nothing).
std::string repeatLine(const SoakOptions& options) {
    const SoakOptions defaults;
    std::string line = fmt::format("repeat: marlowen-soak --seed {} --minutes {:g}", options.seed, options.minutes);
    if (!options.plant.empty()) line += " --plant " + options.plant;
    if (options.hangSeconds != defaults.hangSeconds) line += fmt::format(" --hang-seconds {:g}", options.hangSeconds);
    if (options.wallMinutes != defaults.wallMinutes) line += fmt::format(" --wall-minutes {:g}", options.wallMinutes);
    if (!options.faults.empty()) line += " --faults " + fmt::format("{}", fmt::join(options.faults, ","));
    if (!options.packed.empty()) line += " --packed " + options.packed.string();
    return line;
}

class Soak {
public:
    Soak(const SoakOptions& options)
        : m_options(options),
          m_random(options.seed),
          m_folder(freshFolder(options, fmt::format("marlowen-soak-{}", options.seed))) {
        m_lastInForce.fill(-1e9);
        m_repeat = repeatLine(options);
        g_repeat = m_repeat;
        m_logHook = base::log::addHook([this](std::string_view text, std::string_view, base::LogType type) {
            const bool info = type == base::LogType::Log;
            if (info && !m_options.verbose) return;
            std::lock_guard lock(m_mutex);
            if (type != base::LogType::Warning && !info) {
                m_errors.emplace_back(text);
            } else {
                // The last warnings (with --verbose the last lines of every kind) go with a failure: they often say
                // why (a download's reason, a refused reply, what the line did).
                m_warnings.emplace_back(fmt::format("{:8.1f} {}{}", m_lastTime.load(), info ? "(info) " : "", text));
                if (m_warnings.size() > (m_options.verbose ? kKeptLinesVerbose : kKeptWarnings)) m_warnings.pop_front();
            }
        });
    }
    ~Soak() { base::log::removeHook(m_logHook); }

    int run();

private:
    void openClient();
    void closeClient();
    void step(int frames = 1);
    double now() const { return m_game ? m_game->client().world().clock().time() + m_timeBefore : m_timeBefore; }
    Place where() const;
    void note(const std::string& what);
    void visit();
    bool checkErrors();
    bool checkWallet();
    void openEveryLevel(int64_t player);
    int nextBonus();
    /// Sends the player after the machine visited least so far, or every other time the dialog of `kFeatures`.
    void chooseMachine();
    void chooseDialog();
    bool m_afterDialog = false;
    bool storm(double seconds);
    bool comeHome();
    bool play(double seconds);
    /// One move of the random player, then what follows any move: visits noted, errors judged, a quit client restarted.
    bool act();
    void restartIfQuit(const std::string& done);
    bool signIn();
    /// Starts the while a player has to get home (or signed in): returns its end in game time.
    double homeFrom();
    /// Whether that while is over: its game time and at least `homeWallSeconds` of wall time have passed.
    bool homeTimeOver(double deadline) const;
    bool stuck(const std::string& what);
    void plant();
    bool plantWaits() const { return !m_options.plant.empty() && !m_planted; }
    int fail(const std::string& why);
    std::string summaryText() const;
    void summary() const;
    /// Keeps the summary ready for a crash or a hang; at most once a second of game time unless `now`.
    void renewSummary(bool now = false);
    double m_summaryRenewed = -1e9;

    SoakOptions m_options;
    std::mt19937_64 m_random;
    std::filesystem::path m_folder;
    std::string m_repeat;
    std::unique_ptr<Faults> m_faults;
    std::unique_ptr<app::Journey> m_game;
    std::unique_ptr<Monkey> m_monkey;
    std::unique_ptr<MachineChoice> m_choice;
    Monkey::Wish m_wish;
    std::unique_ptr<Watchdog> m_watchdog;
    double m_timeBefore = 0;  // game time of the clients that came before (a client that quit is opened again)
    // Game time at which a fault of each kind last held, and since when the kinds holding at the last look held.
    std::array<double, Faults::kKinds> m_lastInForce;
    std::array<double, Faults::kKinds> m_heldSince{};
    unsigned m_heldKinds = 0;
    double m_lastFaultOrCalm = -1e9;  // game time of the last fault's start or calm
    double m_homeFrom = 0;            // game time, and wall time, since which the player has been heading home
    std::chrono::steady_clock::time_point m_homeWallFrom;
    void noteInForce();
    /// The fault of a kind that `excuse` names that held most lately, and how long ago; none if none within its time.
    std::optional<std::pair<Faults::Kind, double>> cause(const Excuse& excuse) const;
    int m_logHook = 0;
    std::mutex m_mutex;
    std::vector<std::string> m_errors;
    std::deque<std::string> m_warnings;
    std::atomic<double> m_lastTime{0};  // game time, for entries logged from other threads
    std::map<std::string, int> m_scenes;
    std::map<int, int> m_bonuses;
    std::map<int, int> m_machines;         // machine number (its service less 25000): visits
    std::map<std::string, int> m_dialogs;  // dialogs by their template (message boxes apart): openings
    std::set<const void*> m_dialogsSeen;   // the dialogs open at the last look
    int m_serverStarts = 0;
    std::map<std::string, int> m_expected;
    std::string m_scene;
    bool m_bonusSeen = false;
    bool m_planted = false;
    bool m_failed = false;
    std::set<int64_t> m_openedPlayers;  // players the server has been given every level for
    int m_restarts = 0, m_homecomings = 0, m_walletChecks = 0, m_storms = 0;
};

void Soak::note(const std::string& what) {
    std::printf("%8.1f %s\n", now(), what.c_str());
    std::fflush(stdout);
    renewSummary(true);
}

void Soak::renewSummary(bool now) {
    if (!m_faults || (!now && this->now() - m_summaryRenewed < 1)) return;
    m_summaryRenewed = this->now();
    g_summary.renew(summaryText() + fmt::format("the run's files are kept in {}\n", m_folder.string()));
}

void Soak::openClient() {
    // The managers that live for a run start afresh with each client, as in a new process.
    ui::DialogMgr::DoDestroy();
    core::CBlackBoardMode::doDestroy();
    LobbyMap::MapMgr::doDestroy();
    LobbyMap::MapInfoMgr::resetClassValues();
    LobbyMap::GameUnitManager::doDestroy();
    engine::Input::reset();
    m_watchdog->beat(now());
    app::Journey::Options options;
    options.client.home = m_folder / "client";
    options.client.packed = packedOf(m_options);
    options.client.gateways = {m_faults->gateway()};
    options.client.assets = m_faults->assets();
    options.client.accounts = m_faults->accounts();
    options.seed = m_random();
    options.steppedTransport = true;
    m_game = std::make_unique<app::Journey>(options);
    m_game->transportFollowsFrames(true);
    countRequests();
    m_dialogsSeen.clear();
    m_monkey = std::make_unique<Monkey>(*m_game, m_random);
    m_monkey->wish(m_wish);
    engine::App& client = m_game->client();
    // The line's time-outs follow the frames, which run far faster than the wall clock on a quiet screen: the line
    // is stepped with every frame too, or a reply it has not yet read counts as never come.
    client.world().addPhaseHook(engine::Phase::Input,
                                base::Callback<>(client.lifetime(), [] { flow::MyMainController::stepCurrent(); }));
    client.world().addPhaseHook(engine::Phase::EndOfFrame, base::Callback<>(client.lifetime(), [this] {
                                    m_lastTime = now();
                                    m_watchdog->beat(now());
                                    renewSummary();
                                }));
    m_scene.clear();
}

void Soak::closeClient() {
    m_timeBefore = now();
    m_monkey.reset();
    m_game.reset();
    engine::platform::clearQuitRequest();  // the flag is the process's; the next client has not been asked to quit
}

void Soak::step(int frames) {
    m_game->frames(frames);
}

Place Soak::where() const {
    const std::string& scene = flow::CLoadSceneProcess::_sCurrentSence();
    engine::World& world = m_game->client().world();
    // Machine mode is the lobby's other face, a dialog over the map that the toolbar's switch takes away.
    const bool machineMode = scene == "preLobby" && world.find("prelobbymachinemode");
    if (ui::UILoading::IsShow() || ui::DialogMgr::_bChangingScene() || (ui::DialogMgr::_dlgCurrent() && !machineMode)) {
        return Place::Elsewhere;
    }
    if (machineMode) return Place::Lobby;
    // The lobby shows the map, or in test mode (five presses on the login's version label) the list of machines.
    if (scene == "preLobby" && (world.find("ScrolledMap") || world.find("lobbytestgameentrance"))) return Place::Lobby;
    // The login screen, also with the account window open on any page or the social profile's name page over it:
    // signing in leads on from each of them.
    if (scene == "preLogin" &&
        (world.find("BtnLogin") || world.find("BtnPlayNow") || world.find("socialwindow/Body/SignIn") ||
         Login::AccountSdk::instance().page() != Login::AccountSdk::Page::Hidden))
        return Place::Login;
    return Place::Elsewhere;
}

void Soak::visit() {
    const std::string& scene = flow::CLoadSceneProcess::_sCurrentSence();
    if (scene != m_scene) {
        m_scene = scene;
        ++m_scenes[scene];
        note("scene " + scene);
        constexpr std::string_view kGameScene = "GameService";
        if (scene.starts_with(kGameScene)) {
            if (const auto service = base::parseInt32(scene.substr(kGameScene.size())))
                ++m_machines[*service % kServiceBlock];
        }
    }
    std::set<const void*> open;
    for (const auto& dialog : ui::DialogMgr::opened()) {
        open.insert(dialog.get());
        if (!m_dialogsSeen.contains(dialog.get()) && !dialog->_sBundleTemplateName().empty())
            ++m_dialogs[dialog->_sBundleTemplateName()];
    }
    // The chat room is a window of its own, not a dialog of the manager's.
    engine::Object* chat = m_game->client().world().find(kChatRoom);
    if (chat && chat->activeInHierarchy()) {
        open.insert(chat);
        if (!m_dialogsSeen.contains(chat)) ++m_dialogs["preChatRoom"];
    }
    engine::Object* pairing = m_game->client().world().find(kPairingPage);
    if (pairing && pairing->activeInHierarchy()) {
        open.insert(pairing);
        if (!m_dialogsSeen.contains(pairing)) ++m_dialogs[kPairing];
    }
    m_dialogsSeen.swap(open);
    const bool bonus = Bonus::BonusMgr::Instance().bonusRunning();
    if (bonus && !m_bonusSeen) {
        const int type = Bonus::BonusMgr::Instance().m_iBonusType();
        ++m_bonuses[type];
        note(fmt::format("bonus game {}", type));
    }
    m_bonusSeen = bonus;
}

std::optional<std::pair<Faults::Kind, double>> Soak::cause(const Excuse& excuse) const {
    std::optional<std::pair<Faults::Kind, double>> latest;
    for (int kind = 0; kind < Faults::kKinds; ++kind) {
        const double ago = now() - m_lastInForce[kind];
        if ((excuse.faults & (1u << kind)) && ago <= excuse.seconds && (!latest || ago < latest->second))
            latest = {Faults::Kind(kind), ago};
    }
    return latest;
}

bool Soak::checkErrors() {
    std::vector<std::string> errors;
    {
        std::lock_guard lock(m_mutex);
        errors.swap(m_errors);
    }
    for (const std::string& error : errors) {
        if (loggedByDesign(error)) continue;
        const Excuse* excuse = excuseFor(error);
        const auto by = excuse ? cause(*excuse) : std::nullopt;
        if (by) {
            ++m_expected[error.substr(0, 60)];
            if (m_options.verbose)
                note(fmt::format("logged (explained by {} {:.1f} s before): {}", Faults::kindName(by->first),
                                 by->second, error));
            continue;
        }
        fail("an error was logged: " + error +
             (excuse ? fmt::format(" (no fault that causes it held within {:g} s)", excuse->seconds) : ""));
        return false;
    }
    return true;
}

bool Soak::checkWallet() {
    const std::string& id = core::CPlayerMgr::instance()._sID();
    const auto player = base::parseInt64(id);
    if (!player) return true;  // not signed in
    const auto serverCoins = [&]() -> std::optional<int64_t> {
        server::store::Store store(m_faults->database(), server::store::Store::Opening::BesideTheServer);
        const auto row = store.queryOne("SELECT coins FROM players WHERE id = ?", {*player});
        if (!row) return std::nullopt;
        return row->integer(0);
    };
    // A reply may still be on its way: the wallet has a while to settle while the player stays put.
    for (int frame = 0; frame <= kWalletSettleSeconds * kFramesPerSecond; frame += 15) {
        const auto coins = serverCoins();
        if (!coins) {
            fail("the server has no record of player " + id);
            return false;
        }
        if (*coins == int64_t(core::CPlayerMgr::instance()._iMoney())) {
            ++m_walletChecks;
            note(fmt::format("wallet {} coins, as the server's", *coins));
            // Each player met, also a guest made by switching accounts, gets every level: else a new guest
            // plays level 1's machine alone.
            if (!m_openedPlayers.contains(*player)) openEveryLevel(*player);
            return true;
        }
        step(15);
        if (where() != Place::Lobby) return true;  // something came up; the next calm checks again
    }
    fail(fmt::format("the wallet shows {} coins when idle, the server holds {}", core::CPlayerMgr::instance()._iMoney(),
                     serverCoins().value_or(-1)));
    return false;
}

void Soak::openEveryLevel(int64_t player) {
    m_openedPlayers.insert(player);
    m_faults->whileServerDown([&](const std::filesystem::path& database) {
        server::store::Store store(database);
        store.execute("UPDATE players SET level = MAX(level, ?), diamonds = MAX(diamonds, ?) WHERE id = ?",
                      {int64_t{kEveryLevel}, kDiamonds, player});
    });
    m_lastInForce[Faults::ServerKill] = now();  // the client hears its server go
    note(fmt::format("the server restarted with every level open to player {} and diamonds to bet", player));
}

int Soak::nextBonus() {
    // Every other start of the server deals the bonus game seen least so far on every spin, so that a run reaches
    // all of them; the others deal as the games do.
    if (++m_serverStarts % 2 == 1) return 0;
    int least = kBonusTypes[0];
    for (const int type : kBonusTypes) {
        if (m_bonuses[type] < m_bonuses[least]) least = type;
    }
    return least;
}

void Soak::chooseMachine() {
    if (m_openedPlayers.empty()) return;  // the player's first machine is level 1's
    if ((m_afterDialog = !m_afterDialog)) return chooseDialog();
    const int machine = m_choice->choose(m_machines, m_random);
    if (machine == 0) return;
    m_wish = m_choice->wish(machine);
    m_monkey->wish(m_wish);
    note(fmt::format("the player is after machine {:03d}", machine));
}

void Soak::chooseDialog() {
    const Feature* least = nullptr;
    for (const Feature& feature : kFeatures) {
        // A festival's banner is named with its event's index ("preLobbyEventBanner1"): it counts as its dialog.
        const auto visits = [&](const Feature& f) {
            int count = 0;
            for (auto it = m_dialogs.lower_bound(std::string(f.dialog)); it != m_dialogs.end(); ++it) {
                if (!it->first.starts_with(f.dialog)) break;
                const std::string_view rest = std::string_view(it->first).substr(f.dialog.size());
                if (std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; })) count += it->second;
            }
            return count;
        };
        if (!least || visits(feature) < visits(*least)) least = &feature;
    }
    m_wish = {};
    m_wish.press = [presses = least->presses](const std::vector<engine::Object*>& pressables) {
        std::vector<engine::Object*> out;
        for (engine::Object* object : pressables) {
            if (std::ranges::count(presses, object->name()) > 0 && !object->name().empty()) out.push_back(object);
        }
        return out;
    };
    m_monkey->wish(m_wish);
    note(fmt::format("the player is after the dialog {}", least->dialog));
}

bool Soak::storm(double seconds) {
    ++m_storms;
    chooseMachine();
    const double end = now() + seconds;
    note(fmt::format("storm {} for {:.0f} s", m_storms, seconds));
    std::exponential_distribution<double> gap(1.0 / kMeanSecondsBetweenFaults);
    double nextFault = now() + gap(m_random);
    while (now() < end) {
        if (now() >= nextFault) {
            const std::string what = m_faults->inject(now());
            note("inject " + what);
            m_lastFaultOrCalm = now();
            m_lastInForce[Faults::kindOf(what)] = now();
            nextFault = now() + gap(m_random);
        }
        for (const std::string& undone : m_faults->expire(now())) {
            if (m_options.verbose) note(undone);
        }
        noteInForce();
        if (!act()) return false;
    }
    return true;
}

bool Soak::play(double seconds) {
    chooseMachine();
    const double end = now() + seconds;
    note(fmt::format("play without faults for {:.0f} s", seconds));
    while (now() < end) {
        if (!act()) return false;
    }
    return true;
}

bool Soak::act() {
    const std::string done = m_monkey->act();
    if (m_options.verbose && !done.empty()) note(done);
    visit();
    plant();
    if (!checkErrors()) return false;
    restartIfQuit(done);
    return true;
}

void Soak::restartIfQuit(const std::string& done) {
    if (!m_game->client().quitting()) return;
    note("the client quit after: " + done + "; it starts again");
    closeClient();
    openClient();
    ++m_restarts;
}

void Soak::noteInForce() {
    const unsigned kinds = m_faults->inForce();
    for (int kind = 0; kind < Faults::kKinds; ++kind) {
        if (!(kinds & (1u << kind))) continue;
        if (!(m_heldKinds & (1u << kind))) m_heldSince[kind] = now();
        m_lastInForce[kind] = now();
    }
    m_heldKinds = kinds;
    // A spoilt reply held up on the line (stalled, delayed or split on its way) comes once the line lets it go: the
    // bad replies hold, for what they excuse, while a fault of the line that began before they last held does.
    for (const Faults::Kind holding : {Faults::LineDelay, Faults::LineSplit, Faults::LineStall}) {
        if ((kinds & bit(holding)) && m_lastInForce[Faults::ServerBadReplies] >= m_heldSince[holding])
            m_lastInForce[Faults::ServerBadReplies] = now();
    }
}

bool Soak::comeHome() {
    noteInForce();  // what the calm ends held until now
    m_faults->calm();
    m_lastFaultOrCalm = now();
    note("calm");
    const double deadline = homeFrom();
    while (!homeTimeOver(deadline)) {
        visit();
        plant();
        if (!checkErrors()) return false;
        const Place place = where();
        if (place != Place::Elsewhere) {
            ++m_homecomings;
            note(std::string("home: ") + nameOf(place));
            if (place == Place::Lobby) return checkWallet() && checkErrors();
            return signIn() && checkErrors();
        }
        if (flow::CLoadSceneProcess::_sCurrentSence() == "preLogin" && !ui::DialogMgr::_dlgCurrent()) {
            step(15);  // the login screen's intro plays; a back key now would ask to leave the game
            continue;
        }
        const std::string done = m_monkey->headHome();
        if (m_options.verbose && !done.empty()) note(done);
        restartIfQuit(done);
    }
    return stuck("not back at the lobby or the login screen");
}

double Soak::homeFrom() {
    m_homeFrom = now();
    m_homeWallFrom = std::chrono::steady_clock::now();
    return m_homeFrom + m_options.homeSeconds;
}

bool Soak::homeTimeOver(double deadline) const {
    return now() >= deadline && std::chrono::steady_clock::now() - m_homeWallFrom >=
                                    std::chrono::duration<double>(m_options.homeWallSeconds);
}

bool Soak::signIn() {
    // With the faults over, a guest signs in again and lands on the map, where the wallet is the server's.
    const double deadline = homeFrom();
    engine::World& world = m_game->client().world();
    while (!homeTimeOver(deadline)) {
        visit();
        plant();
        if (!checkErrors()) return false;
        if (where() == Place::Lobby) {
            note("signed in");
            return checkWallet();
        }
        // The way in, and what a player answers on the way: a message box's OK, the social profile's Cancel, the
        // agreement's text closed, the account form and the service page left for the first page.
        bool pressed = false;
        for (const char* name :
             {"BtnLogin", "BtnPlayNow", "BtnAccept", "Ok/BtnOk", "socialwindow/Body/SignIn/BtnCancel",
              "BtnCloseAgreement", "accountwindow/Body/SignIn/BtnBack", "accountwindow/Body/Service/BtnServiceClose"}) {
            engine::Object* button = world.find(name);
            if (button && !engine::EventSystem::isCovered(*button) && m_game->driver().click(name).ok) {
                pressed = true;
                break;
            }
        }
        // Any other dialog that came up on the way (what the lobby shows first over the map, an event's banner or
        // the daily sign-in; a question over the login screen) is answered as on any way home, and a player signed
        // in but led off the map (into a machine by a trial's banner) heads home.
        const std::string& scene = flow::CLoadSceneProcess::_sCurrentSence();
        const bool signedIn = !scene.empty() && scene != "preLogin";
        if (!pressed && (signedIn || ui::DialogMgr::_dlgCurrent()) && !ui::UILoading::IsShow() &&
            !ui::DialogMgr::_bChangingScene()) {
            const std::string done = m_monkey->headHome();
            if (m_options.verbose && !done.empty()) note(done);
            restartIfQuit(done);
            continue;
        }
        step(15);
    }
    return stuck("not signed in to the lobby from the login screen");
}

bool Soak::stuck(const std::string& what) {
    const auto dialog = ui::DialogMgr::_dlgCurrent();
    std::string open = dialog
                           ? fmt::format("the dialog '{}' open ({} open, {} waiting)", dialog->_sBundleTemplateName(),
                                         ui::DialogMgr::opened().size(), ui::DialogMgr::waiting().size())
                           : "no dialog";
    if (const auto* box = dynamic_cast<const ui::MsgBoxData*>(dialog.get())) {
        const engine::Object* shown = m_game->client().world().find("UIMsgBox(Clone)");
        open +=
            fmt::format(" (a message box saying \"{}\", answered {}, its window {})", box->_SMsgBoxInfo().m_sMessage,
                        box->_SMsgBoxInfo().m_iClickIndex, shown ? "on screen" : "not on screen");
    }
    const engine::DriveReply box = m_game->driver().text("UIMsgBox(Clone)/Body/Message");
    flow::MyMainController* controller = flow::MyMainController::_myMainController();
    net::ServiceConqueror* services = controller ? controller->serviceManager() : nullptr;
    net::CConnectManager* line = services ? services->connection() : nullptr;
    std::string state = fmt::format(", the line {} ({}), {}",
                                    line ? fmt::format("in state {}", int(line->getState())) : std::string("absent"),
                                    m_faults->lineCounts(), m_faults->hostReport());
    if (flow::CLoadSceneProcess::_sCurrentSence() == "preLogin") {
        engine::Object* button = m_game->client().world().find("BtnLogin");
        const auto* control = button ? button->getComponent<engine::Button>() : nullptr;
        state += fmt::format(", the login button {}, the account window's page {}, login type {}",
                             control ? (control->interactable() ? "usable" : "not usable") : "gone",
                             int(Login::AccountSdk::instance().page()), int(Login::CLoginMainProcess::getLoginType()));
    } else if (flow::CLoadSceneProcess::_sCurrentSence() == "preLobby") {
        state += lobbyGates();
    }
    fail(fmt::format(
        "stuck: {} {:.0f} s after the faults stopped ({:.0f} s of wall time) (scene '{}', {}, {}{}{}); on "
        "screen: {}",
        what, now() - m_homeFrom,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_homeWallFrom).count(),
        flow::CLoadSceneProcess::_sCurrentSence(), open, ui::UILoading::IsShow() ? "the overlay up" : "no overlay",
        box.ok ? ", the message box says \"" + box.text + "\"" : "", state, m_game->tree().substr(0, 2000)));
    return false;
}

void Soak::plant() {
    if (m_options.plant.empty() || m_planted || now() < 15) return;
    if (m_options.plant == "hang") {
        // A frame that never ends, as a loop waiting on something that never comes would.
        m_planted = true;
        note("planting a hang");
        m_game->client().world().addPhaseHook(engine::Phase::Update, base::Callback<>(m_game->client().lifetime(), [] {
                                                  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
                                              }));
    } else if (m_options.plant == "crash") {
        // A frame that ends the process as a bad read would.
        m_planted = true;
        note("planting a crash");
        m_game->client().world().addPhaseHook(
            engine::Phase::Update, base::Callback<>(m_game->client().lifetime(), [] { std::raise(SIGSEGV); }));
    } else if (m_options.plant == "stuck" && where() == Place::Elsewhere) {
        // Nothing the player does reaches the game any more, as under a blocker that was never taken down.
        m_planted = true;
        note("planting a screen that takes no input");
        m_game->client().world().addPhaseHook(
            engine::Phase::Input, base::Callback<>(m_game->client().lifetime(), [] { engine::Input::reset(); }), 50);
    } else if (m_options.plant == "error") {
        // A download's failure logged within 45 s of a fault's start or the calm (where excusing every such error
        // for that long would hide it), but long after any fault that breaks a download held: as the client would
        // log it if it lost a download by its own fault. Such a moment depends on how the faults fell in wall time;
        // if none has come by the last quarter of the run, the error goes in at the first moment no fault explains,
        // in the storm, the homecoming or the play the run adds for it.
        const bool late = now() > m_options.minutes * 60 * 0.75;
        if ((now() - m_lastFaultOrCalm > 45 && !late) || cause({"", "", kDownloadFaults, kDownloadSeconds + 5})) return;
        m_planted = true;
        note("planting a download's failure that no fault explains");
        base::log::error(
            "Failed downloading bundle planted from packed://planted: bundle planted: cannot read "
            "packed://planted");
    }
}

int Soak::fail(const std::string& why) {
    summary();
    {
        std::lock_guard lock(m_mutex);
        for (const std::string& warning : m_warnings) std::printf("warned %s\n", warning.c_str());
    }
    std::printf("FAIL at game time %.1f s: %s\n%s\nthe run's files are kept in %s\n", now(), why.c_str(),
                m_repeat.c_str(), m_folder.c_str());
    std::fflush(stdout);
    m_failed = true;
    return 1;
}

void Soak::summary() const {
    std::fputs(summaryText().c_str(), stdout);
}

std::string Soak::summaryText() const {
    std::string scenes, machines, bonuses, dialogs, requests, faults, text;
    for (const auto& [name, count] : m_dialogs) dialogs += fmt::format(" {} {}", name, count);
    for (const auto& [kind, count] : g_requests) requests += fmt::format(" {}.{} {}", kind.first, kind.second, count);
    for (const auto& [name, count] : m_scenes) scenes += fmt::format(" {} {}", name.empty() ? "(start)" : name, count);
    for (const auto& [machine, count] : m_machines) machines += fmt::format(" {:03d} {}", machine, count);
    for (const auto& [type, count] : m_bonuses) {
        if (count > 0) bonuses += fmt::format(" type{} {}", type, count);
    }
    for (const auto& [kind, count] : m_faults->counts()) faults += fmt::format(" {} {}", kind, count);
    text += fmt::format("visited scenes:{}\n", scenes);
    text += fmt::format("visited machines:{}\n", machines.empty() ? " none" : machines);
    text += fmt::format("visited bonus games:{}\n", bonuses.empty() ? " none" : bonuses);
    text += fmt::format("visited dialogs:{}\n", dialogs.empty() ? " none" : dialogs);
    text += fmt::format("sent requests (main.sub):{}\n", requests.empty() ? " none" : requests);
    text += fmt::format("injected:{}\n", faults.empty() ? " nothing" : faults);
    text +=
        fmt::format("storms {}, homecomings {}, wallet checks {}, client restarts {}, errors explained by faults {}\n",
                    m_storms, m_homecomings, m_walletChecks, m_restarts, m_expected.size());
    for (const auto& [error, count] : m_expected) text += fmt::format("  logged {}x: {}\n", count, error);
    text += fmt::format("game time {:.0f} s\n", now());
    return text;
}

int Soak::run() {
#ifdef MARLOWEN_SOAK_SANITIZED
    // The sanitizer reports the faults of memory itself, then calls back; an abort or a bad instruction it leaves.
    __sanitizer_set_death_callback(printRepeatOnDeath);
    for (const int signal : {SIGILL, SIGABRT}) std::signal(signal, printRepeatOnCrash);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, printRepeatOnCrash);
#endif
    std::printf("marlowen-soak: seed %llu, %g minutes of game time, files in %s\n",
                static_cast<unsigned long long>(m_options.seed), m_options.minutes, m_folder.c_str());
    m_watchdog = std::make_unique<Watchdog>(m_options.hangSeconds, m_repeat, &g_summary, m_options.hangStacks);
    try {
        Faults::Options faults;
        faults.server.program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "marlowen-server";
        faults.server.data = m_folder / "server";
        faults.server.host = packedOf(m_options) / "host";
        // Every arrival in the lobby is a new sign-in day, whose window the player answers on the way to the map,
        // where homecomings are counted. The lobby's events are on offer at each arrival (a festival's gifts on the
        // map, a free-spin event and a trial), the made-up players chat and send gifts, a mail comes after each
        // sign-in and the lotto has tickets, so that the player meets them all.
        faults.server.extraArguments = {"--seed",
                                        std::to_string(m_options.seed),
                                        "--day-seconds",
                                        "1",
                                        "--no-banners",
                                        "--festival",
                                        "1",
                                        "--free-spin-event",
                                        "3",
                                        "--trial",
                                        "4",
                                        "--chat-after",
                                        "20",
                                        "--mail-after",
                                        "40",
                                        "--lotto-tickets",
                                        "3",
                                        "--practice-room",
                                        "gift"};
        if (!m_options.keepReplies.empty())
            faults.server.extraArguments.insert(faults.server.extraArguments.end(),
                                                {"--keep-replies", m_options.keepReplies.string()});
        faults.nextBonus = [this] { return nextBonus(); };
        for (const std::string& name : m_options.faults) {
            const auto kind = Faults::kindNamed(name);
            if (!kind) throw std::runtime_error("no fault is named " + name);
            faults.kinds |= bit(*kind);
        }
        m_faults = std::make_unique<Faults>(faults, m_random);
        m_choice = std::make_unique<MachineChoice>(packedOf(m_options));
        renewSummary(true);
        openClient();
        const double end = m_options.minutes * 60;
        std::uniform_real_distribution<double> length(kStormSeconds[0], kStormSeconds[1]);
        std::uniform_real_distribution<double> calmLength(kCalmPlaySeconds[0], kCalmPlaySeconds[1]);
        const auto started = std::chrono::steady_clock::now();
        const auto wallOver = [&] {
            return m_options.wallMinutes > 0 && std::chrono::steady_clock::now() - started >
                                                    std::chrono::duration<double>(m_options.wallMinutes * 60);
        };
        while (now() < end && !m_failed && !wallOver()) {
            if (!storm(std::min(length(m_random), std::max(1.0, end - now())))) break;
            if (!comeHome()) break;
            if (now() < end && !play(std::min(calmLength(m_random), end - now()))) break;
        }
        // A storm can hold a fault that explains the planted error until the run's end: the player plays on
        // without faults until it has gone in, or a run that must fail would pass.
        for (int round = 0; !m_failed && plantWaits() && round < kPlantRounds; ++round) {
            if (!play(kCalmPlaySeconds[0])) break;
        }
        if (!m_failed && plantWaits()) fail("the planted " + m_options.plant + " never went in");
    } catch (const std::exception& e) {
        if (!m_failed) fail(std::string("the soak could not go on: ") + e.what());
    }
    if (m_failed) return 1;
    summary();
    std::printf("passed\n");
    closeClient();
    m_faults.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
    return 0;
}

}  // namespace

int runSoak(const SoakOptions& options) {
    Soak soak(options);
    return soak.run();
}

}  // namespace soak
