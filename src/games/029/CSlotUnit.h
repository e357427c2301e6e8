#pragma once
#include <memory>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace GameService029 {

/// One symbol cell of a reel: its picture and its height (the reel moves it; its horizontal place stays 0).
class CSlotUnit : public engine::Component {
public:
    static void describe(engine::Type<CSlotUnit>& type);
    void setIcon(std::shared_ptr<engine::gfx::Sprite> sprite);
    std::shared_ptr<engine::gfx::Sprite> icon() const;
    float getPositionY() const;
    void setPositionY(float y);
    void switchIconDisplay(bool shown);
    bool iconShown() const;

private:
    engine::Ref<engine::Image> m_imgIcon;
};

}  // namespace GameService029
