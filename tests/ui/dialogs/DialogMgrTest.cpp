// The dialog manager: opening by priority, layer and scene, the open and close animation, the back key and scene
// changes, with records that write down what they were asked.
#include "DialogFixture.h"
#include "ui/Hooks.h"
#include "ui/dialog/CTweenAnimation.h"
#include "ui/dialog/DlgTweenMgr.h"

using namespace dialogtest;

using Names = std::vector<std::string>;
using Calls = std::vector<std::string>;

// Follows two equal records through a full hand-over. The first frame opens First, six more finish
// its animation, and Second may follow once the close is over.
TEST_F(DialogTest, EqualPrioritiesOpenInTurnAfterTheWholeClose) {
    auto first = add("First", EPriority::NORMAL);
    auto second = add("Second", EPriority::NORMAL);
    frame();
    EXPECT_EQ(openNames(), Names{"First"});
    frames(kAnimationFrames);
    ASSERT_TRUE(first->_bOpened());
    EXPECT_EQ(waitingNames(), Names{"Second"}) << "equal priority and layer never pre-empt";

    ASSERT_TRUE(DialogMgr::CloseDialog(first));
    EXPECT_TRUE(DialogMgr::closing());
    EXPECT_FALSE(DialogMgr::CloseDialog(first)) << "a record closes once";
    // Five of the six frames pass with only "run" recorded; the sixth brings "close". This fixes
    // the moment at which the record is told.
    frames(kAnimationFrames - 1);
    EXPECT_EQ(first->calls, (Calls{"run"})) << "close waits for the close animation";
    frame();
    EXPECT_EQ(first->calls, (Calls{"run", "close"}));
    EXPECT_FALSE(DialogMgr::closing());
    EXPECT_FALSE(first->_tfDialog()->object().activeSelf()) << "the close hides the body";
    frame();
    EXPECT_EQ(openNames(), Names{"Second"});
}

TEST_F(DialogTest, HigherPriorityOvertakesAndOpensOverButNotOverAnExclusiveDialog) {
    // make() is used for such questions, because the answer must not depend on the record being
    // registered.
    EXPECT_FALSE(DialogMgr::WaitsBehindOpen(*make("Any", EPriority::LOWEST))) << "nothing open to wait behind";
    auto normal = add("Normal", EPriority::NORMAL);
    frame();
    auto low = add("Low", EPriority::LOWEST);
    auto high = add("High", EPriority::HIGH);
    // High was added after Low yet stands before it: the waiting list is ordered by priority, not
    // by arrival.
    EXPECT_EQ(waitingNames(), (Names{"High", "Low"}));
    EXPECT_TRUE(DialogMgr::WaitsBehindOpen(*low));
    EXPECT_TRUE(DialogMgr::WaitsBehindOpen(*make("Equal", EPriority::NORMAL))) << "its equal never pre-empts";
    // At equal priority the layer decides: 1 is above the open record's 0, so this one need not
    // wait.
    EXPECT_FALSE(DialogMgr::WaitsBehindOpen(*make("Over", EPriority::NORMAL, EExcutedScene::All, 1)));
    EXPECT_FALSE(DialogMgr::WaitsBehindOpen(*high));
    frame();
    EXPECT_EQ(openNames(), (Names{"High", "Normal"}));

    // Starts the second half with empty lists, so that the exclusive dialog is the only one open.
    DialogMgr::Clear();
    auto exclusive = add("Exclusive", EPriority::LOWEST);
    // Set before the first frame, so the record is already exclusive when it opens. With the
    // lowest priority it would otherwise be overtaken by the next record.
    exclusive->set_bMutualExclusion(true);
    frame();
    auto later = add("Later", EPriority::HIGH);
    frames(3);
    EXPECT_EQ(openNames(), Names{"Exclusive"});
    EXPECT_TRUE(DialogMgr::WaitsBehindOpen(*later)) << "an exclusive dialog holds back even a higher one";
    EXPECT_FALSE(DialogMgr::WaitsBehindOpen(*make("Top", EPriority::HIGHEST)));
    add("Vip", EPriority::HIGHEST);
    frame();
    EXPECT_EQ(openNames(), (Names{"Vip", "Exclusive"})) << "HIGHEST ignores exclusion";
}

