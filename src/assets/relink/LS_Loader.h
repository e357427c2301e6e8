#pragma once
#include <map>
#include <string>
#include <vector>

#include "assets/relink/AssetsPool.h"
#include "assets/relink/MappingData.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace assets {

/// Components of the loaded scenes by their object's path (kind 0) or by path and type name (any other kind).
class ComponentsDictionary {
public:
    void Create(const std::vector<engine::Component*>& components, int pathKind);
    const std::map<std::string, std::vector<engine::Component*>>& GetObjectsDictionary() const { return m_instanceMap; }

private:
    std::map<std::string, std::vector<engine::Component*>> m_instanceMap;
    std::vector<engine::Component*> m_gos;  // already entered
};

/// Shows every hidden object below the active roots for a relinking by path, and hides them again afterwards.
class CheckAllGObjects {
public:
    static void CheckAndShowHiddenSceneObjects(engine::World& world);
    /// Hides the objects shown, last shown first.
    static void SetBackHiddenSceneObjects();

private:
    static inline std::vector<engine::Ref<engine::Object>> m_OriginalHiddenGOs;
};

/// Puts a screen's language assets back when it wakes: it finds the screen's language pool (the resources object
/// its load chain opened first), applies the mapping records to the components they name, and destroys the pool.
///
/// The pool is named after the screen: a loader on an object whose name holds "Loader" (the one of a game scene)
/// uses "gameNNNresources.<language>" for the current game; any other uses its object's name up to the first "("
/// followed by "resources.<language>".
class LS_Loader : public engine::Component {
public:
    static void describe(engine::Type<LS_Loader>& type);

    /// The relinking pass: each record of the database into the object at the same index.
    void Load();
    /// Relinking by path over every loaded scene, hidden objects included.
    void Load2();

    const std::vector<engine::Ref<engine::Object>>& _MappingComponents() const { return m_MappingComponents; }
    void setMappingComponents(std::vector<engine::Ref<engine::Object>> objects) {
        m_MappingComponents = std::move(objects);
    }
    const std::string& resourceName() const { return ResourceName; }

    engine::AssetRef<MappingDB> m_MappingDB;
    std::vector<engine::Ref<engine::Object>> m_MappingComponents;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AssetsPool* findPool();
    void rebuildDictionary(const AssetsPool& pool);
    void releasePool(AssetsPool* pool);
    void Loading2();

    std::string ResourceName;
    engine::Ref<AssetsPool> m_AssetsPool;
    ComponentsDictionary m_ComponentsDictionary;
    std::map<std::string, PoolAsset> m_dictionaryResources;
    std::map<std::string, std::vector<engine::Component*>> m_instanceMap;
};

}  // namespace assets
