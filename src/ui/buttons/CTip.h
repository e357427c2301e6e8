#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace UITools {

/// A notice badge that pops in (to scale 1, out-back) and out (to 0, in-back, then hidden) in 0.2 s.
class CTip : public engine::Component {
public:
    static void describe(engine::Type<CTip>& type);

    /// Shows or hides the badge at once; its scale stays as it is.
    void initTip(bool bOn);
    /// Shows or hides it with its animation, from its current scale; nothing when it already is so.
    void setTipOn(bool bOn);
    bool animating() const { return m_twTipAni.isPlaying(); }

protected:
    void OnDestroy() override { m_twTipAni.kill(); }

private:
    engine::Transform& tip() const { return m_rtfTip ? *m_rtfTip : transform(); }

    engine::Ref<engine::Transform> m_rtfTip;
    engine::Tween m_twTipAni;
};

}  // namespace UITools
