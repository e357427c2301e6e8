#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace core {

enum class EAutoLogin : int32_t { NOT = 0, AUTO = 1 };

/// The player's settings and the guest account, kept on the device. Every value lives in the preference store and is
/// read from it at each access, so the manager holds nothing itself. The guest account is also kept in the protected
/// device file "didbase.txt" in the client folder. The guest id and token are stored protected in the preference
/// store too; the store and the device file are readable by the owner alone. Engine thread.
class CSysSettingsMgr {
public:
    static constexpr bool kKeptAcrossLogins = true;

    static constexpr std::string_view AUTO_LOGIN = "LocalSettings.Login.Auto";
    static constexpr std::string_view BINDING_AGAIN = "BindingAgain";
    static constexpr std::string_view AGREEMENT_READED = "AgreementReaded";
    static constexpr std::string_view MUSIC_SWITCH = "LocalSettings._musicSwitch";
    static constexpr std::string_view SOUND_SWITCH = "LocalSettings._soundSwitch";
    static constexpr std::string_view BIG_WIN_PUSH = "LocalSettings._BigWinPush";
    static constexpr std::string_view MSG_PUSH = "LocalSettings._MsgPush";
    static constexpr std::string_view BONUS_HELP = "LocalSettings.BonusHelp";
    static constexpr std::string_view USER_ID = "LocalSettings.UseID";
    static constexpr std::string_view USER_TOKEN = "LocalSettings.UserToken";
    static constexpr std::string_view GCMID = "GCMID";
    static constexpr std::string_view IMEI = "IMEI";
    static constexpr std::string_view SHOW_UNLOCK_VIP_MACHINE = "Vip.ShowUnLockMachine_";
    static constexpr std::string_view MACHINE_FLAG = "MochineMode.LobbyFlag_";

    /// The client folder that holds the device file (`CConfiguration::DEFAULT_SAVE_CLIENT_PATH`).
    static std::filesystem::path clientFolder();

    /// A manager; all of them read the same store.
    static CSysSettingsMgr LoadSettings() { return {}; }

    EAutoLogin eAutoLogin() const;
    void eAutoLogin(EAutoLogin value);
    void setLoginStatus(EAutoLogin eType) { eAutoLogin(eType); }
    bool bBindingAgain() const;
    void bBindingAgain(bool value);
    bool bAgreementReaded() const;
    void bAgreementReaded(bool value);
    bool _musicSwitch() const;
    void _musicSwitch(bool value);
    bool _soundSwitch() const;
    void _soundSwitch(bool value);
    bool _BigWinPush() const;
    void _BigWinPush(bool value);
    bool _MsgPush() const;
    void _MsgPush(bool value);
    bool bShowBonusHelp() const;
    void bShowBonusHelp(bool value);

    /// The guest id and token: stored protected, read back in the clear. A value that cannot be protected is not
    /// stored (the key is removed and an error logged).
    std::string _UserID() const;
    void _UserID(std::string_view value);
    std::string _UserToken() const;
    void _UserToken(std::string_view value);
    /// Both the guest id and token are stored.
    bool _bExistID_Token() const { return !_UserID().empty() && !_UserToken().empty(); }

    std::string _GCMID() const;
    void _GCMID(std::string_view value);
    std::string _IMEI() const;
    void _IMEI(std::string_view value);

    /// Flags of one player on this device, under keys that end in the player's id; without an id, the local
    /// player's at the moment of the access.
    bool _ShowUnLockVipMachine() const;
    void _ShowUnLockVipMachine(bool value);
    bool _MachineFlag() const;
    void _MachineFlag(bool value);
    bool showUnLockVipMachineOf(std::string_view playerId) const;
    void showUnLockVipMachineOf(std::string_view playerId, bool value);
    bool machineFlagOf(std::string_view playerId) const;
    void machineFlagOf(std::string_view playerId, bool value);

    /// Forgets the guest account: its keys, and the device file (overwritten empty, then deleted; failures ignored).
    void ClearInstantPlayAccountData();

    /// Stores the device file: the guest id, token and device id joined by tabs. False (logged) when it cannot be
    /// written; nothing is then stored.
    bool writeDeviceInfoToFile(std::string_view sID_Token);
    std::string getUserIDFromFile() const { return getDeviceInfoFromFile(0); }
    std::string getUserTokenFromFile() const { return getDeviceInfoFromFile(1); }
    std::string getDeviceIdFromFile() const { return getDeviceInfoFromFile(2); }

    /// Writes the store to disk now.
    void Save();

private:
    std::string getDeviceInfoFromFile(size_t index) const;
    std::string readProtected(std::string_view key) const;
    void writeProtected(std::string_view key, std::string_view value);
};

}  // namespace core
