#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/missions/MissionData.h"
#include "base/ByteArray.h"
#include "base/Lifetime.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace Mission {
class CMissionView;
class CDailyMissionView;
}  // namespace Mission

/// The daily missions and the mission dialog as a whole: it opens the two-page dialog (daily tasks and
/// achievements), feeds the daily page from [14, 10], claims a task ([14, 12]) and plays its reward, keeps one
/// notice flag per page, and from them the toolbar's red dot and the bonus entrance's mission icon. The server
/// counts the progress; the client keeps no clock for the day's reset. One for the run; engine thread.
class CMissionMgr {
public:
    enum class EMissionPage { DAILY = 0, ACHIEVEMENT = 1, Count = 2 };
    static constexpr int kMainNumber = 14;
    static constexpr int kDailyList = 10;
    static constexpr int kDailyClaim = 12;
    static constexpr int kClaimTaskBytes = 2;  // a paid claim: its task, its reward count, then each reward
    static constexpr int kClaimItemBytes = 5;  // a reward's type (1) and amount (4)
    static constexpr int kReachedNotice = 1115;
    static constexpr int kDayChangeMessage = 1126;
    static constexpr const char* kIconFolder = "missionIcon/00";
    static constexpr float kCoinRange[4] = {-60, -30, 120, 60};

    static CMissionMgr& Instance();
    /// Back to the state of the run's start (tests).
    static void resetForTests();

    void loadMissionView(std::function<void()> onMissionClose);
    void onEndBundleLoad(engine::Object& goMissionView);
    void setDailyMissionInit(base::ByteArray& reader);
    void updateDailyMissionFlag(base::ByteArray& reader);
    void onReceiveIcon(const core::SpriteDownload& icon);
    void setDailyMissionGetReward(base::ByteArray& reader);
    void setDailyMissionChangeDay();
    void initPageFlag();
    void updateNotice(EMissionPage page, bool notice);
    void updateViewNotices();
    void updateToolbarNotice();
    bool isShowTip() const { return m_bNotice[0] || m_bNotice[1]; }
    void onDailyMissionViewInit(Mission::CDailyMissionView& view);
    void onDailyMissionPageOn(EMissionPage page);
    void sendDailyMisssionReceivePeket(int iDailyMissionNO, engine::Object* tfCoinPoint);

    bool notice(EMissionPage page) const { return m_bNotice[static_cast<size_t>(page)]; }
    const std::optional<Mission::CDailyMissionData>& dailyData() const { return m_dailyMissionData; }
    Mission::CMissionView* view() const;
    const std::vector<std::string>& iconsDownloading() const { return m_sListIconDownloading; }
    bool viewReady() const { return m_bViewReady; }
    bool dataReady() const { return m_bDataReady; }
    /// The file name of the reached-task notice's picture of a mission type.
    static std::string noticeIconFile(int missionType) { return "00_" + std::to_string(missionType + 100) + ".png"; }

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    CMissionMgr() = default;
    core::CSpriteDownloadMgr::DelegateSpriteData iconListener();
    void completeDialog();
    void onMissionViewClose();
    void onRewardBoxOK();

    static inline std::unique_ptr<CMissionMgr> s_instance;
    engine::Ref<Mission::CMissionView> m_missionView;
    engine::Ref<Mission::CDailyMissionView> m_dailyMissionView;
    std::optional<Mission::CDailyMissionData> m_dailyMissionData;
    bool m_bDataReady = false;
    bool m_bViewReady = false;
    std::array<bool, 2> m_bNotice{false, false};
    std::vector<std::string> m_sListIconDownloading;
    bool m_bIconListening = false;
    engine::Ref<engine::Object> m_tfCoinPoint;
    std::function<void()> m_OnMissionClose;
    base::Lifetime m_lifetime;
};
