#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "ui/dialog/IDialog.h"
#include "ui/dialog/IDlgAction.h"
#include "ui/loading/UILoading.h"

namespace ui {

/// A dialog whose object is loaded from a content bundle: the bundle and its object template share the record's
/// template name. Made by `DialogMgr::OpenTemplateDialogView` (through the openers), run by the manager, driven by
/// the view (`IDlgAction`) on the loaded object. An `ANIMATION` record shows a one-shot animation that ends itself.
class DlgInfo final : public IDialog, public std::enable_shared_from_this<DlgInfo> {
public:
    using Action = std::function<void()>;
    /// The prepare hook: run with the loaded object during set-up, so that a feature manager can bind the view.
    using delegateOnEndBundleLoad = std::function<void(engine::Object&)>;
    /// Replaces the default set-up of a loaded object (the manager never passes one).
    using EventCreateComplete = std::function<void(engine::Object*)>;

    DlgInfo(std::string sBundleTemplateName, delegateOnEndBundleLoad ExecuteBeforeDefaultEndleLoad,
            Action actionRunEvnet, Action actionContinueEvent, Action actionCloseEvent, bool bMutualExclusion,
            EDialogType eType, EPriority ePriority, int32_t iLayer, EExcutedScene eExcutedScene, bool bSpecialDlg,
            EventCreateComplete ReplaceFinishLoadingSetup, UILoading::ELoadType _loadType);

    void load() override;
    void run() override;
    void close() override;
    void destroyImmediate() override;
    bool canBeForcedOff() override;
    void onCloseDialogByReturnButton() override;

    IDlgAction* view() const;
    UILoading::ELoadType loadType() const { return m_eLoadtype; }
    /// The record left the manager's lists while its view prepared: its object goes at the end of the frame, without
    /// close events, and nothing it loads later may show.
    void abandon();

protected:
    DialogState& state() override { return m_state; }

private:
    void onFinishLoadingSetup(engine::Object* created);
    void onFinishAnimationLoadingSetup(engine::Object* created);
    void doAnimationFinsih();
    void discard(engine::Object* created);

    DialogState m_state;
    delegateOnEndBundleLoad m_ExecuteBeforeDefaultEndleLoad;
    EventCreateComplete m_ReplaceFinishLoadingSetup;
    Action m_actionCloseEvent;
    Action m_actionRunEvent;
    Action m_actionContinueEvent;
    bool m_bRun = false;   // A load has started and the record has not been closed since.
    bool m_bShow = false;  // The loaded object is to be shown once set up.
    bool m_bDriectlyShow = false;
    bool m_bDestroyed = false;  // Ended by a scene change or a failed load: a late object has no place.
    engine::Ref<engine::Component> m_DlgAction;  // The view (an IDlgAction) on the loaded object.
    UILoading::ELoadType m_eLoadtype;
};

}  // namespace ui
