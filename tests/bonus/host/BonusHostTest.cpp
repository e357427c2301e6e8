// The bonus host: what it hands the slot game, what it sends and reports, for the packets that play no game and for
// the selector's way into and out of a mini-game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/BonusGameInstance.h"
#include "bonus/BonusMgr.h"
#include "bonus/BonusSelector.h"
#include "bonus/BonusTypes.h"
#include "bonus/CutscenesAni.h"
#include "bonus/Hooks.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/anim/AnimTypes.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "slot/game/GameInstance.h"

namespace {

using Bonus::BonusMgr;

// Builds a packet from plain numbers, one byte each. The layout used below is 19, the bonus type,
// four bytes of bet, four bytes of win, both high byte first, then the game's own data. A win of
// 0x01, 0x2C is therefore 1 * 256 + 44 = 300.
base::ByteArray bytes(std::initializer_list<int> values) {
    base::ByteArray out;
    for (int v : values) out.writeByte(v);
    return out;
}

/// A slot game's entry object whose camera a test sets.
class FakeSlotGame : public slot::GameInstance {
public:
    static void describe(engine::Type<FakeSlotGame>& type) { type.base<slot::GameInstance>(); }
    // The overrides are empty because the host tests use only the entry's object, which is hidden
    // and shown, and its camera.
    void OnObtainGameControlCallback(engine::Object&) override {}
    void CustomInit() override {}
    void gameInitialData(const base::ByteArray&) override {}
    void NetworkHandle(const base::ByteArray&) override {}
    void initEventSymbolSprite() override {}
    // Null is allowed and stands for a slot game that has no camera, which one of the cases below
    // needs.
    void setCamera(engine::Component* camera) { m_GameCamera = camera; }
};

class BonusHost : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        engine::registerType<FakeSlotGame>("test::FakeSlotGame");
        Bonus::registerBonusTypes();
    }
    BonusHost() {
        // The manager is a single shared instance, so whatever an earlier test left in it is
        // cleared before the links are set.
        BonusMgr::Instance().reset();
        // The first link collects the messages sent to the server as raw bytes, the second the
        // score reports, with content and trace joined by " | " so that one string comparison
        // covers both.
        BonusMgr::Instance().setLinks({[this](const base::ByteArray& m) { sent.push_back(m.bytes()); },
                                       [this](const std::string& content, const std::string& trace) {
                                           reports.push_back(content + " | " + trace);
                                       }});
        // The listener and the callback given to `StartBonus` write to the same list under
        // different names. The tests can thus check the order as well as the values: the listener
        // hears the win before the slot game does.
        BonusMgr::Instance().AddBonusEndCall(
            [this](int32_t win) { heard.push_back("listener " + std::to_string(win)); });
        game = &world.createObject("Entry").addComponent<FakeSlotGame>();
        camera = &world.createObject("GameCamera").addComponent<engine::Camera>();
    }
    // The links and the listener capture `this`, and the manager outlives the fixture. The reset
    // runs in the destructor's body, while the lists they write to still exist.
    ~BonusHost() override { BonusMgr::Instance().reset(); }

    void start(const base::ByteArray& packet, bool withCamera = true) {
        // The camera is set on each call, so a case that ran without one does not affect the next.
        game->setCamera(withCamera ? camera : nullptr);
        BonusMgr::Instance().StartBonus(packet, game,
                                        [this](int32_t win) { heard.push_back("game " + std::to_string(win)); });
    }
    /// A selector as its template holds it: the cutscene with an animator, under one object.
    engine::Object& selector() {
        // The field values name objects of the template: "Cutscene" is the child that carries both
        // the animator and the cutscene component.
        static const char* json = R"({"kind": "template", "name": "BonusSelector", "root": {
            "name": "BonusSelector",
            "components": [{"type": "Bonus::BonusSelector", "fields": {"m_CutscenesAni": "Cutscene"}}],
            "children": [{"name": "Cutscene", "components": [
                {"type": "engine::Animator", "fields": {}},
                {"type": "Bonus::CutscenesAni", "fields": {"m_aniBonusSelector": "Cutscene"}}]}]}})";
        // The template is kept in a member, so it stays alive after this function returns the
        // object made from it.
        m_template = std::make_shared<engine::Template>(engine::Document::parse(json, "test"), nullptr);
        return world.instantiate(*m_template, nullptr);
    }
    std::shared_ptr<engine::Template> m_template;

    engine::World world;
    FakeSlotGame* game = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<std::vector<uint8_t>> sent;
    std::vector<std::string> reports;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(BonusHost, TypeZeroHandsOnNoWinAtOnceWithNothingSent) {
    // After a bonus that paid 300, packets of no game: whatever win they carry, none is added again.
    engine::Object& root = selector();
    BonusMgr::Instance().adoptSelector(&root);
    // This bonus ends inside the call and leaves a server win of 300 behind. The lists are then
    // cleared, so a 300 showing up later could only be a stale win paid again.
    start(bytes({19, 9, 0, 0, 0, 100, 0, 0, 0x01, 0x2C}));
    heard.clear();
    sent.clear();
    reports.clear();
    // The three packets carry a win of 500, a win of 7, and a head that stops before the win. All
    // must hand on 0.
    start(bytes({19, 0, 0, 0, 0, 100, 0, 0, 0x01, 0xF4}));
    start(bytes({19, 0, 0, 0, 0, 100, 0, 0, 0, 7}));
    start(bytes({19, 0, 0, 0, 1}));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"listener 0", "game 0", "listener 0", "game 0", "listener 0", "game 0"}));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(BonusHost, APacketThatCannotPlayEndsOnTheServersWinWithOneEmptyRecord) {
    struct Case {
        const char* what;
        base::ByteArray packet;
        bool camera;
        int32_t win;
    };
    // Each case fails to play for its own reason: a type with no game, a known game without a
    // camera, or a head that breaks off after the type. In the last one the win cannot be read, so
    // it counts as 0.
    const std::vector<Case> cases = {
        {"type 9", bytes({19, 9, 0, 0, 0, 100, 0, 0, 0x03, 0xE8, 5}), true, 1000},
        {"type 255 paying nothing", bytes({19, 255, 0, 0, 0, 100, 0, 0, 0, 0}), true, 0},
        {"a dice game without a camera", bytes({19, 1, 0, 0, 0, 100, 0, 0, 0x01, 0x2C, 2}), false, 300},
        {"a head cut short", bytes({19, 12, 0, 0}), true, 0},
    };
    engine::Object& root = selector();
    BonusMgr::Instance().adoptSelector(&root);
    for (const Case& c : cases) {
        sent.clear();
        reports.clear();
        heard.clear();
        start(c.packet, c.camera);
        // One message holding the single byte 18 is what `recordMessage` gives for an empty
        // record. The round is still closed towards the server although nothing was played.
        EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{18}})) << c.what;
        EXPECT_EQ(heard,
                  (std::vector<std::string>{"listener " + std::to_string(c.win), "game " + std::to_string(c.win)}))
            << c.what;
        // The client's score is 0 in these cases, so it disagrees with the server, and is
        // reported, only when the server's win is not 0.
        EXPECT_EQ(reports.size(), c.win != 0 ? 1u : 0u) << c.what;
        EXPECT_FALSE(BonusMgr::Instance().bonusRunning());
        EXPECT_FALSE(root.activeSelf()) << "the selector is hidden again";
        EXPECT_TRUE(game->object().activeSelf()) << "the slot game is shown";
    }
    reports.clear();
    // Run once more for the exact text. The packet is printed in decimal, so 0x03, 0xE8 appears as
    // 3, 232, and the type is padded to three digits, so 9 becomes Bonus009.
    start(bytes({19, 9, 0, 0, 0, 100, 0, 0, 0x03, 0xE8}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(
        reports.back(),
        "[Server] Win:1000[Client] Win:0[Game] Packet:[19, 9, 0, 0, 0, 100, 0, 0, 3, 232] | Bonus009顯示分數異常");
}

TEST_F(BonusHost, AGameBundleWithoutAMiniGameEndsOnTheServersWinAndATypeZeroMeanwhileLeavesItRunning) {
    std::vector<bool> coins;
    // The hook's callback is tied to this owner. It is declared after `coins` and so destroyed
    // before it, which keeps the callback from outliving the vector it writes to.
    const base::Lifetime owner;
    Bonus::hooks().setCoinDisplay.add(base::Callback<bool>(owner, [&](bool on) { coins.push_back(on); }));
    engine::Object& root = selector();
    BonusMgr::Instance().adoptSelector(&root);
    start(bytes({19, 1, 0, 0, 0, 100, 0, 0, 0x01, 0x2C, 2}));
    // Unlike the cases above, a dice packet with a camera does not end inside `StartBonus`: the
    // bonus stays open, waiting for its game.
    ASSERT_TRUE(BonusMgr::Instance().bonusRunning());
    // A packet of no game while the dice bonus plays: no win at once, with nothing sent.
    BonusMgr::Instance().StartBonus(bytes({19, 0, 0, 0, 0, 100, 0, 0, 0, 7}), game,
                                    [this](int32_t win) { heard.push_back("type 0 " + std::to_string(win)); });
    EXPECT_EQ(heard, (std::vector<std::string>{"listener 0", "type 0 0"}));
    EXPECT_TRUE(sent.empty());
    // The type 0 packet has its own callback and its own win of 0. The dice bonus must keep its
    // 300 and its callback, which the checks after the step confirm.
    ASSERT_TRUE(BonusMgr::Instance().bonusRunning());

    engine::Object& empty = world.createObject("NoGame");
    // Hands the selector an object with no mini-game component, as if the bundle had loaded but
    // held nothing to play.
    root.getComponent<Bonus::BonusSelector>()->adoptGame(&empty);
    world.step(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"listener 0", "type 0 0", "listener 300", "game 300"}))
        << "the dice bonus still ends, on its own win";
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{18}}));
    EXPECT_EQ(reports.size(), 1u) << "client 0 against the server's 300";
    EXPECT_FALSE(BonusMgr::Instance().bonusRunning());
    EXPECT_TRUE(game->object().activeSelf());
    EXPECT_EQ(coins, (std::vector<bool>{true})) << "the coin layer was never hidden, and is shown at the end";
    EXPECT_EQ(world.find("NoGame"), nullptr) << "the object that could not play is gone";
}

