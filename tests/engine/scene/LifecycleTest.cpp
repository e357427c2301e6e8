#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

std::vector<std::string> g_calls;

/// Records each callback as "name.Callback".
class Recorder : public engine::Component {
public:
    static void describe(engine::Type<Recorder>& type) {
        type.field("m_sTag", &Recorder::m_sTag).field("m_other", &Recorder::m_other);
        type.method("Ping", &Recorder::Ping);
    }
    void Ping(int value) { g_calls.push_back(name() + ".Ping" + std::to_string(value)); }

    std::string m_sTag;
    engine::Ref<engine::Object> m_other;

protected:
    void note(const char* what) { g_calls.push_back(name() + "." + what); }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerSceneTypes();
        engine::registerType<Recorder>("Test::Recorder");
        g_calls.clear();
    }
    engine::World world;
};

TEST_F(LifecycleTest, AwakeAndEnableAtAddStartBeforeFirstUpdate) {
    engine::Object& a = world.createObject("A");
    a.addComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    g_calls.clear();
    world.step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
}

}  // namespace
