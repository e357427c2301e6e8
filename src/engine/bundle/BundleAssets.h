#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/bundle/Bundle.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {

namespace gfx {
class Texture;
}

/// The open bundles as the scene core sees them: it resolves the assets that stored fields name (`name` in the
/// field's own bundle, `bundle:name` in another), gives a bundle's template, and serves scene documents by name.
///
/// An asset is built once by the loader its kind registered (`registerAssetKind`: sprites and materials by gfx, sounds
/// by audio, videos by video, data by the scene core) from its `assets.json` entry, and shared after that. A kind
/// without a loader, an unknown bundle or asset, or a loader that throws gives null, with the reason logged.
/// Engine thread.
class BundleAssets final : public AssetResolver, public SceneSource, public std::enable_shared_from_this<BundleAssets> {
public:
    static std::shared_ptr<BundleAssets> create() { return std::shared_ptr<BundleAssets>(new BundleAssets); }

    /// Makes an open bundle reachable by its name. A newer bundle of the same name replaces it and what was built
    /// from it.
    void add(std::shared_ptr<const Bundle> bundle);
    std::shared_ptr<const Bundle> find(std::string_view name) const;

    std::shared_ptr<void> resolve(const AssetKind& kind, const AssetName& name) override;
    /// The asset of C++ type `T` at `text` ("name" in `ownBundle`, or "bundle:name"; a template by bundle name).
    template <class T>
    std::shared_ptr<T> get(std::string_view text, std::string_view ownBundle) {
        const AssetKind* kind = findAssetKind(typeid(T));
        if (!kind) return nullptr;
        AssetName name = kind->namesBundle ? AssetName{std::string(text), ""} : AssetName::parse(text, ownBundle);
        return std::static_pointer_cast<T>(resolve(*kind, name));
    }

    /// Forgets the built assets and templates that nothing but this cache holds any more, so that their memory goes;
    /// they are built again when next asked for. Returns how many went.
    size_t unloadUnused();
    /// After `unloadUnused`, closes the open bundles that `closable` names and that nothing else holds any more,
    /// neither them nor anything built from them, so that the bytes of screens left go too: a player who has seen
    /// every machine would otherwise hold every one of them unpacked. A bundle that one staying open depends on
    /// (`dependencies`) stays with it, since what is made of that one again names assets in it. A closed bundle is
    /// opened again when next asked for. Returns the names of those closed.
    using Dependencies = std::function<std::vector<std::string>(const std::string& bundle)>;
    std::vector<std::string> closeUnused(const std::function<bool(const std::string& bundle)>& closable,
                                         const Dependencies& dependencies);
    /// Starts decoding on the loading threads the atlas pages of the open bundle `name` that no texture holds now
    /// (its pictures were let go since it opened), so that a screen made of it again need not decode them on the
    /// engine thread. Engine thread.
    void prefetchPictures(std::string_view name);
    /// How much of a frame's share building an asset took (the seconds of a sound decoded in full, say).
    using Weigh = std::function<double(const std::shared_ptr<void>& built)>;
    /// Builds ahead of the screen that uses them the assets of `kind` in the open bundle `name`, from the `next`th
    /// on (which it moves on), until their weights reach `share` (one at least), so that a screen's costly assets are
    /// made over the frames before it instead of in the frame that makes it. True once every one has been built or
    /// tried (one that fails is logged and left to its first use). Engine thread.
    bool buildAhead(std::string_view name, std::string_view kind, const Weigh& weigh, double share, size_t& next);
    /// Takes an asset of the open bundle `name` built elsewhere from the bundle's own file, as its kind's loader
    /// would build it (a sound decoded off the engine thread), as if it had been built here; one built already
    /// stays. Engine thread.
    void adopt(std::string_view name, std::string_view kind, std::string_view asset, std::shared_ptr<void> built);
    /// Whether that asset of the bundle `name` has been built (and is held here).
    bool built(std::string_view name, std::string_view kind, std::string_view asset) const;
    /// The atlas pages that the sprites of the open bundle `name` draw from, each once, its sprites built to find
    /// them: for sending a screen's pictures up ahead of the frame that shows it. Engine thread.
    std::vector<std::shared_ptr<gfx::Texture>> pictures(std::string_view name);
    /// The template that is the bundle's `main.json`, or null (with the reason logged).
    std::shared_ptr<Template> templateOf(std::string_view bundle);
    /// Scenes live in the bundle named after them in lower case ("preLobby" in "prelobby").
    void fetch(const std::string& name, Done done) override;

private:
    BundleAssets() = default;
    std::shared_ptr<void> build(const AssetKind& kind, const Bundle& bundle, const BundleAsset& asset);

    std::map<std::string, std::shared_ptr<const Bundle>, std::less<>> m_bundles;
    // Built assets by (bundle, kind, name); templates by bundle.
    std::map<std::tuple<std::string, std::string, std::string>, std::shared_ptr<void>> m_built;
    std::map<std::string, std::shared_ptr<Template>, std::less<>> m_templates;
};

}  // namespace engine