TEST_F(BonusHost, ABonusWhoseSlotGameWentInTheMiddleRunsNoMore) {
    engine::Object& root = selector();
    BonusMgr::Instance().adoptSelector(&root);
    start(bytes({19, 1, 0, 0, 0, 100, 0, 0, 0x01, 0x2C, 2}));
    ASSERT_TRUE(BonusMgr::Instance().bonusRunning());
    // The machine's scene goes while the dice play (the line was lost): no end ever comes for that bonus.
    world.destroyImmediate(game->object());
    // Nothing in the test asks for an end, so the manager has to notice by itself that the slot
    // game's object is gone. The old `game` pointer is dead from here on and must be replaced
    // before `start` uses it.
    EXPECT_FALSE(BonusMgr::Instance().bonusRunning());
    // The next machine's packet of no game is its own, and pays nothing.
    game = &world.createObject("NextEntry").addComponent<FakeSlotGame>();
    start(bytes({19, 0, 0, 0, 0, 100, 0, 0, 0, 9}));
    EXPECT_EQ(heard.back(), "game 0");
    // The packet carries a 9 in its win field, yet the score stays 0, and the 300 of the abandoned
    // bonus is gone too. The stored bytes end in 9, which shows that the new packet did replace
    // the old one.
    EXPECT_EQ(BonusMgr::Instance().m_iServerScore(), 0);
    EXPECT_EQ(BonusMgr::Instance().m_iBonusType(), 0);
    EXPECT_EQ(BonusMgr::Instance().m_btAryData().bytes().back(), 9);
    EXPECT_FALSE(BonusMgr::Instance().bonusRunning());
}

