/*
 * Shows load progress as a slider and percentages, and gives each panel its own way to appear and
 * go. The fraction and the file count are stored apart but share one slider, which shows whichever
 * was written last. LoadingGeneral resets its progress and picks a tip, LoadingSimple turns a
 * picture in Update, and LoadingSchedule can destroy itself.
 */
#include "ui/loading/ADownloadMonitoring.h"

#include <cmath>

#include "core/messages/CMessageLibrary.h"
#include "core/tables/CLoadingPoint.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void ADownloadMonitoring::describe(engine::Type<ADownloadMonitoring>& type) {
    type.field("m_sliderProgress", &ADownloadMonitoring::m_sliderProgress)
        .field("m_chargeneratorDownloadProgress", &ADownloadMonitoring::m_chargeneratorDownloadProgress)
        .field("m_chargeneratorDownloadTotalProgress", &ADownloadMonitoring::m_chargeneratorDownloadTotalProgress)
        .field("m_fDownloadProgress", &ADownloadMonitoring::m_fDownloadProgress);
}

std::string ADownloadMonitoring::percentText(float fraction) {
    // Under the default rounding mode 0.125 becomes 12.5 and reads "12%". Nothing is clamped: 1.2
    // reads "120%".
    return std::to_string(int64_t(std::nearbyint(double(fraction * 100.0f)))) + "%";
}

void ADownloadMonitoring::set_fDownloadProgress(float progress) {
    m_fDownloadProgress = progress;
    if (m_sliderProgress) m_sliderProgress->setValueWithoutNotify(progress);
    if (m_chargeneratorDownloadProgress) {
        m_chargeneratorDownloadProgress->object().setActive(true);
        m_chargeneratorDownloadProgress->ShowWords(percentText(progress));
    }
}

void ADownloadMonitoring::set_iDownloadCount(uint32_t count) {
    m_iDownloadCount = count;
    showCount();
}

void ADownloadMonitoring::set_iDownloadTotalCount(uint32_t total) {
    m_iDownloadTotalCount = total;
    showCount();
}

void ADownloadMonitoring::showCount() {
    // Without the count text the slider is left to the fraction as well.
    if (!m_chargeneratorDownloadTotalProgress) return;
    // Nothing to count reads as done rather than as a division by zero.
    const float ratio = m_iDownloadTotalCount == 0 ? 1.0f : float(m_iDownloadCount) / float(m_iDownloadTotalCount);
    m_chargeneratorDownloadTotalProgress->object().setActive(true);
    if (m_sliderProgress) m_sliderProgress->setValueWithoutNotify(ratio);
    // With 3 of 8 files done the ratio is 0.375, which reads "38%".
    m_chargeneratorDownloadTotalProgress->ShowWords(percentText(ratio));
}

bool ADownloadMonitoring::getActive() const {
    return object().activeSelf();
}

void LoadingGeneral::describe(engine::Type<LoadingGeneral>& type) {
    type.base<ADownloadMonitoring>().field("m_txtPoint", &LoadingGeneral::m_txtPoint);
}

void LoadingGeneral::SetActive(bool active) {
    // Runs on hiding too, so old progress does not linger. The setter switches the percentage text
    // on, which is why it is switched off right after; it comes back with the next progress set.
    set_fDownloadProgress(0);
    if (m_chargeneratorDownloadProgress) m_chargeneratorDownloadProgress->object().setActive(false);
    // A tip is picked only on the step from hidden to shown. The test must come before the object
    // is switched on, since activeSelf could not tell the two apart afterwards. With no tip id the
    // text is emptied.
    if (active && !object().activeSelf() && m_txtPoint) {
        const auto tip = ReadFile::CLoadingPoint::_Instance().getNextId();
        m_txtPoint->setText(tip ? core::CMessageLibrary::GetSystemMsg(*tip) : std::string());
    }
    object().setActive(active);
}

void LoadingSimple::describe(engine::Type<LoadingSimple>& type) {
    type.base<ADownloadMonitoring>().field("m_tfSimpleRotateImage", &LoadingSimple::m_tfSimpleRotateImage);
}

void LoadingSimple::SetActive(bool active) {
    object().setActive(active);
}

void LoadingSimple::Update() {
    if (!m_tfSimpleRotateImage) return;
    glm::vec3 euler = m_tfSimpleRotateImage->localEulerAngles();
    // The step is per frame, not per second: at 60 frames a second the picture turns 600 degrees
    // each second.
    euler.z += kTurnPerFrame;
    m_tfSimpleRotateImage->setLocalEulerAngles(euler);
}

void LoadingSchedule::describe(engine::Type<LoadingSchedule>& type) {
    type.base<ADownloadMonitoring>()
        .field("m_imageBgL", &LoadingSchedule::m_imageBgL)
        .field("m_imageBgR", &LoadingSchedule::m_imageBgR);
}

void LoadingSchedule::SetActive(bool active) {
    object().setActive(active);
}

void LoadingSchedule::doDestroy() {
    // Both images let go of their sprites first, so the unload that
    // UILoading::emancipationSchedule runs next does not depend on when the destroy takes effect.
    if (m_imageBgL) m_imageBgL->setSprite(nullptr);
    if (m_imageBgR) m_imageBgR->setSprite(nullptr);
    world().destroy(object());
}

}  // namespace ui
