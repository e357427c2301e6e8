/*
 * Fills one entry of the VIP list from its machine data and passes presses on. updateItemView
 * keeps the data pointer, and onPlay later uses it to call the data's own onMachinePlay with the
 * game number. Two flags drive the look: bServerON selects the normal or the maintenance display,
 * and bLock adds the mask.
 */
#include "lobby/machine/VipMachine.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Lobby {

void VipMachine::describe(engine::Type<VipMachine>& type) {
    type.base<MachineMenuItem>()
        .field("m_imgGameTitle", &VipMachine::m_imgGameTitle)
        .field("m_imgMachineIcon", &VipMachine::m_imgMachineIcon)
        .field("m_imgVip", &VipMachine::m_imgVip)
        .field("m_imgMaintain", &VipMachine::m_imgMaintain)
        .field("m_imgMask", &VipMachine::m_imgMask)
        .field("m_btnGameIcon", &VipMachine::m_btnGameIcon)
        .field("m_btnPlay", &VipMachine::m_btnPlay)
        .field("m_matMachineIcon", &VipMachine::m_matMachineIcon);
}

void VipMachine::initItem() {
    MachineMenuItem::initItem();
    for (const engine::Ref<engine::Button>& button : {m_btnGameIcon, m_btnPlay})
        if (button) button->onClick().addListener(base::Callback<>::member(this, &VipMachine::onPlay));
}

void VipMachine::updateItemView(const UITools::MenuData& objData) {
    // The pointer form of any_cast gives null for another type instead of throwing, so foreign or
    // empty data leaves the item as it was.
    const auto* machine = std::any_cast<VipMachineDataPtr>(&objData);
    if (!machine || !*machine) return;
    m_data = *machine;
    // The number is padded to three digits: game 7 becomes "VipMachine007".
    object().setName(fmt::format("VipMachine{:03}", m_data->iGameNo));
    const bool on = m_data->bServerON;
    // Hidden first, so that a badge from earlier data does not stay when the new machine has none
    // or is off.
    if (m_imgVip) m_imgVip->object().setActive(false);
    if (on) {
        if (m_imgGameTitle) m_imgGameTitle->setSprite(m_data->sprGameTitle);
        if (m_imgVip && m_data->sprVipIcon) {
            m_imgVip->setSprite(m_data->sprVipIcon);
            m_imgVip->object().setActive(true);
        }
    }
    if (m_imgMachineIcon) {
        m_imgMachineIcon->setMaterial(on ? nullptr : m_matMachineIcon.shared());
        // Without a logo the previous sprite stays.
        if (auto logo = LobbyMap::MapInfoMgr::GetGameLogoSpriteByRoomIndex(m_data->iGameNo))
            m_imgMachineIcon->setSprite(std::move(logo));
        m_imgMachineIcon->setColor({1, 1, 1, 1});
    }
    if (m_imgGameTitle) m_imgGameTitle->object().setActive(on && m_data->sprGameTitle);
    if (m_btnPlay) m_btnPlay->setInteractable(on);
    if (m_imgMaintain) m_imgMaintain->object().setActive(!on);
    // A locked machine is masked, yet m_btnPlay above stays usable for it, since that button
    // depends on bServerON alone.
    if (m_imgMask) m_imgMask->object().setActive(!on || m_data->bLock);
}

void VipMachine::onPlay() {
    if (!m_data) return;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_FUNCTION);
    if (m_data->onMachinePlay) m_data->onMachinePlay(m_data->iGameNo);
}

}  // namespace Lobby
