#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace ui {

/// Shows a list of pictures on an image in turn, `m_fFPS` seconds each (despite its name), round and round.
class SpriteAni : public engine::Component {
public:
    static void describe(engine::Type<SpriteAni>& type);

    void Play(engine::Image* img, std::vector<std::shared_ptr<engine::gfx::Sprite>> sprites, float fFPS);
    /// Plays the image and pictures set with the scene (for buttons and clip events).
    void PlayStored();
    /// Stops when `img` is the animated image; with `bHideImage` that image is switched off in any case.
    void Stop(engine::Image* img, bool bHideImage);
    bool playing() const { return m_Cor.running(); }

private:
    engine::Task run();

    engine::Ref<engine::Image> m_Img;
    engine::TaskHandle m_Cor;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SpriteGroup;
    float m_fFPS = 0.1f;
};

}  // namespace ui
