#pragma once
#include <cstdint>
#include <memory>
#include <optional>

namespace ReadFile {
class CVipData;
class CVipLv;
}  // namespace ReadFile

namespace Vip {

/// The VIP ladder and the coin-to-diamond transfer: the level the VIP experience reaches through the VIP table, the
/// server's transfer allowance and the requests of main 2. One per login (the per-login reset drops it, so every
/// login starts without an allowance). Engine thread.
class CVipMgr {
public:
    static constexpr uint32_t VipExpRatio = 100;  // the experience counts in hundredths; the table in whole units
    static constexpr const char* kTransferWatch = "vip_transfer";
    static constexpr const char* kTransferOpened = "vip_transfer_page";

    static CVipMgr& _instance();
    static bool exists() { return s_instance != nullptr; }
    static void DoDestory() { s_instance.reset(); }

    uint32_t _iCurrentTotalExp() const;
    std::optional<uint32_t> _iCanTranserDimoandNum;
    uint32_t _iCanTranserDimoandCount = 0;

    uint32_t GetVipLv() const;
    const ReadFile::CVipData* GetVipLvData(uint32_t level) const;
    uint32_t _MaxVipLv() const;
    bool _IsMaxVipLV() const { return GetVipLv() == _MaxVipLv(); }
    bool _isVip() const { return GetVipLv() != 0; }
    static int32_t _GetCoinToDiamondRatio();

    static void AskCanTranserDimandNumber();
    static void SendCoinToDimand(uint32_t diamonds);
    static void SendCoinToDimandOK();

    /// The level `experience` (hundredths) reaches in `table`: rows in order while e / 100 reaches their threshold.
    static uint32_t levelOf(const ReadFile::CVipLv& table, uint32_t experience);

private:
    std::shared_ptr<const ReadFile::CVipLv> m_vip;
    static inline std::unique_ptr<CVipMgr> s_instance;
};

}  // namespace Vip
