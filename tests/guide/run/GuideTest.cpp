// The novice guide on a small overlay built in code: the lesson records and their copies, the saved progress and
// the lesson lines, the lifting and putting back of scene objects (also when a search gives up before anything was
// recorded), the prompts' taps and clicks, the long press on the spin block set up twice, and the listen events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "guide/GuideTypes.h"
#include "guide/lesson/PromptDB.h"
#include "guide/run/CatchFoucsObject.h"
#include "guide/run/FocusObjectPrompt.h"
#include "guide/run/GuideMgr.h"
#include "guide/run/GuideProcess.h"
#include "guide/run/GuiderObject.h"
#include "guide/run/SearchFcousObject.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using namespace Guide;
using Bytes = std::vector<uint8_t>;
using P = EPromptType;
using L = EListenEventType;

// The texts' count is what matters: it gives the indices and the placeholder strings the same
// length, so {1, 2, 3} makes a message of three texts that takes three taps. With no texts both
// lists stay empty. l, s and f are the place an event saves or returns to.
TeachingContents prompt(P type, L event = L::NONE, int l = 0, int s = 0, int f = 0, std::vector<int32_t> texts = {}) {
    TeachingContents c;
    c.m_ePromptType = type;
    c.m_eListenEventType = event;
    c.m_iReCoverLession = l;
    c.m_iReCoverStepIndex = s;
    c.m_iReCoverFocusObjectIndex = f;
    c.m_iaryContentIndex = texts;
    c.m_aryContents.assign(texts.size(), "text");
    return c;
}

// An empty name stands for a prompt that points at no scene object, as the filler courses use it.
TeachingComponents focus(std::string name, std::vector<TeachingContents> prompts) {
    TeachingComponents c;
    c.m_strFocusObjectName = std::move(name);
    c.m_listTeachingContents = std::move(prompts);
    return c;
}

/// A course of one step over `focusObjects`, lifting `lifted` first.
TeachingCourse course(std::vector<std::string> lifted, std::vector<TeachingComponents> focusObjects, float limit = 0,
                      int satisfied = -1) {
    TeachingCourse c;
    // The list is the function's own copy, so its names can be moved out. The count below is taken
    // from the filled course list, not from these emptied strings.
    for (std::string& name : lifted) c.m_listFocusObjectInScene.push_back({std::move(name)});
    // A negative `satisfied` asks for every lifted object: {"B", "C"} gives 2, so finding B alone
    // does not complete the search.
    c.m_iSatisfiedNumberOfFocusObjects = satisfied < 0 ? int32_t(c.m_listFocusObjectInScene.size()) : satisfied;
    TeachingObjects step;
    step.m_fLimitedFoundTime = limit;
    step.m_listTeachingComponents = std::move(focusObjects);
    c.m_listTeachingObjects.push_back(std::move(step));
    return c;
}

// The reference shares the records with the guide, so a test can keep one and compare addresses
// with the course the manager is running.
engine::AssetRef<PromptDB> lesson(std::vector<TeachingCourse> courses) {
    auto db = std::make_shared<PromptDB>();
    db->m_listTeachingCourse = std::move(courses);
    return {{}, db};
}

class GuideRun : public ::testing::Test {
protected:
    // Managers and hooks are process-wide and outlive a test, so each is reset before the lobby is
    // announced. The recorder is added after the hooks are cleared, since the clearing would drop
    // it.
    void SetUp() override {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        registerGuideTypes();
        ui::hooks() = {};
        ui::hooks().sendMessage.add([this](Bytes m) { sent.push_back(std::move(m)); });
        ui::DialogMgr::DoDestroy();
        core::CBlackBoardMode::doDestroy();
        core::CPlayerMgr::instance().m_iNoviceGuideLevel = 1;
        // The dialog manager must report a current scene, because a lesson tied to another scene
        // takes a different route: the one for GAME goes through the game-room line.
        ui::DialogMgr::StartChangingScene(ui::EExcutedScene::LOBBYMAP);
        ui::DialogMgr::FinishChangingScene();
        screen = &world.createObject("Screen");
        screen->transform().setRect(true);
        screen->addComponent<engine::Canvas>();
    }
    // Clearing the hooks drops the recorder, which captures this fixture. The world and `sent` are
    // not reset here; they last as long as the fixture object, which matters to a test that calls
    // this by hand.
    void TearDown() override {
        GuideMgr::doDestroy();
        ui::DialogMgr::DoDestroy();
        core::CBlackBoardMode::doDestroy();
        ui::hooks() = {};
    }

