/*
 * Splits an account text into type and picture id: "2@123" gives FacebookLogin and "123".
 */
#include "core/player/CAccountInfo.h"

#include "base/Log.h"
#include "base/Utf.h"

namespace Login {

void CAccountInfo::setAccountInfo(std::string_view sAccount) {
    // Also ensures that front() below has a character to read.
    if (base::utf16Length(sAccount) < 2) return;
    m_sAccount = std::string(sAccount);
    const char first = sAccount.front();
    if (first >= '0' && first <= '9') {
        m_eAccountType = static_cast<E_ACCOUNT_TYPE>(first - '0');
    } else {
        base::log::warn("m_eAccountType error");
    }
    m_sPictureID = base::utf16Substr(sAccount, 2);
}

}  // namespace Login
