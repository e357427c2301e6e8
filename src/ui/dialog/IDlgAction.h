#pragma once
#include <memory>

#include "ui/dialog/IDialog.h"

namespace ui {

/// The view component at the root of a dialog loaded from a bundle. Its record finds it on the loaded object and
/// drives it; the view tells the dialog manager when it is ready to be seen and when it wants to close.
class IDlgAction {
public:
    virtual ~IDlgAction() = default;

    virtual std::shared_ptr<IDialog> _DlgInfo() const = 0;
    virtual void set_DlgInfo(const std::shared_ptr<IDialog>& record) = 0;
    virtual void run() = 0;
    virtual void close() = 0;
    virtual bool canBeForcedOff() = 0;
    virtual void onCloseDialogByReturnButton() = 0;
};

}  // namespace ui
