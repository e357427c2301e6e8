// The VIP screens that talk to the dialog manager and the server: the level-up view from its packed bundle (a rise
// plays and stays until the press, a notice without a rise takes the overlay and the dialog away), the diamond
// gift's Give against the 3-byte limit and a record that went while its question was open, and the nickname field's
// change callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "base/Lifetime.h"
#include "core/Hooks.h"
#include "core/player/CFriendInfo.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTypes.h"
#include "social/SocialTypes.h"
#include "social/profile/CModifyNickName.h"
#include "social/profile/COtherPlayerData.h"
#include "social/vip/CVipLevelUp.h"
#include "social/vip/GiveDiaView.h"
#include "testkit/LoadingOverlay.h"
#include "testkit/PackedBundles.h"
#include "testkit/PackedScreen.h"
#include "testkit/ServiceLink.h"
#include "ui/DialogTypes.h"
#include "ui/Hooks.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/dialog/TemplateLoad.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"
#include "ui/sound/SoundTypes.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace {

using Vip::CVipLevelUp;
using Vip::GiveDiaView;

// Fixture for the dialog tests. Each test gets its own world, but the dialog manager, the hooks
// and the player data are process-wide, so the constructor clears what could be left over and the
// destructor undoes what a test has set.
class VipViews : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registered once for the suite, before the first world is built, since the bundles and
        // setField reach components through their registered types.
        testkit::registerScreenTypes();
        Social::registerSocialTypes();
    }
    VipViews() {
        // Dialogs left by an earlier test go first, so that the overlay is installed for a fresh
        // manager.
        ui::DialogMgr::DoDestroy();
        testkit::installLoadingOverlay(world.createObject("Start"), shelf);
        world.step(false);
    }
    ~VipViews() override {
        // This body runs while the members still exist. The load source captures `this` and the
        // camera hook refers to an object in this world, so both are disconnected before those
        // die.
        ui::TemplateLoad::setSource({});
        ui::DialogMgr::DoDestroy();
        Social::COtherPlayerData::DoDestroy();
        core::hooks().friendStatus.connect({});
        ui::hooks().lobbyCamera.connect({});
        core::CGameDataMgr::instance().m_vipLv.reset();
        core::CPlayerMgr::instance().set_VipLv(0);
        CVipLevelUp::g_OldLevel = 0;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // One frame steps the world and then lets the dialog manager work through its list, so
            // opening and closing need frames to take effect.
            world.step(false);
            ui::DialogMgr::UpdateDlgListData();
        }
    }
    /// The level-up dialog asked for as a VIP notice asks for it, from old level `from` to level `to`; its bundle
    /// arrives with `arrive`.
    void levelUp(uint8_t from, uint32_t to) {
        assets = engine::BundleAssets::create();
        for (const char* name : {"kit", "preuiotherplayerinfo", "previplevelup"})
            if (auto bundle = testkit::openPacked(name)) assets->add(bundle);
        // The source only keeps the completion callback. The load therefore stays open until
        // arrive() runs it, which lets a test look at the time in between.
        ui::TemplateLoad::setSource(
            [this](const std::string&, ui::TemplateLoad::Done done) { pending = std::move(done); });
        // The old level is set before the dialog is asked for, because the view compares it with
        // the player's current level to tell a rise from a plain notice.
        CVipLevelUp::g_OldLevel = from;
        core::CPlayerMgr::instance().set_VipLv(to);
        ui::DialogViewSetUp::openVipLevelUp();
        frames(1);
    }
    // Completes the held load with an instance of the packed view, then gives the dialog four
    // frames to start. Returns null when the template or the pending load is absent, and also when
    // no view is left after those frames.
    CVipLevelUp* arrive() {
        auto made = assets->templateOf("previplevelup");
        if (!made || !pending) return nullptr;
        // `pending` is emptied before the callback runs, so a load that the callback itself starts
        // can store its own completion without being wiped afterwards.
        std::exchange(pending, nullptr)(&world.instantiate(*made));
        frames(4);
        return world.findObjectOfType<CVipLevelUp>();
    }

    /// The gift tab as its page makes it, for a VIP friend whose page is open, started.
    GiveDiaView& gift() {
        core::CGameDataMgr::instance().storeTable("readVip.ver", "0\t0\t0\t0\t0\t0\t0\n1\t1\t100\t1\t0\t50\t1\n");
        core::CPlayerMgr::instance().set_VipLv(1);
        // Enough points for the largest amount plus its fee, 16,944,988, so that in the limit test
        // it is the 3-byte bound and not the balance that turns Give off.
        core::CPlayerMgr::instance().set_iGamePoint(20'000'000);
        // Answers "friend" for whatever id is asked, so the gift is not held back by the
        // relationship.
        core::hooks().friendStatus.connect([](std::string) { return Public::E_FRIEND_INFO_TYPE::TYPE_FRIEND; });
        auto record = std::make_shared<Public::CFriendInfo>();
        record->set_sID("900001");
        record->set_sNickName("Rosa");
        record->set_VipLV(2);
        Social::COtherPlayerData::AddPlayerInfo(record);
        Social::COtherPlayerData::Show("900001");
        ui::DialogMgr::DoDestroy();  // the page itself is not needed
        engine::Object& root = world.createObject("Gift");
        // The root stays inactive until its children exist and the view's fields name them.
        // Activated earlier, the view would start without its references.
        root.setActive(false);
        world.createObject("Amount", &root).addComponent<engine::InputField>();
        for (const char* name : {"Fee", "Total", "Percent"})
            world.createObject(name, &root).addComponent<UITools::UIModifiedCharGenerator>();
        for (const char* name : {"BtnClear", "BtnGive"}) world.createObject(name, &root).addComponent<engine::Button>();
        auto& view = root.addComponent<GiveDiaView>();
        // Each serialized field is given the name of a child object, which the view finds as its
        // component of the matching type.
        for (auto [field, path] : {std::pair{"m_inputFieldGive", "Amount"},
                                   {"m_textFee", "Fee"},
                                   {"m_textActialGive", "Total"},
                                   {"m_textTex", "Percent"},
                                   {"m_btnClear", "BtnClear"},
                                   {"m_btnGive", "BtnGive"}})
            engine::setField(view, field, engine::Value(path));
        root.setActive(true);
        frames(1);
        return view;
    }
    /// The amount typed into the gift's field, its edit ended.
    static void type(GiveDiaView& view, const std::string& text) {
        auto* field = view.object().findChild("Amount")->getComponent<engine::InputField>();
        // The amount is taken over when the edit ends, so setting the text alone would not be
        // enough: the field is activated first and deactivated after.
        field->activate();
        field->setText(text);
        field->deactivate();
    }
    static std::string shown(GiveDiaView& view, const char* path) {
        return view.object().findChild(path)->getComponent<UITools::UIModifiedCharGenerator>()->_sWords();
    }
    static std::shared_ptr<ui::MsgBoxData> box() {
        // Waiting records can be of several dialog kinds, so the cast picks the first message box.
        // Null means that no question is open.
        for (const auto& record : ui::DialogMgr::waiting())
            if (auto found = std::dynamic_pointer_cast<ui::MsgBoxData>(record)) return found;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the world goes before the shelf that the overlay
    // was installed from.
    testkit::TemplateShelf shelf;
    engine::World world;
    std::shared_ptr<engine::BundleAssets> assets;
    ui::TemplateLoad::Done pending;
    testkit::ServiceLink link{std::nullopt};
    // A reference into `link`, which therefore has to be declared before it.
    std::vector<base::Bytes>& sent = link.sent;
};

