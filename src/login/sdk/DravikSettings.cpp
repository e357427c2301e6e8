/*
 * Keeps one `DravikSettings` for the whole program, filled from a resource or replaced as a whole,
 * and tells registered callbacks about changes made by the setters. `load` swaps the object, so
 * references taken from `Instance` before it end there, and callbacks registered on the old object
 * go with it.
 */
#include "login/sdk/DravikSettings.h"

#include <memory>

#include "engine/scene/Type.h"

namespace Login {

void DravikSettingsResource::describe(engine::Type<DravikSettingsResource>& type) {
    type.field("appId", &DravikSettingsResource::appId)
        .field("gameNo", &DravikSettingsResource::gameNo)
        .field("enableLoginType", &DravikSettingsResource::enableLoginType);
}

namespace {

std::unique_ptr<DravikSettings>& loaded() {
    static std::unique_ptr<DravikSettings> settings;
    return settings;
}

}  // namespace

DravikSettings& DravikSettings::Instance() {
    // After this `NullableInstance` no longer gives null, even though only defaults are held.
    if (!loaded()) loaded() = std::make_unique<DravikSettings>();
    return *loaded();
}

DravikSettings* DravikSettings::NullableInstance() {
    return loaded().get();
}

void DravikSettings::load(DravikSettings settings) {
    loaded() = std::make_unique<DravikSettings>(std::move(settings));
}

// Starts from fresh settings, so the secret falls back to its empty default.
void DravikSettings::load(const DravikSettingsResource& resource) {
    DravikSettings settings;
    settings.m_appId = resource.appId;
    settings.m_gameNo = resource.gameNo;
    settings.m_enableLoginType = resource.enableLoginType;
    load(std::move(settings));
}

void DravikSettings::appId(std::string value) {
    // An equal value returns early, so callbacks run only for a real change and already see the
    // new value.
    if (value == m_appId) return;
    m_appId = std::move(value);
    changed();
}
void DravikSettings::appSecret(std::string value) {
    if (value == m_appSecret) return;
    m_appSecret = std::move(value);
    changed();
}
void DravikSettings::gameNo(std::string value) {
    if (value == m_gameNo) return;
    m_gameNo = std::move(value);
    changed();
}
void DravikSettings::enableLoginType(int32_t value) {
    if (value == m_enableLoginType) return;
    m_enableLoginType = value;
    changed();
}

int DravikSettings::RegisterChangeEventCallback(ChangeCallback callback) {
    m_callbacks.emplace_back(m_nextId, std::move(callback));
    // Ids start at 1 and are not reused: after 1 and 2, removing 1 still makes the next one 3.
    return m_nextId++;
}

void DravikSettings::UnregisterChangeEventCallback(int id) {
    std::erase_if(m_callbacks, [id](const auto& entry) { return entry.first == id; });
}

void DravikSettings::changed() {
    // The loop runs over a copy, so a callback may register or unregister others. One removed
    // during the round is still called in it.
    const auto now = m_callbacks;
    for (const auto& [id, callback] : now)
        if (callback) callback();
}

}  // namespace Login
