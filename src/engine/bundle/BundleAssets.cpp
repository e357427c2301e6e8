/*
 * Serves assets, templates and scene documents out of the open bundles and keeps what it has
 * built. `resolve` answers from `m_built` or runs the kind's loader through `build`, while kinds
 * that name a bundle go to `templateOf` and its own cache. Failures are logged and not cached, so
 * the next request tries again. Unloading and closing go by use counts: a count of 1 means that
 * the cache alone holds the object. The maps have no lock, so all calls belong on one thread.
 */
#include "engine/bundle/BundleAssets.h"

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>

#include "base/Log.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/PixelJob.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Value.h"

namespace engine {
namespace {

// What a template resolves through: the bundle set, held weakly so that the set's cache of templates holds no cycle.
class WeakResolver final : public AssetResolver {
public:
    explicit WeakResolver(std::weak_ptr<BundleAssets> assets) : m_assets(std::move(assets)) {}
    std::shared_ptr<void> resolve(const AssetKind& kind, const AssetName& name) override {
        // A template may outlive the bundle set; its assets then resolve to null.
        auto assets = m_assets.lock();
        return assets ? assets->resolve(kind, name) : nullptr;
    }

private:
    std::weak_ptr<BundleAssets> m_assets;
};

}  // namespace

void BundleAssets::add(std::shared_ptr<const Bundle> bundle) {
    if (!bundle) return;
    const std::string name = bundle->name();
    // What was built from the older bundle is forgotten before the new one takes its place, or
    // `resolve` would go on serving it. Objects already handed out live on with their holders.
    std::erase_if(m_built, [&](const auto& entry) { return std::get<0>(entry.first) == name; });
    m_templates.erase(name);
    m_bundles[name] = std::move(bundle);
}

size_t BundleAssets::unloadUnused() {
    size_t dropped = 0;
    // A picture held only by an unused sprite is held no more once the sprite goes: repeat until nothing changes.
    for (size_t before = SIZE_MAX; before != dropped;) {
        // Say the cache holds `a` and `b`, and only `b` also holds `a`. If `a` is visited first,
        // its count of 2 keeps it in the first pass while `b` goes; the second pass drops `a`, the
        // third drops nothing and ends the loop with 2.
        before = dropped;
        dropped += std::erase_if(m_built, [](const auto& entry) { return entry.second.use_count() == 1; });
        dropped += std::erase_if(m_templates, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    return dropped;
}

std::vector<std::string> BundleAssets::closeUnused(const std::function<bool(const std::string&)>& closable,
                                                   const Dependencies& dependencies) {
    unloadUnused();
    // What is still built from a bundle is held by something (unloadUnused let the rest go); so is a bundle whose
    // count shows a hold besides this set's (a texture decoding from its file, an open in flight).
    std::set<std::string, std::less<>> inUse;
    for (const auto& entry : m_built) inUse.insert(std::get<0>(entry.first));
    for (const auto& entry : m_templates) inUse.insert(entry.first);
    std::set<std::string, std::less<>> closing;
    // Only this set's own hold may be left, so a caller that keeps a result of `find` during the
    // call keeps that bundle open.
    for (const auto& [name, bundle] : m_bundles)
        if (!inUse.contains(name) && bundle.use_count() == 1 && closable(name)) closing.insert(name);
    // The manifest's dependencies are closed over indirect ones: one pass keeps every bundle an open one needs.
    for (const auto& [name, bundle] : m_bundles) {
        // A bundle skipped here may still be rescued by a later one. Its own dependencies are not
        // lost then, because the later bundle's list names them too.
        if (closing.contains(name)) continue;
        for (const std::string& dependency : dependencies(name)) closing.erase(dependency);
    }
    for (const std::string& name : closing) m_bundles.erase(name);
    // Their files were unpacked on the bundle loader's thread, in its own part of the heap, where what they freed
    // would otherwise stay with the process between the pieces still in use.
    if (!closing.empty()) malloc_trim(0);
    return {closing.begin(), closing.end()};
}

std::shared_ptr<const Bundle> BundleAssets::find(std::string_view name) const {
    auto it = m_bundles.find(name);
    return it == m_bundles.end() ? nullptr : it->second;
}

std::shared_ptr<void> BundleAssets::resolve(const AssetKind& kind, const AssetName& name) {
    if (kind.namesBundle) return templateOf(name.bundle);
    auto bundle = find(name.bundle);
    if (!bundle) {
        base::log::warn("asset {}: bundle {} is not open", name.text(), name.bundle);
        return nullptr;
    }
    const auto key = std::make_tuple(name.bundle, kind.name, name.name);
    if (auto it = m_built.find(key); it != m_built.end()) return it->second;
    const BundleAsset* asset = bundle->asset(kind.name, name.name);
    if (!asset) {
        base::log::warn("asset {}: no {} of that name in the bundle", name.text(), kind.name);
        return nullptr;
    }
    auto built = build(kind, *bundle, *asset);
    // A null result is left out, so a failed asset is built, and its failure logged, again at each
    // request.
    if (built) m_built.emplace(key, built);
    return built;
}

std::shared_ptr<void> BundleAssets::build(const AssetKind& kind, const Bundle& bundle, const BundleAsset& asset) {
    const std::string where = bundle.name() + ":" + asset.name;
    if (!kind.loader) {
        base::log::warn("asset {}: nothing loads {}", where, kind.name);
        return nullptr;
    }
    try {
        // A plain text entry only names the file; any other entry is inline data (clips, curves, sprite frames).
        Value entry = Value::parseJson(asset.entryJson);
        // Holding the bundle by shared pointer lets a loader keep `readFile` after this call; its
        // files stay readable even if the set replaces the bundle.
        std::shared_ptr<const Bundle> keep = find(bundle.name());
        AssetRequest request;
        request.kind = kind.name;
        request.name = AssetName{bundle.name(), asset.name};
        // Points at a local value, so a loader must copy what it needs before it returns.
        request.inlineData = entry.isText() ? nullptr : &entry;
        request.file = asset.file;
        // A path the bundle lacks reads as an empty string, just like an empty file.
        request.readFile = [keep](std::string_view path) {
            auto bytes = keep->file(path);
            return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        };
        request.resolver = this;
        return kind.loader(request);
    } catch (const std::exception& e) {
        base::log::error("asset {}: {}", where, e.what());
        return nullptr;
    }
}

void BundleAssets::prefetchPictures(std::string_view name) {
    const auto bundle = find(name);
    if (!bundle) return;
    std::set<std::string_view> pages;
    for (const BundleAsset* sprite : bundle->assets("sprites"))
        if (!sprite->file.empty()) pages.insert(sprite->file);
    for (const std::string_view page : pages) {
        if (gfx::atlasPageMade(this, bundle->name(), std::string(page))) continue;
        // The span does not keep its bytes alive, so the bundle that owns them is passed along
        // with it.
        if (const auto bytes = bundle->file(page)) gfx::prefetchPicture(*bytes, bundle);
    }
}

bool BundleAssets::buildAhead(std::string_view name, std::string_view kind, const Weigh& weigh, double share,
                              size_t& next) {
    const auto bundle = find(name);
    const AssetKind* found = findAssetKind(kind);
    // An unknown kind or a bundle that is not open counts as finished, so that a caller looping
    // until true does not wait for it.
    if (!bundle || !found) return true;
    const auto assets = bundle->assets(kind);
    const size_t first = next;
    // With a share of 1.0 and weights 0.4, 0.7 and 0.2, the first call builds two assets (0.4 is
    // below the share, 1.1 is not), leaves `next` at 2 and returns false; the second builds the
    // last and returns true. Without `weigh` nothing is spent, so one call with a positive share
    // builds all that is left.
    for (double spent = 0; next < assets.size() && (next == first || spent < share); ++next) {
        const auto built = resolve(*found, AssetName{bundle->name(), assets[next]->name});
        if (built && weigh) spent += weigh(built);
    }
    return next >= assets.size();
}

void BundleAssets::adopt(std::string_view name, std::string_view kind, std::string_view asset,
                         std::shared_ptr<void> built) {
    // The bundle may have closed while the asset was being built elsewhere; `resolve` could not
    // reach the entry then. `kind` must be the text in AssetKind::name, which `resolve` puts in
    // its key, and `built` must point to that kind's C++ type, since `get` casts it without a
    // check.
    if (!built || !find(name)) return;
    m_built.emplace(std::make_tuple(std::string(name), std::string(kind), std::string(asset)), std::move(built));
}

bool BundleAssets::built(std::string_view name, std::string_view kind, std::string_view asset) const {
    return m_built.contains(std::make_tuple(std::string(name), std::string(kind), std::string(asset)));
}

std::vector<std::shared_ptr<gfx::Texture>> BundleAssets::pictures(std::string_view name) {
    std::vector<std::shared_ptr<gfx::Texture>> pages;
    const auto bundle = find(name);
    const AssetKind* sprites = findAssetKind("sprites");
    if (!bundle || !sprites) return pages;
    for (const BundleAsset* asset : bundle->assets("sprites")) {
        // Resolving builds each sprite that is not cached yet; one that fails or has no texture
        // adds no page.
        const auto sprite =
            std::static_pointer_cast<gfx::Sprite>(resolve(*sprites, AssetName{bundle->name(), asset->name}));
        if (sprite && sprite->texture && std::ranges::find(pages, sprite->texture) == pages.end())
            pages.push_back(sprite->texture);
    }
    return pages;
}

std::shared_ptr<Template> BundleAssets::templateOf(std::string_view name) {
    if (auto it = m_templates.find(name); it != m_templates.end()) return it->second;
    auto bundle = find(name);
    if (!bundle) {
        base::log::warn("template {}: bundle is not open", name);
        return nullptr;
    }
    if (bundle->kind() != "template") {
        base::log::warn("template {}: the bundle holds a {}", name, bundle->kind());
        return nullptr;
    }
    try {
        // weak_from_this gives a usable pointer only because `create` puts the set in a
        // shared_ptr.
        auto made = std::make_shared<Template>(Document::parse(bundle->mainJson(), bundle->name()),
                                               std::make_shared<WeakResolver>(weak_from_this()));
        m_templates.emplace(std::string(name), made);
        return made;
    } catch (const std::exception& e) {
        base::log::error("template {}: {}", name, e.what());
        return nullptr;
    }
}

// `done` is called before this returns, with either a document or null and an error text.
void BundleAssets::fetch(const std::string& name, Done done) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto bundle = find(lower);
    if (!bundle) return void(done(nullptr, "scene " + name + ": bundle " + lower + " is not open"));
    if (bundle->kind() != "scene")
        return void(done(nullptr, "scene " + name + ": bundle " + lower + " holds no scene"));
    try {
        done(Document::parse(bundle->mainJson(), bundle->name()), {});
    } catch (const std::exception& e) {
        done(nullptr, "scene " + name + ": " + e.what());
    }
}

}  // namespace engine
