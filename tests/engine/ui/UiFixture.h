#pragma once
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace uitest {

using namespace engine;

/// A world with an event system and an overlay canvas on the reference screen (1280 x 720): canvas units are screen
/// pixels, with (0, 0) at the centre.
class UiTest : public ::testing::Test {
public:
    static glm::vec2 screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(640, 360); }

protected:
    static void SetUpTestSuite();
    UiTest();
    ~UiTest() override;

    /// A rectangle centred `at` its parent's centre.
    Object& box(const std::string& name, Object* parent, glm::vec2 at, glm::vec2 size);
    void frame() { world.step(false); }
    void press(glm::vec2 at);
    void release(glm::vec2 at);
    void moveTo(glm::vec2 at);
    void click(glm::vec2 at);

    World world;
    Object* root = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace uitest
