#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Vip {

/// The diamond gift's request [2, 18, id, amount (3)] for the player whose page is open, and its answer.
class GiveDiaData {
public:
    using Done = std::function<void(bool success, int error)>;
    static GiveDiaData& _instance();
    void GiveDiamond(int amount, Done onDiamondGive);
    void RevDiamondSendResult(const base::ByteArray& message);

private:
    Done m_onDiamondGive;
};

/// The diamond-gift tab of another player's page: the amount, the giver's fee (rounded up) and the total. A giver or
/// receiver below VIP 1, or a receiver who is no friend, locks every input; Give is off above 16,777,215 or beyond
/// the player's diamonds.
class GiveDiaView : public engine::Component {
public:
    static constexpr int64_t kMaxGift = 0xFFFFFF;  // the amount travels in 3 bytes
    static constexpr int kPrompt = 2019;
    static constexpr int kGiven = 1134;
    static constexpr int kAsk = 1236;
    static void describe(engine::Type<GiveDiaView>& type);

    /// The fee of `amount` at `percent`, rounded up, in 64 bits.
    static int64_t feeOf(int64_t amount, int percent);
    void CountInputInfo(int32_t amount);
    void ClearInput();
    void onGive();
    bool giveOn() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void onResult(bool success, int error);

    engine::Ref<engine::Text> m_textGiveText;
    engine::Ref<engine::InputField> m_inputFieldGive;
    engine::Ref<UITools::UIModifiedCharGenerator> m_textFee;
    engine::Ref<UITools::UIModifiedCharGenerator> m_textActialGive;
    engine::Ref<UITools::UIModifiedCharGenerator> m_textTex;
    engine::Ref<engine::Button> m_btnClear;
    engine::Ref<engine::Button> m_btnGive;
    engine::Ref<engine::Image> m_imgVipIcon;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprVipIcon;
    int32_t m_iInputDiamond = 0;
    int m_iTex = 0;
    int m_iMyVipLV = 0;
    int m_iTargetVipLV = 0;
    bool m_bIsFriend = false;
    bool m_bLocked = false;
};

}  // namespace Vip
