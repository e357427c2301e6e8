#include "ui/dialog/TemplateLoad.h"

#include <cctype>
#include <memory>

#include "base/Log.h"
#include "engine/app/App.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/bundle/BundleLoader.h"
#include "engine/bundle/Manifest.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace ui {

namespace {

TemplateLoad::Source& source() {
    static TemplateLoad::Source instance;
    return instance;
}

// The packed bundles of the running client: each bundle after the ones it depends on, all opened before the
// template is made.
void loadPacked(std::string bundle, TemplateLoad::Done done) {
    // Bundle files have lower-case names; dialogs are named as their templates are ("preLotto").
    for (char& c : bundle) c = char(std::tolower(static_cast<unsigned char>(c)));
    engine::App* app = engine::App::current();
    if (!app || !app->manifest().contains(bundle)) {
        base::log::error("dialog bundle '{}' is not in the packed content", bundle);
        if (app)
            app->world().invoke([done] { done(nullptr); }, 0);
        else
            done(nullptr);
        return;
    }
    std::vector<std::string> names = app->manifest().dependencies(bundle);
    names.push_back(bundle);
    struct Pending {
        size_t left;
        bool failed = false;
    };
    auto pending = std::make_shared<Pending>(Pending{names.size()});
    const auto folder = app->options().packed / "app" / "Android";
    for (const std::string& name : names) {
        auto load = app->bundleLoader().openFile(name, folder / name, app->manifest().hash(name));
        load->whenDone(base::Callback<>(app->lifetime(), [app, load, bundle, pending, done] {
            if (!load->bundle())
                pending->failed = true;
            else
                app->assets().add(load->bundle());
            if (--pending->left > 0) return;
            std::shared_ptr<engine::Template> made = pending->failed ? nullptr : app->assets().templateOf(bundle);
            if (!made) return done(nullptr);
            try {
                done(&app->world().instantiate(*made));
            } catch (const std::exception& e) {
                base::log::error("dialog bundle '{}': {}", bundle, e.what());
                done(nullptr);
            }
        }));
    }
}

}  // namespace

void TemplateLoad::start(const std::string& bundle, UILoading::ELoadType overlay, Done done) {
    UILoading::ShowLoad(overlay);
    if (source()) return source()(bundle, std::move(done));
    loadPacked(bundle, std::move(done));
}

void TemplateLoad::setSource(Source replacement) {
    source() = std::move(replacement);
}

}  // namespace ui
