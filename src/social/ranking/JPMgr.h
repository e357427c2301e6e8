#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "base/ByteArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/LongValue.h"

namespace engine {
class Button;
}
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Social {

class JPView;

/// The amounts of the two jackpot pools.
struct JPMoneyData {
    int64_t m_lWeeklyJP = 0;
    int64_t m_lDailyJP = 0;
};

/// The last jackpot push: amounts, or none while the ranking is being settled.
struct JPData {
    std::optional<JPMoneyData> m_JPMoneyData;
    /// Reads [253, 99, flag, weekly (6), daily (6)] from byte 2; every parse sets the ranking's settling flag.
    void ParseData(base::ByteArray& reader);
};

/// Receives the jackpot pushes [253, 99] for the panel that started last; pushes before any panel has started are
/// dropped. Lives for the whole run.
class JPMgr {
public:
    static JPMgr& _instance();
    static void doDestroy();

    void ReceiveData(base::ByteArray& reader);
    void Initial(JPView* view);
    const JPData* data() const { return m_JPData.get(); }

private:
    engine::Ref<JPView> m_JPView;
    std::unique_ptr<JPData> m_JPData;
    static inline std::unique_ptr<JPMgr> s_instance;
};

/// The jackpot panel on the toolbar's lobby bar: the weekly and the daily pool counting up over a minute to each
/// pushed amount, "s" in both while the ranking is settled, and the button that opens the world ranking.
class JPView : public engine::Component {
public:
    static constexpr float kRunSeconds = 60;
    static void describe(engine::Type<JPView>& type);

    void SetUp(const std::optional<JPMoneyData>& amounts);
    void UpdateJP(int64_t weekly, int64_t daily);
    void ShowStatistic();
    void RunWeeklyJP();
    void RunDailyJP();
    void onClick();
    void stopRuns();

    int64_t weeklyShown() const { return m_lNowiWeeklyJP; }
    int64_t dailyShown() const { return m_lNowiDailyJP; }
    /// The counter text of an amount: grouped, "s" for none.
    static std::string amountText(int64_t amount);

    engine::Ref<UITools::UIModifiedCharGenerator> m_uiWeeklyJP, m_uiDailyJP;
    engine::Ref<engine::Button> m_btnWorldRank;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void run(std::unique_ptr<engine::tween::LongValue>& run, int64_t& shown, int64_t to, void (JPView::*draw)());

    int64_t m_lNowiWeeklyJP = 0, m_lNowiDailyJP = 0;
    std::unique_ptr<engine::tween::LongValue> m_weeklyRun, m_dailyRun;
    float m_fRunTime = kRunSeconds;
    bool m_bFirst = false;
};

}  // namespace Social