    // A null parent makes a root object. The default 100 by 60 at the origin is enough wherever
    // only the hierarchy is tested.
    engine::Object& rect(const std::string& name, engine::Object* parent, glm::vec2 at = {},
                         glm::vec2 size = {100, 60}) {
        engine::Object& o = world.createObject(name, parent);
        o.transform().setRect(true);
        o.transform().setSizeDelta(size);
        o.transform().setAnchoredPosition(at);
        return o;
    }

    /// The guide's root with its overlay, the lesson lines given, started at `progress`.
    void start(std::vector<engine::AssetRef<PromptDB>> main, std::vector<ui::EExcutedScene> scenes, int progress,
               std::vector<engine::AssetRef<PromptDB>> gameRoom = {}) {
        engine::Object& root = rect("preguidercanvas", nullptr);
        // The root stays inactive while the overlay is built, and is switched on only once every
        // reference, lesson list and scene list is filled in.
        root.setActive(false);
        root.addComponent<engine::Canvas>();
        root.addComponent<engine::CanvasScaler>();
        engine::Object& guider = rect("Guider", &root);
        for (const char* name : {"BG", "MaskBG", "FocusBox"}) rect(name, &guider).addComponent<engine::Image>();
        rect("FocusObjectParent", &guider);
        // Both masks carry a MaskClick, whose callback the tap helpers call. The whole-screen one
        // moves messages on; the front one passes a press to the object pointed at.
        for (const char* name : {"WholeScreenMask", "MaskFront"}) {
            engine::Object& mask = rect(name, &guider);
            mask.addComponent<engine::Image>();
            mask.addComponent<MaskClick>();
        }
        rect("Arrow", &guider);
        rect("FingerHold", &guider);
        engine::Object& bubble = rect("MsgEva", &guider);
        engine::Object& group = rect("Group", &bubble);
        rect("Frame", &group).addComponent<engine::Image>();
        rect("Text", &group, {}, {400, 100}).addComponent<engine::Text>();
        auto& say = bubble.addComponent<MsgEvaSay>();
        say.m_textMsg = group.findChild("Text")->getComponent<engine::Text>();
        say.m_imageFrameMsg = group.findChild("Frame")->getComponent<engine::Image>();
        say.m_rfGroup = &group.transform();
        auto& overlay = guider.addComponent<GuiderObject>();
        guider.addComponent<GuideProcess>();
        auto& shown = guider.addComponent<FocusObjectPrompt>();
        // The references are set by field name and path, so a renamed object or field has to be
        // changed here too. One object may serve several fields: MaskBG fills both a rect and an
        // image field, and Guider itself carries the process and the prompt.
        for (auto [field, path] :
             std::vector<std::pair<const char*, const char*>>{{"m_FocusObjectParent", "Guider/FocusObjectParent"},
                                                              {"m_rectMaskBG", "Guider/MaskBG"},
                                                              {"m_rectMaskFront", "Guider/MaskFront"},
                                                              {"m_rectFocusBox", "Guider/FocusBox"},
                                                              {"m_imgBG", "Guider/BG"},
                                                              {"m_imgMaskBG", "Guider/MaskBG"},
                                                              {"m_imgOperatorBG", "Guider/WholeScreenMask"},
                                                              {"m_imgMaskFront", "Guider/MaskFront"},
                                                              {"m_goArrowToObject", "Guider/Arrow"},
                                                              {"m_goFingerHold", "Guider/FingerHold"},
                                                              {"m_msgEva", "Guider/MsgEva"},
                                                              {"m_FocusObjectPrompt", "Guider"},
                                                              {"m_GuideProcess", "Guider"}})
            engine::setField(overlay, field, engine::Value(path));
        // The prompt component holds its own references to the bubble and the two masks, apart
        // from those of the overlay.
        engine::setField(shown, "m_msgEva", engine::Value("Guider/MsgEva"));
        engine::setField(shown, "m_FocusObjectMask", engine::Value("Guider/MaskFront"));
        engine::setField(shown, "m_WholeScreenMask", engine::Value("Guider/WholeScreenMask"));
        manager = &root.addComponent<GuideMgr>();
        manager->m_AllGuideLessions = std::move(main);
        manager->m_JumpToGameRoom = std::move(gameRoom);
        manager->m_eExcutedScene = std::move(scenes);
        engine::setField(*manager, "m_GuiderObject", engine::Value("Guider"));
        root.setActive(true);
        // The level is stored before the start, as the saved progress would be.
        core::CPlayerMgr::instance().m_iNoviceGuideLevel = uint32_t(progress);
        // A level of 1 starts at 0, any other is lowered by 100 so that lessons count from zero:
        // 234 becomes 134, which is lesson 1, course 3. A saved 0 becomes -100, below every
        // lesson.
        manager->StartGuiderLession(progress == 1 ? 0 : progress - 100);
        frames(1);
    }

