#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/resources/ResourceLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace core {

/// The registry of resource libraries by key, kept across scene changes: the shared interface resources live under
/// "UITOOL_BAR", screens register theirs while they exist. On its own object, "ResourceManager".
class ResourceManager : public engine::Component {
public:
    static constexpr const char* CLASS_NAME = "ResourceManager";
    static void describe(engine::Type<ResourceManager>&);

    /// The manager; made, on an object kept across loads, when there is none.
    static ResourceManager& getInstance();

    /// Registers the library on `object`; nothing when it has none.
    void AddResourceLibrary(const std::string& key, engine::Object& object);
    /// Indexes and registers the library, unless the key is taken (the first library stays).
    void AddResourceLibrary(const std::string& key, ResourceLibrary& library);
    /// Adds an asset to the library of `key`; nothing for a key not registered.
    void AddResource(const std::string& key, const std::string& name, LibraryAsset asset);
    /// The asset, or null when the key or the name is missing. Callers check its kind (`as<T>()`).
    const LibraryAsset* GetObject(std::string_view key, std::string_view name) const;
    template <class T>
    std::shared_ptr<T> Get(std::string_view key, std::string_view name) const {
        const LibraryAsset* asset = GetObject(key, name);
        return asset ? asset->as<T>() : nullptr;
    }
    /// Unregisters the library and lets it destroy its object.
    void ClearGallery(const std::string& key);
    bool IsExistLibraryKey(std::string_view key) const;
    /// Destroys the manager's object; the next use makes a new manager.
    void doDestroy();

    void OnDestroy() override;

private:
    base::OrderedMap<std::string, engine::Ref<ResourceLibrary>> m_DictionaryResourceLibrary;
    std::vector<std::string> m_sListAssectBundle;  // bundle names that also count as known keys
};

}  // namespace core
