#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace ui {
class CGenerallyDialogView;
}

namespace Social {

class CLobbyProfileHistory;
class CPlayerProfileMgr;

/// The own profile dialog's controller ("preLobbyUIPlayerInfoDataBundle"): binds the own record to the info
/// panel, redraws on every player-data and friend message while open, and asks for the play history when the one
/// held is missing or 300 s old.
class CLobbyPlayerInfoMgr : public engine::Component {
public:
    static constexpr float UPDATE_SECOND = 300.0f;
    static void describe(engine::Type<CLobbyPlayerInfoMgr>& type);
    static CLobbyPlayerInfoMgr* open() { return m_playerInfoMgr.get(); }

    static void RefreshUI();
    static void revHistoryAck();
    static void sendAskPlayerProFileHistory();
    /// Whether a history that arrived `age` seconds ago (none: never) is asked again.
    static bool historyDue(const float* age) { return !age || *age >= UPDATE_SECOND; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void redraw();

    engine::Ref<CPlayerProfileMgr> m_proFileSelf;
    engine::Ref<CLobbyProfileHistory> m_history;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    static inline engine::Ref<CLobbyPlayerInfoMgr> m_playerInfoMgr;
};

}  // namespace Social
