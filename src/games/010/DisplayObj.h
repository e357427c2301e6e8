#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/010/SpriteGroup.h"
#include "slot/reels/SpriteAnim.h"

namespace GameService010 {

/// The 15 winning-cell frames over the reels, made once at set-up from a prototype.
class DisplayObj : public engine::Component {
public:
    static void describe(engine::Type<DisplayObj>& type);

    /// Frame of row r and reel c at (kLeft + kPitchX × c, kTop − kPitchY × r).
    static constexpr float kLeft = -346, kPitchX = 172, kTop = 165, kPitchY = 168;

    void Init();
    void openLine(int cell);
    void closeLine(int cell);
    void closeAll();
    bool isOpen(int cell) const;

private:
    engine::Ref<engine::Object> m_Line;
    std::vector<engine::Ref<engine::Image>> m_listImage;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<engine::Object> m_Par;
};

/// The suspense effect of one reel: an animated glow over the reel while it waits to stop.
class ParticleMoving : public engine::Component {
public:
    static void describe(engine::Type<ParticleMoving>& type);

    void Init();
    void openParticle();
    void closeParticle();
    bool isOpen() const;

private:
    engine::Ref<engine::Object> m_goParticle;
    engine::Ref<engine::Image> m_image;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<engine::Object> m_Par;
};

}  // namespace GameService010
