#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Image;
}

namespace Lobby {

/// The kinds of the toolbar's red dots.
enum class E_LOBBY_PINYING { MAIL = 0, DIALY_MISSION = 1, FRIEND_REUEST = 2, NEW_MACHINE_UNLOCK = 3, PATCH_FRIEND = 4 };

/// The red-dot flags of the toolbar, one per kind: set and cleared by mail, missions, friends, machine mode and the
/// pairing, with or without a toolbar on screen. Per login (`doDestroy`).
class CLobbyToolbarPingingTipMgr {
public:
    static constexpr int kKinds = 5;

    static bool getToolBarUpTip(E_LOBBY_PINYING kind);
    static void setToolBarUpTip(E_LOBBY_PINYING kind, bool show);
    static void refeshView(E_LOBBY_PINYING kind);
    static void doDestroy();

private:
    static CLobbyToolbarPingingTipMgr& instance();
    static inline std::unique_ptr<CLobbyToolbarPingingTipMgr> m_pingingMgr;
    std::array<bool, kKinds> m_aryToolBarUpTip{};
};

/// The red-dot images on the toolbar, one slot per kind (a slot may be empty); they mirror the flags.
class CLobbyToolbarPingingTip : public engine::Component {
public:
    static void describe(engine::Type<CLobbyToolbarPingingTip>& type);
    static CLobbyToolbarPingingTip* _instacne() { return m_pingingTipMgr.get(); }
    static void refreshLobbyTip(E_LOBBY_PINYING kind);
    void setPingingImage(E_LOBBY_PINYING kind, bool show);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CLobbyToolbarPingingTip> m_pingingTipMgr;
    std::vector<engine::Ref<engine::Image>> m_aryImagePingingTip;
};

}  // namespace Lobby
