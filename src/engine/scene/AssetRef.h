#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Ref.h"

namespace engine {

class Value;
class AssetResolver;

/// An asset's address: `name` in the same bundle, or `bundle:name` in a dependency. Template references name a whole
/// bundle and leave `name` empty.
struct AssetName {
    std::string bundle;
    std::string name;

    /// Reads `name` or `bundle:name`; a bare name belongs to `ownBundle`.
    static AssetName parse(std::string_view text, std::string_view ownBundle);
    std::string text() const { return name.empty() ? bundle : bundle + ":" + name; }
    bool empty() const { return bundle.empty() && name.empty(); }
    friend bool operator==(const AssetName&, const AssetName&) = default;
};

/// What a kind's loader gets: the asset's address and its entry. Inline entries (clips, curves) come as `inlineData`;
/// file entries name their `file` in the bundle, read through `readFile`.
struct AssetRequest {
    std::string_view kind;
    AssetName name;
    const Value* inlineData = nullptr;
    std::string file;
    std::function<std::string(std::string_view path)> readFile;
    AssetResolver* resolver = nullptr;  // For assets that name other assets.
};
using AssetLoader = std::function<std::shared_ptr<void>(const AssetRequest&)>;

/// A kind of asset ("sprites", "clips", "curves", "sounds", "data", "materials", "videos", "templates"), owned by the
/// folder that defines its C++ type. That folder registers it once with the loader that builds one from its entry;
/// asset sources (bundles, tests) call the loader and cache the result.
struct AssetKind {
    std::string name;
    std::type_index type = typeid(void);
    AssetLoader loader;
    bool namesBundle = false;  // The reference text is a bundle name (templates).
};

/// Registers the kind of assets of C++ type `T` under `kind`; a later registration replaces the loader.
const AssetKind& registerAssetKind(std::string kind, std::type_index type, AssetLoader loader,
                                   bool namesBundle = false);
template <class T>
const AssetKind& registerAssetKind(std::string kind, AssetLoader loader = {}, bool namesBundle = false) {
    return registerAssetKind(std::move(kind), typeid(T), std::move(loader), namesBundle);
}
const AssetKind* findAssetKind(std::string_view kind);
const AssetKind* findAssetKind(std::type_index type);

/// A stored reference to an asset of type `T`: its address and, once resolved, the shared asset itself.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(AssetName name, std::shared_ptr<T> asset) : m_name(std::move(name)), m_asset(std::move(asset)) {}

    const AssetName& name() const { return m_name; }
    const std::shared_ptr<T>& shared() const { return m_asset; }
    T* get() const { return m_asset.get(); }
    T* operator->() const {
        if (!m_asset) detail::throwNullRef(typeid(T).name());
        return m_asset.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return static_cast<bool>(m_asset); }
    void set(AssetName name, std::shared_ptr<T> asset) {
        m_name = std::move(name);
        m_asset = std::move(asset);
    }
    void reset() { *this = AssetRef(); }

private:
    AssetName m_name;
    std::shared_ptr<T> m_asset;
};

}  // namespace engine