// Three barriers stand at once: a running scene change, the process lock and, for A, a foreign
// scene. HIGHEST records pass all of them in a single step, each on top of the one before, while
// the NORMAL record stays waiting.
TEST_F(DialogTest, HighestRecordsAllOpenInOneStepWhateverTheScene) {
    enterScene(EExcutedScene::LOBBYMAP);
    DialogMgr::StartChangingScene(EExcutedScene::GAME);  // The change is still running.
    DialogMgr::LockProcess(true);
    add("A", EPriority::HIGHEST, EExcutedScene::LOGIN);
    add("B", EPriority::HIGHEST, EExcutedScene::GAME);
    add("C", EPriority::HIGHEST);
    add("Normal", EPriority::NORMAL);
    frame();
    EXPECT_EQ(openNames(), (Names{"C", "B", "A"}));
    EXPECT_EQ(waitingNames(), Names{"Normal"});
}

TEST_F(DialogTest, TopLayerAfterACloseIsTheLowestOfItsPriority) {
    // Callers place over-layer boxes by this rule: after a close the top layer is that of the last open record of
    // the highest priority, the lowest layer of it.
    add("Base", EPriority::NORMAL);
    // One frame is enough here: a higher layer opens over Base even though Base is still growing.
    frame();
    add("Over1", EPriority::NORMAL, EExcutedScene::All, 1);
    frame();
    auto over2 = add("Over2", EPriority::NORMAL, EExcutedScene::All, 2);
    frame();
    // CloseDialog() refuses a record that is not yet open, so the animations are allowed to end
    // first.
    frames(kAnimationFrames);
    EXPECT_EQ(openNames(), (Names{"Over2", "Over1", "Base"}));
    DialogMgr::CloseDialog(over2);
    frames(kAnimationFrames);
    EXPECT_EQ(DialogMgr::topPriority(), EPriority::NORMAL);
    // Over1 at layer 1 and Base at layer 0 remain. The result is 0, not 1, because the last record
    // of the top priority counts.
    EXPECT_EQ(DialogMgr::topLayer(), 0);
}

TEST_F(DialogTest, PriorityNoneAtLayerMinusOneNeverOpens) {
    add("Box", EPriority::NONE, EExcutedScene::All, -1, EDialogType::MSG_DIALOG);
    frames(5);
    EXPECT_TRUE(openNames().empty());
    // With nothing open the highest layer in use is 0. A caller that adds one gets layer 1, and at
    // that layer even priority NONE opens, unlike the box at -1 above.
    EPriority priority = EPriority::NONE;
    EXPECT_EQ(DialogMgr::GetTheSamePriorityMaxLayer(priority), 0);
    add("Over", priority, EExcutedScene::All, 1, EDialogType::MSG_DIALOG);
    frame();
    EXPECT_EQ(openNames(), Names{"Over"}) << "an over-layer box opens on the next step";
}

// Under the lock the order of priority is set aside: Special opens although High is waiting with a
// higher rank. After the unlock High opens over it, as it would have done before.
TEST_F(DialogTest, PassLevelLockOpensOnlySpecialRecords) {
    DialogMgr::LockProcess(true);
    add("High", EPriority::HIGH);
    auto special = add("Special", EPriority::LOWEST);
    special->set_bSpecialDlg(true);
    frame();
    EXPECT_EQ(openNames(), Names{"Special"});
    DialogMgr::LockProcess(false);
    frame();
    EXPECT_EQ(openNames(), (Names{"High", "Special"}));
}

TEST_F(DialogTest, RecordsOfAnotherSceneWaitAndThoseOfTheSceneLeftAreDropped) {
    enterScene(EExcutedScene::LOBBYMAP);
    // Bound to the lobby map and open when the change begins. The three records added below stay
    // waiting, one for each case: the scene being left, the scene being entered, and any scene.
    auto open = add("Open", EPriority::NORMAL, EExcutedScene::LOBBYMAP);
    frame();
    add("Lobby", EPriority::HIGH, EExcutedScene::LOBBYMAP);
    add("Game", EPriority::HIGH, EExcutedScene::GAME);
    add("Anywhere", EPriority::HIGH);
    DialogMgr::StartChangingScene(EExcutedScene::GAME);
    EXPECT_EQ(open->calls, (Calls{"run", "destroy"})) << "open records are destroyed, without a close";
    EXPECT_TRUE(openNames().empty());
    // Lobby has been dropped, since its scene is the one being left. The other two keep their
    // order.
    EXPECT_EQ(waitingNames(), (Names{"Game", "Anywhere"}));
    frames(2);
    EXPECT_TRUE(openNames().empty()) << "nothing opens during the change";
    DialogMgr::FinishChangingScene();
    // Game and Anywhere may both open in this scene, but they have equal priority, so the one
    // added first goes first and the other waits behind it.
    frames(2);
    EXPECT_EQ(openNames(), Names{"Game"});
    EXPECT_EQ(waitingNames(), Names{"Anywhere"}) << "equal priority waits its turn";
    // Game is open at this point, and the manager is not in a change, so a request for the current
    // scene must leave that scene in force.
    DialogMgr::StartChangingScene(EExcutedScene::GAME);
    EXPECT_EQ(DialogMgr::_eCurrentScene(), EExcutedScene::GAME) << "a change to the scene in force does nothing";
}

