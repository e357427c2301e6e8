// The lobby free-spin event and the machine trial: their records and replies, the free-spin count the machine
// shares, and the entrance that asks for the event's state once its countdown is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/ActivitiesTypes.h"
#include "activities/freespin/CLobbyFreeSpinMgr.h"
#include "activities/freespin/FreeSpinViews.h"
#include "activities/trial/GameExperience.h"
#include "base/ByteArray.h"
#include "core/CoreTypes.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "core/timers/RealTime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "testkit/LoadingOverlay.h"
#include "testkit/PackedScreen.h"
#include "testkit/ServiceLink.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"

namespace {

using Lobby::FreeSpin::CLobbyFreeSpinButtonMgr;
using Lobby::FreeSpin::CLobbyFreeSpinMgr;
using Lobby::GameExperience::GameExperienceMgr;
using Mode = CLobbyFreeSpinMgr::E_FREE_SPIN_MODE;

/// A reader at byte 2 of [214, sub, status, record]: name, game (2), seconds (3), free spins, price.
base::ByteArray freeSpinMessage(int sub, int status, int game, int seconds, int spins, int price) {
    // The game number has two bytes and the seconds three, so 300 and 70,000 both fit. Free spins
    // and price have one byte each and stop at 255.
    base::ByteArray m(base::Bytes{214, static_cast<uint8_t>(sub), static_cast<uint8_t>(status)});
    m.writeS("Fiesta", true);
    m.writeI(game, 2);
    m.writeI(seconds, 3);
    m.writeI(spins, 1);
    m.writeI(price, 1);
    base::ByteArray reader(m.bytes());
    reader.setPosition(2);
    return reader;
}

// Gives the first waiting dialog with this template name, or null, which the tests use as a yes or
// no. It sees dialogs still queued in DialogMgr, not components a test puts into the world itself.
ui::DialogPtr waiting(const std::string& name) {
    for (const ui::DialogPtr& r : ui::DialogMgr::waiting())
        if (r->_sBundleTemplateName() == name) return r;
    return nullptr;
}

class Events : public ::testing::Test {
protected:
    // The component types are registered once for the suite, before a fixture creates objects that
    // use them.
    static void SetUpTestSuite() {
        testkit::registerScreenTypes();
        core::registerCoreTypes();
        activities::registerActivitiesTypes();
    }
    // The overlay is installed and given one frame, so that it is awake before a model shows or
    // cancels it. The two texts are the messages that the refusals in these tests name.
    Events() {
        testkit::installLoadingOverlay(world.createObject("Start"), shelf);
        world.step(false);
        core::CMessageLibrary::getInstance().SetLibraryTranslation("30\tToo few diamonds\n2060\tUsed up");
    }
    // Models, dialog queue, overlay, messages and diamonds are shared by the whole process and
    // would carry over into the next test. This body runs while the world and the link still
    // exist.
    ~Events() override {
        CLobbyFreeSpinMgr::doDestroy();
        GameExperienceMgr::doDestroy();
        ui::DialogMgr::Clear();
        ui::UILoading::Cancel();
        core::CMessageLibrary::ClearLibrary();
        core::CPlayerMgr::instance().set_iGamePoint(0);
    }