TEST_F(VipViews, ARisePlaysAndTheNewBadgeStaysUntilThePress) {
    ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    // Drawn by the lobby's camera, which the machines keep too.
    auto& camera = world.createObject("LobbyCamera").addComponent<engine::Camera>();
    ui::hooks().lobbyCamera.connect([&camera]() -> engine::Component* { return &camera; });
    levelUp(1, 2);
    CVipLevelUp* view = arrive();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->canvases().empty());
    for (const auto& canvas : view->canvases()) EXPECT_EQ(canvas->worldCamera(), &camera);
    EXPECT_FALSE(ui::UILoading::IsShow());
    ASSERT_EQ(ui::DialogMgr::opened().size(), 1u);
    engine::Animator* animator = view->animator();
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->object().activeInHierarchy());
    // A press during the animation has to be ignored, and the dialog count after one more frame
    // shows that it was.
    view->OnClickCloseBK();
    frames(1);
    EXPECT_EQ(ui::DialogMgr::opened().size(), 1u) << "no press closes it before the rise has played";
    // Waits for the clip's own end event, but for at most 150 frames, so a lost event fails the
    // next assertion instead of hanging the test.
    for (int i = 0; i < 150 && !view->canClose(); ++i) frames(1);
    ASSERT_TRUE(view->canClose()) << "the clip's end event reached the dialog";
    EXPECT_FALSE(animator->enabled()) << "the animator stops";
    EXPECT_TRUE(animator->object().activeInHierarchy()) << "the badge is not hidden";
    view->OnClickCloseBK();
    // Closing takes some frames of its own, so the list is checked after ten.
    frames(10);
    EXPECT_TRUE(ui::DialogMgr::opened().empty());
}

