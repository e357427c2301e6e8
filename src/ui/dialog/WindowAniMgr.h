#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace ui {

/// Opens and closes a panel that is not a queued dialog: it scales, may fade as a whole, and dims what lies
/// behind it. Derived panels set the panel's scale to 0 before opening. An opening replaces a closing still under way
/// (its end step never runs), and the other way round.
class WindowAniMgr : public engine::Component {
public:
    static void describe(engine::Type<WindowAniMgr>& type);

protected:
    void OpenWindow(float _tTime, engine::Ease _ease, bool _bFadeAll, float _BlackAlpha,
                    std::function<void()> _OnOpenComplete);
    void CloseWindow(float _tTime, engine::Ease _ease, bool _bFadeAll, float _BlackAlpha,
                     std::function<void()> _OnCloseComplete);

    engine::Ref<engine::Image> m_imgBlack;
    engine::Ref<engine::Transform> m_tPanel;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

private:
    engine::CanvasGroup& group();
    std::string tweenId() const;
    void fadeBlack(float alpha, float seconds, engine::Ease ease, bool hideAtEnd);
};

}  // namespace ui
