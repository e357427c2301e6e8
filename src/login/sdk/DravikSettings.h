#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeFwd.h"

namespace Login {

/// The application's settings at the account service, loaded once from the packed data asset "DravikSettings".
class DravikSettings {
public:
    /// The ways in that the login window offers, summed.
    enum LoginType : int32_t { Dravik = 1, Facebook = 2, Google = 4, EasyRegister = 8 };

    /// The loaded settings; defaults when the resource is missing.
    static DravikSettings& Instance();
    /// The loaded settings, or none when the resource is missing.
    static DravikSettings* NullableInstance();
    /// Replaces the settings (the start-up reads the resource; tests set their own).
    static void load(DravikSettings settings);

    /// Replaces the settings with the shipped resource's values.
    static void load(const class DravikSettingsResource& resource);

    const std::string& appId() const { return m_appId; }
    const std::string& appSecret() const { return m_appSecret; }
    const std::string& gameNo() const { return m_gameNo; }
    int32_t enableLoginType() const { return m_enableLoginType; }
    void appId(std::string value);
    void appSecret(std::string value);
    void gameNo(std::string value);
    void enableLoginType(int32_t value);

    bool IsValidAppId() const { return valid(m_appId); }
    bool IsValidAppSecret() const { return valid(m_appSecret); }
    bool IsValidGameNo() const { return valid(m_gameNo); }

    using ChangeCallback = std::function<void()>;
    /// Called after every setter that changes a value; returns an id for `UnregisterChangeEventCallback`.
    int RegisterChangeEventCallback(ChangeCallback callback);
    void UnregisterChangeEventCallback(int id);

private:
    static bool valid(const std::string& v) { return !v.empty() && v != "0"; }
    void changed();

    std::string m_appId = "0";
    std::string m_appSecret;
    std::string m_gameNo = "0";
    int32_t m_enableLoginType = Dravik | Facebook | Google | EasyRegister;
    std::vector<std::pair<int, ChangeCallback>> m_callbacks;
    int m_nextId = 1;
};

/// The shipped values of the settings: the resource "DravikSettings" of the start-up scene. The secret is not
/// shipped: it stays empty unless a build sets it.
class DravikSettingsResource : public engine::DataAsset {
public:
    static void describe(engine::Type<DravikSettingsResource>& type);
    std::string appId = "0";
    std::string gameNo = "0";
    int32_t enableLoginType = 15;
};

}  // namespace Login