TEST_F(BonusHost, TheRecordGoesOutAsUtf16LowByteFirst) {
    // Seven characters become 14 bytes after the leading 18, each with a zero high byte.
    EXPECT_EQ(BonusMgr::recordMessage("1:1T,0:").bytes(),
              (std::vector<uint8_t>{18, '1', 0, ':', 0, '1', 0, 'T', 0, ',', 0, '0', 0, ':', 0}));
    EXPECT_EQ(BonusMgr::recordMessage("").bytes(), (std::vector<uint8_t>{18}));
    // The letter is two bytes in UTF-8 but one UTF-16 unit, 0x00E9. Widening the string byte by
    // byte would give four bytes here, so the text has to be decoded first.
    EXPECT_EQ(BonusMgr::recordMessage("é").bytes(), (std::vector<uint8_t>{18, 0xE9, 0}));
    EXPECT_EQ(BonusMgr::scoreTrace(3), "Bonus003顯示分數異常");
}

TEST_F(BonusHost, TheCutsceneEndsOnceAndIgnoresASecondStart) {
    engine::Object& root = selector();
    auto* cutscene = root.findChild("Cutscene")->getComponent<Bonus::CutscenesAni>();
    int ends = 0;
    cutscene->PlayCutscenes(5, [&] { ++ends; });
    // Type 5 gives index 2 and type 1, further down, gives -2; both fit the type minus 3.
    EXPECT_EQ(cutscene->m_iBonusIndex(), 2);
    // Adding 10 instead of 1 makes a wrongly kept second callback visible in the final count.
    cutscene->PlayCutscenes(1, [&] { ends += 10; });  // ignored while it plays
    EXPECT_EQ(cutscene->m_iBonusIndex(), 2);
    cutscene->OnCutscenesEnd();
    // The second call finds no callback left to run. After the first one the cutscene is free
    // again, so the next `PlayCutscenes` is accepted and changes the index.
    cutscene->OnCutscenesEnd();
    EXPECT_EQ(ends, 1);
    cutscene->PlayCutscenes(1, [&] { ++ends; });
    EXPECT_EQ(cutscene->m_iBonusIndex(), -2) << "dice has no icon of its own";
}

