#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialog/DialogEnums.h"
#include "ui/msgbox/MsgBoxData.h"
#include "ui/text/UITextScrollbar.h"

namespace ui {

/// The one message-box window. Callers never touch it: `UIMsgBox::Show` queues a record in the dialog manager, and
/// the record fills this window with its texts when the manager opens it; a button press closes the record and runs
/// its caller's action.
class UIMsgBox : public engine::Component {
public:
    using EMsgBoxType = ui::EMsgBoxType;
    using Action = std::function<void()>;

    static void describe(engine::Type<UIMsgBox>& type);

    /// Where the window comes from: the start-up object holding its template, and the camera its canvas renders with.
    static void install(engine::Object& host, std::shared_ptr<engine::Template> box,
                        engine::Component* camera = nullptr);

    /// Queues a message box. A message already waiting or open is not queued again; with `_strReplace`, a box whose
    /// message contains it takes the new message instead (an open one shows it at once).
    static void Show(std::string _sMessage, std::string _sTitle = {}, Action _actionOk = nullptr,
                     Action _actionCancel = nullptr, EMsgBoxType _eMsgBoxType = EMsgBoxType::MsgBoxType_Ok,
                     EPriority _ePriority = EPriority::NONE, EExcutedScene _eExcutedScene = EExcutedScene::All,
                     bool bOverLayer = true, bool _bMutualExclusion = false, const std::string& _strReplace = {});
    static UIMsgBox* _Instance();
    static void Clear() { _Instance(); }
    static bool IsShow();

    void CloseMsg();
    const std::shared_ptr<MsgBoxData>& currentRecord() const { return m_CurrentMsgBoxData; }

private:
    void SetMessageInfo(const std::shared_ptr<MsgBoxData>& record);
    void bindButtons();
    void onClick(bool ok);

    Action onActionOkBtnClick;
    Action onActionCancelBtnClick;
    engine::Ref<engine::Button> m_OkBtn;
    engine::Ref<engine::Button> m_CancelBtn;
    engine::Ref<engine::Button> m_OnlyOkBtn;
    engine::Ref<engine::Image> m_imageOkOnelyFrame;
    engine::Ref<engine::Image> m_imageOkFrame;
    engine::Ref<engine::Image> m_imageOkCanceFrame;
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<UITools::UITextScrollbar> m_textscrollbar;  // The message; the window grows with it.
    engine::Ref<engine::Transform> m_recttransformBody;
    std::shared_ptr<MsgBoxData> m_CurrentMsgBoxData;

    static inline engine::Ref<UIMsgBox> m_UIMsgBox;
};

}  // namespace ui