// A scene change that falls inside a close must end the record by destruction alone. If the close
// animation still finished afterwards, the record would be ended twice; if the closing mark stayed
// set, the back key would be refused from then on.
TEST_F(DialogTest, SceneChangeDuringACloseEndsTheRecordOnceAndFreesTheBackKey) {
    enterScene(EExcutedScene::LOBBYMAP);
    auto level = add("LevelDialog", EPriority::NORMAL, EExcutedScene::LOBBYMAP);
    int afterClose = 0;
    level->_actionAnimation_AfterClose().add([&] { ++afterClose; });
    frames(1 + kAnimationFrames);
    auto notice = add("Notice", EPriority::HIGH);
    frames(1 + kAnimationFrames);
    // Two closes are started one after the other, so the change has to cut off both and not just
    // the latest.
    ASSERT_TRUE(DialogMgr::CloseDialog(notice));
    ASSERT_TRUE(DialogMgr::CloseDialog(level));  // Play pressed: the dialog shrinks away ...
    // Two of the six animation frames: the closes have begun but are not over.
    frames(2);
    DialogMgr::StartChangingScene(EExcutedScene::GAME);  // ... and the server's consent arrives inside the close.
    // Twice the animation's length, so any completion that survived the change would have shown
    // itself by now.
    frames(2 * kAnimationFrames);
    EXPECT_EQ(level->calls, (Calls{"run", "destroy"})) << "ended once, by the change";
    EXPECT_EQ(notice->calls, (Calls{"run", "destroy"})) << "every close under way";
    EXPECT_EQ(afterClose, 0);
    EXPECT_FALSE(DialogMgr::closing());

    DialogMgr::FinishChangingScene();
    // In GAME with no dialog open the back key raises exitGame, which makes it a good probe for a
    // closing mark left behind.
    int leave = 0;
    hooks().exitGame.add([&] { ++leave; });
    escape();
    frame();
    EXPECT_EQ(leave, 1) << "the back key works in the new scene";
}

// The top dialog has to pass three tests before the back key closes it: its type must allow it,
// its view must agree, and no close may be running. A refusal by the top dialog is not passed on
// to the one below.
TEST_F(DialogTest, BackKeyClosesOnlyTheTopDialogWhenItAllowsAndIsOpen) {
    enterScene(EExcutedScene::GAME);
    auto below = add("Below", EPriority::NORMAL);
    frames(1 + kAnimationFrames);
    auto top = add("Top", EPriority::HIGH, EExcutedScene::All, 0, EDialogType::FUNCTION_DIALOG_CANT_ESC);
    frames(1 + kAnimationFrames);
    escape();
    frame();
    EXPECT_EQ(openNames(), (Names{"Top", "Below"})) << "a dialog below is never closed by the back key";

    // The type now allows the key, so the view's own answer is the only thing left to refuse it.
    top->set_eType(EDialogType::FUNCTION_DIALOG);
    top->forcedOff = false;
    escape();
    frame();
    EXPECT_FALSE(DialogMgr::closing()) << "the view refuses";

    top->forcedOff = true;
    escape();
    frame();
    EXPECT_TRUE(DialogMgr::closing());
    // "back" is recorded in the same step as the key, whereas "close" follows after the animation.
    EXPECT_EQ(top->calls, (Calls{"run", "back"})) << "told at once, while it shrinks";
    // The second key press must be lost altogether. Were it kept, Below would be closed once Top
    // is gone, and its calls would show more than "run".
    escape();
    frame();  // Refused while a close runs.
    frames(kAnimationFrames);
    EXPECT_EQ(top->calls, (Calls{"run", "back", "close"}));
    EXPECT_EQ(below->calls, Calls{"run"});
}

