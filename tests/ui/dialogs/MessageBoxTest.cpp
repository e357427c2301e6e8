// Message boxes through the dialog manager, on a window made from a small template: buttons, duplicates, replaced
// texts, two boxes sharing the window, and a press while the box still opens.
#include "DialogFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "ui/msgbox/UIMsgBox.h"

using namespace dialogtest;

namespace {

// The smallest window a UIMsgBox can bind to. Field paths start at the root, even for the
// scrollbar that sits on Message itself. Both button groups hold a BtnOk, so the group must be
// part of the path.
const char* kBox = R"({"kind": "template", "name": "Box", "root": {"name": "Box", "active": false,
  "components": [{"type": "ui::UIMsgBox", "fields": {"m_OkBtn": "Body/OkCancel/BtnOk",
    "m_CancelBtn": "Body/OkCancel/BtnCancel", "m_OnlyOkBtn": "Body/Ok/BtnOk", "m_textTitle": "Body/Title",
    "m_textscrollbar": "Body/Message", "m_recttransformBody": "Body"}}],
  "children": [{"name": "Body", "children": [
    {"name": "Title", "components": [{"type": "engine::Text"}]},
    {"name": "Message", "components": [{"type": "UITools::UITextScrollbar", "fields": {"m_text": "Body/Message/Text"}}],
     "children": [{"name": "Text", "components": [{"type": "engine::Text"}]}]},
    {"name": "Ok", "children": [{"name": "BtnOk", "components": [{"type": "engine::Button"}]}]},
    {"name": "OkCancel", "children": [{"name": "BtnOk", "components": [{"type": "engine::Button"}]},
                                      {"name": "BtnCancel", "components": [{"type": "engine::Button"}]}]}]}]}})";

class MessageBox : public DialogTest {
protected:
    // The window must be installed before a test calls Show, because box() dereferences the
    // instance without a check.
    MessageBox() {
        engine::Object& host = world.createObject("Start");
        UIMsgBox::install(host, shelf.add("box", kBox));
    }
    UIMsgBox& box() { return *UIMsgBox::_Instance(); }
    engine::Object& body() { return *box().object().findChild("Body"); }
    std::string message() { return body().findChild("Message/Text")->getComponent<engine::Text>()->text(); }
    // Clicks the button component directly, with no pointer or hit test, so a refused press is
    // refused by the message box and not by the layout.
    void press(const char* path) { body().findChild(path)->getComponent<engine::Button>()->click(); }
    // Asks for the state in the hierarchy, so a button inside a switched-off group counts as
    // hidden even if its own flag is on.
    bool shown(const char* path) { return body().findChild(path)->activeInHierarchy(); }
    // Queues a two-button box whose answers are written to the log as "ok" or "cancel" plus the
    // text. The text is captured by value because the actions run long after this call returns.
    void question(const std::string& text) {
        UIMsgBox::Show(
            text, "", [this, text] { log.push_back("ok " + text); }, [this, text] { log.push_back("cancel " + text); },
            EMsgBoxType::MsgBoxType_OkCancel);
    }

    TemplateShelf shelf;
    // Answers in the order their actions ran; empty means that no action has run.
    std::vector<std::string> log;
};

}  // namespace

TEST_F(MessageBox, ButtonsRunTheirActionAfterTheCloseAndDuplicatesQueueOnce) {
    question("Leave the game?");
    // Same text and kind as the request still waiting, so it is dropped and one name stays in the
    // queue.
    question("Leave the game?");
    EXPECT_EQ(waitingNames().size(), 1u);
    // Requests only wait until the manager's next frame, which opens the box.
    frame();
    EXPECT_TRUE(UIMsgBox::IsShow());
    EXPECT_EQ(message(), "Leave the game?");
    EXPECT_TRUE(shown("OkCancel/BtnCancel"));
    EXPECT_FALSE(shown("Ok/BtnOk"));
    // The opening animation has to end first, since a press during it is refused.
    frames(kAnimationFrames);
    press("OkCancel/BtnCancel");
    EXPECT_TRUE(log.empty()) << "the action waits for the close animation";
    frames(kAnimationFrames);
    EXPECT_EQ(log, std::vector<std::string>{"cancel Leave the game?"});
    EXPECT_FALSE(UIMsgBox::IsShow());

    UIMsgBox::Show(" ");
    // One frame to open the box, then the length of its animation. The same sum is used wherever a
    // test needs a box ready for input.
    frames(1 + kAnimationFrames);
    EXPECT_EQ(message(), "") << "a blank message is an empty OK box";
    EXPECT_TRUE(shown("Ok/BtnOk"));
    EXPECT_FALSE(shown("OkCancel/BtnOk"));
    escape();
    frame();
    EXPECT_TRUE(UIMsgBox::IsShow()) << "the back key never closes an OK box";
}

