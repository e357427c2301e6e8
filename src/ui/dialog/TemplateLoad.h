#pragma once
#include <functional>
#include <memory>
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

/// One load at a time of a window that is loaded once and then kept. A load is in flight until its `done` runs, or
/// until nothing holds `done` any more and it never can (its job was stopped with the scenes it belonged to, its
/// client closed): then the next `start` loads again. Engine thread.
class TemplateLoadOnce {
public:
    /// Starts a load unless one is in flight; false when one is.
    bool start(const std::string& bundle, UILoading::ELoadType overlay, TemplateLoad::Done done);
    bool loading() const { return !m_inFlight->expired(); }
    /// Forgets the load in flight (a new client starts afresh): should it still end, its object is destroyed and its
    /// `done` is not called.
    void forget() { m_inFlight->reset(); }

private:
    // The token of the load in flight; its `done` holds the token itself, so it expires with it.
    std::shared_ptr<std::weak_ptr<const int>> m_inFlight = std::make_shared<std::weak_ptr<const int>>();
};

}  // namespace ui
