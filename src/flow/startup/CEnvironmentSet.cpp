/*
 * Keeps one process-wide record of what the game asks of the device, and passes the log switch and
 * the camera sizes straight to the engine. The start-up call fills the record and runs the other
 * two setters. The frame-rate setter is guarded by a flag, while the camera step can be repeated
 * for a newly loaded scene.
 */
#include "flow/startup/CEnvironmentSet.h"

#include "base/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/World.h"

namespace flow {

DeviceState& CEnvironmentSet::state() {
    static DeviceState device;
    return device;
}

const DeviceState& CEnvironmentSet::device() {
    return state();
}

void CEnvironmentSet::initEnvironmentSetting() {
    DeviceState& device = state();
    base::log::setOutput(false);
    device.autoRotate = true;
    device.landscapeLeft = true;
    device.landscapeRight = true;
    device.portrait = false;
    device.portraitUpsideDown = false;
    device.sleepTimeout = kSleepNever;
    device.multiTouch = false;
    setGameFrameRate();
    setAllCameraOrthographicCompensation();
    device.qualityLevel = kQualityLevel;
}

void CEnvironmentSet::setGameFrameRate() {
    if (s_frameRateSet) return;
    DeviceState& device = state();
    device.runInBackground = true;
    device.vSyncCount = 0;
    device.targetFrameRate = kFramesPerSecond;
    s_frameRateSet = true;
}

void CEnvironmentSet::setAllCameraOrthographicCompensation() {
    engine::World* world = engine::World::current();
    // With no world there are no cameras to size, so the call must be repeated once one exists.
    if (!world) return;
    setAllCameraOrthographicCompensation(*world, engine::gfx::screen::current().aspect());
}

void CEnvironmentSet::setAllCameraOrthographicCompensation(engine::World& world, float aspect) {
    engine::Camera::compensateOrthographicSizes(world, aspect);
}

void CEnvironmentSet::reset() {
    state() = {};
    // Cleared together with the record: left true, it would make the next setGameFrameRate return
    // early with targetFrameRate still 0 instead of 30.
    s_frameRateSet = false;
}

}  // namespace flow
