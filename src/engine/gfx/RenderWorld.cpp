#include "engine/gfx/RenderWorld.h"

#include <algorithm>
#include <exception>

#include "base/Log.h"

namespace engine::gfx {

RenderRegistration& RenderRegistration::operator=(RenderRegistration&& other) noexcept {
    if (this != &other) {
        reset();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void RenderRegistration::reset() {
    if (m_id) RenderWorld::instance().remove(std::exchange(m_id, 0));
}

RenderWorld& RenderWorld::instance() {
    static RenderWorld* world = new RenderWorld;  // Never destroyed: registrations may end during static destruction.
    return *world;
}

RenderRegistration RenderWorld::add(IRenderable& renderable) {
    m_renderables.push_back({m_nextId, &renderable});
    return RenderRegistration(m_nextId++);
}

RenderRegistration RenderWorld::add(IRenderCamera& camera) {
    m_cameras.push_back({m_nextId, &camera});
    return RenderRegistration(m_nextId++);
}

void RenderWorld::remove(uint64_t id) {
    ++m_removals;
    std::erase_if(m_renderables, [id](const auto& e) { return e.id == id; });
    std::erase_if(m_cameras, [id](const auto& e) { return e.id == id; });
}

void RenderWorld::collect(const CameraView& view, glm::ivec2 targetSize, RenderSpace space, DrawList& list) {
    const RenderContext context{view, list, targetSize};
    // A snapshot: a renderable's submit may register or drop others.
    const auto snapshot = m_renderables;
    const uint64_t removals = m_removals;
    for (const auto& entry : snapshot) {
        if (m_removals != removals && !registered(m_renderables, entry.id)) continue;
        IRenderable& r = *entry.item;
        if (r.renderSpace() != space) continue;
        if (space == RenderSpace::World && !view.draws(r.renderLayer())) continue;
        try {
            r.submit(context);
        } catch (const std::exception& e) {
            base::log::exception(e, "drawing");
        }
    }
}

void RenderWorld::renderCamera(Renderer& renderer, const IRenderCamera& camera) {
    const CameraView view = camera.cameraView();
    m_list.clear();
    collect(view, renderer.targetSize(camera.cameraTarget()), RenderSpace::World, m_list);
    renderCollected(renderer, camera, view, m_list);
}

void RenderWorld::renderCollected(Renderer& renderer, const IRenderCamera& camera, const CameraView& view,
                                  DrawList& list) {
    RenderTexture* target = camera.cameraTarget();
    const glm::ivec2 size = renderer.targetSize(target);
    std::vector<IImageEffect*> effects;
    for (IImageEffect* effect : camera.imageEffects())
        if (effect && effect->effectActive()) effects.push_back(effect);

    if (effects.empty()) {
        renderer.render(list, view, target, true);
        return;
    }
    // The camera draws into a picture that the effects carry, one into the next, to the camera's destination.
    auto picture = RenderTexture::getTemporary(size, true);
    if (view.clear != ClearMode::Color) renderer.copy(target, picture.get());
    renderer.render(list, view, picture.get());
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        auto next = last ? nullptr : RenderTexture::getTemporary(size, true);
        try {
            effects[i]->renderImage(renderer, *picture, last ? target : next.get());
        } catch (const std::exception& e) {
            base::log::exception(e, "image effect");
            renderer.blit(*picture, last ? target : next.get());
        }
        RenderTexture::releaseTemporary(std::move(picture));
        picture = std::move(next);
    }
}

bool RenderWorld::plainScreenCamera(const IRenderCamera& camera) {
    if (camera.cameraTarget() != nullptr) return false;
    return std::none_of(camera.imageEffects().begin(), camera.imageEffects().end(),
                        [](IImageEffect* e) { return e && e->effectActive(); });
}

std::vector<RenderWorld::Entry<IRenderCamera>> RenderWorld::drawingCameras() const {
    auto cameras = m_cameras;
    std::sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) {
        const float da = a.item->cameraDepth(), db = b.item->cameraDepth();
        return da != db ? da < db : a.id < b.id;
    });
    // A screen camera that clears the whole screen to its colour hides what the cameras before it drew: they are
    // not drawn at all (the lobby's camera over the start-up camera, which lives for the whole run, or a machine's
    // over the lobby's). Camera canvases of a camera that looks the same way are drawn by the one that draws.
    size_t first = 0;
    for (size_t i = 0; i < cameras.size(); ++i) {
        const IRenderCamera& camera = *cameras[i].item;
        if (camera.cameraTarget() != nullptr) continue;
        const CameraView view = camera.cameraView();
        if (view.clear == ClearMode::Color && view.viewport == Rect{{0.0f, 0.0f}, {1.0f, 1.0f}}) first = i;
    }
    std::vector<Entry<IRenderCamera>> drawing;
    for (size_t i = 0; i < cameras.size(); ++i)
        if (i >= first || cameras[i].item->cameraTarget() != nullptr)
            drawing.push_back(cameras[i]);  // cameras into pictures always draw
    return drawing;
}

