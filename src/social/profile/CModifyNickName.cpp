/*
 * Lets the player edit the nickname and sends the new one. The field component trims and checks
 * the text when editing ends, then shows either the accepted name or the starting one and raises
 * its event. The dialog answers that event by enabling or disabling OK, which sends the name.
 * setNewNickName later stores the field's name as the player's own and closes the dialog.
 */
#include "social/profile/CModifyNickName.h"

#include "base/NicknameRule.h"
#include "base/NumberFormat.h"
#include "base/ServiceHardSocket.h"
#include "base/Utf.h"
#include "core/messages/CLanguageManagement.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CReadGameSetting.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/dispatch/CClientToServer.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Social {

namespace {
constexpr const char* kWatch = "nickname_change";
constexpr const char* kOpened = "nickname_dialog";

}  // namespace

// ---- The field ----

void CInputFieldNickNameMgr::describe(engine::Type<CInputFieldNickNameMgr>& type) {
    type.required("m_inputField", &CInputFieldNickNameMgr::m_inputField)
        .field("m_imgNumber", &CInputFieldNickNameMgr::m_imgNumber);
}

// Strips only the ends; blanks inside stay. For "  Bob " first is 2 and the last kept index is 4,
// so 4 - 2 + 1 = 3 characters remain. Text made only of blanks gives an empty string.
std::string CInputFieldNickNameMgr::trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

int CInputFieldNickNameMgr::getCharCount(const std::string& text) {
    return base::NicknameRule::weight(text);
}

std::vector<int> CInputFieldNickNameMgr::refusalOf(const std::string& name) {
    const int refusal = base::NicknameRule::refusal(name, [](std::string_view text) {
        return core::CLanguageManagement::getInstance().IsForbiddenWord(core::EComparisonMode::SEMANTICS_COMPLETE,
                                                                        core::EForbiddenWordType::ALL, text);
    });
    if (refusal == 0) return {};
    // The marker 0 keeps an empty name apart from an accepted one, which returns an empty list;
    // isNickNameOk refuses it without a message box.
    if (refusal == base::NicknameRule::kEmpty) return {0};
    if (refusal == kTooLong) return {kTooLong, kRule};
    return {refusal};
}

// Not a pure test: a refusal that has message numbers also opens a message box. A name that is too
// long shows two texts, the reason and the general rule, on separate lines.
bool CInputFieldNickNameMgr::isNickNameOk(const std::string& name) {
    const std::vector<int> refusal = refusalOf(name);
    if (refusal.empty()) return true;
    if (refusal.front() == 0) return false;
    std::string text = core::CMessageLibrary::GetSystemMsg(refusal[0]);
    if (refusal.size() > 1) text += "\n" + core::CMessageLibrary::GetSystemMsg(refusal[1]);
    ui::UIMsgBox::Show(text);
    return false;
}

void CInputFieldNickNameMgr::Start() {
    // This only bounds typing; the full rule, with weight, characters and forbidden words, is
    // checked once editing ends.
    m_inputField->setCharacterLimit(CharHalfWidthLimit);
    m_inputField->onEndEdit().addListener(
        base::Callback<std::string>(lifetime(), [this](std::string text) { onEndEdit(text); }));
    const auto& settings = core::CGameDataMgr::instance().m_gameSetting;
    // Without loaded settings the price shows as 0. A price of 500 is passed on as "d500".
    const int price = settings ? settings->GetItemToInt(ReadFile::CReadGameSetting::E_ITEM::ModifyNickNameDiamond) : 0;
    if (m_imgNumber) m_imgNumber->ShowWords("d" + base::formatNumber(int64_t{price}, "N0"));
}

void CInputFieldNickNameMgr::show(const std::string& name) {
    m_inputField->setTextWithoutNotify(name);
    // The text is set silently and the event raised afterwards, so listeners that read the field
    // already see the new name.
    m_eventModifyNickName.raise();
}

void CInputFieldNickNameMgr::init(const std::string& name) {
    // This name is what a refused edit falls back to. Unlike show, init raises no event.
    m_sLastNickName = name;
    m_inputField->setEnabled(true);
    m_inputField->setInteractable(true);
    m_inputField->setTextWithoutNotify(name);
    m_inputField->activate();
}

std::string CInputFieldNickNameMgr::getModifyNickName() const {
    return m_inputField ? m_inputField->text() : "";
}

