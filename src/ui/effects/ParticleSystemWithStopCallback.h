#pragma once
#include <functional>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace UITools {

/// Plays its object's particle system from a given time and calls back once the system has stopped.
class ParticleSystemWithStopCallback : public engine::Component {
public:
    static void describe(engine::Type<ParticleSystemWithStopCallback>& type);

    void PlayWithCallback(float fromTime, std::function<void()> callback);
    void Stop();
    /// The system's stop notice (its stop action calls it by name).
    void OnParticleSystemStopped();

protected:
    void Awake() override;

private:
    engine::Ref<engine::ParticleSystem> m_system;
    std::function<void()> m_callback;
};

}  // namespace UITools
