/*
 * Turns a sprite and its display settings into canvas geometry, and reports the size the picture
 * prefers in a layout. Setters store a value and mark the geometry dirty; the next rebuild enters
 * through populateMesh, where buildMesh works out the drawn area and picks one of the helpers for
 * sliced, tiled, linear or radial pictures. Whatever those do not handle is drawn as one stretched
 * quad. The helpers append to the mesh they are given, and populateMesh finally stamps the
 * sprite's texture rectangle on every vertex.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;
// Tiling beyond this many pieces stretches the picture instead.
constexpr int kMaxTiles = 4096;

struct Area {
    glm::vec2 min, max;
    glm::vec2 size() const { return max - min; }
};

// Maps a point of the drawn area to the sprite's texture coordinates.
glm::vec2 uvAt(const Area& area, const gfx::Rect& uv, glm::vec2 p) {
    const glm::vec2 size = area.size();
    // An area with no extent on an axis yields the low texture edge there instead of dividing by
    // zero.
    const glm::vec2 f((size.x > 0 ? (p.x - area.min.x) / size.x : 0), (size.y > 0 ? (p.y - area.min.y) / size.y : 0));
    return uv.min + (uv.max - uv.min) * f;
}

// Where a ray from `c` (inside or on the area) at `degrees` leaves the area.
glm::vec2 exitPoint(const Area& a, glm::vec2 c, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const glm::vec2 d(std::cos(radians), std::sin(radians));
    // Takes the nearest of the sides the ray is heading for. A direction component close to zero
    // is left out, since cos(90°) in floats is a tiny nonzero number and would give a meaningless
    // distance.
    float t = std::numeric_limits<float>::infinity();
    if (d.x > kEpsilon) t = std::min(t, (a.max.x - c.x) / d.x);
    if (d.x < -kEpsilon) t = std::min(t, (a.min.x - c.x) / d.x);
    if (d.y > kEpsilon) t = std::min(t, (a.max.y - c.y) / d.y);
    if (d.y < -kEpsilon) t = std::min(t, (a.min.y - c.y) / d.y);
    return c + d * t;
}

struct Radial {
    glm::vec2 centre;
    float start;  // Degrees, counter-clockwise from +x.
    float range;  // Degrees the full fill sweeps.
};

// Gives the pivot point and start angle of a radial fill. Angles grow counter-clockwise, so a
// clockwise fill starts at the high end of the range: from the bottom left corner it starts at 90
// degrees and sweeps down to 0.
Radial radialFor(FillMethod method, int origin, bool clockwise, const Area& a) {
    const glm::vec2 mid = (a.min + a.max) * 0.5f;
    // Each origin's centre and the directions it covers, counter-clockwise from `low`.
    struct Spec {
        glm::vec2 centre;
        float low;
    };
    float range = 360;
    Spec spec{mid, 270};
    if (method == FillMethod::Radial90) {
        range = 90;
        const Spec corners[4] = {{a.min, 0}, {{a.min.x, a.max.y}, 270}, {a.max, 180}, {{a.max.x, a.min.y}, 90}};
        // The mask keeps any stored origin inside the four-entry table.
        spec = corners[origin & 3];
    } else if (method == FillMethod::Radial180) {
        range = 180;
        const Spec edges[4] = {
            {{mid.x, a.min.y}, 0}, {{a.min.x, mid.y}, 270}, {{mid.x, a.max.y}, 180}, {{a.max.x, mid.y}, 90}};
        spec = edges[origin & 3];
    } else {
        // A full circle starts at the origin's own direction whichever way it turns, so
        // `clockwise` plays no part here. Origins 1 and 3 are right and left, the reverse of the
        // half-circle table.
        const float starts[4] = {270, 0, 90, 180};
        return {mid, starts[origin & 3], range};
    }
    return {spec.centre, clockwise ? spec.low + range : spec.low, range};
}

// Builds a triangle fan from the centre: the rim runs from the start angle to the end of the
// sweep, passing through each corner of the area that lies between them.
void addRadial(UiMesh& mesh, const Area& a, const gfx::Rect& uv, const Radial& r, float amount, bool clockwise,
               glm::vec4 color) {
    const float sweep = amount * r.range;
    const float sign = clockwise ? -1.0f : 1.0f;
    struct Point {
        float along;
        glm::vec2 p;
    };
    std::vector<Point> points{{0, exitPoint(a, r.centre, r.start)}};
    const glm::vec2 corners[4] = {a.min, {a.min.x, a.max.y}, a.max, {a.max.x, a.min.y}};
    for (glm::vec2 corner : corners) {
        const glm::vec2 v = corner - r.centre;
        // A quarter fill has its centre on a corner, which then has no direction to measure.
        if (glm::length(v) < kEpsilon) continue;
        const float angle = std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>;
        // Degrees from the start in the direction of the fill, brought into 0 to 360. For a
        // clockwise fill from 90, a corner at 45 is 45 along, while one at 135 gives -45 and so
        // 315, outside a quarter sweep.
        const float along = std::fmod(std::fmod((angle - r.start) * sign, 360.0f) + 360.0f, 360.0f);
        // Corners at either end of the sweep are left out because the start and end points already
        // stand there.
        if (along > kEpsilon && along < sweep - kEpsilon) points.push_back({along, corner});
    }
    // The first point is the start of the rim and stays in front; only the corners are sorted.
    std::sort(points.begin() + 1, points.end(), [](const Point& x, const Point& y) { return x.along < y.along; });
    points.push_back({sweep, exitPoint(a, r.centre, r.start + sign * sweep)});
    const auto centre = uint32_t(mesh.vertices.size());
    mesh.addVertex(r.centre, uvAt(a, uv, r.centre), color);
    for (const Point& p : points) mesh.addVertex(p.p, uvAt(a, uv, p.p), color);
    // Rim point i is vertex centre + 1 + i, so n rim points make n - 1 triangles.
    for (uint32_t i = 0; i + 1 < points.size(); ++i) mesh.addTriangle(centre, centre + 1 + i, centre + 2 + i);
}

// Trims the area, passed by value, to the filled share. Origin 0 keeps the low side and any other
// the high side: a width of 200 at 0.25 from the right keeps the last 50, with texture coordinates
// from 0.75 to 1 of the sprite's span.
void addLinear(UiMesh& mesh, Area a, const gfx::Rect& uv, FillMethod method, int origin, float amount,
               glm::vec4 color) {
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    const float keep = a.size()[axis] * amount;
    if (origin == 0) {
        a.max[axis] = a.min[axis] + keep;
    } else {
        a.min[axis] = a.max[axis] - keep;
    }
    mesh.addQuad(a.min, a.max, {}, {}, color);
    // Texture coordinates follow the part shown, not the whole picture.
    gfx::Rect part = uv;
    const float fraction = amount;
    if (origin == 0) {
        part.max[axis] = uv.min[axis] + (uv.max[axis] - uv.min[axis]) * fraction;
    } else {
        part.min[axis] = uv.max[axis] - (uv.max[axis] - uv.min[axis]) * fraction;
    }
    // Relies on addQuad having appended exactly four vertices in the order low corner, high y,
    // high corner, high x.
    const size_t first = mesh.vertices.size() - 4;
    mesh.vertices[first + 0].uv = part.min;
    mesh.vertices[first + 1].uv = {part.min.x, part.max.y};
    mesh.vertices[first + 2].uv = part.max;
    mesh.vertices[first + 3].uv = {part.max.x, part.min.y};
}

// Cuts the area and the sprite into a 3 by 3 grid along the border lines and draws the cells that
// have any extent.
void addSliced(UiMesh& mesh, const Area& a, const gfx::Rect& uv, glm::vec4 border, glm::vec2 spritePixels,
               float unitsPerPixel, bool fillCenter, glm::vec4 color) {
    // Border: left, bottom, right, top in sprite pixels.
    glm::vec4 b = border * unitsPerPixel;
    const glm::vec2 size = a.size();
    // Opposite borders that do not fit shrink in proportion, so they meet without crossing: 30 and
    // 30 in a width of 40 become 20 each.
    if (b.x + b.z > size.x && b.x + b.z > 0) {
        const float s = size.x / (b.x + b.z);
        b.x *= s;
        b.z *= s;
    }
    if (b.y + b.w > size.y && b.y + b.w > 0) {
        const float s = size.y / (b.y + b.w);
        b.y *= s;
        b.w *= s;
    }
    const glm::vec2 uvSize = uv.max - uv.min;
    // Texture borders come from the unshrunk pixel border, so a squeezed border still shows all of
    // its picture. A border of 16 on a 64 pixel sprite spanning 0.5 of the texture is 0.125.
    const glm::vec4 ub(spritePixels.x > 0 ? border.x / spritePixels.x * uvSize.x : 0,
                       spritePixels.y > 0 ? border.y / spritePixels.y * uvSize.y : 0,
                       spritePixels.x > 0 ? border.z / spritePixels.x * uvSize.x : 0,
                       spritePixels.y > 0 ? border.w / spritePixels.y * uvSize.y : 0);
    const float xs[4] = {a.min.x, a.min.x + b.x, a.max.x - b.z, a.max.x};
    const float ys[4] = {a.min.y, a.min.y + b.y, a.max.y - b.w, a.max.y};
    const float us[4] = {uv.min.x, uv.min.x + ub.x, uv.max.x - ub.z, uv.max.x};
    const float vs[4] = {uv.min.y, uv.min.y + ub.y, uv.max.y - ub.w, uv.max.y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // A side without a border, or a middle squeezed away, leaves a cell with no extent.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            mesh.addQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
        }
    }
}

// Returns false before adding anything when the tile is too small or the pieces too many, and the
// caller then draws one stretched quad. An area of 1000 by 1000 with tiles of 10 would need 10000
// pieces.
bool addTiled(UiMesh& mesh, const Area& a, const gfx::Rect& uv, glm::vec2 tile, glm::vec4 color) {
    if (tile.x <= kEpsilon || tile.y <= kEpsilon) return false;
    const glm::vec2 size = a.size();
    const float nx = std::ceil(size.x / tile.x), ny = std::ceil(size.y / tile.y);
    if (nx * ny > float(kMaxTiles)) return false;
    for (float y = a.min.y; y < a.max.y - kEpsilon; y += tile.y) {
        for (float x = a.min.x; x < a.max.x - kEpsilon; x += tile.x) {
            const glm::vec2 lo(x, y), hi(std::min(x + tile.x, a.max.x), std::min(y + tile.y, a.max.y));
            // The share of the tile that is shown: a width of 250 with tiles of 100 ends in a
            // piece of 50 that uses half the texture span.
            const glm::vec2 f = (hi - lo) / tile;
            mesh.addQuad(lo, hi, uv.min, uv.min + (uv.max - uv.min) * f, color);
        }
    }
    return true;
}

const std::shared_ptr<gfx::Material>& additiveMaterial() {
    // Created on first use and then shared by all additive images. Its static lifetime lets
    // drawMaterial return it by reference.
    static const std::shared_ptr<gfx::Material> material = [] {
        auto m = gfx::Material::create("UI/Default", "UI Additive");
        m->setBlend(gfx::BlendMode::Additive);
        return m;
    }();
    return material;
}

}  // namespace

void Image::describe(Type<Image>& type) {
    type.base<Graphic>()
        .field("m_sprite", &Image::m_sprite)
        .field("m_type", &Image::m_type)
        .field("m_preserveAspect", &Image::m_preserveAspect)
        .field("m_fillCenter", &Image::m_fillCenter)
        .field("m_fillMethod", &Image::m_fillMethod)
        .field("m_fillOrigin", &Image::m_fillOrigin)
        .field("m_fillAmount", &Image::m_fillAmount)
        .field("m_fillClockwise", &Image::m_fillClockwise)
        .field("m_pixelsPerUnitMultiplier", &Image::m_pixelsPerUnitMultiplier)
        .field("m_blend", &Image::m_blend);
}

void Image::setSprite(std::shared_ptr<gfx::Sprite> sprite) {
    if (sprite == m_sprite.shared()) return;
    m_sprite.set(sprite ? AssetName{"", sprite->name} : AssetName{}, std::move(sprite));
    setVerticesDirty();
}

void Image::setType(ImageType type) {
    m_type = type;
    setVerticesDirty();
}
void Image::setPreserveAspect(bool on) {
    m_preserveAspect = on;
    setVerticesDirty();
}
void Image::setFillCenter(bool on) {
    m_fillCenter = on;
    setVerticesDirty();
}
void Image::setFillMethod(FillMethod method) {
    m_fillMethod = method;
    setVerticesDirty();
}
void Image::setFillOrigin(int origin) {
    m_fillOrigin = origin;
    setVerticesDirty();
}
void Image::setFillAmount(float amount) {
    // Clamped before comparing, so setting 1.5 on a full picture causes no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    setVerticesDirty();
}
void Image::setFillClockwise(bool on) {
    m_fillClockwise = on;
    setVerticesDirty();
}

// Scales pixels by the ratio of the canvas density to the sprite's: 64 pixels at twice
// kPixelsPerUnit give 32 units. A density or multiplier that is not positive falls back to its
// default.
glm::vec2 Image::nativeSize() const {
    const gfx::Sprite* s = m_sprite.get();
    if (!s) return glm::vec2(0.0f);
    const float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : gfx::kPixelsPerUnit;
    const float multiplier = m_pixelsPerUnitMultiplier > 0 ? m_pixelsPerUnitMultiplier : 1.0f;
    return s->pixelSize() * gfx::kPixelsPerUnit / (ppu * multiplier);
}

void Image::setNativeSize() {
    // Without a sprite the rectangle keeps its size rather than collapsing to zero.
    if (!m_sprite) return;
    Transform& t = transform();
    if (!t.isRect()) t.setRect(true);
    const glm::vec2 size = nativeSize();
    t.setSizeWithCurrentAnchors(0, size.x);
    t.setSizeWithCurrentAnchors(1, size.y);
}

std::shared_ptr<gfx::Texture> Image::mainTexture() const {
    return m_sprite ? m_sprite->texture : nullptr;
}

const std::shared_ptr<gfx::Material>& Image::drawMaterial() const {
    // A material set on the image wins over the blend setting. The blend is looked up on each
    // call, so changing it needs no new geometry.
    if (material() || m_blend != gfx::BlendMode::Additive) return material();
    return additiveMaterial();
}

float Image::preferredWidth() const {
    if (!m_sprite) return 0;
    // Sliced and tiled pictures can stretch or repeat, so they ask only for their left and right
    // borders, converted from pixels to canvas units: 10 + 10 pixels on a 64 pixel sprite 32 units
    // wide give 10.
    if (m_type == ImageType::Sliced || m_type == ImageType::Tiled) {
        const glm::vec2 n = nativeSize();
        const glm::vec2 px = m_sprite->pixelSize();
        return px.x > 0 ? (m_sprite->border.x + m_sprite->border.z) * n.x / px.x : 0;
    }
    return nativeSize().x;
}

float Image::preferredHeight() const {
    if (!m_sprite) return 0;
    if (m_type == ImageType::Sliced || m_type == ImageType::Tiled) {
        const glm::vec2 n = nativeSize();
        const glm::vec2 px = m_sprite->pixelSize();
        // The same conversion with the bottom and top borders; a sprite without pixel height
        // reports 0.
        return px.y > 0 ? (m_sprite->border.y + m_sprite->border.w) * n.y / px.y : 0;
    }
    return nativeSize().y;
}

// Wraps buildMesh because that returns early from several branches, while the loop here must reach
// the vertices of all of them.
void Image::populateMesh(UiMesh& mesh) {
    buildMesh(mesh);
    // The sprite's rectangle, for effects that work inside it (shine, dissolve), as sprite renderers give it.
    const gfx::Rect uv = m_sprite.get() ? m_sprite.get()->uv() : gfx::Rect{{0, 0}, {1, 1}};
    for (gfx::Vertex& v : mesh.vertices) v.extra = {uv.min, uv.max};
}

void Image::buildMesh(UiMesh& mesh) {
    const Rect r = transform().rect();
    Area area{r.min(), r.max()};
    const gfx::Sprite* s = m_sprite.get();
    const gfx::Rect uv = s ? s->uv() : gfx::Rect{{0, 0}, {1, 1}};
    const glm::vec4 color = m_color;
    // Sliced and tiled pictures ignore the aspect setting and use the whole rectangle.
    if (s && m_preserveAspect && (m_type == ImageType::Simple || m_type == ImageType::Filled)) {
        const glm::vec2 native = s->pixelSize();
        if (native.x > 0 && native.y > 0 && area.size().x > 0 && area.size().y > 0) {
            const float spriteRatio = native.x / native.y, rectRatio = area.size().x / area.size().y;
            const glm::vec2 pivot = transform().pivot();
            // The side with room to spare shrinks, and the pivot decides where the gap goes. A 2:1
            // sprite in a 200 by 200 rectangle becomes 100 high, and pivot 0.5 leaves 50 below and
            // 50 above.
            if (spriteRatio > rectRatio) {
                const float height = area.size().x / spriteRatio;
                area.min.y += (area.size().y - height) * pivot.y;
                area.max.y = area.min.y + height;
            } else {
                const float width = area.size().y * spriteRatio;
                area.min.x += (area.size().x - width) * pivot.x;
                area.max.x = area.min.x + width;
            }
        }
    }
    const bool hasBorder = s && s->border != glm::vec4(0.0f);
    const glm::vec2 native = nativeSize();
    // Taken from the width alone and used for the borders on both axes.
    const float unitsPerPixel = s && s->pixelSize().x > 0 ? native.x / s->pixelSize().x : 1.0f;
    switch (m_type) {
        case ImageType::Sliced:
            if (hasBorder) {
                addSliced(mesh, area, uv, s->border, s->pixelSize(), unitsPerPixel, m_fillCenter, color);
                return;
            }
            break;
        case ImageType::Tiled:
            // A refusal from addTiled has added no vertices, so falling through to the plain quad
            // cannot draw the picture twice.
            if (s && addTiled(mesh, area, uv, native, color)) return;
            break;
        case ImageType::Filled:
            // An empty fill leaves the mesh without vertices.
            if (m_fillAmount <= 0) return;
            if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
                // Linear fills have two origins, so only the lowest bit counts.
                addLinear(mesh, area, uv, m_fillMethod, m_fillOrigin & 1, m_fillAmount, color);
            } else {
                const Radial radial = radialFor(m_fillMethod, m_fillOrigin, m_fillClockwise, area);
                addRadial(mesh, area, uv, radial, m_fillAmount, m_fillClockwise, color);
            }
            return;
        case ImageType::Simple:
            break;
    }
    mesh.addQuad(area.min, area.max, uv.min, uv.max, color);
    // Reached only by the single-quad path; the sliced, tiled and filled shapes return before it
    // and leave the flag untouched.
    mesh.opaque = s && s->opaque;
}

}  // namespace engine
