#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "engine/scene/Ref.h"

namespace engine {

class Document;
class Object;
class World;

/// A set of root objects loaded together. The world owns scenes; unloading one destroys its objects.
class Scene final : public Handled {
public:
    const std::string& name() const { return m_name; }
    World& world() const { return *m_world; }
    /// Root objects in sibling order.
    std::span<Object* const> roots() const { return m_roots; }
    /// The world's scene of objects kept across loads.
    bool persistent() const { return m_persistent; }
    bool loaded() const { return m_loaded; }
    /// The root of this name, first in order; null when none.
    Object* root(std::string_view name) const;

private:
    friend class World;
    friend class Object;
    Scene(World& world, std::string name, bool persistent);
    void removeRoot(Object& root);
    void insertRoot(Object& root, size_t index);

    World* m_world;
    std::string m_name;
    bool m_persistent;
    bool m_loaded = true;
    std::vector<Object*> m_roots;
};

enum class LoadMode {
    Single,    // Replaces every loaded scene; objects kept across loads survive.
    Additive,  // Adds to the loaded scenes.
};

/// A scene load in progress. The scene appears at the end of a frame once its document has arrived and activation
/// is allowed; holding activation back lets a caller show the new scene only when it chooses.
class SceneLoad {
public:
    const std::string& name() const { return m_name; }
    LoadMode mode() const { return m_mode; }
    /// 0 until the document arrives, 0.9 while activation is held back, 1 when done.
    float progress() const;
    bool done() const { return m_done; }
    /// Empty unless the load failed.
    const std::string& error() const { return m_error; }
    /// The loaded scene, once done and successful.
    Scene* scene() const { return m_scene.get(); }

    bool activationAllowed() const { return m_allowActivation; }
    void allowActivation(bool allow) { m_allowActivation = allow; }

    /// Raised once when the load ends, successful or not.
    base::Event<> completed;

private:
    friend class World;
    std::string m_name;
    LoadMode m_mode = LoadMode::Single;
    std::shared_ptr<const Document> m_document;
    bool m_arrived = false;
    bool m_done = false;
    bool m_allowActivation = true;
    std::string m_error;
    Ref<Scene> m_scene;
};

/// Where scene documents come from by name (the bundle folder plugs one in). `fetch` answers through `done`, now or
/// later on the engine thread, with the document or an error text.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    using Done = base::Callback<std::shared_ptr<const Document>, std::string>;
    virtual void fetch(const std::string& name, Done done) = 0;
};

}  // namespace engine
