#pragma once
#include <functional>
#include <memory>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "ui/dialog/IDlgAction.h"
#include "ui/loading/UILoading.h"

namespace ui {

/// The base view of a dialog loaded from a bundle. Run by its record, it waits out of sight behind a loading
/// overlay while the derived view fills itself, and shows through the dialog manager once `startShowDialog` is
/// called. Its close button, or the back key, closes it once.
class CGenerallyDialogView : public engine::Component, public IDlgAction {
public:
    static void describe(engine::Type<CGenerallyDialogView>& type);
    static constexpr glm::vec2 kOutOfSight{9999, 9999};

    std::shared_ptr<IDialog> _DlgInfo() const override { return m_DlgInfo; }
    void set_DlgInfo(const std::shared_ptr<IDialog>& record) override { m_DlgInfo = record; }
    void run() override;
    void close() override {}
    bool canBeForcedOff() override { return m_bcanBeForcedOff; }
    void onCloseDialogByReturnButton() override;

    /// The view is ready: on the next late step the body comes home and the open animation plays. Honoured once;
    /// `afterOpen` is added to the record's after-open hook exactly once.
    virtual void startShowDialog(base::Callback<> afterOpen = {});
    /// Closes the dialog, once: the close sound, the close listeners, then the manager.
    void setCloseDialog();
    void AddEventOnClickReturnAndCloseButton(base::Callback<> listener);
    void setCanBeForcedOff(bool on) { m_bcanBeForcedOff = on; }
    /// Whether the view has asked to be shown (`startShowDialog`).
    bool showAsked() const { return !m_bFirstOpen; }

protected:
    void Awake() override;
    void LateUpdate() override;

    base::Event<> m_onEventClickReturnAndCloseButton;
    engine::Ref<engine::Transform> m_moveBody;
    engine::Ref<engine::Button> m_btnClose;
    UILoading::ELoadType m_eLoadtype = UILoading::ELoadType::Simple;
    bool m_bcanBeForcedOff = true;
    bool m_bPlayClickSound = true;
    std::shared_ptr<IDialog> m_DlgInfo;
    bool m_bShowDialog = false;
    glm::vec2 m_tempVector2Pos{0, 0};
    bool m_bFirstOpen = true;
    bool m_bClosedDialog = false;

private:
    void closeFeedback();
};

}  // namespace ui
