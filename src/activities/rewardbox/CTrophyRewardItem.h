#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Image;
class Text;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace activities {

/// One reward cell: an icon and its amount.
class CTrophyRewardItem : public engine::Component {
public:
    static void describe(engine::Type<CTrophyRewardItem>& type);

    /// Sets the icon when one is given and the amount ("N0") when it is above 0, and shows the cell.
    void setReward(std::shared_ptr<engine::gfx::Sprite> icon, uint32_t amount);

private:
    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Text> m_textAmount;
};

}  // namespace activities
