/*
 * Registers the core's component types with the engine under fixed names, on the first call only.
 */
#include "core/CoreTypes.h"

#include "core/report/ErrorLogReport.h"
#include "core/report/LogMessage.h"
#include "core/report/LogMessageView.h"
#include "core/report/LogWindowDrag.h"
#include "core/resources/ResourceLibrary.h"
#include "core/resources/ResourceManager.h"
#include "core/stats/PushSample.h"
#include "core/timers/CTaskRunner.h"
#include "core/timers/DelayTimer.h"
#include "core/timers/DelayTimerList.h"
#include "engine/scene/Type.h"

namespace core {

void registerCoreTypes() {
    // The static's initialiser does the work, so later calls skip the lambda; the returned true
    // merely gives the static a value.
    static const bool once = [] {
        engine::registerType<UTimer::DelayTimer>("UTimer::DelayTimer");
        // Both namespaces have a `DelayTimer`, so the namespace in the name string is what tells
        // the two registrations apart.
        engine::registerType<UTimer_Test::DelayTimer>("UTimer_Test::DelayTimer");
        engine::registerType<CTaskRunner>("core::CTaskRunner");
        engine::registerType<PushSample>("core::PushSample");
        engine::registerType<ResourceLibrary>("core::ResourceLibrary");
        engine::registerType<ResourceManager>("core::ResourceManager");
        engine::registerType<ErrorLogReport>("core::ErrorLogReport");
        engine::registerType<LogMessage>("core::LogMessage");
        engine::registerType<LogMessageView>("core::LogMessageView");
        engine::registerType<LogWindowDrag>("core::LogWindowDrag");
        return true;
    }();
    (void)once;
}

}  // namespace core
