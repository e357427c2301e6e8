/*
 * Builds a small control panel in a stepped world and plays spins on it, with packets made in the
 * test standing in for the server. The constructor brings the process-wide singletons to a known
 * state, stores the tables and answers the login; only then can a test build a panel and join a
 * game to it. A spin goes from the press through a made-up result to the wash that ends it, and
 * callbacks count the washes, exits and errors on the way. Those callbacks hold the fixture's
 * address, so the destructor takes them out of the singletons again.
 */
#include "testkit/machine/PanelTest.h"

#include <algorithm>

#include "base/Log.h"
#include "base/protocol/GameMessages.h"
#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/report/ErrorLogReport.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiTypes.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/Hooks.h"
#include "slot/SlotTypes.h"
#include "slot/freespin/CLobbyFreeSpinMgr.h"
#include "slot/panel/UIAllButton.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"

namespace testkit {

// The marker is searched for anywhere in a report, so other reports of the same reporter, such as
// one on a money difference, do not count. The text has to match to the letter, the spaces around
// the colon included.
size_t PanelTest::packetReports(const core::ErrorLogReport& reporter) {
    const auto& all = reporter.reports();
    return size_t(std::count_if(all.begin(), all.end(),
                                [](const std::string& r) { return r.find("[Packet] : ") != std::string::npos; }));
}

namespace {

// The components' fields name other nodes by their path from the panel's root, not from the node
// that holds the field. The helpers below prepend this prefix, so their nodes only resolve as
// children of "Templates/Task".
const std::string kTask = "Templates/Task/";

Node button(const std::string& name) {
    return Node(name).with("engine::Image").with("engine::Button");
}
Node digits(const std::string& name) {
    return Node(name).with("UITools::UIModifiedCharGenerator");
}
Node image(const std::string& name) {
    return Node(name).with("engine::Image");
}
// `bar("Bar0")` points its fields at "Templates/Task/Bar0/Fill" and "Templates/Task/Bar0/Percent",
// the two children made here. Renaming a child means changing its path too.
Node bar(const std::string& name) {
    const std::string path = kTask + name;
    return Node(name)
        .with("slot::UITaskBar", {{"m_imageBarPercent", path + "/Fill"}, {"m_genertorNum", path + "/Percent"}})
        .children({image("Fill"), digits("Percent")});
}
// The text hangs under the frame, not beside it, hence the extra step in its path.
Node tip(const std::string& name) {
    const std::string path = kTask + name;
    return Node(name)
        .with("slot::UITaskTip", {{"m_imageFrame", path + "/Frame"}, {"m_textTip", path + "/Frame/Text"}})
        .child(image("Frame").child(Node("Text").with("engine::Text")));
}
// `index` goes into the component as a field and is not read from the name, so the caller keeps
// the two in step: "Limit0" with 0, "Limit1" with 1.
Node limit(const std::string& name, int index) {
    const std::string path = kTask + name;
    return Node(name)
        .with("slot::UITaskLimitTip", {{"m_iIndex", index},
                                       {"m_imageTaskLimit", path + "/A"},
                                       {"m_imageTaskLimitSecond", path + "/B"},
                                       {"m_imgNoLimit", path + "/None"},
                                       {"m_charGenratorValue", path + "/Value"}})
        .children({image("A"), image("B"), image("None"), digits("Value")});
}

/// The standard panel: its parts are prototypes under "Templates" that the panel copies under its background.
Node panelNode() {
    Node buttons = Node("Buttons")
                       .with("slot::UIAllButton", {{"m_btnSpin", "Templates/Buttons/BtnSpin"},
                                                   {"m_btnAutoSpin", "Templates/Buttons/BtnAuto"},
                                                   {"m_btnStop", "Templates/Buttons/BtnStop"},
                                                   {"m_btnCustomize", "Templates/Buttons/BtnCustomize"}})
                       .children({button("BtnSpin"), button("BtnAuto"), button("BtnStop"), button("BtnCustomize")});
    Node bet = Node("Bet")
                   .with("slot::UITotalBet", {{"m_btnPlus", "Templates/Bet/BtnPlus"},
                                              {"m_btnSubtract", "Templates/Bet/BtnMinus"},
                                              {"m_charBetMoney", "Templates/Bet/Amount"}})
                   .children({button("BtnPlus"), button("BtnMinus"), digits("Amount")});
    // Position links the three lists: entry 0 of each belongs to one task and entry 1 to the
    // other. The canvas group sits on the task node itself, so its field names the node and not a
    // child.
    Node task = Node("Task")
                    .with("engine::CanvasGroup")
                    .with("slot::UITaskUnit", {{"m_aryMissionTip", texts({kTask + "Tip0", kTask + "Tip1"})},
                                               {"m_aryTaskBar", texts({kTask + "Bar0", kTask + "Bar1"})},
                                               {"m_aryTaskLimit", texts({kTask + "Limit0", kTask + "Limit1"})},
                                               {"m_imageGameMachineMode", kTask + "Machine"},
                                               {"m_canvasGruop", "Templates/Task"}})
                    .children({tip("Tip0"), tip("Tip1"), bar("Bar0"), bar("Bar1"), limit("Limit0", 0),
                               limit("Limit1", 1), image("Machine")});
    // No slot component drives this effect. The panel finds it through the key
    // "ui_effect_holdspin" in `m_effectTemplates` below.
    Node holdSpin = Node("HoldSpin")
                        .child(Node("Charge").children({Node("Sparks").with("engine::ParticleSystem"),
                                                        Node("Glow").with("engine::ParticleSystem")}));
    // Only this parent is marked inactive. The prototypes carry no such mark of their own, so a
    // copy placed under an active parent does not bring one along.
    Node templates =
        Node("Templates")
            .inactive()
            .children(
                {buttons, bet,
                 Node("Win").with("slot::UIWin", {{"m_charMoney", "Templates/Win/Amount"}}).child(digits("Amount")),
                 Node("Info").with("slot::UIInfo", {{"m_btnInfo", "Templates/Info/BtnInfo"}}).child(button("BtnInfo")),
                 Node("FreeTip")
                     .with("slot::UIFreeSpinTip", {{"m_charFreeSpinCount", "Templates/FreeTip/Count"}})
                     .child(digits("Count")),
                 task, holdSpin});
    // Paths start below this node: "Bg" and "Mask" are its direct children, while the prototypes
    // are reached through "Templates".
    return Node("Panel")
        .with("slot::CGameControlMgr", {{"m_imageBg", "Bg"},
                                        {"m_templateAllButton", "Templates/Buttons"},
                                        {"m_templateTotalBet", "Templates/Bet"},
                                        {"m_templateWin", "Templates/Win"},
                                        {"m_templateInfo", "Templates/Info"},
                                        {"m_templateFreeSpinTip", "Templates/FreeTip"},
                                        {"m_instanceUiTaskUnit", "Templates/Task"},
                                        {"m_canvasMask", "Mask"},
                                        {"m_effectTemplates", Fields{{"ui_effect_holdspin", "Templates/HoldSpin"}}}})
        .children({image("Bg"), Node("Mask").with("engine::Canvas"), templates});
}

// One message to a line: its id, a tab, then its text, where {0} takes a value. The ids 4001 and
// 4002 appear again in the mission rows the constructor stores, so a change here has to be made
// there as well.
constexpr const char* kMessages =
    "22\tYou do not have enough coins.\n30\tYou do not have enough diamonds.\n100\tSomething went wrong (code "
    "{0}).\n1114\tLevel {0} complete!\n"
    "1212\tLevel {0} mission failed.\n2007\tThis machine is not available.\n4001\tWin {0} coins\n"
    "4002\tSpin {0} times\n";

}  // namespace

PanelTest::PanelTest() {
    // Node trees name their components by string, so the types have to be registered before the
    // first `build`.
    engine::registerSceneTypes();
    engine::registerGfxTypes();
    engine::registerUiTypes();
    engine::registerAnimTypes();
    engine::registerFxTypes();
    ui::registerWidgetTypes();
    ui::registerDialogTypes();
    slot::registerSlotTypes();
    engine::registerType<InstantWin>("testkit::InstantWin");
    // Googletest makes a new fixture for each test in the same process, and these singletons
    // outlive it. Without the resets a test would start with the hooks, dialogs and messages an
    // earlier one left behind. Whatever is set up below has to come after its own reset.
    slot::hooks() = {};
    core::CBlackBoardMode::doDestroy();
    core::CGameMgr::_instacne().clear();
    ui::DialogMgr::DoDestroy();
    slot::CLobbyFreeSpinMgr::doDestroy();
    core::CMessageLibrary::ClearLibrary();
    core::CMessageLibrary::getInstance().SetLibraryTranslation(kMessages);
    auto& data = core::CGameDataMgr::instance();
    // The four numbers joined by commas are the bets 500, 100, 2500 and the step 100 that tests
    // expect by default.
    data.storeTable("readLobbys.ver", "1\t3\t25003\t1\t0\t500,100,2500,100\t1\t1\t1\n");
    data.storeTable("readGameMachine.ver", "3\t3\t100,20,5000,20\tDolphin Reef\n");
    data.storeTable("readMaplevel.ver",
                    "1\t3\t25003\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t1,1\n"
                    "2\t3\t25003\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t1,1\n"
                    "3\t3\t25003\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t2,1\n");
    // Lists inside a row are joined by semicolons and pair up by position: in the second row
    // message 4001 goes with 14000 and 4002 with 45. Two goals are as many as the panel's two tips
    // and two bars can show.
    data.storeTable("readMapmission.ver",
                    "1\t1\t-\t0\t0\t1,1500\t-\t4002\t25\tmission_2\n"
                    "1\t2\t-\t1\t1,300\t1,4000\t-\t4001;4002\t14000;45\tmission_1;mission_2\n"
                    "2\t1\t-\t0\t0\t1,2000\t-\t4002\t30\tmission_2\n");
    LobbyMap::CGameMissionInfo::doDestroy();
    LobbyMap::CGameMissionInfo::_instance().SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::Machine);
    LobbyMap::CGameMissionInfo::_instance().enterLevelInfo(3, 1, 0);
    auto& h = slot::hooks();
    // Connected after the hooks were emptied above; done earlier, these two would be lost.
    h.gameToolbarExists.connect([] { return true; });
    h.exitToLobby.add([this] { ++exits; });
    // The text is a view that need not outlive the call, so `reports` stores a copy. The hook goes
    // in after the tables are stored, so errors logged before this point are not among the
    // reports.
    m_logHook = base::log::addHook([this](std::string_view text, std::string_view, base::LogType type) {
        if (type == base::LogType::Error) reports.emplace_back(text);
    });
    // Enough for 40 spins at the highest default bet: 40 times 2,500.
    setCoins(100000);
    answerGameLogin();
    world.step(false);
}

