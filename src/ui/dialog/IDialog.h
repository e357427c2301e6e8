#pragma once
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "ui/dialog/DialogEnums.h"

namespace ui {

class CTweenAnimation;

/// What the dialog manager knows of every record, whatever kind it is. The manager reads and writes it through the
/// record's properties.
struct DialogState {
    std::string m_sBundleTemplateName;  // Bundle and object template; empty for message boxes.
    EPriority m_ePriority = EPriority::NORMAL;
    int32_t m_iLayer = 0;                    // Order among records of one priority; higher is above.
    bool m_bMutualExclusion = false;         // While open, nothing but HIGHEST records opens.
    bool _bReservedWhenChangeScene = false;  // Carried by every record; nothing consults it.
    bool m_bSpecialDlg = false;              // May open while the pass-level lock holds.
    EDialogType m_eType = EDialogType::FUNCTION_DIALOG;
    engine::Ref<engine::Object> m_goDialog;
    EExcutedScene m_eExcutedScene = EExcutedScene::All;
    engine::Ref<engine::Transform> m_tfDialog;          // The body the open and close animation scales.
    std::shared_ptr<CTweenAnimation> m_animationTween;  // Lent by the pool while shown.
    base::Event<> m_actionAnimation_AfterOpen;
    base::Event<> m_actionAnimation_AfterClose;
    base::Event<> m_actionAnimation_BeforeOpen;
    base::Event<> m_actionAnimation_BeforeClose;
    bool m_bOpened = false;  // Fully shown: the manager closes only opened records.
};

/// A dialog record: a message box, a dialog loaded from a bundle, a dialog placed in a scene or a full-screen
/// animation. The dialog manager holds records by shared pointer and calls these operations on the engine thread.
class IDialog {
public:
    virtual ~IDialog() = default;

    const std::string& _sBundleTemplateName() const { return state().m_sBundleTemplateName; }
    void set_sBundleTemplateName(std::string name) { state().m_sBundleTemplateName = std::move(name); }
    EPriority _ePriority() const { return state().m_ePriority; }
    void set_ePriority(EPriority priority) { state().m_ePriority = priority; }
    int32_t _iLayer() const { return state().m_iLayer; }
    void set_iLayer(int32_t layer) { state().m_iLayer = layer; }
    bool _bMutualExclusion() const { return state().m_bMutualExclusion; }
    void set_bMutualExclusion(bool on) { state().m_bMutualExclusion = on; }
    bool _bReservedWhenChangeScene() const { return state()._bReservedWhenChangeScene; }
    void set_bReservedWhenChangeScene(bool on) { state()._bReservedWhenChangeScene = on; }
    bool _bSpecialDlg() const { return state().m_bSpecialDlg; }
    void set_bSpecialDlg(bool on) { state().m_bSpecialDlg = on; }
    EDialogType _eType() const { return state().m_eType; }
    void set_eType(EDialogType type) { state().m_eType = type; }
    const engine::Ref<engine::Object>& _goDialog() const { return state().m_goDialog; }
    void set_goDialog(engine::Ref<engine::Object> object) { state().m_goDialog = object; }
    EExcutedScene _eExcutedScene() const { return state().m_eExcutedScene; }
    void set_eExcutedScene(EExcutedScene scene) { state().m_eExcutedScene = scene; }
    const engine::Ref<engine::Transform>& _tfDialog() const { return state().m_tfDialog; }
    void set_tfDialog(engine::Ref<engine::Transform> body) { state().m_tfDialog = body; }
    const std::shared_ptr<CTweenAnimation>& _animationTween() const { return state().m_animationTween; }
    void set_animationTween(std::shared_ptr<CTweenAnimation> tween) { state().m_animationTween = std::move(tween); }
    base::Event<>& _actionAnimation_AfterOpen() { return state().m_actionAnimation_AfterOpen; }
    base::Event<>& _actionAnimation_AfterClose() { return state().m_actionAnimation_AfterClose; }
    base::Event<>& _actionAnimation_BeforeOpen() { return state().m_actionAnimation_BeforeOpen; }
    base::Event<>& _actionAnimation_BeforeClose() { return state().m_actionAnimation_BeforeClose; }
    bool _bOpened() const { return state().m_bOpened; }
    void set_bOpened(bool opened) { state().m_bOpened = opened; }

    virtual void load() = 0;
    /// Makes the dialog appear, loading it first when needed.
    virtual void run() = 0;
    /// Ends it normally, after the close animation: its close events run.
    virtual void close() = 0;
    /// Removes it at once (a scene change): no close events.
    virtual void destroyImmediate() = 0;
    /// Whether the back key may close it.
    virtual bool canBeForcedOff() = 0;
    /// Told after the back key closed it.
    virtual void onCloseDialogByReturnButton() = 0;

protected:
    virtual DialogState& state() = 0;
    const DialogState& state() const { return const_cast<IDialog*>(this)->state(); }
};

using DialogPtr = std::shared_ptr<IDialog>;

}  // namespace ui
