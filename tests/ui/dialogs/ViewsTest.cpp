// The small pieces dialogs are built from: a scene dialog's record, clip relays and the panel animation.
#include "DialogFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/PointerEvents.h"
#include "ui/dialog/AbstractDialog.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/WindowAniMgr.h"

using namespace dialogtest;

namespace {

// A level dialog of the map: shows its window through the manager and hides it on close.
class LevelDialog : public AbstractDialog {
public:
    // Nothing to load, as the window is the component's own object.
    void load() override {}
    // The object is made active and its transform stored before the manager is told to show the
    // record.
    void run() override {
        object().setActive(true);
        m_tfDialog = &transform();
        DialogMgr::ShowDlg(record());
    }
    void close() override {
        ++closes;
        m_bOpened = false;
        object().setActive(false);
    }
    // Goes through close(), so a forced removal would raise the closes count as well.
    void destroyImmediate() override { close(); }
    int closes = 0;
};

}  // namespace

TEST_F(DialogTest, ASceneDialogIsItsOwnRecordAndGoesInertWhenDestroyed) {
    auto& level = world.createObject("LevelEnter").addComponent<LevelDialog>();
    level.m_ePriority = EPriority::ABOVE_NORMAL;
    // Held by the test, so the record outlives the component that is destroyed further down.
    DialogPtr record = level.record();
    EXPECT_EQ(record, level.record()) << "one record for the component";
    DialogMgr::Register(record);
    frames(1 + kAnimationFrames);
    ASSERT_TRUE(record->_bOpened());
    EXPECT_EQ(DialogMgr::topPriority(), EPriority::ABOVE_NORMAL);
    DialogMgr::CloseDialog(record);
    frames(kAnimationFrames);
    EXPECT_EQ(level.closes, 1);

    // The same record can be registered again after a close. One frame then leaves it in the
    // middle of its opening animation.
    DialogMgr::Register(record);
    frame();
    world.destroyImmediate(level.object());
    frames(kAnimationFrames);  // The open animation's end reaches a record whose dialog is gone.
    // With its dialog gone the record must not hold anything up: it may be forced off, its close()
    // has nothing to act on, and a scene change clears it from the opened list.
    EXPECT_TRUE(record->canBeForcedOff());
    record->close();
    DialogMgr::StartChangingScene(EExcutedScene::GAME);
    EXPECT_TRUE(DialogMgr::opened().empty());
}

TEST_F(DialogTest, ClipRelaysReportEndsAndTapsOnlyOnceAllowed) {
    engine::Object& clip = world.createObject("Intro");
    auto& skip = clip.addComponent<AnimationDirectlyClick>();
    int ended = 0, other = 0;
    // The first callback serves both the clip's End and an allowed tap; the second serves
    // AppearOtherObject.
    skip.setEndCallBack([&] { ++ended; }, [&] { ++other; });
    engine::PointerEventData tap;
    skip.OnPointerClick(tap);
    EXPECT_EQ(ended, 0) << "a tap before the clip's CanClick does nothing";
    // The count returned is the number of receivers, here the relay alone.
    EXPECT_EQ(clip.sendMessage("CanClick"), 1);
    skip.OnPointerClick(tap);
    clip.sendMessage("AppearOtherObject");
    clip.sendMessage("End");
    // One from the tap after CanClick and one from End; the early tap added nothing.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(other, 1);

    engine::Object& shown = world.createObject("Chest");
    auto& animator = shown.addComponent<engine::Animator>();
    auto& relay = shown.addComponent<CAniWithCallback>();
    EXPECT_FALSE(animator.enabled()) << "off until played";
    int done = 0;
    // The false keeps the animator enabled after the end. The later play leaves it out and gets
    // the default, which switches the animator off.
    relay.play("Open", [&] { ++done; }, false);
    EXPECT_TRUE(animator.enabled());
    relay.onAniEnd();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(animator.enabled()) << "kept on when asked";
    relay.play("Open", [&] { ++done; });
    relay.onAniEnd();
    EXPECT_FALSE(animator.enabled());
}

namespace {

// A panel that opens and closes itself with the shared window animation.
class Panel : public WindowAniMgr {
public:
    // Scales over 0.3 s with a fade of the whole panel, and brings the backdrop to alpha 0.6.
    void open(std::function<void()> done) { OpenWindow(0.3f, engine::Ease::OutBack, true, 0.6f, std::move(done)); }
    void shut(std::function<void()> done) { CloseWindow(0.3f, engine::Ease::InQuad, true, 0.0f, std::move(done)); }
    // Must come before open() or shut(), which work on the panel and backdrop stored here.
    void setUp(engine::Transform& panel, engine::Image& black) {
        m_tPanel = &panel;
        m_imgBlack = &black;
    }
};

}  // namespace

TEST_F(DialogTest, APanelScalesFadesAndDimsBehindItself) {
    engine::Object& root = world.createObject("Shop");
    engine::Object& window = world.createObject("Window", &root);
    auto& black = world.createObject("Black", &root).addComponent<engine::Image>();
    black.setColor({0, 0, 0, 0});
    auto& panel = root.addComponent<Panel>();
    panel.setUp(window.transform(), black);
    // Starts from zero scale so that reaching 1 can only be the work of the opening.
    window.transform().setLocalScale(glm::vec3(0));
    int opened = 0, closed = 0;
    panel.open([&] { ++opened; });
    // Ten frames cover the 0.3 s animation, so the end values and the callback can be checked
    // together.
    frames(10);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(window.transform().localScale().x, 1.0f);
    EXPECT_NEAR(black.color().a, 0.6f, 1e-4);
    ASSERT_NE(window.getComponent<engine::CanvasGroup>(), nullptr) << "a fade of the whole adds a group";
    EXPECT_FLOAT_EQ(window.getComponent<engine::CanvasGroup>()->alpha(), 1.0f);

    panel.shut([&] { ++closed; });
    frames(10);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(window.transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(window.getComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    // The image component is disabled as well as faded, so no invisible backdrop stays enabled
    // over the scene.
    EXPECT_FALSE(black.enabled()) << "the backdrop goes when its fade ends";
}