    // A frame lasts about a thirtieth of a second, as the waiting time test below shows, so 14
    // frames are a little under half a second and 40 are about 1.3 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    // Calls the callback directly, without a raycast. The mask must be found and its callback set
    // by the current prompt, since neither is checked here.
    void tapScreen() {
        world.find("Guider/WholeScreenMask")->getComponent<MaskClick>()->m_callback();
        frames(1);
    }
    // Steps no frame, unlike the tap above, so two presses in a row fall within the same frame and
    // the effect can be checked at once.
    void pressObject() { world.find("Guider/MaskFront")->getComponent<MaskClick>()->m_callback(); }
    /// Every [11, 20, value] sent, as values.
    std::vector<int> saved() const {
        // The value travels as two bytes, the high one first: 0x01, 0xF4 is 256 + 244 = 500. Other
        // messages, such as the level query, are skipped.
        std::vector<int> out;
        for (const Bytes& m : sent)
            if (m.size() == 4 && m[0] == 11 && m[1] == 20) out.push_back(m[2] * 256 + m[3]);
        return out;
    }
    bool bubbleShown() { return world.find("Guider/MsgEva") != nullptr; }
    int stage() const { return GuideMgr::_iStageIndex(); }

    // The world owns every object made here; the pointers below only borrow from it.
    engine::World world;
    engine::Object* screen = nullptr;
    // Dangles once the guide's root is destroyed, as happens when the guide finishes, so tests
    // that reach the end ask GuideMgr::_Instance() instead.
    GuideMgr* manager = nullptr;
    std::vector<Bytes> sent;
};

TEST(LessonData, CursorsAnswerOnlyInRangeAndCopiesMakeFreshRecords) {
    TeachingComponents three = focus("A", {prompt(P::SHOW_MESSAGE), prompt(P::HIDE_IDOL), prompt(P::AUTO_EXECUTE)});
    // With three prompts the last valid index is 2. One below the range and one above it must both
    // give null rather than the nearest prompt.
    for (auto [index, expected] : std::vector<std::pair<int, TeachingContents*>>{
             {-1, nullptr}, {3, nullptr}, {2, &three.m_listTeachingContents[2]}}) {
        three._Index(index);
        EXPECT_EQ(three.GetCurrentContent(), expected) << index;
    }
    // A fresh record has no texts, so even its starting cursor is out of range.
    EXPECT_EQ(TeachingContents{}.GetNumOfMax(), 0);
    EXPECT_FALSE(TeachingContents{}.IsInRange());

    GuideData source;
    source.m_listFocusObjectInScene = {{"One", EObjectNameType::SCENEOBJECT, true}, {"Two"}};
    source.m_listPrompt.resize(3);
    source.m_listPrompt[0].m_listFocusObject.push_back({"Target", 0, {{}}});
    source.m_listPrompt[0].m_listFocusObject[0].m_listPrompt[0].m_iaryContentIndex = {7001, 7002};
    // The target starts with more objects and steps than the source has, and with moved cursors,
    // so leftovers of the old content would show after the copy.
    TeachingCourse target = course({"Old", "Older", "Oldest"}, {focus("X", {})});
    target.m_listTeachingObjects.resize(5);
    target.m_listTeachingObjects[0].m_iCurrentIndex = 4;
    // 2 is still a valid index among the three steps the copy leaves, so keeping it does not put
    // the cursor out of range.
    target._Index(2);
    target.Clone(source);
    ASSERT_EQ(target.m_listFocusObjectInScene.size(), 2u);
    EXPECT_TRUE(target.m_listFocusObjectInScene[0].m_bFound);
    ASSERT_EQ(target.m_listTeachingObjects.size(), 3u);
    // The first step's cursor stood at 4 before; 0 shows that the record was replaced, not filled
    // over.
    EXPECT_EQ(target.m_listTeachingObjects[0]._Index(), 0);
    EXPECT_EQ(target._Index(), 2) << "the target's own cursor keeps its value";
    auto& copied = target.m_listTeachingObjects[0].m_listTeachingComponents[0].m_listTeachingContents[0];
    EXPECT_EQ(copied.m_iaryContentIndex, (std::vector<int32_t>{7001, 7002}));
    // Equal values in different storage: changing the running lesson cannot change the source.
    EXPECT_NE(copied.m_iaryContentIndex.data(),
              source.m_listPrompt[0].m_listFocusObject[0].m_listPrompt[0].m_iaryContentIndex.data());
}

