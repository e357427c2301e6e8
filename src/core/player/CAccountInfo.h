#pragma once
#include <string>
#include <string_view>

namespace Login {

enum class E_ACCOUNT_TYPE { None = 0, DRAVIK = 1, FacebookLogin = 2, InstanceLogin = 3, GoogleLogin = 4 };

/// The account of a player record, read from its account text: a type digit, one separator (the client writes "@")
/// and the id, which for a social-network account names the player's picture.
class CAccountInfo {
public:
    CAccountInfo() = default;
    explicit CAccountInfo(std::string_view sAccount) { setAccountInfo(sAccount); }

    /// A text shorter than two characters is ignored. Otherwise the text is kept, its first character gives the type
    /// (a first character that is no digit leaves the type, with a warning) and the rest from the third character on
    /// is the picture id.
    void setAccountInfo(std::string_view sAccount);

    const std::string& _sAccount() const { return m_sAccount; }
    void set_sAccount(std::string_view sAccount) { setAccountInfo(sAccount); }
    E_ACCOUNT_TYPE AccountType() const { return m_eAccountType; }
    const std::string& _sPictureID() const { return m_sPictureID; }
    void set_sPictureID(std::string id) { m_sPictureID = std::move(id); }
    bool _bThirdParytyLogin() const { return m_eAccountType != E_ACCOUNT_TYPE::InstanceLogin; }
    bool _bFacebookLogin() const { return m_eAccountType == E_ACCOUNT_TYPE::FacebookLogin; }
    bool _bDravikLogin() const { return m_eAccountType == E_ACCOUNT_TYPE::DRAVIK; }

private:
    std::string m_sAccount;
    E_ACCOUNT_TYPE m_eAccountType = E_ACCOUNT_TYPE::InstanceLogin;
    std::string m_sPictureID;
};

}  // namespace Login
