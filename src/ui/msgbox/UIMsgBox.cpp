/*
 * Turns requests for a message box into records for the dialog manager and shows them in a single
 * window. Show builds a MsgBoxData whose run delegate fills the window and whose stop delegate
 * hides it, then registers it with DialogMgr. A button press notes the choice on the record and
 * asks DialogMgr to close it; the caller's action runs from the record's own close. install has to
 * come first, because the window is made on demand from the template given there.
 */
#include "ui/msgbox/UIMsgBox.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "ui/SortingOrders.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace ui {

namespace {

// Written by install and read by _Instance. A new install puts broken back to false, because the
// aggregate it assigns leaves that member at its default.
struct Host {
    engine::Ref<engine::Object> object;
    std::shared_ptr<engine::Template> box;
    engine::Ref<engine::Component> camera;
    bool broken = false;  // The template was tried and gave no box.
};
Host& host() {
    static Host instance;
    return instance;
}

void show(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->object().setActive(on);
}
// The frame pictures are optional in describe, unlike the buttons, so a layout without one is
// simply skipped here.
void show(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->object().setActive(on);
}

}  // namespace

void UIMsgBox::describe(engine::Type<UIMsgBox>& type) {
    type.required("m_OkBtn", &UIMsgBox::m_OkBtn)
        .required("m_CancelBtn", &UIMsgBox::m_CancelBtn)
        .required("m_OnlyOkBtn", &UIMsgBox::m_OnlyOkBtn)
        .field("m_imageOkOnelyFrame", &UIMsgBox::m_imageOkOnelyFrame)
        .field("m_imageOkFrame", &UIMsgBox::m_imageOkFrame)
        .field("m_imageOkCanceFrame", &UIMsgBox::m_imageOkCanceFrame)
        .required("m_textTitle", &UIMsgBox::m_textTitle)
        .required("m_textscrollbar", &UIMsgBox::m_textscrollbar)
        .required("m_recttransformBody", &UIMsgBox::m_recttransformBody);
}

void UIMsgBox::install(engine::Object& object, std::shared_ptr<engine::Template> box, engine::Component* camera) {
    host() = Host{&object, std::move(box), camera};
}

UIMsgBox* UIMsgBox::_Instance() {
    // One window serves all records; a new one is made from the template only when this reference
    // is empty.
    if (m_UIMsgBox) return m_UIMsgBox.get();
    Host& h = host();
    if (!h.object || !h.box) return nullptr;
    engine::Object& made = h.object->world().instantiate(*h.box, h.object.get());
    auto* box = made.getComponent<UIMsgBox>();
    if (!box) {
        base::log::error("message box: its template has no ui::UIMsgBox");
        // The useless object is removed and the template dropped, so later calls stop at the check
        // above instead of building it again. The broken flag tells the run delegate in Show that
        // waiting is pointless, as opposed to install not having been called yet.
        h.object->world().destroyImmediate(made);
        h.box.reset();
        h.broken = true;
        return nullptr;
    }
    if (auto* canvas = made.getComponent<engine::Canvas>()) {
        canvas->setSortingOrder(sorting::kMessageBox);
        canvas->setOverrideSorting(true);
        // Without a camera the canvas keeps the render mode of its template.
        if (h.camera) {
            canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->setWorldCamera(h.camera.get());
        }
    }
    m_UIMsgBox = box;
    box->bindButtons();
    // Hidden until SetMessageInfo activates it for a record.
    made.setActive(false);
    return box;
}

bool UIMsgBox::IsShow() {
    return m_UIMsgBox && m_UIMsgBox->object().activeSelf();
}

// Both OK buttons share one answer, since SetMessageInfo shows just one of them, depending on the
// box type.
void UIMsgBox::bindButtons() {
    m_OkBtn->onClick().addListener(base::Callback<>(lifetime(), [this] { onClick(true); }));
    m_OnlyOkBtn->onClick().addListener(base::Callback<>(lifetime(), [this] { onClick(true); }));
    m_CancelBtn->onClick().addListener(base::Callback<>(lifetime(), [this] { onClick(false); }));
}

