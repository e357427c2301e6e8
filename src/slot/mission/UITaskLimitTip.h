#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace engine {
class Image;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace slot {

enum class ETaskLimitType { NoLimit = 0, SatisfyBet = 1, GameRound = 2, TimerCountdown = 3 };

/// One limit place of the task panel: the smallest bet, the spins left, or no limit.
class UITaskLimitTip : public engine::Component {
public:
    enum class E_SpriteItem { BET = 0, Remaining = 1, Chance = 2, AnyBet = 3, NoLimit = 4 };
    static void describe(engine::Type<UITaskLimitTip>& type);

    void setTypeValue(ETaskLimitType eType, int32_t value, int32_t index);
    void reset() { setTypeValue(ETaskLimitType::NoLimit, 0, 0); }
    void StartTaskCountdown() {}
    void StopTaskCountdown() {}
    ETaskLimitType type() const { return m_eType; }
    /// Below 10000 as it is, from there in thousands with "K".
    static std::string valueText(int32_t value);

protected:
    void Awake() override;

private:
    void place(engine::Image* image, E_SpriteItem item);

    ETaskLimitType m_eType = ETaskLimitType::NoLimit;
    std::vector<float> m_aryETaskTypeImgNumPosY{0, -15, -2, 0};
    std::vector<float> m_arySpriteItemPosY{18, 28, -28, -15, 0};
    engine::Ref<engine::Image> m_imageTaskLimit;
    engine::Ref<engine::Image> m_imageTaskLimitSecond;
    engine::Ref<engine::Image> m_imgNoLimit;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGenratorValue;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpriteLimitIcon;
    bool m_bAwoken = false;

public:
    int32_t m_iIndex = 0;  // which place of the panel this is (0 bet, 1 spins), for its wake-up look
};

}  // namespace slot