void CInputFieldNickNameMgr::AddEventModifyNickName(base::Callback<> callback) {
    m_eventModifyNickName.add(std::move(callback));
}

void CInputFieldNickNameMgr::setNewNickName(const std::string& name) {
    m_sLastNickName = name;
    show(name);
}

void CInputFieldNickNameMgr::ReverseLastNickName() {
    show(m_sLastNickName);
}

// An unchanged name skips the rules: with "Bob" as the starting name, " Bob " simply turns back
// into "Bob". An accepted name does not become the fallback, so after "Bobby" is accepted, a
// refused edit still returns to "Bob".
void CInputFieldNickNameMgr::onEndEdit(const std::string& text) {
    const std::string name = trim(text);
    if (name == m_sLastNickName || !isNickNameOk(name))
        ReverseLastNickName();
    else
        show(name);
}

// ---- The dialog ----

void CModifyNickName::describe(engine::Type<CModifyNickName>& type) {
    type.required("m_btnCancel", &CModifyNickName::m_btnCancel)
        .required("m_btnOk", &CModifyNickName::m_btnOk)
        .required("m_inputFieldNickName", &CModifyNickName::m_inputFieldNickName)
        .field("m_dialogView", &CModifyNickName::m_dialogView)
        .field("m_textInputTip", &CModifyNickName::m_textInputTip);
}

void CModifyNickName::Awake() {
    m_modfiyNickName = this;
    if (!m_dialogView) m_dialogView = object().getComponentInParent<ui::CGenerallyDialogView>(true);
}

void CModifyNickName::OnDestroy() {
    // Leaves the reference alone if a newer dialog has already taken it.
    if (m_modfiyNickName.get() == this) m_modfiyNickName = {};
}

void CModifyNickName::Start() {
    m_btnCancel->onClick().addListener(base::Callback<>(lifetime(), [this] {
        if (m_dialogView) m_dialogView->setCloseDialog();
    }));
    m_btnOk->onClick().addListener(base::Callback<>::member(this, &CModifyNickName::onClickOk));
    // The field starts with the player's current name, which canSend would refuse, so OK stays off
    // until the field raises its event.
    m_btnOk->setInteractable(false);
    m_inputFieldNickName->init(core::CPlayerMgr::instance()._sNickName());
    m_inputFieldNickName->AddEventModifyNickName(base::Callback<>::member(this, &CModifyNickName::check));
    if (m_dialogView) m_dialogView->startShowDialog();
    if (m_textInputTip) m_textInputTip->setText(core::CMessageLibrary::GetSystemMsg(CInputFieldNickNameMgr::kRule));
    core::AttributionMgr::SendEvent(kOpened);
    // Tracked and ended under the same key in setNewNickName.
    core::AttributionMgr::StartWatchEvent(kWatch);
}

// Compares with the player's current name rather than the field's fallback, and also refuses an
// empty name.
bool CModifyNickName::canSend() const {
    const std::string name = m_inputFieldNickName ? m_inputFieldNickName->getModifyNickName() : "";
    return !name.empty() && name != core::CPlayerMgr::instance()._sNickName();
}

void CModifyNickName::check() {
    m_btnOk->setInteractable(canSend());
}

void CModifyNickName::onClickOk() {
    // Checked again at the click, since the button state dates from the last event and the text
    // may have changed since.
    if (!canSend()) return;
    base::Bytes message{10, 8};
    // The name follows the two command bytes with its length included, so its end can be found in
    // the message.
    const base::Bytes name =
        base::ServiceHardSocket::stringToBytesWithLength(m_inputFieldNickName->getModifyNickName());
    message.insert(message.end(), name.begin(), name.end());
    flow::CClientToServer::sendMessage(message);
    ui::UILoading::ShowSimple();
}

void CModifyNickName::setNewNickName() {
    CModifyNickName* open = m_modfiyNickName.get();
    if (!open) return;
    // Copied before the dialog is told to close, so the name no longer depends on the field.
    const std::string name = open->m_inputFieldNickName->getModifyNickName();
    if (open->m_dialogView) open->m_dialogView->setCloseDialog();
    core::CPlayerMgr::instance().set_sNickName(name);
    core::AttributionMgr::TrackWatchEvent(kWatch);
    core::AttributionMgr::EndWatchEvent(kWatch);
}

}  // namespace Social
