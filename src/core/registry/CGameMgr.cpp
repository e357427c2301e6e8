#include "core/registry/CGameMgr.h"

#include "core/player/CPlayerMgr.h"
#include "core/registry/LoginResets.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/tables/CGameDataMgr.h"

namespace core {

CGameMgr& CGameMgr::_instacne() {
    static CGameMgr registry;
    return registry;
}

CSysSettingsMgr& CGameMgr::_sysSettingMgr() {
    return slot<CSysSettingsMgr>();
}

CPlayerMgr& CGameMgr::_playerMgr() {
    return slot<CPlayerMgr>();
}

CGameDataMgr& CGameMgr::_gameDataMgr() {
    return slot<CGameDataMgr>();
}

void* CGameMgr::find(std::type_index type) const {
    for (const Slot& entry : m_slots) {
        if (entry.type == type) return entry.manager.get();
    }
    return nullptr;
}

void CGameMgr::clear() {
    // Moved out first, so a manager's destructor that reaches the registry finds its slot already empty.
    std::vector<Slot> dropped;
    std::erase_if(m_slots, [&](Slot& entry) {
        if (entry.kept) return false;
        dropped.push_back(std::move(entry));
        return true;
    });
    // They go in the reset's order: the toolbar's holder first, the player manager last.
    const auto rank = [](const Slot& entry) {
        if (entry.type == typeid(CGameUIMgr)) return 0;
        return entry.type == typeid(CPlayerMgr) ? 2 : 1;
    };
    for (int turn = 0; turn <= 2; ++turn) {
        for (Slot& entry : dropped)
            if (rank(entry) == turn) entry.manager.reset();
    }
    LoginResets::instance().run();
}

}  // namespace core
