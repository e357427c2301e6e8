#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "testkit/LoadingOverlay.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/IDialog.h"

namespace dialogtest {

using namespace ui;

/// A record that writes down what the manager asks of it. Like a message box it shows itself as soon as it runs
/// (unless `showOnRun` is off), on a body of its own so that the open and close animation play.
class FakeDialog : public IDialog, public std::enable_shared_from_this<FakeDialog> {
public:
    FakeDialog(std::string name, EPriority priority, EExcutedScene scene = EExcutedScene::All, int layer = 0,
               EDialogType type = EDialogType::FUNCTION_DIALOG);

    void load() override {}
    void run() override;
    void close() override { calls.push_back("close"); }
    void destroyImmediate() override { calls.push_back("destroy"); }
    bool canBeForcedOff() override { return forcedOff; }
    void onCloseDialogByReturnButton() override { calls.push_back("back"); }

    std::string name;
    std::vector<std::string> calls;
    bool showOnRun = true;
    bool forcedOff = true;

protected:
    DialogState& state() override { return m_state; }

private:
    DialogState m_state;
};

/// A stepped world with the dialog types registered, a fresh dialog manager and request queue, and the hooks
/// reset. `frame()` runs a frame and then the manager's step, as the start-up object does.
class DialogTest : public ::testing::Test {
protected:
    DialogTest();
    ~DialogTest() override;

    std::shared_ptr<FakeDialog> make(std::string name, EPriority priority, EExcutedScene scene = EExcutedScene::All,
                                     int layer = 0, EDialogType type = EDialogType::FUNCTION_DIALOG);
    std::shared_ptr<FakeDialog> add(std::string name, EPriority priority, EExcutedScene scene = EExcutedScene::All,
                                    int layer = 0, EDialogType type = EDialogType::FUNCTION_DIALOG);
    void frame();
    void frames(int count);
    /// The back key goes down in the next manager step.
    void escape();
    /// Names of the open records, top first.
    std::vector<std::string> openNames() const;
    std::vector<std::string> waitingNames() const;
    void enterScene(EExcutedScene scene);

    /// Frames from the start of a show or close to its completion: 0.15 s of scale and one more frame.
    static constexpr int kAnimationFrames = 6;

    engine::World world;
    engine::Object* holder = nullptr;  // Parent of the fake bodies.
};

using testkit::overlayTemplate;
using testkit::TemplateShelf;

}  // namespace dialogtest
