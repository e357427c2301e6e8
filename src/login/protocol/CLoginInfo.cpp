/*
 * Reads the guest identity and device code from the preferences and the device file, and turns
 * them, the version and the social-network id and token into byte fields for the login messages.
 * isFirstLogin also brings the two stores into step, so it has to run before the guest fields are
 * built, since those read the preferences alone. The class holds no data: each call loads the
 * settings or asks FBLoginMgr afresh.
 */
#include "login/protocol/CLoginInfo.h"

#include "base/Log.h"
#include "base/NumberParse.h"
#include "base/ServiceHardSocket.h"
#include "core/CConfiguration.h"
#include "core/protect/CMD5.h"
#include "engine/platform/Device.h"
#include "login/social/FBLoginMgr.h"

namespace Login {
namespace {

base::Bytes withLength(std::string_view text) {
    return base::ServiceHardSocket::stringToBytesWithLength(text);
}

base::Bytes storedNumber(const std::string& text, const char* what) {
    const auto value = base::parseInt64(text);
    // The value is the guest's secret: never logged.
    if (!value) base::log::error("stringToUlong eroor: the stored {} is no number", what);
    // A text that does not parse still yields a full-width field of 0, so the fields after it keep
    // their places in the message.
    return base::ServiceHardSocket::longtoBytes(value.value_or(0));
}

}  // namespace

core::EAutoLogin CLoginInfo::_getSaveLoginStatus() {
    return core::CSysSettingsMgr::LoadSettings().eAutoLogin();
}

// getDevice takes the code already in the file when there is one, so rewriting the file with a new
// id or token keeps the device code.
std::string CLoginInfo::deviceFileText(const std::string& id, const std::string& token) {
    return id + "\t" + token + "\t" + getDevice();
}

bool CLoginInfo::isFirstLogin() {
    core::CSysSettingsMgr settings = core::CSysSettingsMgr::LoadSettings();
    const std::string id = settings.getUserIDFromFile();
    const std::string token = settings.getUserTokenFromFile();
    // Both parts have to be present. A file with an id but no token is passed over, and the
    // preferences decide instead.
    if (!id.empty() && !token.empty()) {
        settings._UserID(id);
        settings._UserToken(token);
        return false;
    }
    if (settings._bExistID_Token()) {
        // The preferences have the identity but the file does not, so the file is written from
        // them and the next start finds it there.
        settings.writeDeviceInfoToFile(deviceFileText(settings._UserID(), settings._UserToken()));
        return false;
    }
    return true;
}

std::string CLoginInfo::getDevice() {
    const std::string saved = core::CSysSettingsMgr::LoadSettings().getDeviceIdFromFile();
    if (!saved.empty()) return saved;
    // Without a saved code it is derived from the device identifier, so the same identifier gives
    // the same code again. Short codes "A" and "B" would give "ABB".
    const auto codes = core::CMD5::getMD5HashToShort(engine::platform::deviceIdentifier());
    return codes[0] + codes[1] + codes[1];  // The second code twice: the file keeps what it has always kept.
}

base::Bytes CLoginInfo::getByteDevice() {
    return withLength(getDevice());
}

base::Bytes CLoginInfo::getBytesVersion() {
    return withLength(core::CConfiguration::versionCodeText());
}

base::Bytes CLoginInfo::getBytesPlayNowID() {
    return storedNumber(core::CSysSettingsMgr::LoadSettings()._UserID(), "guest id");
}

base::Bytes CLoginInfo::getBytesPlayNowToken() {
    return storedNumber(core::CSysSettingsMgr::LoadSettings()._UserToken(), "guest token");
}

base::Bytes CLoginInfo::getBytesFBID() {
    return withLength(FBLoginMgr::m_sUserID());
}

base::Bytes CLoginInfo::getBytesFBToken() {
    return withLength(FBLoginMgr::m_sAccessToken());
}

}  // namespace Login
