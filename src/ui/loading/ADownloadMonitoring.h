#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace ui {

/// The base of the loading overlay's panels: a progress fraction and a file count, shown on a slider and as two
/// sprite-font percentages. Each set stores the value and refreshes what shows it.
class ADownloadMonitoring : public engine::Component {
public:
    static void describe(engine::Type<ADownloadMonitoring>& type);

    float _fDownloadProgress() const { return m_fDownloadProgress; }
    void set_fDownloadProgress(float progress);
    uint32_t _iDownloadCount() const { return m_iDownloadCount; }
    void set_iDownloadCount(uint32_t count);
    uint32_t _iDownloadTotalCount() const { return m_iDownloadTotalCount; }
    void set_iDownloadTotalCount(uint32_t total);
    bool getActive() const;

    virtual void SetActive(bool active) = 0;
    virtual void doDestroy() = 0;

    /// The value times 100, rounded to the nearest whole number (halves to the even one), and "%".
    static std::string percentText(float fraction);

protected:
    void showCount();

    engine::Ref<engine::Slider> m_sliderProgress;
    engine::Ref<UITools::UIModifiedCharGenerator> m_chargeneratorDownloadProgress;       // The fraction; optional.
    engine::Ref<UITools::UIModifiedCharGenerator> m_chargeneratorDownloadTotalProgress;  // The count; optional.
    float m_fDownloadProgress = 0;
    uint32_t m_iDownloadCount = 0;
    uint32_t m_iDownloadTotalCount = 0;
};

/// The general panel: art, a loading tip and the progress of the load.
class LoadingGeneral : public ADownloadMonitoring {
public:
    static void describe(engine::Type<LoadingGeneral>& type);
    void SetActive(bool active) override;
    void doDestroy() override {}

private:
    engine::Ref<engine::Text> m_txtPoint;
};

/// The spinner: its picture turns a fixed step each frame while shown.
class LoadingSimple : public ADownloadMonitoring {
public:
    static void describe(engine::Type<LoadingSimple>& type);
    void SetActive(bool active) override;
    void doDestroy() override {}

    static constexpr float kTurnPerFrame = -10.0f;  // Degrees about z, each frame.

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> m_tfSimpleRotateImage;
};

/// The download schedule of the first start: two background halves, the bar and the count of files.
class LoadingSchedule : public ADownloadMonitoring {
public:
    static void describe(engine::Type<LoadingSchedule>& type);
    void SetActive(bool active) override;
    /// Releases the textures of both backgrounds and destroys the panel: it is shown once in a run.
    void doDestroy() override;

private:
    engine::Ref<engine::Image> m_imageBgL;
    engine::Ref<engine::Image> m_imageBgR;
};

}  // namespace ui