    // Declared before the world and therefore destroyed after it, so the overlay's template
    // outlasts the objects in the world.
    testkit::TemplateShelf shelf;
    engine::World world;
    testkit::ServiceLink link{std::nullopt};
    // Another name for the link's own list, so clearing it clears what the link has recorded.
    std::vector<base::Bytes>& sent = link.sent;
};

TEST_F(Events, AFreeSpinRecordSetsTheCountTheMachineSpendsAndItsMode) {
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    EXPECT_EQ(model._eType(), Mode::IDLE);
    base::ByteArray off = freeSpinMessage(30, 0, 3, 60, 5, 4);
    model.revFreeSpinData214_30(off);
    EXPECT_EQ(model._eType(), Mode::IDLE) << "status 0 reads nothing";
    EXPECT_FALSE(waiting("preLobbyFreeSpinBanner"));

    // Both numbers are chosen for their width: 300 does not fit one byte, and 70,000 is beyond the
    // 65,535 of two. A field read too short would give another value.
    base::ByteArray on = freeSpinMessage(30, 1, 300, 70'000, 5, 4);
    model.revFreeSpinData214_30(on);
    EXPECT_EQ(model.eventName(), "Fiesta");
    EXPECT_EQ(model.gameNo(), 300);
    EXPECT_EQ(model.countdown()._iCountdownSec(), 70'000u) << "three bytes of seconds";
    EXPECT_EQ(model._byteFreeSpin(), 5);
    EXPECT_EQ(model.reSpinDiamond(), 4);
    EXPECT_EQ(model._eType(), Mode::GET_FREE_SPIN);
    EXPECT_TRUE(waiting("preLobbyFreeSpinBanner")) << "the announcement opens the dialog";

    // The machine's count is the same one: spent to 0, the event waits for its countdown.
    model._byteFreeSpin(1);
    EXPECT_EQ(model._eType(), Mode::GET_FREE_SPIN);
    // The mode follows the count by itself: 1 still offers a spin, and 0 changes the event to
    // waiting, with no message from the server.
    model._byteFreeSpin(0);
    EXPECT_EQ(model._eType(), Mode::WIAT_FREE_SPIN_COUNDOWN);
    base::ByteArray none = freeSpinMessage(32, 1, 3, 60, 0, 4);
    model.revFreeSpinData214_32(none);
    EXPECT_EQ(model._eType(), Mode::WIAT_FREE_SPIN_COUNDOWN) << "a record without free spins waits";

    base::ByteArray over = freeSpinMessage(32, 0, 0, 0, 0, 0);
    // This destroys the model, so `model` must not be touched afterwards; exists() can be asked
    // because it is static. A status of 0 under 30, as above, leaves the model in place.
    model.revFreeSpinData214_32(over);
    EXPECT_FALSE(CLobbyFreeSpinMgr::exists()) << "a state reply of 0 ends the event";
}

TEST_F(Events, EntryAndRenewalFollowTheServerAndTheDiamonds) {
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    // A record with status 1, no free spins and a price of 4: the event waits, and a renewal costs
    // four diamonds.
    base::ByteArray waitingRecord = freeSpinMessage(31, 1, 3, 60, 0, 4);
    model.revFreeSpinData214_31(waitingRecord);

    // The renewal price against the diamonds: one short is refused with message 30, equal is allowed.
    auto& view = world.createObject("Dialog").addComponent<Lobby::FreeSpin::CLobbyFreeSpinView>();
    core::CPlayerMgr::instance().set_iGamePoint(3);
    view.onClickReSpin();
    EXPECT_TRUE(sent.empty());
    core::CPlayerMgr::instance().set_iGamePoint(4);
    view.onClickReSpin();
    // One request after two taps shows that the refused tap sent nothing, not even late.
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{214, 31}}));
    EXPECT_TRUE(ui::UILoading::IsShow());
    base::ByteArray refused(base::Bytes{214, 31, 0});
    refused.setPosition(2);
    model.revFreeSpinData214_31(refused);
    EXPECT_FALSE(ui::UILoading::IsShow()) << "a refused renewal only takes the overlay down";

    // A refused entry shows the server's message and stays in the lobby.
    sent.clear();
    view.onClickPlay();
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{214, 33}}));
    // The last two bytes hold the message number: 8 * 256 + 12 = 2060. Unlike the replies to 30,
    // 31 and 32, this one is handed over without moving the reader to byte 2 first.
    base::ByteArray entry(base::Bytes{214, 33, 0, 0, 3, 0, 0x08, 0x0c});  // message 2060
    model.revEnterFreeSpin214_33(entry);
    EXPECT_FALSE(ui::UILoading::IsShow());
    bool shown = false;
    // Message boxes are found by their type and text. Other dialogs may be queued as well, so one
    // match is enough and later ones do not undo it.
    for (const ui::DialogPtr& r : ui::DialogMgr::waiting())
        if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(r))
            shown = shown || box->_SMsgBoxInfo().m_sMessage == "Used up";
    EXPECT_TRUE(shown);
}

