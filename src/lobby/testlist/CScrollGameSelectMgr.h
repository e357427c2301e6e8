#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/lists/IUIScrollSetup.h"

namespace engine {
class Transform;
}
namespace UITools {
class UIScrollOptimize;
}

namespace Lobby {

/// A machine of the test list.
struct CGameSelectItemInfo {
    int32_t m_iGameNO = 0;
    int32_t m_iServerNO = 0;  // the full game-service number
    std::string m_sMachinName;
    bool m_bServerOpen = false;
};

/// The test mode's list of every machine of the machine table, in bars of buttons on a recycling list. A button
/// enters its game outside the missions, and works only while the game's service is announced.
class CScrollGameSelectMgr : public engine::Component, public UITools::IUIScrollSetup {
public:
    static void describe(engine::Type<CScrollGameSelectMgr>& type);
    static CScrollGameSelectMgr* m_testGameSelect() { return s_testGameSelect.get(); }

    /// A service went up or down: its buttons follow at once. Nothing without a list.
    static void setGameServiceStatus(bool open, int32_t service);
    void refreshDraw();
    void OnPostSetupItems() override;
    void OnupdateItem(int iDataIndex, engine::Object* item) override;

    /// The label of a machine's button: "Game005", its scene, and its name in brackets, on three lines.
    static std::string buttonLabel(const CGameSelectItemInfo& info);
    /// The game number a label names (its first line after "Game"); 0 when it names none.
    static int32_t gameOfLabel(const std::string& label);
    const std::vector<CGameSelectItemInfo>& entries() const { return m_listData; }
    int barCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onPress(engine::Object& button);

    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    engine::Ref<engine::Transform> m_rectTransform;
    std::vector<CGameSelectItemInfo> m_listData;
    int m_iButtonsPerBar = 3;
    static inline engine::Ref<CScrollGameSelectMgr> s_testGameSelect;
};

}  // namespace Lobby
