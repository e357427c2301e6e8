#include "core/stats/PushSample.h"

#include "base/Hash.h"
#include "base/Log.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/platform/Device.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace core {

void PushSample::describe(engine::Type<PushSample>& type) {
    type.method("getLastMessage", &PushSample::getLastMessage);
}

namespace {

std::shared_ptr<IPushPlatform>& platformSlot() {
    static std::shared_ptr<IPushPlatform> slot = std::make_shared<LocalPushPlatform>();
    return slot;
}

/// Registers with nobody: the answers come back on the next frame, as a device's module would give them.
class LocalPushModule final : public IPushModule {
public:
    void setProjectNo(std::string projectNo) override { m_projectNo = std::move(projectNo); }
    void registerForNotification(std::string successMethod, std::string objectName,
                                 std::string deviceIdMethod) override {
        m_success = std::move(successMethod);
        m_object = std::move(objectName);
        const std::string device = engine::platform::deviceIdentifier();
        answer(deviceIdMethod, "local-" + base::md5Hex(m_projectNo + ":" + device));
        answer("onGetUniqueID", device);
        answer(m_success, "registered on this device");
    }
    void getLastMessage() override { answer(m_success, "no push messages on this device"); }

private:
    void answer(std::string method, std::string text) {
        engine::World* world = engine::World::current();
        if (!world || method.empty()) return;
        world->invoke(
            [object = m_object, method = std::move(method), text = std::move(text)] {
                engine::World* now = engine::World::current();
                engine::Object* target = now ? now->find(object) : nullptr;
                if (auto* push = target ? target->getComponent<PushSample>() : nullptr) push->receive(method, text);
            },
            0.0f);
    }

    std::string m_projectNo, m_success, m_object;
};

}  // namespace

std::shared_ptr<IPushModule> LocalPushPlatform::moduleInstance() {
    return std::make_shared<LocalPushModule>();
}

void PushSample::setPlatform(std::shared_ptr<IPushPlatform> platform) {
    platformSlot() = platform ? std::move(platform) : std::make_shared<LocalPushPlatform>();
}

void PushSample::Start() {
    try {
        RegisterForPush();
    } catch (const std::exception&) {
        // A device that cannot register simply stays unregistered.
    }
}

void PushSample::RegisterForPush() {
    IPushPlatform& platform = *platformSlot();
    if (!platform.hasPlayerClass()) {
        base::log::info("RegisterForPush: actClass is null");
        return;
    }
    if (!platform.hasActivity()) {
        base::log::info("RegisterForPush: playerActivityContext is null");
        return;
    }
    if (!platform.hasModule()) {
        base::log::info("RegisterForPush: the push module is not on this device");
        return;
    }
    testobj = platform.moduleInstance();
    if (!testobj) {
        base::log::info("RegisterForPush: testObj is null");
        return;
    }
    try {
        testobj->setProjectNo(std::string(kSenderProjectNo));
        testobj->registerForNotification("Success", name(), "StoreDeviceId");
    } catch (const std::exception& e) {
        base::log::info("{}", e.what());
        base::log::info("RegisterForPush: exception occur");
    }
}

void PushSample::StoreDeviceId(std::string_view deviceId) {
    try {
        base::log::info("GCMID : stored");
        CSysSettingsMgr::LoadSettings()._GCMID(deviceId);
    } catch (const std::exception&) {
    }
}

void PushSample::onGetUniqueID(std::string_view uniqueID) {
    try {
        base::log::info("IMEI : stored");
        CSysSettingsMgr::LoadSettings()._IMEI(uniqueID);
    } catch (const std::exception&) {
    }
}

void PushSample::Success(std::optional<std::string_view> msg) {
    if (!msg) return;
    m_message = std::string(*msg);
    m_allMessages += m_message;
}

void PushSample::getLastMessage() {
    if (testobj) testobj->getLastMessage();
}

bool PushSample::receive(std::string_view method, std::string_view text) {
    if (method == "StoreDeviceId") return StoreDeviceId(text), true;
    if (method == "Success") return Success(text), true;
    if (method == "onGetUniqueID") return onGetUniqueID(text), true;
    return false;
}

}  // namespace core