// The manager is dropped first, so the login reaches a new one with nothing left from an earlier
// game. The packet is the message id alone, a single byte.
void PanelTest::answerGameLogin() {
    flow::GameNetworkMgr::Destroy();
    flow::GameNetworkMgr::Current().receive(base::ByteArray(base::Bytes{base::protocol::kMsgLogin}));
}

// The log hook has to go before the members do. `reports` is declared after `world` and so is
// destroyed before it; an error logged while the world comes down would otherwise be appended to a
// dead vector.
PanelTest::~PanelTest() {
    base::log::removeHook(m_logHook);
    slot::hooks() = {};
    flow::GameNetworkMgr::Destroy();
    ui::DialogMgr::DoDestroy();
    core::CBlackBoardMode::doDestroy();
}

// The wash counter is attached before the first frame runs, so it misses no wash. A second call
// builds another panel and moves `panel` to it, while both go on adding to `washes`.
slot::CGameControlMgr& PanelTest::makePanel() {
    engine::Object& made = build(world, panelNode(), false);
    panel = made.getComponent<slot::CGameControlMgr>();
    panel->onWashScoreEnd.add([this] { ++washes; });
    world.step(false);
    return *panel;
}

// The game gets its panel two frames before its login. The same packet is then handed over twice,
// first as a network message and then as the initial data.
void PanelTest::startGame(slot::GameInstance& game, slot::CGameControlMgr& controls, const base::ByteArray& login) {
    game.setGameControlMgr(&controls.object());
    frames(2);
    game.NetworkHandle(login);
    game.gameInitialData(login);
}