TEST_F(DialogTest, BackKeyWithoutDialogsAsksTheSceneToExit) {
    // The expected number of calls to each hook: GAME asks to leave the game, LOGIN to leave the
    // application, and the other two scenes do nothing.
    struct Case {
        EExcutedScene scene;
        int exitGame, exitApp;
    };
    for (const Case c : {Case{EExcutedScene::GAME, 1, 0}, Case{EExcutedScene::LOGIN, 0, 1},
                         Case{EExcutedScene::LOBBYMAP, 0, 0}, Case{EExcutedScene::PRESEVICE, 0, 0}}) {
        SCOPED_TRACE(sceneName(c.scene));
        // The listeners capture counters that live for one pass of the loop, so the previous ones
        // are removed before new ones are added.
        hooks() = {};
        int game = 0, app = 0;
        hooks().exitGame.add([&] { ++game; });
        hooks().exitApp.add([&] { ++app; });
        // Puts the manager back to its start, so no scene or record from the previous case
        // influences this one.
        DialogMgr::DoDestroy();
        enterScene(c.scene);
        escape();
        frame();
        EXPECT_EQ(game, c.exitGame);
        EXPECT_EQ(app, c.exitApp);
    }
    hooks().guideExists.connect([] { return true; });
    int app = 0;
    hooks().exitApp.add([&] { ++app; });
    DialogMgr::DoDestroy();
    // LOGIN is chosen because the table above expects one exitApp there; a count of 0 can then
    // only come from the guide.
    enterScene(EExcutedScene::LOGIN);
    escape();
    frame();
    EXPECT_EQ(app, 0) << "ignored while the guide exists";
}

// The manager pauses the map through callbacks that the map registers. Opening a dialog locks it,
// and closing the last one unlocks it unless the guide exists. The same registration supplies the
// rolling test that the back key depends on in this scene.
TEST_F(DialogTest, LobbyMapPausesBehindDialogsAndResumesWithoutTheGuide) {
    enterScene(EExcutedScene::LOBBYMAP);
    int locks = 0, unlocks = 0;
    bool rolling = true;
    base::Lifetime owner;
    const base::Callback<> lock(owner, [&] { ++locks; }), unlock(owner, [&] { ++unlocks; });
    // The answer travels back through the reference parameter, and `rolling` lets the test change
    // it between key presses.
    const DialogMgr::delegateIsMapRolling isRolling(owner, [&](bool& answer) { answer = rolling; });
    DialogMgr::RegisterScreenCtrl(lock, unlock, isRolling);
    auto a = add("A", EPriority::NORMAL);
    frames(1 + kAnimationFrames);
    EXPECT_EQ(locks, 1);
    DialogMgr::ScreenUnLock();  // a reply or a page's load that held the map, ending while the dialog is up
    EXPECT_EQ(unlocks, 0) << "the map stays still behind the dialog";
    escape();
    frame();
    EXPECT_FALSE(DialogMgr::closing()) << "the back key waits while the wheel rolls";
    rolling = false;
    escape();
    // The first frame takes the key and starts the close; the other six complete it, and the
    // unlock follows.
    frames(1 + kAnimationFrames);
    EXPECT_EQ(unlocks, 1);

    hooks().guideExists.connect([] { return true; });
    // B locks the map again, so `locks` is 2 from here on.
    auto b = add("B", EPriority::NORMAL);
    frames(1 + kAnimationFrames);
    DialogMgr::CloseDialog(b);
    frames(kAnimationFrames);
    EXPECT_EQ(unlocks, 1) << "the guide keeps the map paused";

    // The guide is taken out first, so that it cannot be the reason why the back key is ignored
    // below.
    hooks().guideExists.connect([] { return false; });
    DialogMgr::UnregisterScreenCtrl(lock, unlock, isRolling);
    auto c = add("C", EPriority::NORMAL);
    frames(1 + kAnimationFrames);
    // A and B account for the two locks; C adds none.
    EXPECT_EQ(locks, 2) << "unregistered: the map is no longer paused";
    escape();
    frame();
    EXPECT_FALSE(DialogMgr::closing()) << "without the map's rolling test the back key is ignored on the map";
}

