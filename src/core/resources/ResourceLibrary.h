#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class AudioClip;
namespace gfx {
class Material;
struct Sprite;
}  // namespace gfx
}  // namespace engine

namespace core {

/// An asset held by a library: the shared asset and its C++ type, so that callers can check its kind.
struct LibraryAsset {
    std::shared_ptr<void> asset;
    std::type_index type = typeid(void);

    template <class T>
    std::shared_ptr<T> as() const {
        return type == typeid(T) ? std::static_pointer_cast<T>(asset) : nullptr;
    }
};

/// Ready assets that a screen carries for code to fetch by name: pictures, sounds, materials and data assets (the
/// mixer).
/// Registered with `ResourceManager` under a key.
class ResourceLibrary : public engine::Component {
public:
    static void describe(engine::Type<ResourceLibrary>& type);

    void Awake() override { m_bDoDestroy = true; }

    /// Indexes the lists under each asset's own name (pictures first; the first asset of a name stays); a woken
    /// library then drops its lists.
    void init();
    /// Adds an asset unless its name is taken.
    template <class T>
    void AddResource(const std::string& name, std::shared_ptr<T> asset) {
        AddResource(name, LibraryAsset{std::move(asset), typeid(T)});
    }
    void AddResource(const std::string& name, LibraryAsset asset);
    const LibraryAsset* GetObject(std::string_view name) const;
    /// Destroys the library's object when it had been woken.
    void DoDestroy();

    void setSceneObject(engine::Object* object) { m_ThisSceneObject = object; }
    bool woken() const { return m_bDoDestroy; }

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_ArrSprite;
    std::vector<engine::AssetRef<engine::AudioClip>> m_ArrObject;  // sounds
    std::vector<engine::AssetRef<engine::DataAsset>> m_ArrData;    // data assets, such as the game's mixer
    std::vector<engine::AssetRef<engine::gfx::Material>> m_ArrMaterial;
    bool m_bDoDestroy = false;
    engine::Ref<engine::Object> m_ThisSceneObject;
    base::OrderedMap<std::string, LibraryAsset> m_DictipmaryResource;
};

}  // namespace core
