#pragma once
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace core {

class CSysSettingsMgr;
class CGameDataMgr;
class CPlayerMgr;

/// Holds the lobby and game toolbar, which puts itself here when it is made and takes itself away when it goes.
/// Readers test it for none before use.
class CGameUIMgr {
public:
    engine::Ref<engine::Component> m_gameToolbar;
};

/// The process-wide registry of the managers that nearly every screen reaches. Each slot is made on first use by its
/// type's default constructor. `clear` is the per-login reset: it empties the per-login slots (the next use makes a
/// new, empty manager) and runs the per-login resets of every folder (`LoginResets`). The settings and the data
/// tables live for the process. Engine thread.
///
/// Folders above the core keep their own managers here too: `slot<Social::CFriendsMgr>()` is emptied by `clear`
/// unless the type says `static constexpr bool kKeptAcrossLogins = true`.
class CGameMgr {
public:
    static CGameMgr& _instacne();

    CSysSettingsMgr& _sysSettingMgr();
    CPlayerMgr& _playerMgr();
    CGameUIMgr& UIMgr() { return slot<CGameUIMgr>(); }
    CGameDataMgr& _gameDataMgr();

    /// The manager of type T, made on first use.
    template <class T>
    T& slot();
    /// Whether a manager of type T exists now.
    template <class T>
    bool has() const {
        return find(typeid(T)) != nullptr;
    }

    /// The per-login reset: called when the login scene's root is made, at start-up and at every return to it.
    void clear();

private:
    struct Slot {
        std::type_index type;
        std::shared_ptr<void> manager;
        bool kept;
    };
    void* find(std::type_index type) const;

    std::vector<Slot> m_slots;  // in the order they were made
};

template <class T>
T& CGameMgr::slot() {
    if (void* manager = find(typeid(T))) return *static_cast<T*>(manager);
    constexpr bool kept = [] {
        if constexpr (requires { T::kKeptAcrossLogins; }) return T::kKeptAcrossLogins;
        return false;
    }();
    auto made = std::make_shared<T>();
    T& result = *made;
    m_slots.push_back({typeid(T), std::move(made), kept});
    return result;
}

}  // namespace core
