#pragma once
#include <cstdint>
#include <memory>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

/// A level's game logo on an image: `Init` shows the logo of that level's game.
class LevelLogo : public engine::Component {
public:
    static void describe(engine::Type<LevelLogo>& type);
    void Init(int32_t level);

private:
    engine::Ref<engine::Image> imgLogo;
};

/// Puts a given logo on its image.
class SetuplevelLogo : public engine::Component {
public:
    static void describe(engine::Type<SetuplevelLogo>& type);
    void SetLogoImage(const std::shared_ptr<engine::gfx::Sprite>& sprite);

private:
    engine::Ref<engine::Image> m_spriteLogo;
};
