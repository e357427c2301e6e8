/*
 * Opens one window on first use and keeps it in a function-local static that tests share, while
 * each Pixels test gets a fresh render target. Lists are drawn into that target, then read back as
 * an image.
 */
#include "GfxFixture.h"

#include <cstdlib>

namespace gfxtest {
namespace {

std::unique_ptr<Window>& slot() {
    static std::unique_ptr<Window> w;
    return w;
}

// Closes the window before static destruction, while GL can still be called.
class CloseWindow : public ::testing::Environment {
public:
    void TearDown() override { slot().reset(); }
};
// GoogleTest owns the environment; the variable only makes registration run during static
// initialisation.
const auto* const g_close = ::testing::AddGlobalTestEnvironment(new CloseWindow);

}  // namespace

Window& window() {
    if (!slot()) {
        std::string error;
        slot() = Window::open({}, &error);
        if (!slot()) {
            fprintf(stderr, "gfx tests need a GL context: %s\n", error.c_str());
            std::exit(1);
        }
    }
    return *slot();
}

void Pixels::SetUp() {
    window();
    renderer().beginFrame();
    m_target = RenderTexture::create({kSide, kSide});
    m_camera.orthographicSize = kSide / 2.0f;
    m_camera.background = {1, 0, 0, 1};
}

Image Pixels::draw(DrawList& list) {
    renderer().render(list, m_camera, m_target.get());
    return renderer().readPixels(m_target.get());
}

std::array<Vertex, 4> Pixels::quad(float x0, float y0, float x1, float y1, glm::vec4 color, Rect uv) {
    return makeQuad({{x0, y0}, {x1, y1}}, uv, color);
}

Color32 Pixels::at(const Image& image, float x, float y) {
    // World y goes up but rows count down: (0, 24) is column 32, row 8. x = 32 or y = -32 falls
    // one past the edge.
    return image.at(int(x + kSide / 2.0f), int(kSide / 2.0f - y));
}

std::shared_ptr<Texture> Pixels::solid(Color32 color, glm::ivec2 size) {
    return Texture::create(Image(size, color));
}

}  // namespace gfxtest
