/*
 * Bridges a dialog component owned by the scene to the shared record the dialog manager holds. The
 * record forwards its calls through a reference to the component; once that is gone, they do
 * nothing or return a fallback. The dialog's state lives in the component, and the record hands it
 * out from there.
 */
#include "ui/dialog/AbstractDialog.h"

#include "engine/scene/Type.h"

namespace ui {

namespace {

// The manager holds records by shared pointer, and a component is the scene's: this stands between the two.
class SceneDialogRecord final : public IDialog {
public:
    explicit SceneDialogRecord(AbstractDialog& dialog) : m_dialog(&dialog) {}

    void load() override {
        if (m_dialog) m_dialog->load();
    }
    void run() override {
        if (m_dialog) m_dialog->run();
    }
    void close() override {
        if (m_dialog) m_dialog->close();
    }
    void destroyImmediate() override {
        if (m_dialog) m_dialog->destroyImmediate();
    }
    // With the dialog gone the answer is true, so a leftover record does not resist being forced
    // off.
    bool canBeForcedOff() override { return m_dialog ? m_dialog->canBeForcedOff() : true; }
    void onCloseDialogByReturnButton() override {
        if (m_dialog) m_dialog->onCloseDialogByReturnButton();
    }

protected:
    DialogState& state() override {
        // The component derives from `DialogState`, so the manager works on the described fields
        // themselves, not on a copy.
        if (m_dialog) return *m_dialog;
        return m_gone;
    }

private:
    engine::Ref<AbstractDialog> m_dialog;
    DialogState m_gone;  // What a record of a destroyed dialog reads.
};

// Naming an inherited member through `AbstractDialog` still yields a pointer to a `DialogState`
// member, so the cast supplies the derived class type.
template <class M>
auto own(M DialogState::* member) {
    return static_cast<M AbstractDialog::*>(member);
}

}  // namespace

void AbstractDialog::describe(engine::Type<AbstractDialog>& type) {
    type.field("m_eExcutedScene", own(&DialogState::m_eExcutedScene))
        .field("m_iLayer", own(&DialogState::m_iLayer))
        .field("m_ePriority", own(&DialogState::m_ePriority))
        .field("m_bMutualExclusion", own(&DialogState::m_bMutualExclusion))
        .field("m_sBundleTemplateName", own(&DialogState::m_sBundleTemplateName))
        .field("m_eType", own(&DialogState::m_eType))
        .field("m_tfDialog", own(&DialogState::m_tfDialog))
        .field("m_bSpecialDlg", own(&DialogState::m_bSpecialDlg));
}

std::shared_ptr<IDialog> AbstractDialog::record() {
    // Created on the first call and reused afterwards. The record points back through a `Ref`, so
    // the two shared owners form no cycle.
    if (!m_record) m_record = std::make_shared<SceneDialogRecord>(*this);
    return m_record;
}

}  // namespace ui
