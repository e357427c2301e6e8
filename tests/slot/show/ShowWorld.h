/*
 * Gives the win shows' tests a world that moves only when they step it, and a root canvas that
 * child() hangs objects under unless given another parent. The types are registered once per
 * suite, before any object is built.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "slot/Hooks.h"
#include "slot/show/ShowTypes.h"
#include "ui/WidgetTypes.h"

/// A stepped world with the win shows' types under an overlay canvas.
class ShowWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        ui::registerWidgetTypes();
        slot::registerShowTypes();
    }
    ShowWorld() {
        slot::hooks() = {};
        root = &world.createObject("Canvas");
        root->transform().setRect(true);
        root->addComponent<engine::Canvas>();
    }
    // The hooks are shared by the whole process. This body runs before the world member is
    // destroyed, so no listener holding a finished test's locals is left while the world goes
    // down.
    ~ShowWorld() override { slot::hooks() = {}; }
    engine::Object& child(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& o = world.createObject(name, parent ? parent : root);
        o.transform().setRect(true);
        return o;
    }
    std::shared_ptr<engine::Template> templateOf(const std::string& json) {
        return std::make_shared<engine::Template>(engine::Document::parse(json, "test"), nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    // Thirty steps make a second, rounded to the nearest step: 1.4 s is 42 frames.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 30))); }

    engine::World world;
    engine::Object* root = nullptr;
};
