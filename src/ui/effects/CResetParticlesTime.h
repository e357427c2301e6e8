#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Holds particle systems back until asked: at start they are rewound and stopped; `resetParticleTime` rewinds and
/// plays them.
class CResetParticlesTime : public engine::Component {
public:
    static void describe(engine::Type<CResetParticlesTime>& type);
    void resetParticleTime();

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_psAryToReset;
};

}  // namespace ui