TEST_F(GuideRun, SavedProgressChoosesTheLessonAndCourse) {
    // Four courses in each lesson, so that course 3 exists and an unclamped index can be told from
    // a clamped one.
    auto two = [] {
        return lesson({course({}, {focus("", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1})})}),
                       course({}, {focus("", {prompt(P::SHOW_MESSAGE)})}),
                       course({}, {focus("", {prompt(P::SHOW_MESSAGE)})}),
                       course({}, {focus("", {prompt(P::SHOW_MESSAGE)})})});
    };
    start({two(), two()}, {ui::EExcutedScene::All, ui::EExcutedScene::All}, 234);
    EXPECT_EQ(GuideMgr::_iLessionIndex(), 1);
    EXPECT_EQ(stage(), 3);
    // Resuming from a saved place must not save it again.
    EXPECT_TRUE(saved().empty());
}

TEST_F(GuideRun, ASavedZeroFinishesTheGuideAtOnceAndSaysSo) {
    start({lesson({course({}, {focus("", {prompt(P::SHOW_MESSAGE)})})})}, {ui::EExcutedScene::All}, 0);
    // 0x01F4 is 500, the value for a finished guide. It is both sent and written to the player's
    // own record.
    EXPECT_EQ(sent, (std::vector<Bytes>{{11, 20, 0x01, 0xF4}}));
    EXPECT_EQ(core::CPlayerMgr::instance().m_iNoviceGuideLevel, 500u);
    frames(1);
    EXPECT_EQ(world.find("preguidercanvas"), nullptr) << "the guide's root is gone";
    EXPECT_EQ(GuideMgr::_Instance(), nullptr);
}

TEST_F(GuideRun, SavingSendsTheValueAndOutOfRangeValuesAsTheEnd) {
    // The value is l * 100 + s * 10 + f: {4, 9, 9} gives 499, the last one before the end, and is
    // sent as it is. {6, 0, 0} would be 600 and {0, 0, 0} would be 0, so both go out as 500.
    for (auto [l, s, f, expected] :
         std::vector<std::tuple<int, int, int, int>>{{6, 0, 0, 500}, {0, 0, 0, 500}, {4, 9, 9, 499}, {3, 0, 0, 300}}) {
        sent.clear();
        GuideMgr::SaveGuideLevel(l, s, f);
        EXPECT_EQ(saved(), std::vector<int>{expected}) << l << s << f;
    }
}