TEST(BonusPacket, ReadsTheHeadAndTheGamesBytesWithinBounds) {
    // The head fills the first ten bytes: 0xFFFFFF9C is read as a signed bet of -100 and
    // 0x00001388 as a win of 5000. The last three bytes are the game's data, and offsets passed to
    // `dataByte` and `dataInt` count from there.
    const std::vector<uint8_t> bytes = {19, 3, 0xFF, 0xFF, 0xFF, 0x9C, 0, 0, 0x13, 0x88, 50, 0x80, 0x00};
    const Bonus::BonusPacket p(bytes);
    EXPECT_EQ(p.type(), 3);
    EXPECT_EQ(p.bet(), -100);
    EXPECT_EQ(p.serverWin(), 5000);
    EXPECT_EQ(p.dataByte(0), 50);
    // The sign comes from the width asked for: 0x8000 read as two bytes is -32768, not 32768.
    EXPECT_EQ(p.dataInt(1, 2), -32768);
    EXPECT_EQ(p.dataByte(7), 0) << "past the end";
    // Four bytes from offset 2 would need six bytes of data and there are three. The result is 0,
    // not a number made from the byte that is there.
    EXPECT_EQ(p.dataInt(2, 4), 0) << "a field cut off reads as 0";
    EXPECT_EQ(p.dataSize(), 3u);
    const Bonus::BonusPacket cut(std::vector<uint8_t>{19});
    EXPECT_EQ(cut.type(), 0);
    EXPECT_FALSE(cut.hasHead());
    const uint8_t data[] = {7};
    // Writing uses the same layout as reading, here with 1600 as 0x06, 0x40, which is 6 * 256 +
    // 64.
    EXPECT_EQ(Bonus::BonusPacket::write(2, 100, 1600, data),
              (std::vector<uint8_t>{19, 2, 0, 0, 0, 100, 0, 0, 0x06, 0x40, 7}));
}
