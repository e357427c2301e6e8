/*
 * Builds the profile's three tab pages and switches them by toggle. Awake clones each template
 * into the content area, so the pages exist by the time other components look them up in Start.
 * Start then puts the toggles in one group and routes their changes to OnToggle, which picks the
 * page by the toggle's object name.
 */
#include "social/profile/CLobbyProFileCanvas.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Social {

void CLobbyProFileCanvas::describe(engine::Type<CLobbyProFileCanvas>& type) {
    type.required("m_prefsProFile", &CLobbyProFileCanvas::m_prefsProFile)
        .required("m_prefebHistory", &CLobbyProFileCanvas::m_prefebHistory)
        .required("m_prefebVip", &CLobbyProFileCanvas::m_prefebVip)
        .required("m_transContext", &CLobbyProFileCanvas::m_transContext)
        .field("m_aryToggle", &CLobbyProFileCanvas::m_aryToggle)
        .field("m_toggleGroup", &CLobbyProFileCanvas::m_toggleGroup);
}

engine::Object* CLobbyProFileCanvas::make(engine::Transform* from, bool shown) {
    // The template goes inactive before it is copied; the copy is activated explicitly once its
    // name, scale and position are set.
    from->object().setActive(false);
    engine::Object& page = world().clone(from->object(), &m_transContext->object());
    page.setName(from->object().name());
    page.transform().setLocalScale({1, 1, 1});
    page.transform().setAnchoredPosition({0, 0});
    // Parents wake before children: the page is active as it joins its content, then shown or hidden.
    page.setActive(true);
    page.setActive(shown);
    return &page;
}

void CLobbyProFileCanvas::Awake() {
    m_proFileMgr = make(m_prefsProFile.get(), true);
    m_history = make(m_prefebHistory.get(), false);
    m_VipView = make(m_prefebVip.get(), false);
    // A group set in the scene data wins, then one already on this object; a new one is added only
    // when both are absent.
    if (!m_toggleGroup) m_toggleGroup = object().getComponent<engine::ToggleGroup>();
    if (!m_toggleGroup) m_toggleGroup = &object().addComponent<engine::ToggleGroup>();
}

void CLobbyProFileCanvas::Start() {
    for (const auto& ref : m_aryToggle) {
        engine::Toggle* toggle = ref.get();
        if (!toggle) continue;
        // Joining the group comes before the listener is added, so a change caused by joining does
        // not reach OnToggle.
        toggle->setGroup(m_toggleGroup.get());
        engine::Object* owner = &toggle->object();
        toggle->onValueChanged().addListener(
            base::Callback<bool>(lifetime(), [this, owner](bool on) { OnToggle(on, owner); }));
    }
}

void CLobbyProFileCanvas::OnToggle(bool on, engine::Object* toggle) {
    if (!toggle) return;
    // A switch from Toggle_Info to Toggle_History gives an off call and an on call. Sounding only
    // the off call plays one click per switch, and a toggle that is no longer visible stays
    // silent.
    if (toggle->activeInHierarchy() && !on)
        ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_PAG);
    const std::string& name = toggle->name();
    engine::Object* page = name == "Toggle_Info"      ? m_proFileMgr.get()
                           : name == "Toggle_History" ? m_history.get()
                           : name == "Toggle_Vip"     ? m_VipView.get()
                                                      : nullptr;
    // Each call touches only its own toggle's page; an unknown name changes nothing.
    if (page) page->setActive(on);
}

}  // namespace Social
