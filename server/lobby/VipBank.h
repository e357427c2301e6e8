#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// The VIP ladder of the practice server and main 2: the coin-to-diamond transfer within a daily allowance and the
/// diamond gift to a VIP friend, each charged in one write before its answer.
///
/// VIP experience counts in hundredths (the player's `experience`, field 21): every paid spin adds a tenth of its
/// bet, and the level is the last row of "readVip.ver" whose threshold (whole units) the experience reaches.
/// Requests: [2, 20] the allowance left today -> [2, 20, 1, diamonds (3)]; [2, 19, ratio (2), diamonds (3)] the
/// transfer, at the ratio of "readgameSetting.ver" -> [2, 19, 1]; [2, 18, id text, diamonds (3)] a gift -> [2, 18,
/// 1] with the fee (the giver's commission, rounded up) taken on top. Refusals are [2, sub, 0, message (3)].
class VipBank {
public:
    static constexpr uint8_t kMain = 2;
    static constexpr uint8_t kGift = 18;
    static constexpr uint8_t kTransfer = 19;
    static constexpr uint8_t kAllowance = 20;
    static constexpr int kNotVip = 249;
    static constexpr int kTooFewCoins = 22;
    static constexpr int kTooFewDiamonds = 1250;
    static constexpr int kOverAllowance = 1251;
    static constexpr int kNotAFriend = 1252;
    static constexpr int kErrorNoSuchPlayer = 1163;
    static constexpr int kBadRequest = 7;
    static constexpr int64_t kExperiencePerBet = 10;  // coins bet for one hundredth of VIP experience
    static constexpr std::string_view kTransferredKey = "vip.transferred";
    static constexpr std::string_view kTransferDayKey = "vip.transferDay";

    struct Level {
        int vip = 0;
        int64_t threshold = 0;  // whole units
        int transferLimit = 0;  // diamonds a day
        int commission = 0;     // percent of a gift
    };
    using IsFriend = std::function<bool(int64_t player, const std::string& other)>;
    /// The VIP level of another player (the cast's, or a real player's); none for an unknown id.
    using VipOf = std::function<std::optional<int>(const std::string& id)>;

    VipBank(LobbyService& lobby, std::vector<Level> ladder, int64_t ratio, IsFriend isFriend, VipOf vipOf);

    /// The rows of "readVip.ver" (row k is level k).
    static std::vector<Level> readLadder(std::string_view table);
    /// Item 13 of "readgameSetting.ver", the coins a diamond costs.
    static int64_t readRatio(std::string_view table);
    /// Item `item` (from 1) of "readgameSetting.ver": the number after its last tab; 0 when there is none.
    static int64_t readSetting(std::string_view table, int item);

    int levelOf(int64_t experience) const;
    /// The diamonds a player may still turn into coins today; 0 for a player below VIP 1.
    int allowance(const store::PlayerRecord& player);
    /// Adds a paid spin's experience and raises the level it reaches (never lowers it).
    void spun(int64_t player, int64_t bet);
    /// Raises a player to `vip` (experience at its threshold) when below it; whether it rose.
    bool raiseTo(int64_t player, int vip);

    void receive(Request& request);

    /// Practice: `kPracticeDelay` seconds after each login's player record has gone to its client, a player below
    /// `vip` is raised to it and `announce` tells the client (its level-up view shows). Counted from the record, not
    /// from the login: a rise before the record would come in the record itself, with no view.
    static constexpr int64_t kPracticeDelay = 3;
    void practiceLevel(int vip, std::function<void(int64_t player)> announce);
    void recordSent(int64_t player);
    /// Raises what has come due. Gateway thread only, about once a second.
    void tick();

private:
    void transfer(Request& request, store::PlayerRecord player);
    void gift(Request& request, store::PlayerRecord player);
    const Level* level(int vip) const;
    int64_t day() const;

    LobbyService& m_lobby;
    std::vector<Level> m_ladder;
    int64_t m_ratio;
    IsFriend m_isFriend;
    VipOf m_vipOf;
    int m_practiceVip = 0;
    std::function<void(int64_t)> m_announce;
    std::vector<std::pair<int64_t, int64_t>> m_due;  // (when, player)
};

/// Registers main 2.
std::shared_ptr<VipBank> registerVipBank(LobbyService& lobby, const std::filesystem::path& tables,
                                         VipBank::IsFriend isFriend, VipBank::VipOf vipOf);

}  // namespace server::lobby
