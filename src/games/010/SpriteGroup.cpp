/*
 * Holds the picture sets that the scene assigns by field name and hands them out as plain sprite
 * lists. The getters build a new list from the asset references on each call, and getSprIconAni
 * first picks the set by symbol number. The one instance is reached through the scene singleton
 * and released when the component is destroyed.
 */
#include "games/010/SpriteGroup.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "games/010/rules/Board.h"

namespace GameService010 {

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.field("m_SprWinEffect", &SpriteGroup::m_SprWinEffect)
        .field("m_SprInitWinEffect", &SpriteGroup::m_SprInitWinEffect)
        .field("m_SprEffect", &SpriteGroup::m_SprEffect)
        .field("m_SprInitEffect", &SpriteGroup::m_SprInitEffect)
        .field("m_SprIcon_00", &SpriteGroup::m_SprIcon_00)
        .field("m_SprIcon_01", &SpriteGroup::m_SprIcon_01)
        .field("m_SprIcon_02", &SpriteGroup::m_SprIcon_02)
        .field("m_SprIcon_03", &SpriteGroup::m_SprIcon_03)
        .field("m_SprIcon_04", &SpriteGroup::m_SprIcon_04)
        .field("m_SprIcon_05", &SpriteGroup::m_SprIcon_05)
        .field("m_SprIcon_06", &SpriteGroup::m_SprIcon_06)
        .field("m_SprIcon_07", &SpriteGroup::m_SprIcon_07)
        .field("m_SprIcon_08", &SpriteGroup::m_SprIcon_08)
        .field("m_SprIcon_09", &SpriteGroup::m_SprIcon_09)
        .field("m_SprIcon_10", &SpriteGroup::m_SprIcon_10)
        .field("m_SprIcon_11", &SpriteGroup::m_SprIcon_11)
        .field("m_SprIcon_12", &SpriteGroup::m_SprIcon_12)
        .field("m_SprIcon_13", &SpriteGroup::m_SprIcon_13)
        .field("m_SprFreeBg", &SpriteGroup::m_SprFreeBg)
        .field("m_SprFreeBack", &SpriteGroup::m_SprFreeBack);
}

SpriteGroup* SpriteGroup::Instance() {
    return engine::SceneSingleton<SpriteGroup>::get();
}

void SpriteGroup::OnDestroy() {
    engine::SceneSingleton<SpriteGroup>::release(*this);
}

SpriteList SpriteGroup::list(const SpriteField& field) {
    SpriteList out;
    out.reserve(field.size());
    // The order of the field is the order of the animation, one entry per reference.
    for (const auto& sprite : field) out.push_back(sprite.shared());
    return out;
}

SpriteList SpriteGroup::getSprIconAni(int iIndex) {
    // The position in this table is the symbol number, so the order must follow the symbols in
    // Board.h. If kSymbols grew without a new entry here, the last pointers would be null and the
    // dereference below would fail.
    const SpriteField* sets[kSymbols] = {&m_SprIcon_00, &m_SprIcon_01, &m_SprIcon_02, &m_SprIcon_03, &m_SprIcon_04,
                                         &m_SprIcon_05, &m_SprIcon_06, &m_SprIcon_07, &m_SprIcon_08, &m_SprIcon_09,
                                         &m_SprIcon_10, &m_SprIcon_11, &m_SprIcon_12, &m_SprIcon_13};
    // Numbers such as -1 or 14 give an empty list, which PlayWinAni takes as nothing to play;
    // m_IconAni then keeps the set of the last valid call.
    if (iIndex < 0 || iIndex >= kSymbols) return {};
    m_IconAni = list(*sets[iIndex]);
    return m_IconAni;
}

}  // namespace GameService010
