#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Timer.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace activities {

/// One speed-up offer: its days, its price in diamonds and its sale; its button asks before it buys.
class CSpeedUpBuyItem : public engine::Component {
public:
    static constexpr int kMainNumber = 251;
    static constexpr int kBuy = 11;
    static constexpr int kQuestion = 1208;
    static constexpr int kDayWord = 1218;   // "day"
    static constexpr int kDaysWord = 1219;  // "days"
    static void describe(engine::Type<CSpeedUpBuyItem>& type);

    /// The text for one day, or for any other number of days: the word after an offer's days and in its question.
    static std::string dayWord(int days);

    void setBuyDay(int days);
    void setBuyDiamond(int diamonds);
    void setSaleOff(int percent);
    void onClick();
    void onSendBuy();

    int days() const { return m_iDay; }
    int diamonds() const { return m_iDiamond; }
    int saleOff() const { return m_iSaleOff; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> m_btnBuy;
    engine::Ref<UITools::UIModifiedCharGenerator> m_buyDay, m_buyDiamond, m_saleOff;
    engine::Ref<engine::Text> m_buyDayWord;  // the word after the days, when the row has one
    int m_iDay = 0, m_iDiamond = 0, m_iSaleOff = 0;
};

/// The wheel's speed-up page: the offers the server sent (kept in the player data for the login) and the speed-up
/// time left, counting down each second.
class CWheelSpeedUpMgr : public ui::CGenerallyDialogView {
public:
    static constexpr float kRowStep = 90;
    static void describe(engine::Type<CWheelSpeedUpMgr>& type);

    /// The offers [251, 10, n, days..., prices..., sales...], whole.
    static void revSpeedUpInfo(const base::ByteArray& message);
    /// The speed-up's end moved: the open page shows it.
    static void updateEndtime();
    static CWheelSpeedUpMgr* instance() { return s_instance.get(); }

    void onClickBtn(engine::Object* clicked);
    void refresh();
    void updateEndTime();
    void refreshEndTime();

    /// The time left: "{d}d:hh:mm" with days, "hh:mm:ss" with hours, else "mm:ss".
    static std::string endTimeText(uint32_t seconds);
    const std::vector<engine::Ref<CSpeedUpBuyItem>>& items() const { return m_listBuyItem; }
    bool timeTipShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CWheelSpeedUpMgr> s_instance;
    engine::Ref<engine::Object> m_itemTemplate;
    std::vector<engine::Ref<CSpeedUpBuyItem>> m_listBuyItem;
    engine::Ref<engine::Button> m_btnExit;
    engine::Ref<UITools::UIModifiedCharGenerator> m_endTime;
    engine::Ref<engine::Object> m_imageTimeTip;
    engine::Ref<engine::Object> m_buyGroup;
    uint32_t m_iTempTime = std::numeric_limits<uint32_t>::max();
    engine::TimerHandle m_refreshTimer;
};

}  // namespace activities