void PanelTest::frames(int n) {
    for (int i = 0; i < n; ++i) world.step(false);
}

// The state is tested before each step, so a spin that is already over costs no frame. Reaching
// `limit` passes silently; a test that needs the spin to be over has to check that itself.
void PanelTest::finishSpin(int limit) {
    for (int i = 0; i < limit && slot::CGameControlStructure::isPlaying(); ++i) world.step(false);
}

void PanelTest::spinAnswered(slot::GameInstance& game, const std::vector<uint8_t>& body, uint32_t bet, uint32_t win) {
    // Worked out before the press, while the wallet still holds the bet. From 100,000 coins a bet
    // of 500 and a win of 1,000 give 100,500.
    final = coins() - bet + win;
    // Noted before the press, so that a wash ending while the result is being handled still counts
    // for this spin.
    m_washesAtSpin = washes;
    panel->allButton()->spinButton()->click();
    frames(3);
    game.NetworkHandle(base::ByteArray(base::protocol::writeResult(base::protocol::kMsgSpin, final, win, body)));
}

// Gives 0 without running a frame when the count has already moved since `spinAnswered`, which
// therefore has to be called first.
int PanelTest::untilWashed(int limit) {
    int n = 0;
    for (; n < limit && washes == m_washesAtSpin; ++n) frames(1);
    return n;
}