TEST_F(GuideRun, ALessonInTheGameGoesThroughTheGameRoomLineAndComesBackWhenTheGameShows) {
    // The game-room line enters the first level; its end (the scene change) returns to the jumped-to lesson,
    // which starts at its first course once the dialog manager reports the game.
    auto inGame = lesson({course({}, {focus("", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1})})}),
                          course({}, {focus("", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {2})})})});
    auto enter = lesson({course({}, {focus("", {prompt(P::DIRECTLY_ENTER_FIRST_LEVEL_GAME)})})});
    // Lessons 0 and 1 are empty and only fill the places before lesson 2. Its scene is GAME while
    // SetUp left the dialog manager in the lobby, which brings in the game-room line.
    start({lesson({}), lesson({}), inGame},
          {ui::EExcutedScene::LOBBYMAP, ui::EExcutedScene::LOBBYMAP, ui::EExcutedScene::GAME}, 310, {enter});
    frames(6);
    EXPECT_EQ(sent, (std::vector<Bytes>{{11, 1, 0, 1}, {11, 2, 0, 1, 1}})) << "the level query, then entering it once";
    EXPECT_TRUE(manager->inGameRoomLine());
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::GAME);  // the hook ends the game-room course
    ui::DialogMgr::FinishChangingScene();
    frames(3);
    EXPECT_FALSE(manager->inGameRoomLine());
    EXPECT_EQ(GuideMgr::_iLessionIndex(), 2);
    EXPECT_EQ(stage(), 0) << "a resume in the game lesson starts at its first course";
    // Compares addresses, so the running course is the lesson's own record and not the game-room
    // line's course, which is also at index 0.
    EXPECT_EQ(manager->currentCourse(), &inGame->m_listTeachingCourse[0]);
}

TEST_F(GuideRun, AMessageTakesATapPerTextAndThenTheNextPrompt) {
    engine::Object& coins = rect("Coins", screen, {-300, 300});
    // The save names place {2, 0, 0}, which is sent as 200 and marks the start of the second
    // lesson, index 1.
    auto db = lesson({course({"Coins"}, {focus("Coins", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1, 2, 3}),
                                                         prompt(P::LISTEN_EVENT, L::SAVE_PROGRESS, 2)})})});
    start({db, lesson({course({}, {focus("", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {4})})})})},
          {ui::EExcutedScene::All, ui::EExcutedScene::All}, 1);
    frames(14);  // found, then three stages of more than 0.05 s each
    EXPECT_EQ(coins.parent(), world.find("Guider/FocusObjectParent")) << "lifted above the mask";
    GuideProcess* process = GuideProcess::_Instance();
    // The cursor counts the texts from 0: two taps bring it to 2, the last of three, and only the
    // tap after that leaves the prompt.
    EXPECT_EQ(process->contentStringIndex(), 0);
    tapScreen();
    tapScreen();
    EXPECT_EQ(process->contentStringIndex(), 2);
    EXPECT_TRUE(saved().empty());
    tapScreen();
    EXPECT_EQ(saved(), std::vector<int>{200}) << "the third tap moves on to the save";
    EXPECT_EQ(coins.parent(), screen) << "the course's end puts the counter back";
    frames(3);
    EXPECT_EQ(GuideMgr::_iLessionIndex(), 1);
}

TEST_F(GuideRun, ALiftedControlThatSortsOnItsOwnSortsAboveTheMaskUntilItIsPutBack) {
    // A level button sorts at 4 and its glow at 3 of their own: lifted, both move just above the guide's canvas in
    // the same order between them, and they sort as before once put back.
    engine::Object& button = rect("Level", screen);
    auto& body = button.addComponent<engine::Canvas>();
    body.setOverrideSorting(true);
    body.setSortingOrder(4);
    auto& glow = rect("Glow", &button).addComponent<engine::Canvas>();
    glow.setOverrideSorting(true);
    glow.setSortingOrder(3);
    // A second course follows, so the tap ends a course, which puts the button back, without
    // ending the guide.
    auto db = lesson({course({"Level"}, {focus("Level", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1})})}),
                      course({}, {focus("", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1})})})});
    start({db}, {ui::EExcutedScene::All}, 1);
    frames(14);
    ASSERT_EQ(button.parent(), world.find("Guider/FocusObjectParent"));
    // Read from the running guide, as the expected orders are relative to it: the glow, lower at
    // 3, gets the first place above, the button at 4 the second.
    const int guide = world.find("preguidercanvas")->getComponent<engine::Canvas>()->sortingOrder();
    EXPECT_EQ(glow.sortingOrder(), guide + 1);
    EXPECT_EQ(body.sortingOrder(), guide + 2);
    tapScreen();
    EXPECT_EQ(button.parent(), screen);
    EXPECT_EQ(body.sortingOrder(), 4);
    EXPECT_EQ(glow.sortingOrder(), 3);
}

