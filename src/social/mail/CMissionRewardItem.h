#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/player/CMailData.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class RectMask2D;
class Text;
class Transform;
namespace gfx {
struct Sprite;
}
}  // namespace engine
namespace activities {
class CTrophyRewardItem;
}
namespace ui {
class UIScrolledTextMgr;
}

namespace Mail {

/// The senders that show a picture of their own instead of a player's head.
struct SenderSprites {
    std::shared_ptr<engine::gfx::Sprite> sys, cs, top, like;
    std::shared_ptr<engine::gfx::Sprite> defaultHead;  // while no shared default head is loaded
    /// The sender's own picture, or none for a player.
    std::shared_ptr<engine::gfx::Sprite> of(const std::string& sender) const;
};

/// One row of the reward page: the sender's head, the mail's text in a sliding line, the expiry line, up to three
/// reward cells and the get button (its pictures tell a customer-service mail, which opens first, from the others).
class CMissionRewardItem : public engine::Component {
public:
    static constexpr int REWARD_COUNT = 3;
    static constexpr float kCellStep = 162;
    // The band of world heights (in units of a camera canvas 7.2 high) inside which the text is clipped.
    static constexpr float kClipTop = 3.0f;
    static constexpr float kClipBottom = -5.9f;
    static void describe(engine::Type<CMissionRewardItem>& type);

    /// Fills the row with a mail; `index` is its place in the whole list.
    void Fill(const CMailRewardPacket& mail, int index, const SenderSprites& senders, bool customerService);
    /// The text's world height in camera units.
    float textWorldY() const;

    engine::Ref<engine::Button> m_btnGetReward;
    engine::Ref<engine::Button> m_btnHead;
    int m_iCurrentItemNo = 0;
    std::string m_sID;
    bool bMaskSet = true;

protected:
    void Awake() override;
    void Update() override;

private:
    void setButtonSprites(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& sprites);

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Text> m_tDeadLine;
    engine::Ref<engine::Image> m_imgHead;
    engine::Ref<engine::Transform> m_pRewardItem;
    std::array<engine::Ref<activities::CTrophyRewardItem>, REWARD_COUNT> m_aryReward{};
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprRewardGroup;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprbtnGet;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprbtnRead;
    engine::Ref<ui::UIScrolledTextMgr> m_UIScrollMsg;
    engine::Ref<engine::RectMask2D> m_Mask;
    int m_iRewardCount = 0;
};

/// One row of the post page: the sender's head, the notice's text shortened to its box, the expiry line and the
/// read button.
class CPostItem : public engine::Component {
public:
    static void describe(engine::Type<CPostItem>& type);
    void Fill(const CMailPostPacket& mail, int index, const SenderSprites& senders);

    engine::Ref<engine::Button> m_btnHead;
    engine::Ref<engine::Button> m_btnRead;
    int m_iCurrentItemNo = 0;
    std::string m_sID;

private:
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Text> m_tDeadLine;
    engine::Ref<engine::Image> m_imgHead;
    engine::Ref<engine::Image> m_imgUnread;
};

/// The text of a mail: its system message with its arguments (none for a customer-service mail).
std::string mailText(uint32_t message, const std::string& param, bool customerService);

}  // namespace Mail
