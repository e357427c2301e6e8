#pragma once
#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "ui/loading/UILoading.h"

namespace ui {

/// Loads a dialog's bundle through a bundle job of the download pipeline (in a chain of the jobs that outlive a game)
/// and instantiates its object template at the root of the active scene. The loading overlay of the given kind shows
/// from the start and stays shown at the end: whoever receives the object cancels it. `done` gets null when the bundle
/// or its template could not be had (the reason is logged). Engine thread; `done` runs on a later frame.
class TemplateLoad {
public:
    using Done = std::function<void(engine::Object*)>;
    using Source = std::function<void(const std::string& bundle, Done done)>;

    static void start(const std::string& bundle, UILoading::ELoadType overlay, Done done);
    /// Replaces where bundles come from (tests); an empty source restores the download pipeline.
    static void setSource(Source source);
};

}  // namespace ui
