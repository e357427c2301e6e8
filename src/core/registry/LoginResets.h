#pragma once
#include <array>
#include <functional>
#include <string_view>

namespace core {

/// The per-login singletons of every folder that the per-login reset drops, in the order it drops them.
enum class LoginReset {
    NotificationLogger,
    CBlackBoardMode,
    Banner,
    CFestivalActivitesDataMgr,
    CSignRewardMgr,
    GuideMgr,
    CSpriteDownloadMgr,
    CMailMgr,
    CRequest,
    CReward,
    RevPatchData,
    PatchData,
    CLobbyToolbarPingingTipMgr,
    COtherPlayerData,
    CWorldRankMgr,
    CLobbyFreeSpinMgr,
    GameExperienceMgr,
    MachineModeMgr,
    MachineRankMgr,
    CGameMissionInfo,
    CGetPlayerHeadSprite,
    ChatRoomMgr,
    CVipMgr,
    MapMgr,
    GameServiceStatusList,
    AttributionWatchTimer,
};
inline constexpr size_t kLoginResetCount = 26;

/// The table of those resets. The core fills its own steps; `src/app` fills the steps of the folders above it. A step
/// nobody filled belongs to a feature that does not exist and is skipped. Each step tolerates an absent instance.
class LoginResets {
public:
    using Step = std::function<void()>;

    /// The process's table.
    static LoginResets& instance();

    void set(LoginReset step, Step reset) { m_steps[static_cast<size_t>(step)] = std::move(reset); }
    bool filled(LoginReset step) const { return static_cast<bool>(m_steps[static_cast<size_t>(step)]); }
    /// Runs every filled step in order; an exception ends that step alone and is logged.
    void run() const;
    static std::string_view name(LoginReset step);

private:
    LoginResets();
    std::array<Step, kLoginResetCount> m_steps;
};

}  // namespace core