TEST_F(GuideRun, ALiftedDialogTakesAPressOnlyWhereTheLessonPoints) {
    // A dialog lifted above the dark background: its Play is pressed through the front mask, once; its close
    // button, lifted with it, lies under the whole-screen mask and never hears of a press.
    engine::Object& dialog = rect("Shop", nullptr, {}, {600, 400});
    dialog.addComponent<engine::Canvas>().setSortingOrder(30);
    engine::Object& window = rect("Window", &dialog, {0, 0}, {600, 400});
    window.addComponent<engine::Image>();
    int plays = 0, closes = 0;
    base::Lifetime owner;
    engine::Object& play = rect("BtnPlay", &window, {0, -100}, {200, 80});
    play.addComponent<engine::Image>();
    play.addComponent<engine::Button>().onClick().addListener(base::Callback<>(owner, [&] { ++plays; }));
    engine::Object& close = rect("BtnClose", &window, {250, 150}, {60, 60});
    close.addComponent<engine::Image>();
    close.addComponent<engine::Button>().onClick().addListener(base::Callback<>(owner, [&] { ++closes; }));
    // The path starts at FocusObjectParent because the dialog has already been lifted there when
    // its Play is looked for; its old place at the root would no longer match.
    auto db = lesson({course(
        {"Shop"}, {focus("FocusObjectParent/Shop/Window/BtnPlay", {prompt(P::EXECUTE_FUNCTION, L::NONE, 0, 0, 0, {1}),
                                                                   prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {2})})})});
    start({db}, {ui::EExcutedScene::All}, 1);
    // Done after the start, on the masks already in use. At 70 they sort above the dialog's 30,
    // without which its buttons would take the hits themselves.
    for (const char* mask : {"Guider/WholeScreenMask", "Guider/MaskFront"}) {
        auto& own = world.find(mask)->addComponent<engine::Canvas>();  // as the overlay's template sorts them
        own.setOverrideSorting(true);
        own.setSortingOrder(70);
    }
    // The helper's 100 by 60 would not reach the close button, whose centre lies at {250, 150}.
    world.find("Guider/WholeScreenMask")->transform().setSizeDelta({4000, 4000});  // over the whole screen
    frames(14);
    ASSERT_EQ(dialog.parent(), world.find("Guider/FocusObjectParent"));
    // Gives the object whose graphic is hit first at the centre of `o`, or null when the point is
    // not on the screen or nothing is hit there. The press below skips the raycast, so this is
    // what proves where a real press would land.
    const auto topAt = [&](engine::Object& o) -> engine::Object* {
        const auto point = engine::localToScreen(o.transform(), {0, 0});
        if (!point) return nullptr;
        const auto hits = engine::raycastAll(*point);
        return hits.empty() ? nullptr : &hits.front().graphic->object();
    };
    EXPECT_EQ(topAt(close), world.find("Guider/WholeScreenMask")) << "the close button is covered";
    EXPECT_EQ(topAt(play), world.find("Guider/MaskFront")) << "the front mask lies over Play";
    pressObject();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(GuideRun, ASearchThatGivesUpBeforeAnythingIsRecordedPutsNothingBack) {
    // Course 0 lifts A; course 1 finds B but waits in vain for C and gives up after 1 s; the next course start puts
    // back only what a lift recorded, so B stays where it is.
    engine::Object& a = rect("A", screen, {10, 10});
    // A parent other than the screen, and an offset position, so that a mistaken putting back of B
    // would show in its parent or its position.
    engine::Object& holder = rect("Holder", screen, {200, 100});
    engine::Object& b = rect("B", &holder, {-50, 20});
    // Taken before the guide starts, as the reference for B never having moved.
    const glm::vec3 bAt = b.transform().position();
    // Course 1 needs both B and C, and no C is ever created, so its search can end only by its 1 s
    // limit.
    auto db = lesson({course({"A"}, {focus("A", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1})})}),
                      course({"B", "C"}, {focus("B", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1})})}, 1.0f),
                      course({}, {focus("", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1})})})});
    start({db}, {ui::EExcutedScene::All}, 1);
    frames(14);
    ASSERT_EQ(a.parent(), world.find("Guider/FocusObjectParent"));
    tapScreen();
    EXPECT_EQ(a.parent(), screen);
    EXPECT_EQ(stage(), 1);
    // About 1.3 s, enough to pass the limit of 1 s.
    frames(40);
    EXPECT_EQ(stage(), 2) << "the search gave up on C";
    EXPECT_EQ(b.parent(), &holder);
    EXPECT_EQ(b.transform().position(), bAt);
    EXPECT_EQ(a.parent(), screen);
}

