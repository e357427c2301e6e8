/*
 * Wires a button so that a click asks the assigned GameHelp to show its pages and plays the help
 * sound, skipping whichever of the two is missing.
 */
#include "slot/panel/UIInfo.h"

#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "slot/core/CGameControlResources.h"
#include "slot/show/CButtonClick.h"
#include "ui/sound/SoundPlayer.h"

namespace slot {

void UIInfo::describe(engine::Type<UIInfo>& type) {
    type.required("m_btnInfo", &UIInfo::m_btnInfo).method("clickInfo", &UIInfo::clickInfo);
}

void UIInfo::init() {
    // The handler holds a Ref instead of a bare this and tests it on every click.
    engine::Ref<UIInfo> self(this);
    CButtonClick::SetButtonOnClick(
        m_btnInfo.get(),
        [self] {
            if (self) self->clickInfo();
        },
        true);
    m_audioclipInfo = CGameControlResources::getSound(CGameControlResources::SOUND_HELP);
}

void UIInfo::clickInfo() {
    if (m_gamehelp) m_gamehelp->ShowHelp();
    if (m_audioclipInfo) ui::SoundPlayer::PlaySound(m_audioclipInfo);
}

}  // namespace slot
