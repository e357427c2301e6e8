// Dialogs loaded from bundles: the record's set-up, its view's life (out of sight, shown once, closed once),
// animation records that end themselves, and loads that fail or arrive too late.
#include "DialogFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/Hooks.h"
#include "ui/SortingOrders.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/dialog/IDlgAction.h"
#include "ui/dialog/TemplateLoad.h"
#include "ui/loading/UILoading.h"

using namespace dialogtest;

namespace {

// The two field values are paths below the dialog's root. Window's own position (0, 40) is the
// home to which the view must bring it back after hiding it out of sight.
const char* kDialog = R"({"kind": "template", "name": "Mail", "root": {"name": "Mail",
  "components": [{"type": "ui::CGenerallyDialogView", "fields": {"m_moveBody": "Window", "m_btnClose": "Window/BtnClose"}}],
  "children": [{"name": "Window", "transform": {"pos": [0, 40, 0]},
                "children": [{"name": "BtnClose", "components": [{"type": "engine::Button"}]}]}]}})";

const char* kHeldDialog = R"({"kind": "template", "name": "Wheel", "root": {"name": "Wheel",
  "components": [{"type": "HeldOpenView"}], "children": [{"name": "Body"}]}})";

/// A view that keeps its record unopened from its run until its own opening is over, as the bonus wheel does.
class HeldOpenView : public engine::Component, public IDlgAction {
public:
    // No fields are described, so the template gives this component nothing but its type name.
    static void describe(engine::Type<HeldOpenView>&) {}
    std::shared_ptr<IDialog> _DlgInfo() const override { return m_record; }
    void set_DlgInfo(const std::shared_ptr<IDialog>& record) override { m_record = record; }
    // Needs the record to have been handed over through set_DlgInfo, as it is dereferenced here.
    // Marking it unopened inside the run is the point of the class: the set-up that calls this
    // must leave the mark alone.
    void run() override {
        object().setActive(true);
        m_record->set_tfDialog(&object().findChild("Body")->transform());
        m_record->set_bOpened(false);
    }
    void close() override { engine::destroy(&object()); }
    bool canBeForcedOff() override { return true; }
    void onCloseDialogByReturnButton() override {}
    void opened() { m_record->set_bOpened(true); }

private:
    std::shared_ptr<IDialog> m_record;
};

// AnimationSetup finds its end callback by the path "Clip"; the tests call End() on that component
// as the clip's last frame would.
const char* kAnimation = R"({"kind": "template", "name": "LevelOpen", "root": {"name": "LevelOpen",
  "components": [{"type": "ui::AnimationSetup", "fields": {"m_AnimationEndCallBack": "Clip"}}],
  "children": [{"name": "Clip", "components": [{"type": "ui::AnimationEndCallBack"}]}]}})";

// Puts the tests in control of when a load finishes. The template source only stores each request
// in `pending`, and arrive() completes the oldest one, so a test can change the scene, clear the
// manager or drop the request in between.
class BundleDialog : public DialogTest {
protected:
    // The base constructor has already reset the manager and the hooks. What is left is the
    // loading overlay, the templates under their lower-case bundle names and the held source.
    BundleDialog() {
        engine::Object& host = world.createObject("Start");
        UILoading::install(host, overlayTemplate(shelf));
        shelf.add("prelobbymailcanvas", kDialog);
        shelf.add("premissioneffectlevelopen", kAnimation);
        engine::registerType<HeldOpenView>("HeldOpenView");
        shelf.add("prelobbywheelgamecanvas", kHeldDialog);
        // Loads finish when the test says so, as bundle opens do a few frames later.
        TemplateLoad::setSource([this](const std::string& bundle, TemplateLoad::Done done) {
            pending.push_back({bundle, std::move(done)});
        });
    }
    // The source captures this object, so it is taken away before `pending` and `shelf` are
    // destroyed.
    ~BundleDialog() override { TemplateLoad::setSource(nullptr); }

