#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace core {

/// The push service's module on the device: it registers the device and answers through methods it calls by name on
/// a scene object (`PushSample::receive`).
class IPushModule {
public:
    virtual ~IPushModule() = default;
    virtual void setProjectNo(std::string projectNo) = 0;
    /// Registers; the module later calls `successMethod` and `deviceIdMethod` on the object named `objectName`.
    virtual void registerForNotification(std::string successMethod, std::string objectName,
                                         std::string deviceIdMethod) = 0;
    /// Asks for the last message; it comes back through the success method.
    virtual void getLastMessage() = 0;
};

/// The device side the registration needs.
class IPushPlatform {
public:
    virtual ~IPushPlatform() = default;
    /// Whether the engine's player class, through which the current activity is fetched, can be had.
    virtual bool hasPlayerClass() const = 0;
    /// Whether the platform's current activity can be had.
    virtual bool hasActivity() const = 0;
    /// Whether the push service's module is on the device.
    virtual bool hasModule() const = 0;
    /// The module's instance for the current activity; null when it gives none.
    virtual std::shared_ptr<IPushModule> moduleInstance() = 0;
};

/// The stand-in the client runs with: it registers on the device alone and sends nothing anywhere. The registration
/// id it hands back is made from the device's identifier, and it hands the identifier over as the unique id.
class LocalPushPlatform final : public IPushPlatform {
public:
    bool hasPlayerClass() const override { return true; }
    bool hasActivity() const override { return true; }
    bool hasModule() const override { return true; }
    std::shared_ptr<IPushModule> moduleInstance() override;
};

/// Registers the device with the push service when it starts and keeps what the service hands back: the registration
/// id under the preference "GCMID", the device's unique id under "IMEI". Neither value is ever logged. A device
/// without the push module stays unregistered; nothing here raises an error.
class PushSample : public engine::Component {
public:
    static constexpr std::string_view kInitialMessage = "No Message yet";
    /// The push project's sender number.
    static constexpr std::string_view kSenderProjectNo = "208461937520";

    static void describe(engine::Type<PushSample>& type);

    /// The platform the registration goes through (a `LocalPushPlatform` until replaced).
    static void setPlatform(std::shared_ptr<IPushPlatform> platform);

    /// The push registration id.
    void StoreDeviceId(std::string_view deviceId);
    /// A message of the push service.
    void Success(std::optional<std::string_view> msg);
    /// The device's unique id.
    void onGetUniqueID(std::string_view uniqueID);
    void getLastMessage();

    /// A call of the platform side by method name; false for a name it does not know.
    bool receive(std::string_view method, std::string_view text);

    const std::string& message() const { return m_message; }
    const std::string& allMessages() const { return m_allMessages; }

protected:
    void Start() override;

private:
    void RegisterForPush();

    std::shared_ptr<IPushModule> testobj;
    std::string m_message{kInitialMessage};
    std::string m_allMessages;
};

}  // namespace core
