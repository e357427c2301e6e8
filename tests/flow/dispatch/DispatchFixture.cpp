/*
 * Builds the surroundings that the dispatch tests run in and takes them down again. Much of the
 * state lives in process-wide singletons and hooks, so the same reset runs before a test's own
 * callbacks are installed and again when it ends. Outgoing messages, returns to the login and
 * quits end up in the fixture's members, where tests compare them, while message boxes are read
 * back from the dialog manager's waiting list.
 */
#include "DispatchFixture.h"

#include <memory>

#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/Preferences.h"
#include "engine/anim/AnimTypes.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiTypes.h"
#include "flow/Hooks.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "net/CConnectManager.h"
#include "ui/DialogTypes.h"
#include "ui/Hooks.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DlgTweenMgr.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/loading/UILoading.h"

namespace dispatchtest {

namespace {

// Each line is a message number, a tab and the text, with {0} and {1} as places for arguments.
// Tests refer to these by number inside replies: the bytes 0x00, 0x00, 0x65 name 101.
constexpr const char* kMessages =
    "3\tThe login was refused.\n"
    "7\tNo such mail.\n"
    "100\tError {0}.\n"
    "101\tThe wheel is not ready.\n"
    "555\t\n"
    "1149\tThe service is busy.\n"
    "1150\tDone!\n"
    "2003\tThe connection was lost.\n"
    "2006\tReally log out?\n"
    "2010\tThe server stops in {0}.\n"
    "3001\t{0} won {1}!\n";

void resetAll() {
    flow::hooks() = {};
    core::hooks() = {};
    ui::hooks() = {};
    flow::ProtocolLinks::instance() = {};
    flow::GameServiceStatusList::DoDestory();
    ui::DialogMgr::DoDestroy();
    ui::MsgQueueMgr::doDestroy();
    core::CGameMgr::_instacne().clear();
    core::CMessageLibrary::ClearLibrary();
    net::CConnectManager::m_bRcvBasicInfo = false;
}

}  // namespace

DispatchTest::DispatchTest() {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    engine::registerAnimTypes();
    ui::registerWidgetTypes();
    ui::registerDialogTypes();
    // The fixture's address and the run's random seed go into the name, to keep test processes
    // running side by side from sharing one store.
    preferences = std::filesystem::temp_directory_path() /
                  ("dispatch-prefs-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    core::Preferences::reopen(preferences);
    // The reset has to come before the lines below, as it would clear the message library and the
    // links they fill in.
    resetAll();
    engine::Object& host = world.createObject("Start");
    testkit::installLoadingOverlay(host, shelf);
    world.step(false);
    core::CMessageLibrary::getInstance().SetLibraryTranslation(kMessages);
    flow::ProtocolLinks& links = flow::ProtocolLinks::instance();
    links.startupExists = [] { return true; };
    links.controllerExists = [] { return true; };
    // Adds to the same list as the sendMessage hook below, so `sent` holds direct and queued
    // messages in the order they went out. Answering true reports the message as sent.
    links.sendOnController = [this](const base::ByteArray& message) {
        sent.push_back(message.bytes());
        return true;
    };
    links.pendingEndMessage = [this] { return pendingEnd; };
    links.setPendingEndMessage = [this](std::string text) { pendingEnd = std::move(text); };
    links.backToLogin = [this](const std::string& reason) { backToLogin.push_back(reason); };
    links.quit = [this] { ++quits; };
    // The interface layer's requests (the message queue) go out through the send functions, as in the game.
    ui::hooks().sendMessage.add([this](std::vector<uint8_t> message) { sent.push_back(message); });
}

// The installed callbacks capture this fixture, so they are dropped before its members go. The
// preferences move back to their default store before the temporary file is removed.
DispatchTest::~DispatchTest() {
    resetAll();
    ui::DlgTweenMgr::ClearAllRecord();
    core::Preferences::reopen();
    std::filesystem::remove(preferences);
}

void DispatchTest::showOverlay() {
    ui::UILoading::ShowSimple();
    frames(2);
}

bool DispatchTest::overlayShown() const {
    return ui::UILoading::IsShow();
}

void DispatchTest::frames(int count) {
    for (int i = 0; i < count; ++i) world.step(false);
}

base::ByteArray DispatchTest::bytes(std::initializer_list<int> values) {
    base::Bytes out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return base::ByteArray(out);
}

std::vector<std::string> DispatchTest::boxes() {
    std::vector<std::string> texts;
    for (const auto& record : ui::DialogMgr::waiting())
        if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record))
            texts.push_back(box->_SMsgBoxInfo().m_sMessage);
    return texts;
}

// The pointer does not own the record, so it should be used while the box is still waiting. After
// a null return the test has already been marked as failed, but it goes on running.
ui::MsgBoxData* DispatchTest::box(const std::string& text) {
    for (const auto& record : ui::DialogMgr::waiting())
        if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record); box && box->CheckMessage(text))
            return box.get();
    ADD_FAILURE() << "no box says " << text;
    return nullptr;
}

}  // namespace dispatchtest