    /// Ends the oldest load, with its template's object or with none.
    engine::Object* arrive(bool withObject = true) {
        // Needs a pending load; the tests that could lack one assert it first. The entry is moved
        // out and erased before its callback runs, so a callback that starts another load can
        // append to the list without disturbing this one.
        auto [bundle, done] = std::move(pending.front());
        pending.erase(pending.begin());
        std::string name = bundle;
        // The shelf's keys are lower case while callers may ask for "preLobbyMailCanvas". The cast
        // matters because tolower is undefined for negative char values.
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        engine::Object* made = withObject
                                   ? &world.instantiate(*std::static_pointer_cast<engine::Template>(
                                         shelf.resolve(*engine::findAssetKind(typeid(engine::Template)), {name, ""})))
                                   : nullptr;
        // The callback runs before the return, so the object handed back may already be marked for
        // destruction; several tests check just that.
        done(made);
        return made;
    }

    TemplateShelf shelf;
    // Requests in the order they were made, oldest first. Erasing an entry also drops its
    // callback, which is how a load that can never end is imitated.
    std::vector<std::pair<std::string, TemplateLoad::Done>> pending;
};

}  // namespace

// Follows one mail dialog from request to close. The request queues a record, the next frame
// starts its load, the arrival sets the view up out of sight, startShowDialog() brings it home,
// and the close button ends it.
TEST_F(BundleDialog, AViewWaitsOutOfSightThenShowsOnceAndClosesOnce) {
    int closed = 0, afterOpen = 0;
    auto record = DialogMgr::OpenTemplateDialogView(
        "preLobbyMailCanvas", nullptr, nullptr, nullptr, [&] { ++closed; }, false, EDialogType::FUNCTION_DIALOG,
        EPriority::NORMAL, false, EExcutedScene::All, true, false, UILoading::ELoadType::Simple);
    // Compares the returned record with the first one: the same page requested through its own
    // opener is recognised while it still waits.
    EXPECT_EQ(DialogViewSetUp::openLobbyMail(), record) << "a second tap while it waits queues nothing";
    frame();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(UILoading::IsShow()) << "the load shows its overlay";
    engine::Object* mail = arrive();
    auto* view = mail->getComponent<CGenerallyDialogView>();
    engine::Transform& window = mail->findChild("Window")->transform();
    EXPECT_TRUE(record->_bOpened()) << "a bundle dialog counts as open from its set-up";
    EXPECT_EQ(glm::vec2(window.localPosition()), CGenerallyDialogView::kOutOfSight);
    EXPECT_TRUE(UILoading::IsShow()) << "the view's own overlay while it prepares";
    // Time alone must not reveal the window; only startShowDialog() does.
    frames(3);
    EXPECT_EQ(glm::vec2(window.localPosition()), CGenerallyDialogView::kOutOfSight) << "not ready: stays away";

    base::Lifetime owner;
    base::Callback<> once(owner, [&] { ++afterOpen; });
    // The second call must neither restart the opening nor queue its callback again, so
    // `afterOpen` ends at 1.
    view->startShowDialog(once);
    view->startShowDialog(once);
    frame();
    EXPECT_EQ(glm::vec2(window.localPosition()), glm::vec2(0, 40)) << "home again";
    EXPECT_FALSE(UILoading::IsShow());
    frames(kAnimationFrames);
    EXPECT_EQ(afterOpen, 1);

    auto* close = mail->findChild("Window/BtnClose")->getComponent<engine::Button>();
    // The second click arrives while the close animation runs and must not lead to a second close
    // callback.
    close->click();
    close->click();
    frames(kAnimationFrames + 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(DialogMgr::opened().empty());
}

// Checks who takes down the overlay that a request has put up. A record that has to wait starts no
// load, so nothing later would remove the overlay, and it would cover the open dialog's close
// button.
TEST_F(BundleDialog, ADialogThatMustWaitForTheOneOpenTakesItsRequestsOverlayDown) {
    // Both parameters decide the outcome: `priority` whether the record waits, and `once` whether
    // a request for a page already queued returns the queued record.
    auto open = [](EPriority priority, bool once = false) {
        return DialogMgr::OpenTemplateDialogView("preLobbyMailCanvas", nullptr, nullptr, nullptr, nullptr, false,
                                                 EDialogType::FUNCTION_DIALOG, priority, false, EExcutedScene::All,
                                                 once, false, UILoading::ELoadType::Simple);
    };
    open(EPriority::ABOVE_NORMAL);
    frame();
    // The first dialog has to be fully shown, with its own overlay gone, or the later overlay
    // checks would prove nothing.
    arrive()->getComponent<CGenerallyDialogView>()->startShowDialog();
    frame();
    ASSERT_EQ(DialogMgr::opened().size(), 1u);
    ASSERT_FALSE(UILoading::IsShow());
    // A player's page asked for over it (its request's overlay up) waits behind it: the overlay goes, so that the
    // open one can still be closed.
    UILoading::ShowSimple();
    // NORMAL ranks below the open ABOVE_NORMAL. The overlay must be gone when the call returns,
    // before any frame has run.
    open(EPriority::NORMAL);
    EXPECT_FALSE(UILoading::IsShow());
    frame();
    EXPECT_TRUE(pending.empty()) << "it waits";
    EXPECT_EQ(DialogMgr::waiting().size(), 1u);
    // Asked for again while it waits (the same page twice), it is the same record, and its overlay goes too.
    UILoading::ShowSimple();
    // With `once` set the waiting list stays at one record; without it a second would be added.
    open(EPriority::NORMAL, true);
    EXPECT_FALSE(UILoading::IsShow());
    EXPECT_EQ(DialogMgr::waiting().size(), 1u);
    // One that outranks the open one opens at once behind its overlay.
    UILoading::ShowSimple();
    // HIGH ranks above the open ABOVE_NORMAL, so this record does not wait. Its load is still to
    // come, and the overlay stays up for it.
    open(EPriority::HIGH);
    EXPECT_TRUE(UILoading::IsShow());
}

// A bundle dialog normally counts as open as soon as it is set up. This view withdraws that mark
// in its run(), and CloseDialog() has to refuse until opened() sets it again.
TEST_F(BundleDialog, AViewThatHoldsItsRecordUnopenedIsNotClosedBeforeItsOpeningEnds) {
    auto record = DialogMgr::OpenTemplateDialogView("preLobbyWheelGameCanvas", nullptr, nullptr, nullptr, nullptr,
                                                    false, EDialogType::WHEEL_DIALOG, EPriority::NORMAL, false,
                                                    EExcutedScene::All, true, false, UILoading::ELoadType::Simple);
    frame();
    ASSERT_EQ(pending.size(), 1u);
    engine::Object* wheel = arrive();
    EXPECT_FALSE(record->_bOpened()) << "the view's own mark stands after the set-up";
    EXPECT_FALSE(DialogMgr::CloseDialog(record)) << "nothing closes it while it opens";
    wheel->getComponent<HeldOpenView>()->opened();
    EXPECT_TRUE(DialogMgr::CloseDialog(record));
}

TEST_F(BundleDialog, ALoadWithoutAnObjectLeavesNoRecordAndNoOverlay) {
    enterScene(EExcutedScene::GAME);
    // The record's scene is widened to All so that it can open in GAME, the scene in which the
    // back key asks to leave.
    DialogViewSetUp::openSocial()->set_eExcutedScene(EExcutedScene::All);
    frame();
    // The record is on the open list while its load is still running, so a load that fails has
    // something to remove.
    ASSERT_EQ(DialogMgr::opened().size(), 1u);
    arrive(false);
    EXPECT_TRUE(DialogMgr::opened().empty());
    EXPECT_FALSE(UILoading::IsShow());
    EXPECT_EQ(DialogMgr::topPriority(), EPriority::NONE);
    int leave = 0;
    // The back key serves as the proof: with a dead record still on top it would be taken as meant
    // for that dialog, and the exit hook would stay silent.
    hooks().exitGame.add([&] { ++leave; });
    escape();
    frame();
    EXPECT_EQ(leave, 1) << "nothing unclosable is left to swallow the back key";
}

// The scene change comes between the start of the load and its arrival. The record is gone by
// then, so the arriving object has no owner and must be destroyed, with the overlay taken down
// too.
TEST_F(BundleDialog, AnObjectArrivingAfterASceneChangeIsDestroyed) {
    enterScene(EExcutedScene::LOBBYMAP);
    DialogViewSetUp::openLobbyMail();
    frame();
    DialogMgr::StartChangingScene(EExcutedScene::GAME);
    engine::Object* late = arrive();
    EXPECT_TRUE(late == nullptr || late->destroying()) << "the late object goes";
    EXPECT_FALSE(UILoading::IsShow());
    DialogMgr::FinishChangingScene();
    frame();
    EXPECT_TRUE(DialogMgr::opened().empty());
}

TEST_F(BundleDialog, AnAnimationEndsItselfOrContinues) {
    int ended = 0;
    auto record = DialogViewSetUp::openGameontrolMissionUnlockLevel([&] { ++ended; });
    frame();
    engine::Object* animation = arrive();
    EXPECT_TRUE(record->_bOpened());
    EXPECT_TRUE(animation->activeSelf());
    // End() closes the record within the call; no frame runs before the checks.
    animation->findChild("Clip")->getComponent<AnimationEndCallBack>()->End();
    EXPECT_EQ(ended, 1) << "an animation has no close animation: it ends at once";
    EXPECT_TRUE(DialogMgr::opened().empty());

    // Here the callback is passed as the fourth argument, not the fifth. End() then calls it and
    // leaves the record open, so the test has to close it itself.
    int continued = 0;
    auto kept = DialogMgr::OpenTemplateDialogView(
        "preMissionEffectLevelopen", nullptr, nullptr, [&] { ++continued; }, nullptr, false, EDialogType::ANIMATION,
        EPriority::NORMAL, false, EExcutedScene::All, true, false, UILoading::ELoadType::Transparent);
    frame();
    arrive()->findChild("Clip")->getComponent<AnimationEndCallBack>()->End();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(DialogMgr::opened().size(), 1u) << "a continued animation stays until someone closes it";
    EXPECT_TRUE(DialogMgr::CloseDialog(kept));
}

// Runs the same checks for an animation and for a dialog. Both templates carry a bare canvas, so
// the render mode, camera and sorting order found afterwards come from the set-up.
TEST_F(BundleDialog, ADialogAndAnAnimationAreDrawnByTheLobbysCameraWithTheDialogs) {
    // An animation left an overlay canvas would cover what sorts above the dialogs: the novice guide's prompts.
    shelf.add("prenew_level", R"({"kind": "template", "name": "NewLevel", "root": {"name": "NewLevel",
      "components": [{"type": "engine::Canvas"}, {"type": "ui::AnimationSetup", "fields": {"m_AnimationEndCallBack": "Clip"}}],
      "children": [{"name": "Clip", "components": [{"type": "ui::AnimationEndCallBack"}]}]}})");
    shelf.add("prelobbyranking", R"({"kind": "template", "name": "Ranking", "root": {"name": "Ranking",
      "components": [{"type": "engine::Canvas"}, {"type": "ui::CGenerallyDialogView", "fields": {"m_moveBody": "Window"}}],
      "children": [{"name": "Window"}]}})");
    engine::Camera& camera = world.createObject("LobbyCamera").addComponent<engine::Camera>();
    // The hook has to be connected before the objects arrive, because the canvas is given its
    // camera during the set-up.
    hooks().lobbyCamera.connect([&]() -> engine::Component* { return &camera; });
    for (const EDialogType type : {EDialogType::ANIMATION, EDialogType::FUNCTION_DIALOG}) {
        const bool animation = type == EDialogType::ANIMATION;
        SCOPED_TRACE(animation ? "animation" : "dialog");
        auto record = DialogMgr::OpenTemplateDialogView(
            animation ? "prenew_level" : "prelobbyranking", nullptr, nullptr, nullptr, nullptr, true, type,
            EPriority::NORMAL, false, EExcutedScene::All, true, false, UILoading::ELoadType::Transparent);
        frame();
        ASSERT_FALSE(pending.empty());
        const engine::Canvas* canvas = arrive()->getComponent<engine::Canvas>();
        EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->worldCamera(), &camera);
        EXPECT_EQ(canvas->sortingOrder(), sorting::kDialogs);
        // The first record must be gone before the second pass. Both have NORMAL priority, and an
        // equal would wait behind it without starting a load, leaving `pending` empty.
        DialogMgr::CloseDialog(record, true);
        frame();
    }
}