TEST_F(GuideRun, APressOnTheFrontMaskClicksTheObjectOnceAndEnterGameSavesFirst) {
    engine::Object& play = rect("Play", screen);
    int clicks = 0;
    base::Lifetime owner;
    play.addComponent<engine::Button>().onClick().addListener(base::Callback<>(owner, [&] { ++clicks; }));
    // Nothing is lifted here, so two frames are enough before the press, against 14 in the tests
    // that wait for a lift.
    auto db = lesson({course({}, {focus("Play", {prompt(P::ENTER_GAME, L::NONE, 3, 0, 0, {1})})})});
    start({db, lesson({})}, {ui::EExcutedScene::All, ui::EExcutedScene::GAME}, 1);
    frames(2);
    pressObject();
    // The second press comes in the same frame as the first. It must neither click nor save again,
    // so the one save of place {3, 0, 0} is 300.
    pressObject();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(saved(), std::vector<int>{300});
    EXPECT_TRUE(GuideProcess::_Instance()->_bStop());
}

TEST_F(GuideRun, TheLongPressSetUpTwiceStillReturnsTheSpinBlock) {
    engine::Object& panel = rect("Panel", screen);
    engine::Object& block = rect("Buttons", &panel, {400, -300});
    // As the first prompt of its course the long press is set up twice. The second time the block
    // already lies under the front mask, and taking that as its home would lose the panel.
    auto db = lesson({course({}, {focus("Buttons", {prompt(P::LONG_PRESS_AUTO_SPIN, L::NONE, 0, 0, 0, {1}),
                                                    prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {2})})})});
    start({db}, {ui::EExcutedScene::All}, 1);
    frames(2);
    EXPECT_EQ(block.parent(), world.find("Guider/MaskFront")) << "under the front mask while held";
    EXPECT_TRUE(world.find("Guider/FingerHold"));
    using core::ERecordObject;
    // The status change is handled within this call: no frame is stepped before the block is
    // expected back.
    core::CBlackBoardMode::setObjectStatus(ERecordObject::GAME_CONTROL_SPIN_LONG_PRESSURE_TRIGGER,
                                           core::ERecordStatus::COMPLETED);
    EXPECT_EQ(block.parent(), &panel) << "back under its own parent, not under the front mask";
    // The record is reset, so a later long press does not start out as completed.
    EXPECT_EQ(core::CBlackBoardMode::getObjectStatus(ERecordObject::GAME_CONTROL_SPIN_LONG_PRESSURE_TRIGGER),
              core::ERecordStatus::NONE);
    EXPECT_EQ(GuideProcess::_Instance()->_TeachingContents()->m_ePromptType, P::SHOW_MESSAGE);
    EXPECT_FALSE(world.find("Guider/FingerHold"));
}

