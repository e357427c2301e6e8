#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "slot/reels/SpritePool.h"

namespace slot {

/// A picture played as a sequence of the library's sprites, `m_fFrequency` frames each; a sequence that does not
/// loop turns clear on its last picture.
class TextureAnimation : public engine::Component {
public:
    static void describe(engine::Type<TextureAnimation>& type);
    /// Plays the library's list named by a symbol's number.
    void setSpriteList(int symbol);
    bool over() const { return m_bOverPlay; }

private:
    void Start() override { reset(); }
    void OnDisable() override { reset(); }
    void Update() override;
    void reset();

    engine::Ref<engine::Image> m_image;
    std::string m_sSpriteName;
    float m_fFrequency = 2;
    bool m_bLooping = true;
    bool m_needSetNativeSize = false;
    SpriteList m_spriteList;
    float m_fTimer = 0;
    int m_iIndex = 0;
    bool m_bOverPlay = false;
};

}  // namespace slot
