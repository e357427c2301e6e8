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

DialogTest::~DialogTest() {
    DialogMgr::DoDestroy();
    MsgQueueMgr::doDestroy();
    DlgTweenMgr::ClearAllRecord();
    engine::Input::reset();
    hooks() = {};
}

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

void DialogTest::enterScene(EExcutedScene scene) {
    DialogMgr::StartChangingScene(scene);
    DialogMgr::FinishChangingScene();
}

std::shared_ptr<engine::Template> TemplateShelf::add(const std::string& name, const std::string& json) {
    auto shelf = std::shared_ptr<TemplateShelf>(this, [](TemplateShelf*) {});  // Owned by the test.
    auto made = std::make_shared<engine::Template>(engine::Document::parse(json, name), shelf);
    m_templates[name] = made;
    return made;
}

std::shared_ptr<void> TemplateShelf::resolve(const engine::AssetKind& kind, const engine::AssetName& name) {
    if (kind.name != "templates") return nullptr;
    const auto found = m_templates.find(name.bundle);
    return found == m_templates.end() ? nullptr : found->second;
}

std::shared_ptr<engine::Template> overlayTemplate(TemplateShelf& shelf) {
    shelf.add("general", R"({"kind": "template", "name": "General", "root": {"name": "General",
      "components": [{"type": "ui::LoadingGeneral", "fields": {"m_txtPoint": "Tip", "m_sliderProgress": "Bar",
                      "m_chargeneratorDownloadProgress": "Percent"}}],
      "children": [{"name": "Tip", "components": [{"type": "engine::Text"}]},
                   {"name": "Bar", "components": [{"type": "engine::Slider"}]},
                   {"name": "Percent", "components": [{"type": "UITools::UIModifiedCharGenerator"}]}]}})");
    shelf.add("simple", R"({"kind": "template", "name": "Simple", "root": {"name": "Simple",
      "components": [{"type": "ui::LoadingSimple", "fields": {"m_tfSimpleRotateImage": "Spinner"}}],
      "children": [{"name": "Spinner"}]}})");
    shelf.add("schedule", R"({"kind": "template", "name": "Schedule", "root": {"name": "Schedule",
      "components": [{"type": "ui::LoadingSchedule", "fields": {"m_sliderProgress": "Bar",
                      "m_chargeneratorDownloadTotalProgress": "Count"}}],
      "children": [{"name": "Bar", "components": [{"type": "engine::Slider"}]},
                   {"name": "Count", "components": [{"type": "UITools::UIModifiedCharGenerator"}]}]}})");
    return shelf.add("loading", R"({"kind": "template", "name": "Loading", "root": {"name": "Loading", "active": false,
      "components": [{"type": "ui::UILoading", "fields": {"m_imageMask": "Mask", "m_templateGeneral": "general",
                      "m_templateSimple": "simple", "m_templateSchdule": "schedule"}}],
      "children": [{"name": "Mask", "components": [{"type": "engine::Image"}]}]}})");
}

}  // namespace dialogtest
