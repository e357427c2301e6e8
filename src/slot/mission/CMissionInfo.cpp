/*
 * Joins an icon loader and a label into one goal entry, passing the loader's end signal on to a
 * single action set by the owner.
 */
#include "slot/mission/CMissionInfo.h"

#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "slot/mission/CUILoadMissionIcon.h"

namespace slot {

void CMissionInfo::describe(engine::Type<CMissionInfo>& type) {
    type.required("m_loadMissionIcon", &CMissionInfo::m_loadMissionIcon).field("m_textInfo", &CMissionInfo::m_textInfo);
}

void CMissionInfo::Start() {
    listen();
}

void CMissionInfo::listen() {
    // Called from both Start and SetIcon, since an icon may be set before Start runs; the flag
    // keeps the loader from getting a second listener.
    if (!m_loadMissionIcon || m_bListening) return;
    m_bListening = true;
    m_loadMissionIcon->AddEventLoadMissionEnd(base::Callback<engine::Object*>(lifetime(), [this](engine::Object*) {
        // The action is looked up when the load ends, so one set after listening began is still
        // used.
        if (m_onLoadIconEnd) m_onLoadIconEnd();
    }));
}

void CMissionInfo::SetIcon(const std::string& sLoadIcon) {
    // Listening comes before loading so that a load ending at once is reported.
    listen();
    if (m_loadMissionIcon) m_loadMissionIcon->setLoadMissionIcon(sLoadIcon);
}

void CMissionInfo::SetMissionText(const std::string& s) {
    if (m_textInfo) m_textInfo->setText(s);
}

std::shared_ptr<engine::gfx::Sprite> CMissionInfo::_IconSprite() const {
    return m_loadMissionIcon ? m_loadMissionIcon->_GetSprit() : nullptr;
}

engine::Transform* CMissionInfo::_GetLoadMissionIconTransform() const {
    return m_loadMissionIcon ? &m_loadMissionIcon->transform() : nullptr;
}

}  // namespace slot