TEST_F(Events, AnEntryNamingAGameNoMachineHasStaysInTheLobby) {
    auto& tables = core::CGameDataMgr::instance();
    tables.storeTable("readGameMachine.ver", "3\t3\t100,20,5000,20\tDolphin Reef\n");
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    // Doubled, the bytes make 0xFFFF, 0x8080 and 0x7F7F. The first two turn negative if read as
    // signed 16-bit numbers, while the third is 32,639 either way, so a check for negative numbers
    // alone would let it through.
    for (const uint8_t spoilt : {0xFF, 0x80, 0x7F}) {
        // No view has sent a request here, so the overlay it would have raised is put up by hand;
        // otherwise its absence afterwards would prove nothing.
        ui::UILoading::ShowSimple();  // the request's
        base::ByteArray entry(base::Bytes{214, 33, 1, spoilt, spoilt});
        model.revEnterFreeSpin214_33(entry);
        EXPECT_FALSE(ui::UILoading::IsShow()) << int(spoilt) << ": nothing is loading";
        EXPECT_EQ(model.gameNo(), 0) << int(spoilt);
    }
    base::ByteArray entry(base::Bytes{214, 33, 1, 0, 3});
    model.revEnterFreeSpin214_33(entry);
    EXPECT_EQ(model.gameNo(), 3) << "a machine of the table is entered";
    // The fixture's destructor does not reset the tables, so the test replaces its machine row
    // itself.
    tables.storeTable("readGameMachine.ver", "");
}

TEST_F(Events, TheEntranceAsksForTheStateOnceTheCountdownEndsOnTheLobbyMap) {
    float now = 0;
    // The clock reads the local `now`, so it must be set back before this test returns.
    core::RealTime::setSource([&now] { return now; });
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    base::ByteArray record = freeSpinMessage(30, 1, 3, 1, 0, 4);
    model.revFreeSpinData214_30(record);
    engine::Object& holder = world.createObject("Entrance");
    world.createObject("Btn", &holder).addComponent<engine::Button>();
    auto& button = holder.addComponent<CLobbyFreeSpinButtonMgr>();
    // The button is named by its object, so the child "Btn" is created first, and the field is set
    // before the first frame runs.
    engine::setField(button, "m_btn", engine::Value("Btn"));
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::GAME);
    ui::DialogMgr::FinishChangingScene();
    // Many frames instead of one, so that a request sent too early, or sent again on a later
    // frame, would show up in `sent`.
    const auto ask = [&] {
        for (int frame = 0; frame < 120; ++frame) world.step(false);
    };
    now = 2;  // the record's one second has run out
    ask();
    EXPECT_TRUE(button.askPending()) << "inside a machine the request waits";
    EXPECT_TRUE(sent.empty());
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::LOBBYMAP);
    ui::DialogMgr::FinishChangingScene();
    ask();
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{214, 32}})) << "once, on the lobby map";
    EXPECT_FALSE(button.askPending());
    core::RealTime::setSource(nullptr);
}

TEST_F(Events, ATrialOfferSendsTheGamesLowByteAndARefusalTakesTheOverlayDown) {
    auto& tables = core::CGameDataMgr::instance();
    tables.storeTable("readGameMachine.ver", "300\t3\t100,20,5000,20\tDolphin Reef\n");
    GameExperienceMgr& model = GameExperienceMgr::_instaince();
    // An offer naming a game no machine has (a spoilt reply) offers nothing: its yes would enter no machine.
    const uint16_t before = GameExperienceMgr::gameNo();
    for (const uint8_t spoilt : {0xFF, 0x80, 0x7F}) {
        base::ByteArray offer(base::Bytes{214, 11, spoilt, spoilt, spoilt, spoilt, spoilt});
        model.revGameExperienceData214_11(offer);
        EXPECT_EQ(GameExperienceMgr::gameNo(), before) << int(spoilt);
        EXPECT_FALSE(waiting("preLobbyGameExperienceBanner")) << int(spoilt);
    }
    // 0x012c is 256 + 44 = 300, and 0x011170 is 65,536 + 4,352 + 112 = 70,000.
    base::ByteArray offer(base::Bytes{214, 11, 0x01, 0x2c, 0x01, 0x11, 0x70});  // game 300, 70000 s
    model.revGameExperienceData214_11(offer);
    EXPECT_EQ(GameExperienceMgr::gameNo(), 300);
    EXPECT_EQ(model.countdown()._iCountdownSec(), 70'000u);
    EXPECT_TRUE(waiting("preLobbyGameExperienceBanner"));
    model.SentBt();
    // The request has one byte for the game: 300 - 256 = 44.
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{214, 12, 44}}));

    base::ByteArray refused(base::Bytes{214, 12, 0, 0, 0x08, 0x0d});
    model.revGameExperienceData214_12(refused);
    EXPECT_FALSE(ui::UILoading::IsShow());
    tables.storeTable("readGameMachine.ver", "");
}

}  // namespace
