#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "assets/ELoadType.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "ui/loading/ADownloadMonitoring.h"

namespace ui {

/// The one loading overlay: a full-screen mask that blocks input, with the general panel (art and a loading tip),
/// the spinner, or the download schedule. Whoever waits shows it with a kind and cancels it when the wait is over.
/// Every operation is static and does nothing (answers 0 or false) while the overlay cannot exist.
class UILoading : public engine::Component {
public:
    using ELoadType = assets::ELoadType;
    using OnCallbackFunc = std::function<void()>;

    static void describe(engine::Type<UILoading>& type);

    /// Where the overlay comes from: the start-up object that holds its template, and the camera its canvas renders
    /// with (none: over the screen). The overlay is made under `host` on first use.
    static void install(engine::Object& host, std::shared_ptr<engine::Template> overlay,
                        engine::Component* camera = nullptr);

    static UILoading* _instance();
    static bool _bInstanceExist() { return _instance() != nullptr; }

    static void ShowLoad(ELoadType kind);
    static void Show(float Second = 0) { show(ELoadType::General, Second); }
    static void ShowSimple(float Second = 0) { show(ELoadType::Simple, Second); }
    static void ShowCircle(float Second = 0) { show(ELoadType::Circle, Second); }
    static void ShowTransparent(float Second = 0) { show(ELoadType::Transparent, Second); }
    static void ShowSchedule(float Second = 0) { show(ELoadType::SCHEDULE, Second); }
    static void Cancel();
    /// Hides the overlay after `DelayTm` seconds without the time-out callback; 0 or less only stops a time-out.
    static void DelayCancel(float DelayTm);
    static bool IsShow();
    /// Restarts the overlay as the schedule of `iTotalCount` files, none done.
    static void ShowScheduleSet(int iTotalCount);

    static float _fDownloadProgress();
    static void set_fDownloadProgress(float progress);
    static uint32_t _iDownloadCount();
    static void set_iDownloadCount(uint32_t count);
    static void set_iDownloadTotalCount(uint32_t total);
    /// Frees the schedule panel for good, once the files of the first start are down.
    static void emancipationSchedule();

    /// Called after a time-out has hidden the overlay.
    OnCallbackFunc OnTimeoutCallback;
    int64_t ticks() const { return m_Ticks; }
    ADownloadMonitoring* getNowLoading() const;

    static constexpr float kTickPeriod = 0.033f;  // Seconds between time-out ticks.
    static constexpr int kTicksPerSecond = 30;

protected:
    void OnDestroy() override;

private:
    static void show(ELoadType kind, float seconds);
    void showKind(ELoadType kind, float seconds);
    void cancelNow();
    void setTimeout(float seconds);
    void tick();
    void setMaskAlpha(float alpha);
    ADownloadMonitoring* makePanel(engine::AssetRef<engine::Template>& source, bool active);

    engine::Ref<engine::Image> m_imageMask;
    engine::AssetRef<engine::Template> m_templateGeneral;
    engine::AssetRef<engine::Template> m_templateSimple;
    engine::AssetRef<engine::Template> m_templateSchdule;
    engine::Ref<ADownloadMonitoring> m_general;
    engine::Ref<ADownloadMonitoring> m_simple;
    engine::Ref<ADownloadMonitoring> m_schdule;
    int64_t m_Ticks = 0;
    bool m_bTimeOutCallback = true;
    bool m_bActive = false;
    engine::TimerHandle m_tick;

    static inline engine::Ref<UILoading> m_UILoading;
};

}  // namespace ui
