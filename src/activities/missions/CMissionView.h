#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/timers/CCountdownSec.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace engine {
class Canvas;
class Object;
class Toggle;
class Transform;
}  // namespace engine

namespace UITools {
class CTip;
class UIModifiedCharGenerator;
}  // namespace UITools

namespace Mission {

/// A page of the mission dialog.
class ITogglePage {
public:
    virtual ~ITogglePage() = default;
    virtual void initPage() = 0;
    virtual void setPageState(bool _bPageOn) = 0;
    virtual engine::Object* getPageInsance() = 0;
};

/// One tab of the dialog: its page's template, its toggle and its notice tip.
class CTogglePage : public engine::Component {
public:
    static void describe(engine::Type<CTogglePage>& type);
    engine::Ref<engine::Object> templatePage;
    engine::Ref<engine::Toggle> togglePageLabel;
    engine::Ref<UITools::CTip> tipPageNotice;
};

/// The title strip: the logo, and the timer to the daily reset (kept hidden).
class CDailyTitle : public engine::Component {
public:
    static void describe(engine::Type<CDailyTitle>& type);
    void initDailyTitle(uint32_t _iInitSec, bool _bTimerOn);
    void switchPage(bool _bTimerOn);
    bool timerOn() const { return m_bTimerOn; }
    const core::CCountdownSec* countdown() const { return m_CountdownSec ? &*m_CountdownSec : nullptr; }

private:
    void layout();

    engine::Ref<engine::Transform> m_rtfDailyLOGO;
    engine::Ref<engine::Object> m_goTimer;
    engine::Ref<UITools::UIModifiedCharGenerator> m_textDailyTimer;
    std::optional<core::CCountdownSec> m_CountdownSec;
    bool m_bTimerOn = false;
};

/// The mission dialog: two tabbed pages (the daily tasks and the trophies) created under the content from the
/// tabs' templates. A page made here wakes the first time it is active.
class CMissionView : public ui::CGenerallyDialogView {
public:
    static void describe(engine::Type<CMissionView>& type);

    void initView(std::vector<bool> _bAryPageNotice);
    void switchPageState(int _iPageIndex, bool _bOn);
    void initDailyTimer(uint32_t _iDailyInitSec);
    void setPageNotic(int _iPageIndex, bool _bPageNotice);
    void setCloseCallback(std::function<void()> _uaMissionClose) { m_uaMissionClose = std::move(_uaMissionClose); }
    void close() override;

    int selectedPage() const { return m_iIndexPage; }
    const std::vector<bool>& pageNotices() const { return m_bAryPageNotice; }
    ITogglePage* page(size_t index) const { return index < m_aryTogglePage.size() ? m_aryTogglePage[index] : nullptr; }

private:
    engine::Ref<engine::Canvas> m_canvasMissionView;
    std::vector<engine::Ref<CTogglePage>> m_pageAry;
    engine::Ref<engine::Transform> m_tfPageContent;
    engine::Ref<CDailyTitle> m_dailyTitle;
    std::function<void()> m_uaMissionClose;
    std::vector<ITogglePage*> m_aryTogglePage;  // components of the pages' objects, which are this dialog's children
    std::vector<bool> m_bAryPageNotice;
    int m_iIndexPage = 0;
};

}  // namespace Mission
