/*
 * Recomputes layouts in two passes per axis: calculate gathers wanted sizes from the children up,
 * then control sets rectangles from the parent down. forceRebuild does this for one object, while
 * rebuildTree searches a hierarchy for the objects where a layout starts and rebuilds each of
 * them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// The layout interfaces do not derive from Component, so each component is cross-cast to find out
// whether it implements T.
template <class T>
std::vector<T*> enabledOn(const Object& object) {
    std::vector<T*> out;
    for (const auto& component : object.components()) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match && component->enabled()) out.push_back(match);
    }
    return out;
}

bool hasGroup(const Object& object) {
    return !enabledOn<ILayoutGroup>(object).empty();
}

// Children are computed before their parent; only a group's children feed it.
void calculate(Object& object, int axis) {
    if (!object.activeInHierarchy()) return;
    if (hasGroup(object)) {
        for (Object* child : object.children()) calculate(*child, axis);
    }
    for (ILayoutElement* element : enabledOn<ILayoutElement>(object)) {
        if (axis == 0) {
            element->calculateLayoutInputHorizontal();
        } else {
            element->calculateLayoutInputVertical();
        }
    }
}

// Self controllers size the object first; then groups place its children, which then lay out their own.
void control(Object& object, int axis) {
    if (!object.activeInHierarchy()) return;
    auto controllers = enabledOn<ILayoutController>(object);
    // The descent ends at an object without controllers; layouts deeper down are found by
    // rebuildTree as starts of their own.
    if (controllers.empty()) return;
    auto run = [axis](ILayoutController* c) {
        if (axis == 0) {
            c->setLayoutHorizontal();
        } else {
            c->setLayoutVertical();
        }
    };
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    }
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    }
    for (Object* child : object.children()) control(*child, axis);
}

void rebuild(Object& object) {
    // The x axis is finished before y is calculated, so heights may depend on final widths, as
    // with wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
        calculate(object, axis);
        control(object, axis);
    }
}

}  // namespace

void LayoutRebuilder::forceRebuild(Transform& rect) {
    rebuild(rect.object());
}

void LayoutRebuilder::rebuildTree(Object& root) {
    if (!root.activeInHierarchy()) return;
    const bool controls = !enabledOn<ILayoutController>(root).empty();
    // A parent's group already lays this object out during its own rebuild, so starting here again
    // would repeat the work. A driven object passed in as the first root is skipped too, though
    // its children are still visited.
    const bool driven = root.parent() && hasGroup(*root.parent());
    if (controls && !driven) {
        rebuild(root);
    }
    for (Object* child : root.children()) rebuildTree(*child);
}

}  // namespace engine
