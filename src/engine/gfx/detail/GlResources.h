#pragma once
#include <cstdint>

// Bookkeeping of GL object names that outlives any one object. No GL header here: names are plain integers.
namespace engine::gfx::detail {

enum class GlKind { Texture, Framebuffer, Renderbuffer, Buffer, Program };

/// Queues a GL name for deletion; callable from any thread. The renderer deletes queued names at the start of each
/// frame while the context lives; once the context is gone they are dropped (the driver freed them with it).
void releaseLater(GlKind kind, unsigned name);
/// Deletes every queued name. Engine thread, context current.
void drainReleases();

/// Whether a GL context is current on the engine thread. Set by the window.
bool contextAlive();
void setContextAlive(bool alive);

/// Frames drawn so far; textures remember the frame of their last use.
uint64_t frameNumber();
void advanceFrame();

}  // namespace engine::gfx::detail