TEST_F(DialogTest, OpenAndCloseScaleTheBodyFromFortyPercent) {
    auto record = add("Body", EPriority::NORMAL);
    engine::Transform& body = *record->_tfDialog();
    // A scale of 3 is set so that an open which merely started from the current scale would be
    // noticed.
    body.setLocalScale(glm::vec3(3));
    frame();
    // The world steps before the manager within a frame, so the animation has started but not yet
    // moved, and the start value can be read exactly.
    EXPECT_FLOAT_EQ(body.localScale().x, 0.4f) << "the open starts at 0.4 whatever the scale";
    frames(2);
    EXPECT_GT(body.localScale().x, 0.4f);
    EXPECT_LT(body.localScale().x, 1.0f);
    ASSERT_FALSE(record->_bOpened());
    int opened = 0;
    // Added while the animation is under way: the list is read when the open completes, so this
    // listener is still called.
    record->_actionAnimation_AfterOpen().add([&] { ++opened; });
    // Two of the six frames have passed, so the remaining four bring the animation exactly to its
    // end.
    frames(kAnimationFrames - 2);
    EXPECT_FLOAT_EQ(body.localScale().x, 1.0f);
    EXPECT_TRUE(record->_bOpened());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(record->_animationTween()->GetTweenAnimationjStatus(), ETweenAnimationStatus::STOP);
}

// Uses a CTweenAnimation directly, with no record or manager involved, and then checks the pool
// that lends such objects.
TEST_F(DialogTest, ACloseDuringTheOpenCutsItShortAndThePoolLendsFreedAnimationsAgain) {
    engine::Transform& body = world.createObject("Body", holder).transform();
    CTweenAnimation tween;
    int opened = 0, closed = 0;
    tween.openTweenAnimation([&] { ++opened; }, {&body});
    frames(2);
    // The body is somewhere between 0.4 and 1 when the close takes over. It is set to 1 at once,
    // and the open's callback is dropped rather than called early.
    tween.closeTweenAnimation([&] { ++closed; }, {&body});
    EXPECT_FLOAT_EQ(body.localScale().x, 1.0f) << "the close shrinks from full size";
    EXPECT_EQ(tween.GetTweenAnimationjStatus(), ETweenAnimationStatus::CLOSING);
    frames(kAnimationFrames);
    EXPECT_EQ(opened, 0) << "a killed open never completes";
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(body.object().activeSelf()) << "the close hides what the open showed";
    // An empty list has no tween that could report an end, so the callback must come from the call
    // itself; otherwise a dialog without a body would never count as open.
    tween.openTweenAnimation([&] { ++opened; }, {});
    EXPECT_EQ(opened, 1) << "nothing to animate completes at once";
    EXPECT_EQ(tween.GetTweenAnimationjStatus(), ETweenAnimationStatus::STOP);

    DlgTweenMgr::ClearAllRecord();
    // The pool may keep objects after the clear, so the counts below are measured from here and
    // not from zero.
    const size_t before = DlgTweenMgr::resourceCount();
    std::vector<std::shared_ptr<CTweenAnimation>> lent;
    // Borrows three more than the pool holds: the existing ones are lent first, and it grows by
    // exactly 3.
    for (size_t i = 0; i < before + 3; ++i) lent.push_back(DlgTweenMgr::Require());
    EXPECT_EQ(DlgTweenMgr::resourceCount(), before + 3);
    DlgTweenMgr::Release(lent[before + 1]);
    DlgTweenMgr::Release(lent[before + 1]);  // Already free: not freed twice.
    // The one free object is lent again. The next request finds none free and has to create one,
    // which takes the count from before + 3 to before + 4. A double release that counted twice
    // would hand the same object to two owners.
    EXPECT_EQ(DlgTweenMgr::Require(), lent[before + 1]);
    EXPECT_NE(DlgTweenMgr::Require(), lent[before + 1]) << "freed once, lent once";
    EXPECT_EQ(DlgTweenMgr::resourceCount(), before + 4);
}

TEST_F(DialogTest, TheCurrentDialogFollowsTheOpenOnesThroughACloseAnimation) {
    // Once a close animation has ended, the closed record is no longer the current dialog: the top of those still
    // open is, or none.
    auto lower = add("Lower", EPriority::NORMAL);
    frames(1 + kAnimationFrames);
    auto upper = add("Upper", EPriority::HIGH);
    frames(1 + kAnimationFrames);
    // Both are open, and the current dialog is the one on top.
    ASSERT_EQ(DialogMgr::_dlgCurrent(), upper);

    ASSERT_TRUE(DialogMgr::CloseDialog(upper));
    frames(kAnimationFrames);
    EXPECT_EQ(openNames(), Names{"Lower"});
    // Lower was never reopened or shown again; it becomes current simply because it is the top of
    // what remains.
    EXPECT_EQ(DialogMgr::_dlgCurrent(), lower);

    ASSERT_TRUE(DialogMgr::CloseDialog(lower));
    frames(kAnimationFrames);
    EXPECT_TRUE(openNames().empty());
    EXPECT_EQ(DialogMgr::_dlgCurrent(), nullptr);
}
