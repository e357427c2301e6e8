#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ByteArray.h"
#include "core/timers/CCountdownSec.h"
#include "engine/scene/Ref.h"

namespace Public {
class CPlayerInfo;
}
namespace ui {
class DlgInfo;
}

namespace Social {

class WorldRankView;

/// One ranked player of a page.
struct WorldRankPacket {
    int32_t m_iRank = 0;
    std::shared_ptr<Public::CPlayerInfo> m_PlayerInfo;
    uint64_t m_iScore = 0;  // 48 bits on the wire
    uint32_t m_iPrize = 0;
    bool m_bDownloadHeaded = false;  // the view has started this player's head picture

    const std::string& m_sPlayerID() const;
    const std::string& m_sNickName() const;
};

/// The player's own standing on a page; rank 0 is not ranked.
struct PlayerRankData {
    int32_t m_iRank = 0;
    uint64_t m_ulScore = 0;
    uint32_t m_uiPrize = 0;
};

/// One ranking page: its entries in wire order, the first three of them, the own standing and the list's scroll
/// position, which the view keeps here while the page stays cached.
struct WorldRankingData {
    uint32_t m_uiEndTime = 0;  // seconds from the reply to the end of the page's period
    uint8_t m_bRankCount = 0;
    std::vector<std::shared_ptr<WorldRankPacket>> m_listWorldRankPacket;
    std::array<std::shared_ptr<WorldRankPacket>, 3> m_AryTopThreeData;
    PlayerRankData m_PlayerData;
    glm::vec2 m_vecPos{0, 0};

    /// Reads a page reply [253, sub, 1, end time (3), count (1), entries, own standing] from byte 3.
    static std::shared_ptr<WorldRankingData> parse(base::ByteArray& reader);
};

/// The page cache: today, yesterday, this week and last week, with the time left in the running periods.
struct WorldRankData {
    enum class E_PARSE_TYPE : uint8_t { NOW_STATISITCS = 0, REV_DATE = 1, DATA_UPDATE_FLAG = 2 };

    std::shared_ptr<WorldRankingData> m_ToDayData, m_LastDayData, m_ThisWeekData, m_LastWeekData;
    core::CCountdownSec m_dailyDataCountdown, m_weekDataCountdown;
    std::shared_ptr<WorldRankingData> m_NowRankData;

    /// The cached page, or null.
    std::shared_ptr<WorldRankingData> page(int page) const;
    /// A cached page that is still good: today's and this week's only while their period runs.
    bool HasData(int page) const;
};

/// The world ranking of the jackpot panel's button: four pages (0 today, 1 yesterday, 2 this week, 3 last week)
/// asked with [253, 100 + page] when not cached or when the running period has ended, read from the replies of main
/// message 253 subs 100 to 103, and shown in the ranking dialog. One per login (`DoDestroy`). Engine thread.
class CWorldRankMgr {
public:
    static constexpr int kPages = 4;
    static constexpr uint8_t kMain = 253;
    static constexpr uint8_t kFirstPageSub = 100;
    static constexpr int kSettling = 255;  // the system message and the reason of a ranking being settled

    static CWorldRankMgr& _instance();
    static bool exists();
    static void DoDestroy();

    /// Opens the ranking dialog at today's page; refused with system message 255 while the ranking is settled.
    void openRank();
    /// Closes the open dialog, if any.
    void Close();
    /// The ranking dialog is on screen (its view exists).
    bool bIsShowRank() const;
    /// The open view draws the page on show.
    void RefreshUI_Data();
    /// A reply of main 253, sub 100 or above, whole.
    void ReceiveData(const base::ByteArray& message);
    /// The view selected another page.
    void OnChangePageEvent(int page);

    /// The view that shows the ranking tells when it comes and goes.
    void viewCreated(WorldRankView* view);
    void viewGone(WorldRankView* view);

    WorldRankData& data() { return *m_WorldRankData; }
    int m_iType = 0;
    bool m_bShowRanking = false;
    bool m_bClearFlag = false;
    bool m_bRankingSettlement = false;

private:
    CWorldRankMgr();
    void askPage(int page);
    void readReply(const base::ByteArray& message);
    void parsePage(base::ByteArray& reader, int sub);

    std::unique_ptr<WorldRankData> m_WorldRankData;
    engine::Ref<WorldRankView> m_WorldRankView;
    std::weak_ptr<ui::DlgInfo> m_record;  // the dialog asked for, until it is dropped or its view goes
    static inline std::unique_ptr<CWorldRankMgr> s_instance;
};

}  // namespace Social
