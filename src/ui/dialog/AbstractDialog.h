#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/IDialog.h"

namespace ui {

/// A dialog that lives in a loaded scene object (the level-mission dialogs of the map): the component is its own
/// record. Its owner registers `record()` with the dialog manager. A derived dialog's `run` activates the object,
/// cancels the loading overlay, sets `_tfDialog` to its window and calls `DialogMgr::ShowDlg`; its `close` clears
/// `_bOpened` and hides the object.
class AbstractDialog : public engine::Component, public DialogState {
public:
    static void describe(engine::Type<AbstractDialog>& type);

    /// The record the manager holds; it reads as an inert dialog once the component is gone.
    std::shared_ptr<IDialog> record();

    virtual void onCloseDialogByReturnButton() {}
    virtual void load() = 0;
    virtual void run() = 0;
    virtual void close() = 0;
    virtual void destroyImmediate() = 0;
    virtual bool canBeForcedOff() { return true; }

private:
    std::shared_ptr<IDialog> m_record;
};

}  // namespace ui
