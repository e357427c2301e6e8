#pragma once
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"

namespace gfxtest {

using namespace engine::gfx;

/// The offscreen window shared by the tests of this program, opened on first use.
Window& window();

/// A small target and a camera over it where one world unit is one pixel: world (0, 0) is the centre of a 64 x 64
/// texture, x and y run from -32 to 32.
class Pixels : public ::testing::Test {
protected:
    static constexpr int kSide = 64;
    void SetUp() override;

    Renderer& renderer() { return window().renderer(); }
    /// Renders the list into the target and reads the target back.
    Image draw(DrawList& list);
    /// A quad over world [x0, x1] x [y0, y1].
    static std::array<Vertex, 4> quad(float x0, float y0, float x1, float y1, glm::vec4 color = glm::vec4(1.0f),
                                      Rect uv = {{0, 0}, {1, 1}});
    /// The pixel under world point (x, y).
    static Color32 at(const Image& image, float x, float y);
    static std::shared_ptr<Texture> solid(Color32 color, glm::ivec2 size = {4, 4});

    std::shared_ptr<RenderTexture> m_target;
    CameraView m_camera;
};

}  // namespace gfxtest
