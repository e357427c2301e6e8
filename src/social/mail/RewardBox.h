#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/player/CMailData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Object;
class Text;
class Transform;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Mail {

/// One slot of the mail reward box: coins ("c" and the amount) or diamonds ("d" and the amount) in a sprite font.
class RewardBoxItem : public engine::Component {
public:
    static void describe(engine::Type<RewardBoxItem>& type);
    void Show(int type, uint32_t amount);

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiCoin;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiDiamond;
};

/// A panel of the mail dialog that shows one mail on its own: a notice (a post's whole text) or an offer (a
/// customer-service mail's text with its coins and diamonds). Its get button runs what the page handed in.
class RewardBox : public engine::Component {
public:
    enum EREWARDTYPE { COIN = 0, DIAMAND = 1 };
    using OnGet = std::function<void()>;
    static void describe(engine::Type<RewardBox>& type);

    /// The notice form.
    void Show(const std::string& content, OnGet onGet);
    /// The reward form.
    void Show(const std::string& content, const std::vector<CMailContents>& contents, OnGet onGet);
    void Close();
    bool IsRewardBoxShow() const { return m_IsRewardBoxShow; }
    engine::Transform* btnGetRewardTrans() const;
    /// The text shown for a content: the system message when the content is a whole number, else the content.
    static std::string SetContent(const std::string& content);

    uint32_t iMoney = 0, iDiamond = 0, iLottery = 0;

protected:
    void Awake() override;

private:
    void ResetBox();

    std::vector<engine::Ref<RewardBoxItem>> m_RewardBoxItem;
    int iRewardIndex = 0;
    engine::Ref<engine::Object> m_goSysNoticeScoll;
    engine::Ref<engine::Text> m_tSysNoticeContent;
    engine::Ref<engine::Object> m_goReWardScoll;
    engine::Ref<engine::Text> m_tReWardContent;
    engine::Ref<engine::Button> m_btnGetReward;
    bool m_IsRewardBoxShow = false;
    OnGet m_OnClickGetCallBack;
};

}  // namespace Mail
