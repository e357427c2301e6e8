#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/rewardbox/RewardTypes.h"
#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Event.h"
#include "core/timers/CCountdownSec.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Template;
}

namespace activities {

/// The festival activities the server announced in this login, oldest first. Each has a banner, then a gift button
/// on its map block; pressing any gift button asks for the oldest activity's prizes, and their arrival opens the gift
/// game. Festival screens are picked by the event index, the second "_"-separated part of the oldest prize number.
/// Engine thread; dropped at each login.
class CFestivalActivitesDataMgr {
public:
    static constexpr int kMainNumber = 214;
    static constexpr int kPrizeSub = 2;
    static constexpr int kLevelsPerBlock = 6;
    static constexpr size_t kLeastPrizes = 3;
    static constexpr int kPrizeBytes = 5;

    struct STR_PRIZE_DATA {
        std::string m_sNumber;
        UIRewardBox::SRewardItem m_rewardItem;
    };

    class CActiveiteData {
    public:
        std::string m_sPrizeNumber;
        int32_t m_iMapPos = 1;
        bool m_bShowBannered = false;
        bool m_bUseButtonData = false;
        bool m_bShowButton = false;
        bool m_bShowGameView = false;
        std::vector<STR_PRIZE_DATA> m_listPrizeData;
        core::CCountdownSec m_countdownSec;

        uint32_t _iCountdownSec() const { return m_countdownSec._iCountdownSec(); }
        void _iCountdownSec(uint32_t seconds) { m_countdownSec._iCountdownSec(seconds); }
        /// "mm:ss", the minutes not capped (3725 s is 62:05).
        std::string _sCountDown() const;
        uint32_t getPrizeScore() const;
        std::vector<uint32_t> getListOtherPrizeScore() const;
        std::optional<UIRewardBox::SRewardItem> getPrizeRewardItem() const;
    };
    using ActivityPtr = std::shared_ptr<CActiveiteData>;
    using ButtonShow = base::Callback<int32_t, std::string, std::shared_ptr<const engine::Template>>;
    using ButtonClose = base::Callback<std::string>;

    static CFestivalActivitesDataMgr& _instance();
    static bool exists() { return s_instance != nullptr; }
    static void doDestroy() { s_instance.reset(); }

    /// The map block of a map level: 1 up to level 6, else the level divided by 6 rounded up.
    static int32_t mapBlockOf(int level);
    /// The event index of a prize number: its second "_"-separated part read as a number, else 0.
    static int indexOfPrizeNumber(const std::string& prize);
    static int _getEventIndex();

    void revActivitesDataAndOpenBanner(base::ByteArray& bt);
    void revGetPrizeData(base::ByteArray& bt);
    void sendGetPrize();

    void addDelegateActiviteBanner(base::Callback<> listener);
    void addDelegateActiviteButtonShow(ButtonShow listener);
    void addDelegateCloseActiviteButton(ButtonClose listener);
    void AddDelegateValentineDay_RevPrizeEnd(base::Callback<> listener);

    ActivityPtr getNotUseBannerData() const;
    ActivityPtr getNotUseButtonData() const;
    ActivityPtr getNotShowButton() const;
    ActivityPtr getNotUseGameData() const;

    void checkActiviteAndOpenButton();
    void checkSurvialActiveRemove();
    void removeActiveiteData(const ActivityPtr& data);
    void setButtonRemoveAck(const std::string& sPrizeNumber);

    const std::vector<ActivityPtr>& activities() const { return m_listActiveData; }

private:
    static void failPrize(const std::string& content);

    std::vector<ActivityPtr> m_listActiveData;
    base::Event<> m_onEventStartActiviteBanner;
    base::Event<int32_t, std::string, std::shared_ptr<const engine::Template>> m_onEventStartActiviteButtonShow;
    base::Event<std::string> m_onEventCloseActiviteButton;
    base::Event<> m_onEventRevPrize;
    static inline std::unique_ptr<CFestivalActivitesDataMgr> s_instance;
};

}  // namespace activities
