#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace UITools {

/// Lays a nested group of laid-out objects out once and switches the layout components off again, so that they cost
/// nothing while the group does not change. Inner groups are sized before the groups that hold them.
class UISizeFitter : public engine::Component {
public:
    static void describe(engine::Type<UISizeFitter>& type);

    void ReSizeAll();
    void ReSize();
    void EnableLayOut() { setLayout(true); }
    void DisableLayOut() { setLayout(false); }
    void TestReSize();

protected:
    void Awake() override { lookUp(); }

private:
    void lookUp();
    void setLayout(bool on);

    engine::Ref<engine::Transform> m_rRTF;
    engine::Ref<engine::VerticalLayoutGroup> m_VLG;
    engine::Ref<engine::HorizontalLayoutGroup> m_HLG;
    engine::Ref<engine::ContentSizeFitter> m_CSF;
    std::vector<engine::Ref<UISizeFitter>> CH_FITTERs;
};

}  // namespace UITools