TEST_F(GuideRun, ListenEventsThatJumpBack) {
    // A guest is sent back to the saved place; a coin counter that does not read the starting coins restarts
    // lesson 1; a timer that is not at 00:00 ends the course and moves the course index on by 3.
    struct Case {
        L event;
        int expectLesson, expectCourse;
    };
    for (const Case& c :
         std::vector<Case>{{L::THRID_PARTY_LOGIN, 2, 1}, {L::CHECK_INIT_MONEY, 1, 0}, {L::CHECK_STRING, 0, 3}}) {
        SCOPED_TRACE(int(c.event));
        // Each case needs fresh managers, so the fixture is rebuilt by hand. The world stays the
        // same and gets another Screen and another Thing each time.
        TearDown();
        SetUp();
        // Carries no Text, so it shows neither the starting coins nor 00:00, and both checks take
        // their failing branch.
        rect("Thing", screen);
        auto filler = [] { return course({}, {focus("", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1})})}); };
        // Reached by a tap, so that the event runs once (a course's first prompt is set up twice).
        auto db = lesson({course({}, {focus("Thing", {prompt(P::SHOW_MESSAGE, L::NONE, 0, 0, 0, {1}),
                                                      prompt(P::LISTEN_EVENT, c.event, 2, 1, 0)})}),
                          filler(), filler(), filler(), filler()});
        // Place {2, 1, 0} needs a lesson 2 with a course 1, and the step of 3 from course 0 needs
        // a course 3; the fillers provide them.
        start({db, lesson({filler(), filler()}), lesson({filler(), filler()})},
              {ui::EExcutedScene::All, ui::EExcutedScene::All, ui::EExcutedScene::All}, 1);
        frames(2);
        tapScreen();
        frames(2);
        EXPECT_EQ(GuideMgr::_iLessionIndex(), c.expectLesson);
        EXPECT_EQ(stage(), c.expectCourse);
        // The old overlay has to go at once, or the next case's Guider paths could find it instead
        // of the new one.
        world.destroyImmediate(*world.find("preguidercanvas"));
    }
}

TEST(StepConditions, RotationTimeAndFill) {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    engine::World world;
    engine::Object& wheel = world.createObject("Wheel");
    wheel.transform().setRect(true);
    auto& image = wheel.addComponent<engine::Image>();
    CatchFoucsObject& c = CatchFoucsObject::_Instance();
    SearchFcousObject& search = SearchFcousObject::_Instance();
    // Steps a frame and checks the armed condition, up to `checks` times. Returns the number of
    // the check that met it, counted from 1, or 0 when none did.
    auto metAfter = [&](int checks) {
        for (int i = 1; i <= checks; ++i) {
            world.step(false);
            c.CatchTargetFoucsObject();
            if (search._eSearchStep() == SearchFcousObject::eSEARCH_STEP::NEXT_FOCUSOBJECT) return i;
        }
        return 0;
    };
    c.InitRotate(&wheel.transform());
    EXPECT_EQ(metAfter(3), 1) << "at rest at 0 degrees";
    wheel.transform().setLocalEulerAngles({0, 0, 40});
    c.InitRotate(&wheel.transform());
    // Away from 0 degrees the first check is not enough; only the second, with the angle
    // unchanged, counts as rest.
    EXPECT_EQ(metAfter(3), 2) << "at rest at another angle";
    c.InitWaittingTime(1.0f);
    const int waited = metAfter(40);  // once the summed frame times pass 1 s: frame 30 or 31, by their rounding
    EXPECT_GE(waited, 30);
    EXPECT_LE(waited, 31);
    // The limit itself does not count as full: 0.99 keeps waiting and 0.991 passes. The wait is
    // not armed again between the two, so it follows the image as it fills.
    image.setFillAmount(0.99f);
    c.InitWait100Pecent(&wheel.transform());
    EXPECT_EQ(metAfter(3), 0);
    image.setFillAmount(0.991f);
    EXPECT_EQ(metAfter(1), 1);
    // The going-away test follows the object's own state: a hidden parent leaves it waiting.
    engine::Object& shows = world.createObject("Show");
    engine::Object& overlay = world.createObject("Overlay", &shows);
    c.InitAllScreen(&overlay, nullptr);
    shows.setActive(false);
    EXPECT_EQ(metAfter(2), 0);
    overlay.setActive(false);
    EXPECT_EQ(metAfter(1), 1);
    // Without a target the call must leave the process flag off, so that later checks have nothing
    // to follow.
    c.InitPoistion(nullptr);
    EXPECT_FALSE(c.bProcess) << "nothing is armed without a target";
    // This test has no fixture to clean up after it, and the two singletons were given objects of
    // the local world, so they go before it does.
    CatchFoucsObject::doDestroy();
    SearchFcousObject::doDestroy();
}

}  // namespace
