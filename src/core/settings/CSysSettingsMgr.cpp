#include "core/settings/CSysSettingsMgr.h"

#include <system_error>

#include "base/Log.h"
#include "core/CConfiguration.h"
#include "core/player/CPlayerMgr.h"
#include "core/protect/CDES.h"
#include "core/protect/ProtectedFile.h"
#include "core/settings/Preferences.h"
#include "core/tables/TableText.h"

namespace core {

namespace {

constexpr int32_t kOn = 1;
constexpr int32_t kOff = 0;

engine::platform::PreferenceStore& store() {
    return Preferences::store();
}

std::filesystem::path deviceFile() {
    return CSysSettingsMgr::clientFolder() / CConfiguration::USER_ID_TOKEN;
}

/// Flags that default to off read any non-zero value as on.
bool readNonZero(std::string_view key) {
    return store().getInt(key, kOff) != kOff;
}
/// Flags that default to on read only 1 as on.
bool readExactlyOne(std::string_view key) {
    return store().getInt(key, kOn) == kOn;
}
void writeFlag(std::string_view key, bool value) {
    store().setInt(key, value ? kOn : kOff);
}

std::string playerKey(std::string_view prefix, std::string_view playerId) {
    return std::string(prefix) + std::string(playerId);
}

}  // namespace

std::filesystem::path CSysSettingsMgr::clientFolder() {
    return CConfiguration::DEFAULT_SAVE_CLIENT_PATH();
}

EAutoLogin CSysSettingsMgr::eAutoLogin() const {
    return static_cast<EAutoLogin>(store().getInt(AUTO_LOGIN, static_cast<int32_t>(EAutoLogin::NOT)));
}
void CSysSettingsMgr::eAutoLogin(EAutoLogin value) {
    store().setInt(AUTO_LOGIN, static_cast<int32_t>(value));
}

bool CSysSettingsMgr::bBindingAgain() const {
    return readNonZero(BINDING_AGAIN);
}
void CSysSettingsMgr::bBindingAgain(bool value) {
    writeFlag(BINDING_AGAIN, value);
}
bool CSysSettingsMgr::bAgreementReaded() const {
    return readNonZero(AGREEMENT_READED);
}
void CSysSettingsMgr::bAgreementReaded(bool value) {
    writeFlag(AGREEMENT_READED, value);
}
bool CSysSettingsMgr::_musicSwitch() const {
    return readExactlyOne(MUSIC_SWITCH);
}
void CSysSettingsMgr::_musicSwitch(bool value) {
    writeFlag(MUSIC_SWITCH, value);
}
bool CSysSettingsMgr::_soundSwitch() const {
    return readExactlyOne(SOUND_SWITCH);
}
void CSysSettingsMgr::_soundSwitch(bool value) {
    writeFlag(SOUND_SWITCH, value);
}
bool CSysSettingsMgr::_BigWinPush() const {
    return readExactlyOne(BIG_WIN_PUSH);
}
void CSysSettingsMgr::_BigWinPush(bool value) {
    writeFlag(BIG_WIN_PUSH, value);
}
bool CSysSettingsMgr::_MsgPush() const {
    return readExactlyOne(MSG_PUSH);
}
void CSysSettingsMgr::_MsgPush(bool value) {
    writeFlag(MSG_PUSH, value);
}
bool CSysSettingsMgr::bShowBonusHelp() const {
    return readExactlyOne(BONUS_HELP);
}
void CSysSettingsMgr::bShowBonusHelp(bool value) {
    writeFlag(BONUS_HELP, value);
}

std::string CSysSettingsMgr::readProtected(std::string_view key) const {
    const std::string stored = store().getString(key);
    return stored.empty() ? stored : CDES::DecryptDES(stored);
}

void CSysSettingsMgr::writeProtected(std::string_view key, std::string_view value) {
    const auto hex = CDES::TryEncryptDES(value);
    if (!hex) {
        // Never the clear text: without a working key the account is not kept on this device.
        store().deleteKey(key);
        base::log::error("{} is not stored: the protection key or vector is not 8 characters", key);
        return;
    }
    store().setString(key, *hex);
}

std::string CSysSettingsMgr::_UserID() const {
    return readProtected(USER_ID);
}
void CSysSettingsMgr::_UserID(std::string_view value) {
    writeProtected(USER_ID, value);
}
std::string CSysSettingsMgr::_UserToken() const {
    return readProtected(USER_TOKEN);
}
void CSysSettingsMgr::_UserToken(std::string_view value) {
    writeProtected(USER_TOKEN, value);
}

std::string CSysSettingsMgr::_GCMID() const {
    return store().getString(GCMID);
}
void CSysSettingsMgr::_GCMID(std::string_view value) {
    store().setString(GCMID, value);
}
std::string CSysSettingsMgr::_IMEI() const {
    return store().getString(IMEI);
}
void CSysSettingsMgr::_IMEI(std::string_view value) {
    store().setString(IMEI, value);
}

bool CSysSettingsMgr::showUnLockVipMachineOf(std::string_view playerId) const {
    return readNonZero(playerKey(SHOW_UNLOCK_VIP_MACHINE, playerId));
}
void CSysSettingsMgr::showUnLockVipMachineOf(std::string_view playerId, bool value) {
    writeFlag(playerKey(SHOW_UNLOCK_VIP_MACHINE, playerId), value);
}
bool CSysSettingsMgr::machineFlagOf(std::string_view playerId) const {
    return readNonZero(playerKey(MACHINE_FLAG, playerId));
}
void CSysSettingsMgr::machineFlagOf(std::string_view playerId, bool value) {
    writeFlag(playerKey(MACHINE_FLAG, playerId), value);
}

bool CSysSettingsMgr::_ShowUnLockVipMachine() const {
    return showUnLockVipMachineOf(CPlayerMgr::instance()._sID());
}
void CSysSettingsMgr::_ShowUnLockVipMachine(bool value) {
    showUnLockVipMachineOf(CPlayerMgr::instance()._sID(), value);
}
bool CSysSettingsMgr::_MachineFlag() const {
    return machineFlagOf(CPlayerMgr::instance()._sID());
}
void CSysSettingsMgr::_MachineFlag(bool value) {
    machineFlagOf(CPlayerMgr::instance()._sID(), value);
}

void CSysSettingsMgr::ClearInstantPlayAccountData() {
    store().deleteKey(USER_ID);
    store().deleteKey(USER_TOKEN);
    std::string error;
    writeProtectedFile(deviceFile(), "", error);
    std::error_code ignored;
    std::filesystem::remove(deviceFile(), ignored);
}

bool CSysSettingsMgr::writeDeviceInfoToFile(std::string_view sID_Token) {
    std::string error;
    if (writeProtectedFile(deviceFile(), sID_Token, error)) return true;
    base::log::error("the device file is not stored: {}", error);
    return false;
}

std::string CSysSettingsMgr::getDeviceInfoFromFile(size_t index) const {
    const std::string text = readProtectedFile(deviceFile());
    const auto fields = ReadFile::splitText(text, '\t');
    return index < fields.size() ? std::string(fields[index]) : std::string();
}

void CSysSettingsMgr::Save() {
    store().save();
}

}  // namespace core