void RenderWorld::renderFrame(Renderer& renderer) {
    const auto cameras = drawingCameras();
    const bool screenCamera =
        std::any_of(cameras.begin(), cameras.end(), [](const auto& c) { return c.item->cameraTarget() == nullptr; });
    if (!screenCamera) {
        DrawList none;
        CameraView black;
        renderer.render(none, black);
    }
    // Every list first: a later screen camera, or the overlay, that paints the whole screen with one opaque piece
    // (the loading overlay's mask) hides what the screen cameras before it would draw. Those are only warmed, so
    // that the driver still builds what they will need once shown, and the overlay's own frames stay light.
    m_lists.resize(std::max(m_lists.size(), cameras.size()));
    std::vector<CameraView> views(cameras.size());
    std::vector<bool> collected(cameras.size(), false);
    for (size_t i = 0; i < cameras.size(); ++i) {
        m_lists[i].clear();
        if (!registered(m_cameras, cameras[i].id)) continue;
        views[i] = cameras[i].item->cameraView();
        collect(views[i], renderer.targetSize(cameras[i].item->cameraTarget()), RenderSpace::World, m_lists[i]);
        collected[i] = true;
    }
    const CameraView overlayView = CameraView::forCanvas(screen::current());
    m_list.clear();
    collect(overlayView, renderer.targetSize(nullptr), RenderSpace::Overlay, m_list);
    size_t hidden = 0;  // the screen cameras before this one are hidden
    if (renderer.coversScreen(m_list, overlayView)) {
        hidden = cameras.size();
    } else {
        for (size_t i = cameras.size(); i-- > 1;) {
            if (collected[i] && plainScreenCamera(*cameras[i].item) && renderer.coversScreen(m_lists[i], views[i])) {
                hidden = i;
                break;
            }
        }
    }
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (!collected[i] || !registered(m_cameras, cameras[i].id)) continue;
        if (i < hidden && plainScreenCamera(*cameras[i].item)) {
            renderer.warm(m_lists[i], views[i]);
            continue;
        }
        renderCollected(renderer, *cameras[i].item, views[i], m_lists[i]);
    }
    if (!m_list.empty()) renderer.render(m_list, overlayView);
}

void RenderWorld::warmFrame(Renderer& renderer) {
    for (const auto& entry : drawingCameras()) {
        if (!registered(m_cameras, entry.id)) continue;
        const IRenderCamera& camera = *entry.item;
        const CameraView view = camera.cameraView();
        RenderTexture* target = camera.cameraTarget();
        const bool effects = std::any_of(camera.imageEffects().begin(), camera.imageEffects().end(),
                                         [](IImageEffect* e) { return e && e->effectActive(); });
        m_list.clear();
        collect(view, renderer.targetSize(target), RenderSpace::World, m_list);
        if (m_list.empty()) continue;
        if (!effects) {
            renderer.warm(m_list, view, target);
            continue;
        }
        auto picture = RenderTexture::getTemporary(renderer.targetSize(target), true);
        renderer.warm(m_list, view, picture.get());
        RenderTexture::releaseTemporary(std::move(picture));
    }
    const CameraView view = CameraView::forCanvas(screen::current());
    m_list.clear();
    collect(view, renderer.targetSize(nullptr), RenderSpace::Overlay, m_list);
    renderer.warm(m_list, view);
}

}  // namespace engine::gfx
