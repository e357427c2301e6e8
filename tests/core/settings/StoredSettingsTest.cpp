#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/player/CPlayerMgr.h"
#include "core/protect/CDES.h"
#include "core/protect/ProtectionKeys.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "engine/platform/Paths.h"
#include "testkit/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using core::CSysSettingsMgr;
using core::EAutoLogin;

class StoredSettings : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = fs::temp_directory_path() / ("marlowen-settings-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        engine::platform::Paths::setHome(m_home);
        core::Preferences::reopen();
    }
    void TearDown() override {
        core::Preferences::reopen();
        engine::platform::Paths::clearHome();
        core::ProtectionKeys{}.apply();
        fs::remove_all(m_home);
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static fs::perms access(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }
    static fs::path deviceFile() { return CSysSettingsMgr::clientFolder() / "didbase.txt"; }

    CSysSettingsMgr settings = CSysSettingsMgr::LoadSettings();
    fs::path m_home;
};

TEST_F(StoredSettings, DefaultsBeforeAnyWrite) {
    EXPECT_EQ(settings.eAutoLogin(), EAutoLogin::NOT);
    EXPECT_TRUE(settings._musicSwitch() && settings._soundSwitch() && settings._BigWinPush() && settings._MsgPush() &&
                settings.bShowBonusHelp());
    EXPECT_FALSE(settings.bBindingAgain() || settings.bAgreementReaded());
    EXPECT_EQ(settings._UserID(), "");
    EXPECT_FALSE(settings._bExistID_Token());
    EXPECT_EQ(settings.getDeviceIdFromFile(), "");
}

TEST_F(StoredSettings, FlagsReadTheWayEachDefaultsAndEveryManagerSeesTheSame) {
    auto& store = core::Preferences::store();
    store.setInt(CSysSettingsMgr::MUSIC_SWITCH, 2);
    store.setInt(CSysSettingsMgr::BINDING_AGAIN, 2);
    EXPECT_FALSE(settings._musicSwitch());  // on only when 1
    EXPECT_TRUE(settings.bBindingAgain());  // on when not 0
    settings._soundSwitch(false);
    settings.setLoginStatus(EAutoLogin::AUTO);
    EXPECT_FALSE(CSysSettingsMgr::LoadSettings()._soundSwitch());
    EXPECT_EQ(CSysSettingsMgr::LoadSettings().eAutoLogin(), EAutoLogin::AUTO);
    EXPECT_EQ(store.getInt(CSysSettingsMgr::SOUND_SWITCH, 9), 0);
}

TEST_F(StoredSettings, PerPlayerFlagsBelongToOnePlayer) {
    settings.machineFlagOf("1001", true);
    settings.showUnLockVipMachineOf("1002", true);
    EXPECT_TRUE(settings.machineFlagOf("1001"));
    EXPECT_FALSE(settings.machineFlagOf("1002"));
    EXPECT_FALSE(settings.showUnLockVipMachineOf("1001"));
    EXPECT_EQ(core::Preferences::store().getInt("MochineMode.LobbyFlag_1001"), 1);

    core::CPlayerMgr::instance().set_sID("1001");  // the local player, read at each access
    EXPECT_TRUE(settings._MachineFlag());
    core::CPlayerMgr::instance().set_sID("1002");
    EXPECT_FALSE(settings._MachineFlag());
    settings._ShowUnLockVipMachine(false);
    EXPECT_FALSE(settings.showUnLockVipMachineOf("1002"));
    core::CGameMgr::_instacne().clear();
}

TEST_F(StoredSettings, TheGuestAccountIsStoredProtectedAndOwnerOnly) {
    settings._UserID("guest-4242");
    EXPECT_FALSE(settings._bExistID_Token());  // an id without a token is no account
    settings._UserToken("tok-secret-77");
    EXPECT_TRUE(settings._bExistID_Token());
    EXPECT_EQ(settings._UserID(), "guest-4242");
    EXPECT_EQ(settings._UserToken(), "tok-secret-77");
    settings.Save();

    const fs::path prefs = core::Preferences::store().file();
    const std::string stored = read(prefs);
    EXPECT_EQ(stored.find("guest-4242"), std::string::npos);
    EXPECT_EQ(stored.find("tok-secret-77"), std::string::npos);
    EXPECT_NE(stored.find(core::CDES::EncryptDES("tok-secret-77")), std::string::npos);  // same key, protected value
    EXPECT_EQ(access(prefs), fs::perms::owner_read | fs::perms::owner_write);

    core::Preferences::reopen();  // a restart reads them back
    EXPECT_EQ(CSysSettingsMgr::LoadSettings()._UserToken(), "tok-secret-77");
}

TEST_F(StoredSettings, AnAccountThatCannotBeProtectedIsNotStored) {
    testkit::LogCapture log;
    settings._UserToken("old-token");
    core::CDES::SetKey("short");
    settings._UserToken("tok-secret-77");
    core::ProtectionKeys{}.apply();
    EXPECT_EQ(settings._UserToken(), "");
    EXPECT_FALSE(core::Preferences::store().hasKey(CSysSettingsMgr::USER_TOKEN));
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(StoredSettings, TheDeviceFileIsProtectedAndOwnerOnly) {
    ASSERT_TRUE(settings.writeDeviceInfoToFile("guest-4242\ttok-secret-77\tdevice-9"));
    EXPECT_EQ(deviceFile().parent_path(), engine::platform::Paths::dataDir() / ".DravikMarlowen" / "uData");
    EXPECT_EQ(read(deviceFile()).find("tok-secret"), std::string::npos);
    EXPECT_EQ(access(deviceFile()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(access(deviceFile().parent_path()) & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_EQ(settings.getUserIDFromFile(), "guest-4242");
    EXPECT_EQ(settings.getUserTokenFromFile(), "tok-secret-77");
    EXPECT_EQ(settings.getDeviceIdFromFile(), "device-9");

    ASSERT_TRUE(settings.writeDeviceInfoToFile("guest-1\ttok-1"));
    EXPECT_EQ(settings.getDeviceIdFromFile(), "");  // two fields only
    std::ofstream(deviceFile()) << "ABCDEF0123";    // not ours: read as it is
    EXPECT_EQ(settings.getUserIDFromFile(), "ABCDEF0123");
}

TEST_F(StoredSettings, ForgettingTheGuestRemovesKeysAndFile) {
    settings._UserID("guest-4242");
    settings._UserToken("tok-secret-77");
    settings.bAgreementReaded(true);
    ASSERT_TRUE(settings.writeDeviceInfoToFile("guest-4242\ttok-secret-77\tdevice-9"));
    settings.ClearInstantPlayAccountData();
    EXPECT_FALSE(core::Preferences::store().hasKey(CSysSettingsMgr::USER_ID));
    EXPECT_FALSE(settings._bExistID_Token());
    EXPECT_FALSE(fs::exists(deviceFile()));
    EXPECT_TRUE(settings.bAgreementReaded());
    settings.ClearInstantPlayAccountData();  // nothing left to forget
}

}  // namespace
