#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/fx/FxTypes.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace fxtest {

using namespace engine;

/// The offscreen window of this test program, opened on first use and closed before static destruction.
gfx::Window& window();

/// A stepped world with the fx types registered and the seed source fixed.
class Fx : public ::testing::Test {
protected:
    void SetUp() override {
        registerSceneTypes();
        registerGfxTypes();
        registerFxTypes();
        ParticleRandom::setSeedSource(7);
        world.step(false);  // The first frame is at time 0; from here each frame is 1/30 s.
    }

    /// A system that stands still until played: no delay, long-lived particles, nothing emitted by itself.
    ParticleSystem& system(const std::string& name = "Fx", Object* parent = nullptr) {
        ParticleSystem& ps = world.createObject(name, parent).addComponent<ParticleSystem>();
        ps.stop(false, ParticleStopBehavior::StopEmittingAndClear);
        ps.m_playOnAwake = false;
        ps.m_startLifetime = 10;
        ps.m_startSpeed = 1;
        ps.m_emission.m_rateOverTime = 0;
        ps.setRandomSeed(1);
        return ps;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world.step(false);
    }

    World world;
};

}  // namespace fxtest
