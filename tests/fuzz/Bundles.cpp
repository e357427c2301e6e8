// Content bundles as they come off the disk or the asset host: the archive, its index, the manifest and the
// document of its main entry.
#include "FuzzTarget.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/Manifest.h"
#include "engine/scene/Template.h"

MARLOWEN_FUZZ_TARGET(bundles) {
    const auto opened = engine::Bundle::open("fuzzed", data);
    if (!opened) return;
    const engine::Bundle& bundle = *opened.bundle;
    for (const char* kind : {"sprites", "clips", "curves", "sounds", "data", "materials", "videos"}) {
        for (const engine::BundleAsset* asset : bundle.assets(kind)) {
            if (!asset->file.empty()) (void)bundle.file(asset->file);
        }
    }
    std::string error;
    if (const auto manifest = engine::Manifest::fromBundle(bundle, &error)) {
        for (const std::string& name : manifest->names()) (void)manifest->dependencies(name);
    }
    try {
        (void)engine::Document::parse(bundle.mainJson(), bundle.name());
    } catch (const std::exception&) {
        // A document that does not read is refused with its reason; only a crash is a finding.
    }
}
