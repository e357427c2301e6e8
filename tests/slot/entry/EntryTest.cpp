/*
 * Checks how a slot game's entry is started, fed and reported on, from the fixed report texts to
 * the message boxes a player sees. Network messages pass through GameNetworkMgr's listeners in one
 * test and are handed straight to the framework or the entry in the others. Small entry classes
 * count what reaches them, while a wait list decides when a game's initialisation is complete.
 * Listeners, hooks, dialogs and message texts are shared by the whole process, so the tests that
 * depend on them clear them first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/jobs/CExcutionStatusManager.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "slot/Hooks.h"
#include "slot/SlotTypes.h"
#include "slot/game/GameFramework.h"
#include "slot/game/GameReports.h"
#include "slot/game/SlotGameEntry.h"
#include "testkit/machine/Machine.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/MsgBoxData.h"

namespace {

// Builds a message from plain numbers, one byte each, so that a test can write a packet as it
// stands on the wire.
base::ByteArray bytes(std::initializer_list<int> values) {
    base::ByteArray out;
    for (int v : values) out.writeByte(v);
    return out;
}

/// An entry object that only counts what reaches it.
class CountingEntry : public slot::GameInstance {
public:
    // Naming the base ties this class to GameInstance in the engine's type system. The framework
    // test relies on that tie when GameFramework picks the entry up as its game instance.
    static void describe(engine::Type<CountingEntry>& type) { type.base<slot::GameInstance>(); }
    void OnObtainGameControlCallback(engine::Object&) override {}
    void CustomInit() override { ++inits; }
    void gameInitialData(const base::ByteArray&) override { ++logins; }
    void NetworkHandle(const base::ByteArray& data) override { seen.push_back(data[0]); }
    void initEventSymbolSprite() override {}
    int inits = 0;
    int logins = 0;
    std::vector<int> seen;
};

}  // namespace

TEST(GameReports, TracesAndPacketTextAreTheFixedOnesOfEachGame) {
    // Reports are told apart by these texts, the win trace's spelling included.
    EXPECT_EQ(slot::packetTrace(3), "GameService003封包解析錯誤");
    // Numbers of one or two digits are filled to three with zeros, so 3 gives 003 and 10 gives
    // 010. Longer ones such as 25033 are not cut.
    EXPECT_EQ(slot::packetTrace(10), "GameService010封包解析錯誤");
    EXPECT_EQ(slot::winTrace(4), "GameSrvice004盤面計算錯誤");
    EXPECT_EQ(slot::winTrace(15), "GameSrvice015盤面計算錯誤");
    EXPECT_EQ(slot::symbolTrace(9), "GameSrvice009Icon超出範圍");
    EXPECT_EQ(slot::symbolTrace(25033), "GameSrvice25033Icon超出範圍") << "a service number stands as it is";
    const std::vector<uint8_t> packet{121, 1, 0, 255};
    EXPECT_EQ(slot::packetText(packet), "[121, 1, 0, 255]");
}

TEST(GameReports, WinMismatchTextKeepsEachGamesForm) {
    const std::vector<uint8_t> packet{121, 1, 7};
    const struct {
        slot::ReportForm form;
        const char* text;
    } cases[] = {
        {slot::ReportForm::Packed, "[client] Win:1500 Bet:300[Service] Win:4294967295[Game] Packet:[121, 1, 7]"},
        {slot::ReportForm::Spaced, "[client] Win:1500 Bet:300 [Service] Win:4294967295 [Game] Packet:[121, 1, 7]"},
        {slot::ReportForm::BetFirst,
         "[client] Bet:300[client] Win:1500[Service] Win:4294967295[Game] Packet:[121, 1, 7]"},
    };
    // The service's win is the largest 32-bit unsigned value, so a text that passed it through a
    // signed integer would print -1 and fail. The forms differ only in the spaces before the
    // bracketed parts and in whether win or bet comes first.
    for (const auto& c : cases) EXPECT_EQ(slot::winMismatchText(1500, 300, 4294967295u, packet, c.form), c.text);
}

TEST(GameNetworkMgr, DeliversInOrderAndTheGameLoginOncePerJoinedService) {
    // Drops listeners and a login noted by an earlier test. With either left over, the list of
    // calls below would differ.
    flow::GameNetworkMgr::Destroy();
    std::vector<std::string> calls;
    flow::GameNetworkMgr::AddListener([&](const base::ByteArray& m) { calls.push_back("a" + std::to_string(m[0])); });
    flow::GameNetworkMgr::AddListener([&](const base::ByteArray& m) {
        calls.push_back("b" + std::to_string(m[0]));
        // Destroying the manager from inside a listener must stop the round that is running: a and
        // b hear 99, c does not.
        if (m[0] == 99) flow::GameNetworkMgr::Destroy();  // ends the delivery
    });
    flow::GameNetworkMgr::AddListener([&](const base::ByteArray& m) { calls.push_back("c" + std::to_string(m[0])); });
    auto& user = flow::GameNetworkMgr::Current();
    user.receive(bytes({11, 1}));
    // The second message of kind 11 is swallowed because the first already passed as this
    // service's login. Kind 121 is not held to once and goes through.
    user.receive(bytes({11, 2}));
    user.receive(bytes({121}));
    user.receive(bytes({99}));
    EXPECT_EQ(calls, (std::vector<std::string>{"a11", "b11", "c11", "a121", "b121", "c121", "a99", "b99"}));
    EXPECT_EQ(flow::GameNetworkMgr::listenerCount(), 0u);
    EXPECT_FALSE(flow::GameNetworkMgr::revLoginData()) << "the next game's login passes again";
}

TEST(GameFramework, TheWaitListEndsOnceEmptyAndARefusedLoginFinishesTheSceneChangeWithABoxThatLeaves) {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    ui::registerWidgetTypes();
    ui::registerDialogTypes();
    slot::registerSlotTypes();
    engine::registerType<CountingEntry>("slottest::CountingEntry");
    slot::hooks() = {};
    ui::DialogMgr::DoDestroy();
    core::CMessageLibrary::ClearLibrary();
    core::CMessageLibrary::getInstance().SetLibraryTranslation("2007\tThis machine is not available.\n");
    int exits = 0;
    slot::hooks().exitToLobby.add([&] { ++exits; });
    engine::World world;
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::GAME);

    engine::Object& root = world.createObject("GameService003");
    // The object stays inactive until both components are on it. Activating it then starts them
    // together, so the framework finds the entry beside it and runs `CustomInit` exactly once.
    root.setActive(false);
    auto& entry = root.addComponent<CountingEntry>();
    auto& framework = root.addComponent<slot::GameFramework>();
    root.setActive(true);
    EXPECT_EQ(entry.inits, 1);
    EXPECT_EQ(framework.gameInstance(), &entry);

    // The wait list: a step added twice needs one completion, and completing a step never added still ends it.
    int done = 0;
    // Counts every completion, not just the first, which is how the last step below can show the
    // callback running a second time.
    entry.setInitComplete([&] { ++done; });
    entry.addWaitMatter(slot::EDeliveryRelayStation::BUNDLE_WIN_EFFECT);
    entry.addWaitMatter(slot::EDeliveryRelayStation::BUNDLE_WIN_EFFECT);
    entry.addWaitMatter(slot::EDeliveryRelayStation::OTHER);
    // The step was added twice but is held once, so this takes it off completely. The callback
    // still waits, because OTHER remains on the list.
    entry.completeMatter(slot::EDeliveryRelayStation::BUNDLE_WIN_EFFECT);
    EXPECT_EQ(done, 0);
    entry.completeMatter(slot::EDeliveryRelayStation::OTHER);
    EXPECT_EQ(done, 1);
    // The list is already empty here. Completing a step that is not on it finds nothing left to
    // wait for and calls back again.
    entry.completeMatter(slot::EDeliveryRelayStation::BUNDLE_SOCIAL_SYSTEM);
    EXPECT_EQ(done, 2);

    // A first byte of 10 with a 0 behind it is a refused login. The framework must end the scene
    // change itself, or the box would wait behind a change that never finishes.
    framework.NetworkHandle(bytes({10, 0}));
    EXPECT_FALSE(ui::DialogMgr::_bChangingScene());
    ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u);
    auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(ui::DialogMgr::waiting().front());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->_SMsgBoxInfo().m_sMessage, "This machine is not available.");
    // Pressing OK is what leaves the game. Until then the box only waits in the queue and `exits`
    // stays 0.
    box->_SMsgBoxInfo().m_OkEvent();
    EXPECT_EQ(exits, 1);
    ui::DialogMgr::DoDestroy();
    // The hook holds a reference to the local `exits`, so it must be gone before this test
    // returns.
    slot::hooks() = {};
}

namespace {

/// A game whose whole result is 27 bytes long; it counts the results it is handed.
class LongResultEntry : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<LongResultEntry>& type) { type.base<slot::SlotGameEntry>(); }
    // The info is returned by reference, so it is a static local that outlives the call. Its last
    // value, 27, is the shortest result this game accepts.
    const slot::SlotGameInfo& info() const override {
        static const slot::SlotGameInfo info{4, false, "preUIWinEffect", "test", 27};
        return info;
    }
    void onInitialBoard(const base::ByteArray&) override {}
    void onSpinResult(const slot::SpinResultHead&, const base::ByteArray&) override { ++results; }
    int results = 0;
};

}  // namespace

TEST(SlotGameEntry, AResultShorterThanTheGamesIsRefusedWithTheBoxThatLeaves) {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    ui::registerWidgetTypes();
    ui::registerDialogTypes();
    slot::registerSlotTypes();
    engine::registerType<LongResultEntry>("slottest::LongResultEntry");
    slot::hooks() = {};
    ui::DialogMgr::DoDestroy();
    core::CMessageLibrary::ClearLibrary();
    core::CMessageLibrary::getInstance().SetLibraryTranslation("100\tThe game could not read the reply ({0}).\n");
    engine::World world;
    auto& entry = world.createObject("Entry").addComponent<LongResultEntry>();

    // 121 marks a spin result and the 1 behind it an accepted one; the refusal further down has a
    // 0 there. The message is then filled with ones up to exactly 27 bytes, the shortest length
    // that may pass.
    std::vector<int> whole = {121, 1, 0, 0, 0x27, 0x10, 0, 0, 0, 0};
    whole.resize(27, 1);
    base::ByteArray full;
    for (int v : whole) full.writeByte(v);
    entry.NetworkHandle(full);
    EXPECT_EQ(entry.results, 1);
    EXPECT_TRUE(ui::DialogMgr::waiting().empty());

    base::ByteArray cut;
    // Copies all but the last byte, giving 26. Writing the bound as `i + 1 < size` avoids
    // subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < whole.size(); ++i) cut.writeByte(whole[i]);
    entry.NetworkHandle(cut);
    EXPECT_EQ(entry.results, 1) << "a result a byte short is not played";
    ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u);
    auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(ui::DialogMgr::waiting().front());
    ASSERT_TRUE(box);
    // `rfind` with position 0 only matches at the start, so this tests the beginning of the text
    // and leaves open what was put in for {0}.
    EXPECT_EQ(box->_SMsgBoxInfo().m_sMessage.rfind("The game could not read the reply", 0), 0u);
    ui::DialogMgr::DoDestroy();

    // A refusal whose message number is cut short still shows a box that leaves: message 100 with number 0.
    entry.NetworkHandle(bytes({121, 0, 7, 9}));
    // The queue was emptied after the previous box, so this single entry can only come from the
    // short refusal.
    ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u);
    box = std::dynamic_pointer_cast<ui::MsgBoxData>(ui::DialogMgr::waiting().front());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->_SMsgBoxInfo().m_sMessage, "The game could not read the reply (0).");
    EXPECT_EQ(entry.results, 1);
    ui::DialogMgr::DoDestroy();
    slot::hooks() = {};
}

namespace {

/// A game whose scene may bring its own win display, a combo display.
class CustomWinEntry : public LongResultEntry {
public:
    static void describe(engine::Type<CustomWinEntry>& type) { type.base<LongResultEntry>(); }
    // Differs from the base's info in asking for a Combo display of its own. That is the kind the
    // scene's template is measured against.
    const slot::SlotGameInfo& info() const override {
        static const slot::SlotGameInfo info{.gameNo = 4,
                                             .errorTrace = "test",
                                             .resultLength = 27,
                                             .ownWinDisplay = slot::SlotGameInfo::OwnWinDisplay::Combo};
        return info;
    }
    // Puts the template where the scene's data would have put it. It has to be set before
    // `CustomInit`, which is when the entry looks for a display.
    void useWinDisplay(std::shared_ptr<engine::Template> t) { m_templateCustomWinEffect.set({}, std::move(t)); }
    // Notes the state of the wait list at the very moment the display arrives. Looking after
    // `CustomInit` could not show whether the other matters were listed before or after it.
    void onWinEffect(engine::Object* go) override {
        winDisplay = go;
        waitingAtWinDisplay = waiting(slot::EDeliveryRelayStation::BUNDLE_BIG_WIN_EFFECT) &&
                              waiting(slot::EDeliveryRelayStation::BUNDLE_GAME_CONTORL);
    }
    engine::Object* winDisplay = nullptr;
    bool waitingAtWinDisplay = false;
};

}  // namespace

TEST(SlotGameEntry, ACustomWinDisplayStandsInForTheBundleOnlyWhenItIsOfTheGamesKind) {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    slot::registerSlotTypes();
    engine::registerType<CustomWinEntry>("slottest::CustomWinEntry");
    engine::registerType<testkit::InstantWin>("testkit::InstantWin");
    engine::registerType<testkit::InstantCombo>("testkit::InstantCombo");
    slot::hooks() = {};
    engine::World world;
    auto resolver = std::make_shared<testkit::SpriteLibrary>();

    // The game's kind, a plain win display (not of its kind), and none.
    for (const char* kind : {"testkit::InstantCombo", "testkit::InstantWin", ""}) {
        SCOPED_TRACE(kind);
        // One side is made a std::string so that the texts are compared; two `const char*` would
        // compare addresses.
        const bool carries = kind == std::string("testkit::InstantCombo");
        auto& entry = world.createObject("Entry").addComponent<CustomWinEntry>();
        testkit::Node display("Win");
        // The empty kind leaves a bare node, a template that has no win display on it at all.
        if (*kind) display.with(kind);
        entry.useWinDisplay(testkit::templateOf(display, resolver));
        bool completed = false;
        entry.setInitComplete([&] { completed = true; });
        entry.CustomInit();
        EXPECT_FALSE(completed) << "the other matters are on the list before the win display completes";
        // A display of the right kind completes the win effect at once. With the other two the
        // entry goes on waiting for the bundle's.
        EXPECT_EQ(entry.waiting(slot::EDeliveryRelayStation::BUNDLE_WIN_EFFECT), !carries);
        EXPECT_EQ(entry.winDisplay != nullptr, carries);
        if (carries) {
            EXPECT_TRUE(entry.waitingAtWinDisplay);
            EXPECT_EQ(entry.winDisplay->parent(), &entry.object());
        }
        EXPECT_TRUE(entry.waiting(slot::EDeliveryRelayStation::BUNDLE_BIG_WIN_EFFECT));
    }
    // Every entry above still waits for its big win effect, so the GAME scene's jobs are suspended
    // here and do not run on once the world is gone.
    assets::CExcutionStatusManager::_Instance().suspendAll(assets::CExcutionStatusManager::ESceneType::GAME);
}
