#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"

namespace assets {

/// One asset of a language pool as the relinking sees it: its name, its kind and the shared asset.
struct PoolAsset {
    std::string name;
    engine::AssetName address;
    const engine::AssetKind* kind = nullptr;
    std::shared_ptr<void> asset;

    explicit operator bool() const { return static_cast<bool>(asset); }
    template <class T>
    std::shared_ptr<T> as() const {
        return kind && kind == engine::findAssetKind(typeid(T)) ? std::static_pointer_cast<T>(asset) : nullptr;
    }
    friend bool operator==(const PoolAsset& a, const PoolAsset& b) { return a.asset == b.asset && a.kind == b.kind; }
};

/// The assets of one language that a screen was packed without. It sits on the root of the screen's resources
/// template ("gameNNNresources.en_us"), registers itself when it wakes, and is consumed and destroyed by the
/// screen's `LS_Loader`.
class AssetsPool : public engine::Component {
public:
    /// The pool's assets by kind, as content writes them.
    struct Objects {
        std::vector<engine::AssetRef<engine::gfx::Sprite>> sprites;
        std::vector<engine::AssetRef<engine::AudioClip>> audioClips;
        std::vector<engine::AssetRef<engine::gfx::Material>> materials;
        std::vector<engine::AssetRef<engine::Template>> objects;

        static void describe(engine::Type<Objects>& type);
    };

    static void describe(engine::Type<AssetsPool>& type);

    /// Every asset of the pool, sprites, clips, materials, then templates, each in written order; empty slots left out.
    std::vector<PoolAsset> assets() const;
    /// Adds an asset found by the recording pass.
    void add(const PoolAsset& asset);
    void clear() { ObjectPool = {}; }

    Objects ObjectPool;

protected:
    void Awake() override;
};

/// The registered language pools. Engine thread.
class ResourcesRegister {
public:
    /// The pool nearest the start whose object is named `name` in lower case (object names are compared as they
    /// are); destroyed pools met on the way are dropped.
    static AssetsPool* Find(std::string_view name);
    static AssetsPool* GetResources(std::string_view name) { return Find(name); }
    /// Adds the pool unless one of its object's name is registered.
    static void Register(AssetsPool& pool);
    static void Remove(std::string_view name);
    static void Remove(AssetsPool& pool);
    static bool Contains(const AssetsPool& pool);
    static void Clear() { m_Register.clear(); }
    static size_t size() { return m_Register.size(); }

private:
    static inline std::vector<engine::Ref<AssetsPool>> m_Register;
};

}  // namespace assets