void UIMsgBox::Show(std::string _sMessage, std::string _sTitle, Action _actionOk, Action _actionCancel,
                    EMsgBoxType _eMsgBoxType, EPriority _ePriority, EExcutedScene _eExcutedScene, bool bOverLayer,
                    bool _bMutualExclusion, const std::string& _strReplace) {
    // May be null here. The record is queued all the same: its run delegate asks for the window
    // again, and SetMessageInfo supplies the body transform that could not be set below.
    UIMsgBox* box = _Instance();
    if (!_strReplace.empty()) {
        bool open = false;
        // When a box is found it keeps its own title, actions and type; those passed to this call
        // are dropped with the return.
        if (auto found =
                std::dynamic_pointer_cast<MsgBoxData>(DialogMgr::ReplaceMessage(_strReplace, _sMessage, open))) {
            if (open && box) {
                // The window is already open, and SetMessageInfo ends in DialogMgr::ShowDlg, so
                // the record's animation is switched off for this refill only.
                found->CanRunAnimation(false);
                box->SetMessageInfo(found);
                found->CanRunAnimation(true);
            }
            return;
        }
    }
    // A duplicate is dropped whole, including its actions, so neither of them will run for this
    // call.
    if (DialogMgr::CheckMessage(_sMessage)) return;
    // A blank message falls back to a single OK button: a call with " " and MsgBoxType_OkCancel
    // gives an empty box without Cancel.
    if (_sMessage.empty() || _sMessage == " ") {
        _sMessage.clear();
        _eMsgBoxType = EMsgBoxType::MsgBoxType_Ok;
    }
    MsgBoxData::SMsgBoxInfo info;
    info.m_eType = _eMsgBoxType;
    info.m_sTitle = std::move(_sTitle);
    info.m_sMessage = std::move(_sMessage);
    info.m_OkEvent = std::move(_actionOk);
    info.m_CancelEvent = std::move(_actionCancel);
    // Must be owned by a shared_ptr, because the run delegate calls shared_from_this.
    auto record = std::make_shared<MsgBoxData>(
        std::move(info),
        [](MsgBoxData& r) {
            if (UIMsgBox* b = _Instance()) return b->SetMessageInfo(r.shared_from_this());
            // A window that cannot be made would leave the record open for good, holding every lower dialog back.
            if (!host().broken) return;
            base::log::warn("message box \"{}\": its window cannot be made", r._SMsgBoxInfo().m_sMessage);
            DialogMgr::Discard(r.shared_from_this());
        },
        [] {
            // Reads the reference directly and not through _Instance, so that closing a record
            // cannot create a window.
            if (m_UIMsgBox) m_UIMsgBox->CloseMsg();
        });
    // Below every dialog of its priority, unless it asks to go over them all.
    int layer = -1;
    // If the highest layer returned is 4, the record gets 5; without bOverLayer it stays at -1.
    if (bOverLayer) layer = DialogMgr::GetTheSamePriorityMaxLayer(_ePriority) + 1;
    record->set_ePriority(_ePriority);
    record->set_bMutualExclusion(_bMutualExclusion);
    record->set_iLayer(layer);
    record->set_eExcutedScene(_eExcutedScene);
    if (box) record->set_tfDialog(box->m_recttransformBody);
    DialogMgr::Register(record);
}

void UIMsgBox::SetMessageInfo(const std::shared_ptr<MsgBoxData>& record) {
    m_CurrentMsgBoxData = record;
    object().setActive(true);  // First: the text area sizes itself in a task, which needs an active object.
    const MsgBoxData::SMsgBoxInfo& info = record->_SMsgBoxInfo();
    // These copies only tell onClick whether an action exists; the ones that run are the record's
    // own, in MsgBoxData::close.
    onActionOkBtnClick = info.m_OkEvent;
    onActionCancelBtnClick = info.m_CancelEvent;
    m_textTitle->setText(info.m_sTitle);
    m_textTitle->object().setActive(!info.m_sTitle.empty());
    m_textscrollbar->text(info.m_sMessage);
    const bool two = info.m_eType == EMsgBoxType::MsgBoxType_OkCancel;
    // A one-button box refuses a forced close through canBeForcedOff, while a two-button box
    // allows it. This replaces the record's default of true each time the window is filled.
    record->set_bCanForcedClose(two);
    show(m_imageOkOnelyFrame, !two);
    show(m_OnlyOkBtn, !two);
    show(m_imageOkFrame, two);
    show(m_imageOkCanceFrame, two);
    show(m_OkBtn, two);
    show(m_CancelBtn, two);
    if (!record->_tfDialog()) record->set_tfDialog(m_recttransformBody);
    // Comes last, when the texts, buttons and body transform are in place.
    DialogMgr::ShowDlg(record);
}

void UIMsgBox::onClick(bool ok) {
    CPublicSoundPlayMgr::playSound(CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    // A copy, not a reference: the action run by the close may show another box, which replaces
    // m_CurrentMsgBoxData.
    const auto record = m_CurrentMsgBoxData;
    if (!record) return;
    const int before = record->_SMsgBoxInfo().m_iClickIndex;
    // The index must be set before CloseDialog, since the record's close reads it. An OK press
    // with an action turns -1 into 0, and a refused close puts -1 back. A button without an action
    // leaves the index alone, so the box closes and nothing runs.
    if (ok && onActionOkBtnClick) record->SetClickIndex(MsgBoxData::kClickOk);
    if (!ok && onActionCancelBtnClick) record->SetClickIndex(MsgBoxData::kClickCancel);
    // A refused close leaves the choice as it was: a press while the box still opens must not stay behind for a
    // later Escape to act on, and a second press while it already closes must not undo the first one's answer.
    if (!DialogMgr::CloseDialog(record)) record->SetClickIndex(before);
}

// Hides the window but keeps the object and the current record for the next SetMessageInfo.
void UIMsgBox::CloseMsg() {
    object().setActive(false);
}

}  // namespace ui
