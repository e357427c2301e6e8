// The loading overlay: kinds and their panels, time-outs counted in ticks, progress and counts on the panels.
#include "DialogFixture.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CLoadingPoint.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/loading/UILoading.h"
#include "ui/text/UIModifiedCharGenerator.h"

using namespace dialogtest;
using Kind = UILoading::ELoadType;

namespace {

// Each test builds this fixture afresh, so the overlay is installed anew before the body runs. The
// helpers read the overlay's objects directly, which lets a test check what is on screen apart
// from what the static calls report.
class Loading : public DialogTest {
protected:
    Loading() {
        engine::Object& host = world.createObject("Start");
        UILoading::install(host, overlayTemplate(shelf));
    }
    engine::Object& overlay() { return UILoading::_instance()->object(); }
    // Matches by prefix and answers for the first child that fits. A panel that does not exist
    // also gives false, so only a true result proves that the name was found.
    bool panel(const char* name) {
        for (engine::Object* child : overlay().children())
            if (child->name().starts_with(name)) return child->activeSelf();
        return false;
    }
    float mask() { return overlay().findChild("Mask")->getComponent<engine::Image>()->color().a; }
    /// What a panel's text or sprite-font text at `path` shows.
    std::string text(const char* panelName, const char* path) {
        for (engine::Object* child : overlay().children()) {
            if (!child->name().starts_with(panelName)) continue;
            // The path must exist under the panel, since the result is used without a null check.
            engine::Object* at = child->findChild(path);
            // Sprite-font text is tried first, with plain Text as the fallback, so one helper
            // reads both sorts of label.
            if (auto* sprites = at->getComponent<UITools::UIModifiedCharGenerator>()) return sprites->_sWords();
            return at->getComponent<engine::Text>()->text();
        }
        return {};
    }
    TemplateShelf shelf;
};

}  // namespace

TEST_F(Loading, EachKindShowsItsPanelAndMaskAndTheFirstShowStays) {
    struct Case {
        Kind kind;
        bool general, simple, schedule;
        float mask;
    };
    // Circle and Simple share a panel and differ only in the mask, 0 against 0.2. Transparent
    // raises none of the three panels, yet still counts as shown.
    for (const Case c :
         {Case{Kind::General, true, false, false, 1.0f}, Case{Kind::Simple, false, true, false, 0.2f},
          Case{Kind::Circle, false, true, false, 0.0f}, Case{Kind::Transparent, false, false, false, 0}}) {
        SCOPED_TRACE(int(c.kind));
        // Needed on each round: a show while shown is ignored, so without it every later kind
        // would still find the General panel up.
        UILoading::Cancel();
        UILoading::ShowLoad(c.kind);
        EXPECT_TRUE(UILoading::IsShow());
        EXPECT_EQ(panel("General"), c.general);
        EXPECT_EQ(panel("Simple"), c.simple);
        EXPECT_EQ(panel("Schedule"), c.schedule);
        EXPECT_FLOAT_EQ(mask(), c.mask);
    }
    UILoading::Cancel();
    UILoading::ShowSimple();
    UILoading::Show();
    EXPECT_TRUE(panel("Simple")) << "a show while shown changes nothing";
    UILoading::Cancel();
    UILoading::ShowSchedule();
    // The 0.2 dates from ShowSimple above. The ignored Show did not raise it to General's 1.0, and
    // Cancel did not reset it.
    EXPECT_FLOAT_EQ(mask(), 0.2f) << "the schedule keeps the mask of the show before";
    UILoading::Cancel();
    UILoading::ShowLoad(Kind::NONE);
    EXPECT_FALSE(UILoading::IsShow());
}

TEST_F(Loading, TimeOutsCountThirtyTicksASecond) {
    int timedOut = 0;
    UILoading::_instance()->OnTimeoutCallback = [&] { ++timedOut; };
    // 2 s at 30 ticks a second gives the 60 ticks checked next.
    UILoading::Show(2);
    EXPECT_EQ(UILoading::_instance()->ticks(), 60);
    // Ticks come every 0.033 s, a little faster than frames.
    frames(59);
    EXPECT_TRUE(UILoading::IsShow());
    // That makes 61 frames in all, enough for 60 ticks of 0.033 s, or 1.98 s.
    frames(2);
    EXPECT_FALSE(UILoading::IsShow());
    EXPECT_EQ(timedOut, 1);

    UILoading::Show();
    // Half a second is 15 ticks, so the 16 frames below are enough to close it.
    UILoading::DelayCancel(0.5f);
    frames(16);
    EXPECT_FALSE(UILoading::IsShow());
    EXPECT_EQ(timedOut, 1) << "a delayed cancel calls no time-out";

    UILoading::Show(1);
    UILoading::DelayCancel(0);
    // The 1 s time-out would have run out after 30 ticks, so 40 frames would show it if it were
    // still counting.
    frames(40);
    EXPECT_TRUE(UILoading::IsShow()) << "a delayed cancel of 0 only stops the time-out";
}

TEST_F(Loading, TheSchedulePanelShowsTheCountAndTheGeneralPanelATip) {
    ReadFile::CLoadingPoint::reset();
    ReadFile::CLoadingPoint::_Instance().setData({"loading_point", "3101"});
    // A library line is an id, a tab and the text. The id matches the 3101 put in the loading
    // point table, which is how the tip finds its words.
    core::CMessageLibrary::getInstance().SetLibraryTranslation("3101\tSpin daily for bonus coins");
    UILoading::ShowSimple();
    UILoading::Cancel();
    UILoading::Show();
    EXPECT_EQ(text("General", "Tip"), "Spin daily for bonus coins") << "a new tip each time it comes up";
    // 0.375 is 37.5 percent, a half that goes to the even 38.
    UILoading::set_fDownloadProgress(0.375f);
    EXPECT_EQ(text("General", "Percent"), "38%");
    EXPECT_FLOAT_EQ(UILoading::_fDownloadProgress(), 0.375f);

    UILoading::ShowScheduleSet(8);
    EXPECT_EQ(text("Schedule", "Count"), "0%");
    // 1 / 8 is 12.5 percent, and the even neighbour is below this time, so 12 and not 13.
    UILoading::set_iDownloadCount(UILoading::_iDownloadCount() + 1);
    EXPECT_EQ(text("Schedule", "Count"), "12%") << "1 of 8, halves to the even neighbour";

    // Once the schedule panel has been let go, ShowSchedule still marks the overlay as shown but
    // has no panel to make current.
    UILoading::emancipationSchedule();
    frame();
    UILoading::Cancel();
    UILoading::ShowSchedule();
    EXPECT_TRUE(UILoading::IsShow()) << "the mask alone";
    EXPECT_EQ(UILoading::_instance()->getNowLoading(), nullptr);
}
