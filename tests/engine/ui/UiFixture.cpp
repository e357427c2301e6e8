/*
 * Builds a fresh world for each test and turns pointer actions into static Input calls followed by
 * one frame, so their effects can be checked as soon as a helper returns.
 */
#include "UiFixture.h"

#include "engine/ui/UiTypes.h"

namespace uitest {

void UiTest::SetUpTestSuite() {
    registerSceneTypes();
    registerUiTypes();
}

UiTest::UiTest() {
    // Input is static, so state left by an earlier test would carry over.
    Input::reset();
    Object& system = world.createObject("EventSystem");
    events = &system.addComponent<EventSystem>();
    root = &world.createObject("Canvas");
    root->transform().setRect(true);
    canvas = &root->addComponent<Canvas>();
    canvas->updatePlacement();
}

UiTest::~UiTest() {
    Input::reset();
}

Object& UiTest::box(const std::string& name, Object* parent, glm::vec2 at, glm::vec2 size) {
    Object& o = world.createObject(name, parent ? parent : root);
    Transform& t = o.transform();
    t.setRect(true);
    // Both anchors sit at the parent's centre, which makes `at` an offset from there.
    t.setAnchorMin(glm::vec2(0.5f));
    t.setAnchorMax(glm::vec2(0.5f));
    t.setSizeDelta(size);
    t.setAnchoredPosition(at);
    return o;
}

void UiTest::press(glm::vec2 at) {
    Input::pointerPressed(screen(at));
    frame();
}

void UiTest::release(glm::vec2 at) {
    Input::pointerReleased(screen(at));
    frame();
}

void UiTest::moveTo(glm::vec2 at) {
    Input::pointerMoved(screen(at));
    frame();
}

void UiTest::click(glm::vec2 at) {
    press(at);
    release(at);
}

}  // namespace uitest
