#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Image;
}

namespace Social {

/// Puts the gift's picture into a seat's gift animation and reports the end of each gift clip. It sits on the
/// animator's object, so the clips' end event reaches it by name.
class GiftAni : public engine::Component {
public:
    static constexpr const char* kTextureProperty = "_texture";
    static void describe(engine::Type<GiftAni>& type);

    void Init(base::Callback<> callback) { m_CallBack = std::move(callback); }
    /// Gift numbers count from 1; a number without a picture changes nothing.
    void SetGiftType(int gift);
    /// The end event of every gift clip.
    void OnPlayGiveAniOver();

private:
    void ownMaterials();
    void setIcon(engine::Image* icon, const std::shared_ptr<engine::gfx::Sprite>& picture);

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprGiftGroup;  // by gift number - 1
    engine::Ref<engine::Image> m_GiveIcon;
    engine::Ref<engine::Image> m_ReceiveIcon;
    engine::Ref<engine::Image> m_GiveIconBlur;
    engine::Ref<engine::Image> m_ReceiveIconBlur;
    base::Callback<> m_CallBack;
    bool m_bOwnMaterials = false;
};

}  // namespace Social
