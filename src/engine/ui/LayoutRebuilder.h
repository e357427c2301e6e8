#pragma once

namespace engine {

class Object;
class Transform;

/// Runs layouts: sizes are computed bottom-up and rectangles set top-down, horizontally first, then vertically.
/// The layout phase rebuilds every canvas each frame before drawing; `forceRebuild` does one subtree at once, so
/// that code reads the final sizes right after a change.
class LayoutRebuilder {
public:
    /// Lays out `rect` and everything its layout controls below it now.
    static void forceRebuild(Transform& rect);
    /// Finds the layout roots below `root` (controllers whose parent is no layout group) and lays each out.
    static void rebuildTree(Object& root);
};

}  // namespace engine
