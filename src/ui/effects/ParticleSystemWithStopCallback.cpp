/*
 * Ties a callback to the end of a particle system on the same object. Awake finds the system and
 * asks it to report its stop, PlayWithCallback stores the function and starts playback, and the
 * report arrives in OnParticleSystemStopped, which calls the function.
 */
#include "ui/effects/ParticleSystemWithStopCallback.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace UITools {

void ParticleSystemWithStopCallback::describe(engine::Type<ParticleSystemWithStopCallback>& type) {
    // Registered by name because the system's stop action finds the method by that name.
    type.method("OnParticleSystemStopped", &ParticleSystemWithStopCallback::OnParticleSystemStopped)
        .method("Stop", &ParticleSystemWithStopCallback::Stop);
}

void ParticleSystemWithStopCallback::Awake() {
    m_system = object().getComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* system = m_system.get()) system->m_stopAction = engine::StopAction::Callback;
}

void ParticleSystemWithStopCallback::PlayWithCallback(float fromTime, std::function<void()> callback) {
    m_callback = std::move(callback);
    engine::ParticleSystem* system = m_system.get();
    if (!system) return;
    system->setTime(fromTime);
    system->play();
}

void ParticleSystemWithStopCallback::Stop() {
    if (engine::ParticleSystem* system = m_system.get()) system->stop();
}

void ParticleSystemWithStopCallback::OnParticleSystemStopped() {
    // The callback is kept after the call, so a further stop calls it again until PlayWithCallback
    // replaces it.
    if (m_callback) m_callback();
}

}  // namespace UITools
