/*
 * Implements the recording dialog and the fixture shared by the dialog tests. The manager, the
 * request queue, the tween pool, the input and the hooks are static, so the fixture resets them
 * around each test. A test creates records with make() or add(), and frame() moves the world and
 * then the manager, which opens and closes them.
 */
#include "DialogFixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/scene/Object.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiTypes.h"
#include "ui/DialogTypes.h"
#include "ui/Hooks.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DlgTweenMgr.h"
#include "ui/dialog/MsgQueueMgr.h"

namespace dialogtest {

FakeDialog::FakeDialog(std::string n, EPriority priority, EExcutedScene scene, int layer, EDialogType type)
    : name(std::move(n)) {
    m_state.m_ePriority = priority;
    m_state.m_eExcutedScene = scene;
    m_state.m_iLayer = layer;
    m_state.m_eType = type;
}

// The call is written down first, so "run" precedes anything that showing the dialog may cause.
// shared_from_this() needs a record owned by a shared_ptr, as make() provides.
void FakeDialog::run() {
    calls.push_back("run");
    if (showOnRun) DialogMgr::ShowDlg(shared_from_this());
}

DialogTest::DialogTest() {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    engine::registerAnimTypes();
    registerWidgetTypes();
    registerDialogTypes();
    hooks() = {};
    DialogMgr::DoDestroy();
    MsgQueueMgr::doDestroy();
    engine::Input::reset();
    holder = &world.createObject("Bodies");
    world.step(false);
}

// The body runs before the member `world` is destroyed, so the manager lets go of its records
// while the bodies they point to still exist.
DialogTest::~DialogTest() {
    DialogMgr::DoDestroy();
    MsgQueueMgr::doDestroy();
    DlgTweenMgr::ClearAllRecord();
    engine::Input::reset();
    hooks() = {};
}

// Creates the record and its body but does not register it, which suits questions such as
// WaitsBehindOpen().
std::shared_ptr<FakeDialog> DialogTest::make(std::string name, EPriority priority, EExcutedScene scene, int layer,
                                             EDialogType type) {
    auto record = std::make_shared<FakeDialog>(name, priority, scene, layer, type);
    record->set_tfDialog(&world.createObject(name, holder).transform());
    return record;
}

std::shared_ptr<FakeDialog> DialogTest::add(std::string name, EPriority priority, EExcutedScene scene, int layer,
                                            EDialogType type) {
    auto record = make(std::move(name), priority, scene, layer, type);
    DialogMgr::Register(record);
    return record;
}

// The order matters: input queued before the call becomes current just before the manager looks at
// it. A dialog opened by the manager here first moves in the next call's world step, hence the
// usual 1 + kAnimationFrames.
void DialogTest::frame() {
    world.step(false);
    engine::Input::beginFrame();
    DialogMgr::UpdateDlgListData();
}

void DialogTest::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void DialogTest::escape() {
    engine::Input::keyPressed(engine::Key::Escape);
    engine::Input::keyReleased(engine::Key::Escape);
}

namespace {
// Records that are not fakes are listed by their bundle template name.
std::vector<std::string> names(const std::vector<DialogPtr>& list) {
    std::vector<std::string> out;
    for (const auto& record : list) {
        auto fake = std::dynamic_pointer_cast<FakeDialog>(record);
        out.push_back(fake ? fake->name : record->_sBundleTemplateName());
    }
    return out;
}
}  // namespace

std::vector<std::string> DialogTest::openNames() const {
    return names(DialogMgr::opened());
}

std::vector<std::string> DialogTest::waitingNames() const {
    return names(DialogMgr::waiting());
}

// Starts and finishes the change with no frame between, so nothing can open halfway.
void DialogTest::enterScene(EExcutedScene scene) {
    DialogMgr::StartChangingScene(scene);
    DialogMgr::FinishChangingScene();
}

}  // namespace dialogtest
