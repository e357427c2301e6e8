/*
 * Gathers GL object names for later deletion, since GL calls need the engine thread's context. A
 * mutex guards the list of names; releaseLater adds to it and drainReleases empties it. An atomic
 * flag for the context decides whether names are queued and deleted or simply dropped, and a
 * separate atomic counter numbers frames from 1.
 */
#include "engine/gfx/detail/GlResources.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::gfx::detail {
namespace {

struct Pending {
    std::mutex mutex;
    std::vector<std::pair<GlKind, unsigned>> names;
};

Pending& pending() {
    static Pending p;
    return p;
}

std::atomic<bool> g_alive{false};
std::atomic<uint64_t> g_frame{1};

}  // namespace

void releaseLater(GlKind kind, unsigned name) {
    if (name == 0 || !g_alive) return;
    std::lock_guard lock(pending().mutex);
    pending().names.emplace_back(kind, name);
}

void drainReleases() {
    // Swapping the list out keeps the GL calls outside the lock, so releasing threads wait only
    // for the swap.
    std::vector<std::pair<GlKind, unsigned>> names;
    {
        std::lock_guard lock(pending().mutex);
        names.swap(pending().names);
    }
    if (!g_alive) return;
    for (auto [kind, name] : names) {
        switch (kind) {
            case GlKind::Texture:
                glDeleteTextures(1, &name);
                break;
            case GlKind::Framebuffer:
                glDeleteFramebuffers(1, &name);
                break;
            case GlKind::Renderbuffer:
                glDeleteRenderbuffers(1, &name);
                break;
            case GlKind::Buffer:
                glDeleteBuffers(1, &name);
                break;
            case GlKind::Program:
                glDeleteProgram(name);
                break;
        }
    }
}

bool contextAlive() {
    return g_alive;
}

void setContextAlive(bool alive) {
    g_alive = alive;
    // A later context could reuse these numbers for its own objects.
    if (!alive) {
        std::lock_guard lock(pending().mutex);
        pending().names.clear();
    }
}

uint64_t frameNumber() {
    return g_frame;
}
void advanceFrame() {
    ++g_frame;
}

}  // namespace engine::gfx::detail
