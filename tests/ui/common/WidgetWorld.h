/*
 * Test base that gives every test a new world with an event system and a canvas, whose object
 * `root` is the default parent for what box() creates. Tests place boxes, feed the static Input
 * and call frames() to let the world react.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiTypes.h"
#include "ui/WidgetTypes.h"

namespace widgettest {

using namespace engine;

/// A stepped world with the widget kit's types and an overlay canvas of the reference screen.
class WidgetWorld : public ::testing::Test {
public:
    /// A picture of `width` x 40 pixels named as a font picture is.
    static std::shared_ptr<gfx::Sprite> glyph(std::string name, float width) {
        auto s = std::make_shared<gfx::Sprite>();
        s->name = std::move(name);
        s->rect = {0, 0, width, 40};
        return s;
    }

protected:
    // Runs once per test suite, before its first world is built, so that the component types are
    // known by then.
    static void SetUpTestSuite() {
        registerSceneTypes();
        registerGfxTypes();
        registerUiTypes();
        registerAnimTypes();
        ui::registerWidgetTypes();
    }
    // Input is static and outlives the world, so it is reset here and again in the destructor; a
    // press left over from one test would otherwise reach the next.
    WidgetWorld() {
        Input::reset();
        world.createObject("EventSystem").addComponent<EventSystem>();
        root = &world.createObject("Canvas");
        root->transform().setRect(true);
        root->addComponent<Canvas>().updatePlacement();
    }
    ~WidgetWorld() override { Input::reset(); }

    // A null parent means the canvas object. The transform is made a rect before its size and
    // anchored position are set.
    Object& box(const std::string& name, Object* parent, glm::vec2 at, glm::vec2 size) {
        Object& o = world.createObject(name, parent ? parent : root);
        Transform& t = o.transform();
        t.setRect(true);
        t.setSizeDelta(size);
        t.setAnchoredPosition(at);
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    World world;
    Object* root = nullptr;
};

}  // namespace widgettest