TEST_F(MessageBox, APressWhileOpeningLeavesNoChoiceForALaterBackKey) {
    question("Log out?");
    frame();
    press("OkCancel/BtnOk");  // Still opening: refused.
    frames(kAnimationFrames);
    ASSERT_TRUE(UIMsgBox::IsShow());
    escape();
    frames(1 + kAnimationFrames);
    EXPECT_FALSE(UIMsgBox::IsShow());
    // Covers two things: the refused press left no OK behind to run at the close, and the back key
    // does not run the cancel action either.
    EXPECT_TRUE(log.empty()) << "the back key closes a question without running OK";

    question("Retry?");
    frames(1 + kAnimationFrames);
    press("OkCancel/BtnOk");
    press("OkCancel/BtnCancel");  // Already closing: refused, and the first answer stands.
    frames(kAnimationFrames);
    // One entry only, so the second press neither replaced the first answer nor added its own.
    EXPECT_EQ(log, std::vector<std::string>{"ok Retry?"});

    // Null actions are allowed on a two-button box; the close must not depend on having something
    // to call.
    UIMsgBox::Show("Quit?", "", nullptr, nullptr, EMsgBoxType::MsgBoxType_OkCancel);
    frames(1 + kAnimationFrames);
    press("OkCancel/BtnCancel");
    frames(kAnimationFrames);
    EXPECT_FALSE(UIMsgBox::IsShow()) << "an action-less Cancel simply closes";
}

TEST_F(MessageBox, TwoBoxesShareTheWindowAndTheLowerShowsAgain) {
    question("Lower");
    frames(1 + kAnimationFrames);
    // Opened over a box that is already up. Both use the single installed window, so the upper
    // text overwrites the lower one.
    question("Upper");
    frames(1 + kAnimationFrames);
    EXPECT_EQ(message(), "Upper");
    press("OkCancel/BtnOk");
    frames(kAnimationFrames);
    EXPECT_EQ(log, std::vector<std::string>{"ok Upper"});
    EXPECT_TRUE(UIMsgBox::IsShow());
    EXPECT_EQ(message(), "Lower") << "the lower box shows its own text again";
    // The lower box is given a full animation's time again before its button is pressed, as a
    // press during opening would be refused.
    frames(kAnimationFrames);
    press("OkCancel/BtnOk");
    frames(kAnimationFrames);
    EXPECT_EQ(log, (std::vector<std::string>{"ok Upper", "ok Lower"}));
}

TEST_F(MessageBox, AReplaceChangesTheOpenTextWithoutASecondBox) {
    UIMsgBox::Show("The server stops in 5 minutes");
    frames(1 + kAnimationFrames);
    // The last argument picks the box to change by part of its text: "The server stops in 5" is
    // found in "The server stops in 5 minutes". The new text is checked with no frame in between,
    // so the change is immediate.
    UIMsgBox::Show("The server stops in 4 minutes", "", nullptr, nullptr, EMsgBoxType::MsgBoxType_Ok, EPriority::NONE,
                   EExcutedScene::All, true, false, "The server stops in 5");
    EXPECT_EQ(message(), "The server stops in 4 minutes");
    EXPECT_EQ(openNames().size(), 1u);
    EXPECT_TRUE(waitingNames().empty());
}

TEST_F(DialogTest, ABoxThatCannotBeMadeDoesNotHoldLowerDialogsBack) {
    engine::Object& host = world.createObject("Start");
    TemplateShelf shelf;
    // This template has no UIMsgBox component, so no window can be made from it. The test uses the
    // plain DialogTest because the MessageBox fixture would install a working one.
    UIMsgBox::install(host, shelf.add("box", R"({"kind": "template", "name": "Box", "root": {"name": "Box"}})"));
    UIMsgBox::Show("No window", "", nullptr, nullptr, EMsgBoxType::MsgBoxType_Ok, EPriority::HIGH);
    add("Lower", EPriority::NORMAL);
    // The HIGH box is taken first and uses up this frame by failing, so Lower opens only on the
    // next one.
    frame();
    EXPECT_TRUE(openNames().empty()) << "the box is given up, not left open and unshown";
    frame();
    EXPECT_EQ(openNames(), std::vector<std::string>{"Lower"});
    // NORMAL shows that the failed box's HIGH priority no longer counts.
    EXPECT_EQ(DialogMgr::topPriority(), EPriority::NORMAL);
}
