/*
 * Puts one gift's picture on four images and passes the clips' end event on to the callback given
 * to Init. SetGiftType rejects bad numbers and missing pictures before it touches anything, then
 * makes sure the give and receive icons own their materials, and only then lets setIcon write into
 * them.
 */
#include "social/room/GiftAni.h"

#include "engine/gfx/Material.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace Social {

void GiftAni::describe(engine::Type<GiftAni>& type) {
    type.field("m_sprGiftGroup", &GiftAni::m_sprGiftGroup)
        .field("m_GiveIcon", &GiftAni::m_GiveIcon)
        .field("m_ReceiveIcon", &GiftAni::m_ReceiveIcon)
        .field("m_GiveIconBlur", &GiftAni::m_GiveIconBlur)
        .field("m_ReceiveIconBlur", &GiftAni::m_ReceiveIconBlur);
    type.method("OnPlayGiveAniOver", &GiftAni::OnPlayGiveAniOver);
}

void GiftAni::setIcon(engine::Image* icon, const std::shared_ptr<engine::gfx::Sprite>& picture) {
    if (!icon) return;
    // The texture is written into the material itself, so ownMaterials has to run first, or the
    // change would show on whatever else shares that material.
    icon->material()->setTexture(kTextureProperty, picture->texture);
    icon->setSprite(picture);
}

void GiftAni::ownMaterials() {
    if (m_bOwnMaterials) return;
    m_bOwnMaterials = true;
    // Each seat's icons draw with materials of their own, so that three seats can show three gifts at once.
    for (engine::Image* icon : {m_GiveIcon.get(), m_ReceiveIcon.get()}) {
        if (!icon) continue;
        const std::shared_ptr<engine::gfx::Material>& shared = icon->material();
        icon->setMaterial(shared ? shared->clone() : engine::gfx::Material::create("UI/Default", "gift icon"));
    }
}

void GiftAni::SetGiftType(int gift) {
    // Gift 1 uses entry 0. With three pictures, 0 and 4 both return here.
    if (gift < 1 || size_t(gift) > m_sprGiftGroup.size()) return;
    const std::shared_ptr<engine::gfx::Sprite>& picture = m_sprGiftGroup[size_t(gift - 1)].shared();
    if (!picture) return;
    ownMaterials();
    if (m_GiveIconBlur) m_GiveIconBlur->setSprite(picture);
    if (m_ReceiveIconBlur) m_ReceiveIconBlur->setSprite(picture);
    setIcon(m_GiveIcon.get(), picture);
    setIcon(m_ReceiveIcon.get(), picture);
}

void GiftAni::OnPlayGiveAniOver() {
    if (m_CallBack) m_CallBack();
}

}  // namespace Social
