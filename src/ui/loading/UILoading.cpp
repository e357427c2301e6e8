/*
 * Drives the one loading overlay of the run. install must come first, as it lends the template,
 * the parent and the camera from which _instance builds the overlay on first need. A show picks a
 * panel, sets the mask and may start a time-out; further shows are ignored until a cancel. The
 * time-out counts ticks and ends in cancelNow, while the progress calls go to the panel that is
 * active.
 */
#include "ui/loading/UILoading.h"

#include <cmath>

#include "assets/bundles/PackLoader.h"
#include "base/Log.h"
#include "engine/app/App.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "ui/SortingOrders.h"

namespace ui {

namespace {

/// A loading screen is the moment to let go of what the screen before it used; without a running game (tests)
/// nothing is cached.
void unloadUnusedAssets() {
    if (engine::App::current()) AssetBundles::PackLoader::bundleAssets().unloadUnused();
}

// What the start-up object lends the overlay: its template, where it lives and the camera it renders with.
struct Host {
    engine::Ref<engine::Object> object;
    std::shared_ptr<engine::Template> overlay;
    engine::Ref<engine::Component> camera;
};
// Built on the first call, so it does not depend on the order in which globals of different files
// are initialised.
Host& host() {
    static Host instance;
    return instance;
}

// Alpha of the white tint on the mask: 1 leaves the mask image at its own opacity, 0.2 at a fifth
// of it, and 0 makes it invisible.
constexpr float kMaskGeneral = 1.0f;
constexpr float kMaskSimple = 0.2f;
constexpr float kMaskClear = 0.0f;

}  // namespace

void UILoading::describe(engine::Type<UILoading>& type) {
    type.required("m_imageMask", &UILoading::m_imageMask)
        .required("m_templateGeneral", &UILoading::m_templateGeneral)
        .required("m_templateSimple", &UILoading::m_templateSimple)
        .required("m_templateSchdule", &UILoading::m_templateSchdule);
}

void UILoading::install(engine::Object& object, std::shared_ptr<engine::Template> overlay, engine::Component* camera) {
    // Replaces the whole record, but an overlay already made stays in use, since _instance looks
    // at m_UILoading first.
    host() = Host{&object, std::move(overlay), camera};
}

UILoading* UILoading::_instance() {
    if (m_UILoading) return m_UILoading.get();
    Host& h = host();
    // Before install, or once the template is dropped, there is nothing to build from. The callers
    // here take null as nothing to do, and the progress getters return 0.
    if (!h.object || !h.overlay) return nullptr;
    engine::Object& made = h.object->world().instantiate(*h.overlay, h.object.get());
    UILoading* loading = made.getComponent<UILoading>();
    if (!loading) {
        base::log::error("loading overlay: its template has no ui::UILoading");
        h.object->world().destroyImmediate(made);
        // Without the template later calls stop at the test above instead of building and logging
        // the same failure again.
        h.overlay.reset();
        return nullptr;
    }
    if (auto* canvas = made.getComponent<engine::Canvas>()) {
        canvas->setSortingOrder(sorting::kLoading);
        canvas->setOverrideSorting(true);
        if (h.camera) {
            canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->setWorldCamera(h.camera.get());
        }
    }
    // Set before the panels are made, so a component that wakes in one of them and asks for the
    // overlay gets this one rather than starting a second.
    m_UILoading = loading;
    loading->m_general = loading->makePanel(loading->m_templateGeneral, true);
    loading->m_simple = loading->makePanel(loading->m_templateSimple, false);
    loading->m_schdule = loading->makePanel(loading->m_templateSchdule, false);
    loading->m_bActive = false;
    // Must end up hidden: showKind takes an active overlay for one already on screen and returns
    // at once.
    made.setActive(false);
    return loading;
}

// Gives null when the template is missing or its object has no monitor; the code that shows, hides
// or queries panels tests for that.
ADownloadMonitoring* UILoading::makePanel(engine::AssetRef<engine::Template>& source, bool active) {
    if (!source) return nullptr;
    engine::Object& panel = world().instantiate(*source, &object());
    auto* monitor = panel.getComponent<ADownloadMonitoring>();
    if (!monitor) base::log::error("loading overlay: panel {} has no download monitor", panel.name());
    if (!active) panel.setActive(false);
    return monitor;
}

void UILoading::ShowLoad(ELoadType kind) {
    if (kind == ELoadType::NONE) return;
    // 0 seconds sets no time-out: the overlay stays until it is cancelled.
    show(kind, 0);
}

void UILoading::show(ELoadType kind, float seconds) {
    if (UILoading* loading = _instance()) loading->showKind(kind, seconds);
}

void UILoading::showKind(ELoadType kind, float seconds) {
    if (object().activeSelf()) return;  // The kind and time-out first shown stay until a cancel.
    setTimeout(seconds);
    // A show that runs out of time reports it. DelayCancel clears the flag, since a cancel the
    // caller asked for is not a time-out.
    m_bTimeOutCallback = true;
    object().setActive(true);
    m_bActive = true;
    engine::gfx::Renderer::setScreenCovered(true);  // the player waits: the GL driver may build programs ahead
    auto panel = [](engine::Ref<ADownloadMonitoring>& p, bool on) {
        if (p) p->SetActive(on);
    };
    // Each kind but NONE sets all three panels, not just its own, because the general panel is
    // left active when the overlay is made.
    switch (kind) {
        case ELoadType::General:
            panel(m_general, true), panel(m_simple, false), panel(m_schdule, false);
            setMaskAlpha(kMaskGeneral);
            unloadUnusedAssets();
            break;
        case ELoadType::Simple:
        case ELoadType::Circle:
            panel(m_general, false), panel(m_simple, true), panel(m_schdule, false);
            setMaskAlpha(kind == ELoadType::Simple ? kMaskSimple : kMaskClear);
            break;
        case ELoadType::Transparent:
            panel(m_general, false), panel(m_simple, false), panel(m_schdule, false);
            setMaskAlpha(kMaskClear);
            break;
        case ELoadType::SCHEDULE:  // The mask keeps the alpha of the last show.
            panel(m_general, false), panel(m_simple, false), panel(m_schdule, true);
            break;
        case ELoadType::NONE:
            break;
    }
}

void UILoading::setMaskAlpha(float alpha) {
    if (m_imageMask) m_imageMask->setColor({1, 1, 1, alpha});
}

void UILoading::Cancel() {
    // Goes straight to m_UILoading: _instance would build an overlay just to hide it.
    if (m_UILoading) m_UILoading->cancelNow();
}

void UILoading::cancelNow() {
    m_tick.cancel();
    // Hiding the overlay alone would not do: getNowLoading reads each panel's own active flag,
    // which stays set when only the parent is hidden.
    for (auto* p : {&m_general, &m_simple, &m_schdule})
        if (*p) (*p)->SetActive(false);
    object().setActive(false);
    m_bActive = false;
    engine::gfx::Renderer::setScreenCovered(false);
}

void UILoading::DelayCancel(float DelayTm) {
    if (UILoading* loading = _instance()) {
        loading->setTimeout(DelayTm);
        loading->m_bTimeOutCallback = false;
    }
}

void UILoading::setTimeout(float seconds) {
    // The fraction of a tick is cut off: at 10 ticks a second, 0.25 s would give 2 ticks. Below
    // one tick no timer starts. The old timer is stopped in either case, so a new time-out
    // replaces the former one.
    m_Ticks = int64_t(seconds * float(kTicksPerSecond));
    m_tick.cancel();
    if (m_Ticks >= 1) m_tick = invokeRepeating([this] { tick(); }, kTickPeriod, kTickPeriod);
}

void UILoading::tick() {
    if (m_Ticks < 1) return;
    // With 3 ticks set, two calls only count down to 2 and 1, and the third reaches 0 and cancels.
    if (--m_Ticks > 0) return;
    cancelNow();
    // Called after the overlay is hidden, so the callback can show another kind; showKind would
    // ignore it while the overlay is active.
    if (m_bTimeOutCallback && OnTimeoutCallback) OnTimeoutCallback();
}

bool UILoading::IsShow() {
    return m_UILoading && m_UILoading->m_bActive;
}

void UILoading::ShowScheduleSet(int iTotalCount) {
    UILoading* loading = _instance();
    if (!loading) return;
    // Needed because showKind leaves an overlay already on screen as it is.
    loading->cancelNow();
    loading->showKind(ELoadType::SCHEDULE, 0);
    // Has to follow the show, as the counts go to the active panel. A negative total becomes 0,
    // since -1 as uint32_t would be 4294967295; a total of 0 reads as "100%".
    set_iDownloadTotalCount(uint32_t(std::max(iTotalCount, 0)));
    set_iDownloadCount(0);
}

// Null when no panel is on, as with the Transparent kind: progress set then is dropped, and the
// getters return 0.
ADownloadMonitoring* UILoading::getNowLoading() const {
    for (const auto* p : {&m_schdule, &m_simple, &m_general})
        if (*p && (*p)->getActive()) return p->get();
    return nullptr;
}

float UILoading::_fDownloadProgress() {
    UILoading* loading = _instance();
    ADownloadMonitoring* panel = loading ? loading->getNowLoading() : nullptr;
    return panel ? panel->_fDownloadProgress() : 0.0f;
}

void UILoading::set_fDownloadProgress(float progress) {
    UILoading* loading = _instance();
    if (ADownloadMonitoring* panel = loading ? loading->getNowLoading() : nullptr)
        panel->set_fDownloadProgress(progress);
}

uint32_t UILoading::_iDownloadCount() {
    UILoading* loading = _instance();
    ADownloadMonitoring* panel = loading ? loading->getNowLoading() : nullptr;
    return panel ? panel->_iDownloadCount() : 0;
}

void UILoading::set_iDownloadCount(uint32_t count) {
    UILoading* loading = _instance();
    if (ADownloadMonitoring* panel = loading ? loading->getNowLoading() : nullptr) panel->set_iDownloadCount(count);
}

void UILoading::set_iDownloadTotalCount(uint32_t total) {
    UILoading* loading = _instance();
    if (ADownloadMonitoring* panel = loading ? loading->getNowLoading() : nullptr)
        panel->set_iDownloadTotalCount(total);
}

void UILoading::emancipationSchedule() {
    UILoading* loading = _instance();
    if (!loading || !loading->m_schdule) return;
    // The templates and the panel go before the unload, so these references no longer hold their
    // assets when it runs. With m_schdule null, a later SCHEDULE show brings up the overlay
    // without a panel, and a second call here returns early.
    loading->m_templateSchdule.reset();
    host().overlay.reset();  // The overlay lives for the run: it is never made again.
    loading->m_schdule->doDestroy();
    loading->m_schdule = nullptr;
    unloadUnusedAssets();
}

void UILoading::OnDestroy() {
    m_tick.cancel();
    // An overlay destroyed while shown has not been through cancelNow, so the renderer's covered
    // state is undone here; after a cancel m_bActive is false and this has been done already.
    if (m_bActive) engine::gfx::Renderer::setScreenCovered(false);
}

}  // namespace ui
