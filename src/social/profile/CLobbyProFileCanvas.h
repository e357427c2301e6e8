#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Object;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

namespace Social {

/// The tabs of the own profile: the info, history and VIP pages made from their templates in the content area, each
/// shown while its toggle ("Toggle_Info", "Toggle_History", "Toggle_Vip") is on.
class CLobbyProFileCanvas : public engine::Component {
public:
    static void describe(engine::Type<CLobbyProFileCanvas>& type);
    void OnToggle(bool on, engine::Object* toggle);
    engine::Object* infoPage() const { return m_proFileMgr.get(); }
    engine::Object* historyPage() const { return m_history.get(); }
    engine::Object* vipPage() const { return m_VipView.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Object* make(engine::Transform* from, bool shown);

    engine::Ref<engine::Transform> m_prefsProFile;
    engine::Ref<engine::Transform> m_prefebHistory;
    engine::Ref<engine::Transform> m_prefebVip;
    engine::Ref<engine::Transform> m_transContext;
    std::vector<engine::Ref<engine::Toggle>> m_aryToggle;
    engine::Ref<engine::ToggleGroup> m_toggleGroup;
    engine::Ref<engine::Object> m_history;
    engine::Ref<engine::Object> m_proFileMgr;
    engine::Ref<engine::Object> m_VipView;
};

}  // namespace Social
