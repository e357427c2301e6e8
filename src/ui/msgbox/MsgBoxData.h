#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/dialog/IDialog.h"

namespace ui {

/// One button (OK) or two (OK and Cancel).
enum class EMsgBoxType { MsgBoxType_Ok = 0, MsgBoxType_OkCancel = 1 };

/// The record of one message box, queued in the dialog manager like any dialog. It shares the one message-box
/// window with every other message-box record: running it fills the window with its texts.
class MsgBoxData final : public IDialog, public std::enable_shared_from_this<MsgBoxData> {
public:
    using Action = std::function<void()>;
    static constexpr int kNoClick = -1;
    static constexpr int kClickOk = 0;
    static constexpr int kClickCancel = 1;

    /// The texts and actions of one box.
    struct SMsgBoxInfo {
        EMsgBoxType m_eType = EMsgBoxType::MsgBoxType_Ok;
        std::string m_sTitle;
        std::string m_sMessage;  // The duplicate and replace tests compare it.
        bool bRunAnimation = true;
        int m_iClickIndex = kNoClick;  // The button that closed the box: -1 none, 0 OK, 1 Cancel.
        Action m_OkEvent;
        Action m_CancelEvent;
    };
    using delegateRunData = std::function<void(MsgBoxData&)>;
    using delegateStopData = std::function<void()>;

    MsgBoxData(SMsgBoxInfo info, delegateRunData run, delegateStopData stop);

    const SMsgBoxInfo& _SMsgBoxInfo() const { return m_objMsg; }
    bool _bCanForcedClose() const { return m_bCanForcedClose; }
    void set_bCanForcedClose(bool on) { m_bCanForcedClose = on; }
    bool _bOpenBlurry() const { return m_bOpenBlurry; }
    void set_bOpenBlurry(bool on) { m_bOpenBlurry = on; }

    void ReplaceMessage(std::string message) { m_objMsg.m_sMessage = std::move(message); }
    void CanRunAnimation(bool on) { m_objMsg.bRunAnimation = on; }
    void SetClickIndex(int index) { m_objMsg.m_iClickIndex = index; }
    bool CheckMessage(const std::string& message) const { return m_objMsg.m_sMessage == message; }

    void load() override {}
    void run() override;
    void close() override;
    void destroyImmediate() override { close(); }
    bool canBeForcedOff() override { return m_bCanForcedClose; }
    void onCloseDialogByReturnButton() override {}

protected:
    DialogState& state() override { return m_state; }

private:
    DialogState m_state;
    delegateRunData m_delegateRunData;
    delegateStopData m_delegateStopData;
    SMsgBoxInfo m_objMsg;
    bool m_bCanForcedClose = true;
    bool m_bOpenBlurry = false;
};

}  // namespace ui
