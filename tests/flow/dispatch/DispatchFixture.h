#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "testkit/LoadingOverlay.h"
#include "ui/msgbox/MsgBoxData.h"

namespace dispatchtest {

using testkit::TemplateShelf;

/// Fresh hooks, player, service list, dialogs and request queue for each test, a small message library, and a
/// stand-in controller that records what it is asked to send, a stepped world with the loading overlay, and a
/// preference store of its own.
class DispatchTest : public ::testing::Test {
protected:
    DispatchTest();
    ~DispatchTest() override;

    static base::ByteArray bytes(std::initializer_list<int> values);
    /// The texts of the message boxes waiting to open, oldest first.
    static std::vector<std::string> boxes();
    /// The record of the waiting box with this text; fails the test when there is none.
    static ui::MsgBoxData* box(const std::string& text);

    /// Shows the spinner overlay, as a request does before it waits for its reply.
    void showOverlay();
    bool overlayShown() const;
    void frames(int count);

    engine::World world;
    TemplateShelf shelf;
    std::filesystem::path preferences;
    std::vector<base::Bytes> sent;  // what went to the controller
    std::string pendingEnd;         // the start-up component's pending end message
    std::vector<std::string> backToLogin;
    int quits = 0;
};

}  // namespace dispatchtest
