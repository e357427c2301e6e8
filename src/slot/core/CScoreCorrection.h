#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Lifetime.h"

namespace slot {

class CBuyGiftAmount;

/// The money check at the end of each spin: the client's wallet against the server's final wallet of the spin. A
/// difference is reported, and corrected to the server's figure when the game handed over the spin's packet.
class CScoreCorrection {
public:
    /// Registers with the bonus host for the server's bonus win of each bonus game.
    explicit CScoreCorrection(CBuyGiftAmount& giftAmount);
    ~CScoreCorrection();
    CScoreCorrection(const CScoreCorrection&) = delete;
    CScoreCorrection& operator=(const CScoreCorrection&) = delete;

    void setGameResultInfo(const base::ByteArray& aryByte, uint32_t iServerFinalMoney, uint32_t iServerWin);
    void bonusEndcallback(int32_t iBonsWin) { m_iTempBonusWin = iBonsWin; }
    /// Compares and reports; returns the report text, empty when the wallets agreed.
    std::string checkServerClientFinalScore(int32_t _iBetMoney);
    /// Leaves the bonus host.
    void DoDestory();

    const std::optional<base::ByteArray>& _aryByteGameResult() const { return m_aryByteGameResult; }
    void clearGameResult() { m_aryByteGameResult.reset(); }
    int32_t _itempGameWin() const { return m_itempGameWin; }
    void _itempGameWin(int32_t win) { m_itempGameWin = win; }
    uint32_t _iServerFinalMoney() const { return m_iServerFinalMoney; }
    uint32_t _iServerWinMoney() const { return m_iServerWinMoney; }
    int32_t _iGamePlayCount() const { return m_iGamePlayCount; }
    int32_t tempBonusWin() const { return m_iTempBonusWin; }

private:
    CBuyGiftAmount& m_giftAmount;
    std::optional<base::ByteArray> m_aryByteGameResult;
    int32_t m_itempGameWin = 0;
    int32_t m_iTempBonusWin = 0;
    uint32_t m_iServerFinalMoney = 0;
    uint32_t m_iServerWinMoney = 0;
    int32_t m_iGamePlayCount = 0;
    base::Lifetime m_lifetime;
    base::Callback<int32_t> m_bonusEnd;
    bool m_bRegistered = false;
};

}  // namespace slot
