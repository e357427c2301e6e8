#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Toggle;
}
namespace UITools {
class UIBookMark;
}
namespace ui {
class CGenerallyDialogView;
}

namespace Social {

class CLobbyProfileHistory;
class CPlayerProfileMgr;

/// Another player's page: a dialog with tabs for the profile and the play history (and for giving diamonds, shown
/// only where that view exists). At most one is open; it draws the clicked player's cached record whatever its age.
class UIOtherPlayerInfoPage : public engine::Component {
public:
    static void describe(engine::Type<UIOtherPlayerInfoPage>& type);

    /// Redraws the open page; nothing when none is open.
    static void RefreshUI();
    /// Closes the open page's dialog.
    static void closeUIPage();
    static UIOtherPlayerInfoPage* open() { return m_otherPlayerPage.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectPage(int index);
    void redraw();

    engine::Ref<UITools::UIBookMark> m_bookMark;
    engine::Ref<engine::Toggle> m_toggleGiveGem;
    engine::Ref<CPlayerProfileMgr> m_proFileMgr;
    engine::Ref<CLobbyProfileHistory> m_history;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    bool m_bFristOpen = true;
    static inline engine::Ref<UIOtherPlayerInfoPage> m_otherPlayerPage;
};

}  // namespace Social