void PanelTest::expectStalledExits(slot::GameInstance& game, const std::vector<Unplayable>& results, uint32_t bet,
                                   const std::function<bool()>& spinning, int limit) {
    // One reporter serves all the results, so its count keeps growing and each result is measured
    // against `filed`, the total before it.
    auto& reporter = world.createObject("Reports").addComponent<core::ErrorLogReport>();
    size_t filed = 0;
    for (const Unplayable& result : results) {
        SCOPED_TRACE(result.what);
        // The wallet carries over from one result to the next: at a bet of 500 it rises by 500
        // each time.
        spinAnswered(game, result.body, bet, 1'000);
        EXPECT_LT(untilWashed(limit), limit) << "the spin ends";
        EXPECT_EQ(coins(), final);
        EXPECT_FALSE(spinning());
        // The packet (beside the money check's difference as the wallet takes the server's figure).
        const size_t packets = packetReports(reporter);
        EXPECT_EQ(packets, filed + 1) << "the packet is reported";
        // Taken from the actual count and not raised by one, so a result that files too few or too
        // many reports does not fail those after it as well.
        filed = packets;
        // The wash can be over while the panel still counts as playing; the next press needs the
        // spin finished.
        finishSpin();
    }
}

// The head alone, 11 bytes with no body: two single bytes, two numbers of four bytes, one closing
// byte. The casts to int keep the bits of the unsigned amounts.
base::ByteArray PanelTest::result(uint32_t finalMoney, uint32_t win) {
    base::ByteArray packet;
    packet.writeByte(121);
    packet.writeByte(1);
    packet.writeI(int(finalMoney), 4);
    packet.writeI(int(win), 4);
    packet.writeByte(0);
    return packet;
}

uint32_t PanelTest::coins() const {
    return core::CPlayerMgr::instance()._iMoney();
}
void PanelTest::setCoins(uint32_t c) {
    core::CPlayerMgr::instance().set_iMoney(c);
}

// Gives "" when the panel, its win part or the counter does not exist, so it can be called before
// `makePanel`; an empty text looks the same.
std::string PanelTest::winText() const {
    auto* text = panel && panel->win() ? panel->win()->charMoney() : nullptr;
    return text ? text->_sWords() : "";
}

std::string PanelTest::betText() const {
    auto* bet = panel ? panel->totalBet() : nullptr;
    return bet && bet->charBetMoney() ? bet->charBetMoney()->_sWords() : "";
}

}  // namespace testkit