// Clears the manager at two moments: while the load is in flight, and after the view has arrived
// but before it shows. Either way the object must go and the overlay must come down.
TEST_F(BundleDialog, AClearLeavesNothingToShowOutsideTheLists) {
    enterScene(EExcutedScene::LOBBYMAP);
    DialogViewSetUp::openLobbyMail();
    frame();
    DialogMgr::Clear();
    engine::Object* late = arrive();
    EXPECT_TRUE(late == nullptr || late->destroying()) << "an object that arrives after the clear goes";
    EXPECT_FALSE(UILoading::IsShow());

    // Cleared while the view prepares: its show is refused and the dialog goes with its input blocker.
    enterScene(EExcutedScene::LOBBYMAP);
    DialogViewSetUp::openLobbyMail();
    frame();
    // Held through a Ref because the object is destroyed within the frame below; the Ref then
    // compares equal to null, where a raw pointer would dangle.
    const engine::Ref<engine::Object> mail = arrive();
    DialogMgr::Clear();
    mail->getComponent<CGenerallyDialogView>()->startShowDialog();
    frame();
    EXPECT_EQ(mail, nullptr);
    EXPECT_FALSE(UILoading::IsShow());
    EXPECT_TRUE(DialogMgr::opened().empty());
}

// start() returns true when it begins a load and false while one is in flight. The test frees it
// in three ways: the load arrives, its callback is destroyed, or forget() is called.
TEST_F(BundleDialog, AWindowLoadedOnceLoadsAgainOnceItsLoadCanNeverEnd) {
    TemplateLoadOnce load;
    std::vector<engine::Object*> shown;
    const auto show = [&](engine::Object* made) { shown.push_back(made); };
    EXPECT_TRUE(load.start("prelobbymailcanvas", UILoading::ELoadType::Transparent, show));
    EXPECT_FALSE(load.start("prelobbymailcanvas", UILoading::ELoadType::Transparent, show)) << "one at a time";
    ASSERT_EQ(pending.size(), 1u);
    engine::Object* first = arrive();
    EXPECT_EQ(shown, std::vector<engine::Object*>{first});
    EXPECT_FALSE(load.loading());

    // Its job stopped with the scenes it belonged to: nothing holds its `done` any more, so another load may start.
    EXPECT_TRUE(load.start("prelobbymailcanvas", UILoading::ELoadType::Transparent, show));
    // Destroys the stored callback without calling it. loading() must notice this by itself, or
    // the window could never be loaded again.
    pending.clear();
    EXPECT_FALSE(load.loading());

    // Forgotten (a new client): the object that still arrives goes, unshown, with the overlay.
    EXPECT_TRUE(load.start("prelobbymailcanvas", UILoading::ELoadType::Transparent, show));
    load.forget();
    // Now two loads are pending, the forgotten one first. arrive() therefore delivers the
    // forgotten object before the wanted one, and only the latter may reach `show`.
    EXPECT_TRUE(load.start("prelobbymailcanvas", UILoading::ELoadType::Transparent, show));
    engine::Object* late = arrive();
    EXPECT_TRUE(late->destroying());
    EXPECT_FALSE(UILoading::IsShow());
    EXPECT_TRUE(load.loading()) << "the newer load is still in flight";
    engine::Object* second = arrive();
    EXPECT_EQ(shown, (std::vector<engine::Object*>{first, second}));
}