TEST_F(VipViews, ANoticeWithoutARiseTakesTheOverlayAndTheDialogAway) {
    ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    // Old and new level are equal, so there is nothing to play. The dialog is still opened and
    // loaded first, and has to withdraw itself once its view arrives.
    levelUp(2, 2);
    ASSERT_TRUE(ui::UILoading::IsShow()) << "the dialog's load shows its overlay";
    ASSERT_EQ(ui::DialogMgr::opened().size(), 1u);
    ASSERT_TRUE(pending) << "the bundle is on its way";
    // The result is not checked, since this view is expected to close itself and may already be
    // gone.
    arrive();
    frames(10);
    EXPECT_FALSE(ui::UILoading::IsShow()) << "the overlay is cancelled";
    EXPECT_TRUE(ui::DialogMgr::opened().empty()) << "the dialog is closed";
    EXPECT_TRUE(ui::DialogMgr::waiting().empty());
}

TEST_F(VipViews, GiveStopsAtTheThreeByteLimitAndAnOkWithoutARecordSendsNothing) {
    GiveDiaView& view = gift();
    EXPECT_EQ(shown(view, "Percent"), "1%");
    // 16777215 is 2^24 - 1. One percent is 167,772.15, rounded up to 167,773, and the total is the
    // amount plus that fee: 16,944,988.
    type(view, "16777215");
    EXPECT_TRUE(view.giveOn()) << "the largest amount 3 bytes carry";
    EXPECT_EQ(shown(view, "Fee"), "167,773") << "1 % rounded up";
    EXPECT_EQ(shown(view, "Total"), "16,944,988");
    type(view, "16777216");
    EXPECT_FALSE(view.giveOn()) << "one more does not fit";
    // 4294967296 is 2^32, one past the largest unsigned 32-bit value. Cut to 32 bits it would be 0
    // by accident; the field's text shows that it really was reset.
    type(view, "4294967296");
    EXPECT_EQ(view.object().findChild("Amount")->getComponent<engine::InputField>()->text(), "0")
        << "beyond 32 bits the text is no amount";

    type(view, "500");
    ASSERT_TRUE(view.giveOn());
    view.onGive();
    auto question = box();
    ASSERT_NE(question, nullptr) << "Give asks first";
    // The page's record goes (the friend left) while the question is open; OK then does nothing.
    Social::COtherPlayerData::DoDestroy();
    // Calls the OK handler directly, as the button would. The shared pointer keeps the box's data
    // alive, but the gift's receiver is gone, so the handler must look for the record again rather
    // than rely on the one seen when Give was pressed.
    question->_SMsgBoxInfo().m_OkEvent();
    // With no request sent, no overlay may be left waiting for a reply that will not come.
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(ui::UILoading::IsShow());
}

// Runs without the fixture, so it registers the scene, UI and social types itself before building
// the world.
TEST(NicknameField, EveryCallbackAddedRunsOnceEachTimeTheNameIsSet) {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    Social::registerSocialTypes();
    engine::World world;
    engine::Object& root = world.createObject("Nickname");
    root.setActive(false);
    world.createObject("Field", &root).addComponent<engine::InputField>();
    auto& field = root.addComponent<Social::CInputFieldNickNameMgr>();
    engine::setField(field, "m_inputField", engine::Value("Field"));
    root.setActive(true);
    // The callbacks are tied to this lifetime. It is declared after the world and so ends before
    // it.
    base::Lifetime owner;
    int first = 0, second = 0;
    const base::Callback<> check(owner, [&] { ++first; });
    // The same callback object is added twice and must run once. The third call wraps another
    // lambda, so it counts as a different callback although it has the same owner.
    field.AddEventModifyNickName(check);
    field.AddEventModifyNickName(check);
    field.AddEventModifyNickName(base::Callback<>(owner, [&] { ++second; }));
    field.setNewNickName("Rosa");
    EXPECT_EQ(first, 1) << "the same callback is added once";
    EXPECT_EQ(second, 1) << "a second callback is kept";
    field.ReverseLastNickName();
    // Going back to the last name runs both callbacks once more, which makes two runs each.
    EXPECT_EQ(first + second, 4);
}

}  // namespace
