/*
 * Keeps the ordered list of a scene's roots, along with each root's link back to the scene, and
 * tells the world of each change.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Scene::Scene(World& world, std::string name, bool persistent)
    : m_world(&world), m_name(std::move(name)), m_persistent(persistent) {}

Object* Scene::root(std::string_view name) const {
    for (Object* root : m_roots)
        if (root->name() == name && !root->destroying()) return root;
    return nullptr;
}

void Scene::removeRoot(Object& root) {
    m_world->treeChanged();
    std::erase(m_roots, &root);
    // A root that already belongs to another scene keeps that link.
    if (root.m_scene == this) root.m_scene = nullptr;
}

void Scene::insertRoot(Object& root, size_t index) {
    m_world->treeChanged();
    root.m_scene = this;
    // An index past the end appends: 9 among 3 roots becomes 3.
    index = std::min(index, m_roots.size());
    m_roots.insert(m_roots.begin() + std::ptrdiff_t(index), &root);
}

}  // namespace engine
