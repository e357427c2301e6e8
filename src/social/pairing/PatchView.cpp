#include "social/pairing/PatchView.h"

#include "social/pairing/PatchHistory.h"
#include "social/pairing/PatchProfile.h"
#include "social/pairing/PatchResult.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "social/pairing/PatchWidgets.h"
#include "ui/msgbox/UIMsgBox.h"

namespace PatchSystem {

namespace {
using namespace widgets;
namespace tokens = core::AttributionTokens::EventTokens;
using core::AttributionMgr;
constexpr int kPairingMain = 19;
constexpr int kProfileRefused = 52;
constexpr const char* kSexNames[] = {"Any", "Male", "Female"};
constexpr const char* kSignNames[] = {"Any",   "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",   "Virgo",
                                      "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

bool replyOk(const base::ByteArray& reader) {
    const auto& bytes = reader.bytes();
    return bytes.size() > 2 && bytes[2] == 1;
}
}  // namespace

// ---- Switch and day state ----

void PatchSwitchView::describe(engine::Type<PatchSwitchView>& type) {
    type.required("m_btnSwitch", &PatchSwitchView::m_btnSwitch)
        .required("m_btnFilter", &PatchSwitchView::m_btnFilter)
        .required("m_PatchCondition", &PatchSwitchView::m_PatchCondition)
        .field("m_uiSwitch", &PatchSwitchView::m_uiSwitch)
        .field("m_imgCheck", &PatchSwitchView::m_imgCheck)
        .field("m_objPatchMessage", &PatchSwitchView::m_objPatchMessage)
        .field("m_PatchStateObject", &PatchSwitchView::m_PatchStateObject)
        .field("m_uiNoPatchNextTime", &PatchSwitchView::m_uiNoPatchNextTime)
        .field("m_uiCompleteNextTime", &PatchSwitchView::m_uiCompleteNextTime);
}

void PatchSwitchView::Awake() {
    m_PatchCondition->Init();
    onClick(*this, m_btnSwitch.get(), [this] { ChangeSwitchState(); });
    onClick(*this, m_btnFilter.get(), [this] {
        if (m_AskConditionEvent) m_AskConditionEvent();
    });
}

void PatchSwitchView::OpenFilter(const std::shared_ptr<PatchData::ConditionInfo>& condition) {
    m_PatchCondition->SetCondition(condition);
    m_PatchCondition->Open();
}

void PatchSwitchView::SetSwitch(const PatchData::PlayerInfo* header) {
    m_btnFilter->setInteractable(header != nullptr);
    if (header) {
        if (m_btnSwitch) m_btnSwitch->setInteractable(true);
        m_bOpenPatch = header->Switch == 1;
        m_bOpenPatch ? OpenSwitch() : CloseSwitch();
        return;
    }
    m_bOpenPatch = false;
    CloseSwitch();
    if (m_btnSwitch) m_btnSwitch->setInteractable(false);
    setText(m_uiSwitch.get(), "Not available");
    ShowPatchState(kProfileMissing);
}

void PatchSwitchView::OpenSwitch() {
    setText(m_uiSwitch.get(), "Pairing on");
    setActive(m_imgCheck.get(), true);
    setActive(m_objPatchMessage.get(), false);
    ShowTodayPatchState();
}

void PatchSwitchView::CloseSwitch() {
    setText(m_uiSwitch.get(), "Pairing off");
    setActive(m_imgCheck.get(), false);
    setActive(m_objPatchMessage.get(), true);
    ShowPatchState(-1);
}

void PatchSwitchView::CanBePatch() {
    if (!m_btnSwitch || m_btnSwitch->interactable()) return;
    m_btnSwitch->setInteractable(true);
    m_btnFilter->setInteractable(true);
    setText(m_uiSwitch.get(), "Pairing off");
    ShowPatchState(-1);
}

void PatchSwitchView::ChangeSwitchState() {
    if (!flow::GameServiceStatusList::IsProtocolServiceReady(kPairingMain)) {
        flow::CClientToServer::showServiceBusy();
        return;
    }
    if (m_bOpenPatch) {
        if (m_ChangePatchSwitchEvent) m_ChangePatchSwitchEvent(0);
        m_bOpenPatch = false;
        CloseSwitch();
    } else {
        if (m_ChangePatchSwitchEvent) m_ChangePatchSwitchEvent(1);
        AttributionMgr::SendEvent(tokens::PatchFriend_ClickSwitch);
        m_bOpenPatch = true;
        OpenSwitch();
    }
}

void PatchSwitchView::ShowPatchState(int index) {
    for (int i = 0; i < static_cast<int>(m_PatchStateObject.size()); ++i)
        setActive(m_PatchStateObject[i].get(), i == index);
}

int PatchSwitchView::shownPanel() const {
    for (int i = 0; i < static_cast<int>(m_PatchStateObject.size()); ++i)
        if (m_PatchStateObject[i] && m_PatchStateObject[i]->activeSelf()) return i;
    return -1;
}

void PatchSwitchView::ShowTodayPatchState() {
    ShowPatchState(static_cast<int>(m_eSwiitchState));
}

void PatchSwitchView::SetPatchState(const PatchData::PatchCompleteInfo& state) {
    m_eSwiitchState = static_cast<ESwiitchState>(state.Result);
    ShowPatchState(state.Result <= 3 ? state.Result : -1);
    if (m_eSwiitchState == ESwiitchState::TodayNoPatch || m_eSwiitchState == ESwiitchState::TodayIsPatchComplete) {
        m_NextTime._iCountdownSec(state.NextTime);
        StartCountCDTime();
    }
}

void PatchSwitchView::StartCountCDTime() {
    // Drawn every second, the first time a second after the start.
    m_bCounting = true;
    m_fRefreshIn = 1.0f;
}

void PatchSwitchView::Update() {
    if (!m_bCounting) return;
    m_fRefreshIn -= world().clock().unscaledDeltaTime();
    if (m_fRefreshIn > 0) return;
    m_fRefreshIn = std::max(0.0f, m_fRefreshIn + 1.0f);
    refreshTimer();
}

void PatchSwitchView::refreshTimer() {
    const std::string text = "c" + m_NextTime.getSecToStrHMS_2();
    if (m_eSwiitchState == ESwiitchState::TodayNoPatch) setText(m_uiNoPatchNextTime.get(), text);
    if (m_eSwiitchState == ESwiitchState::TodayIsPatchComplete) setText(m_uiCompleteNextTime.get(), text);
}

// ---- Questions ----

void QuestionPanelItem::describe(engine::Type<QuestionPanelItem>& type) {
    type.required("m_uiQuestion", &QuestionPanelItem::m_uiQuestion)
        .required("m_toggles", &QuestionPanelItem::m_toggles)
        .field("m_uiAnswers", &QuestionPanelItem::m_uiAnswers);
}

void QuestionPanelItem::Awake() {
    for (int i = 0; i < static_cast<int>(m_toggles.size()); ++i) {
        if (!m_toggles[i]) continue;
        m_toggles[i]->onValueChanged().addListener(base::Callback<bool>(lifetime(), [this, i](bool on) {
            if (!on || i == m_iChoice) return;
            m_iChoice = i;
            for (int other = 0; other < static_cast<int>(m_toggles.size()); ++other)
                if (other != i && m_toggles[other]) m_toggles[other]->setIsOnWithoutNotify(false);
            if (m_onAnswer) m_onAnswer(m_iPosition, i);
        }));
    }
}

void QuestionPanelItem::Set(int position, const PatchData::QuestionItem& item) {
    m_iPosition = position;
    setText(m_uiQuestion.get(), std::to_string(position + 1) + ". " + item.m_sQuestion);
    for (size_t i = 0; i < m_uiAnswers.size() && i < item.m_sAnswer.size(); ++i)
        setText(m_uiAnswers[i].get(), item.m_sAnswer[i]);
}

void QuestionPanelItem::Refresh() {
    for (const auto& toggle : m_toggles)
        if (toggle) toggle->setIsOnWithoutNotify(false);
    m_iChoice = -1;
}

void PatchAnswerView::describe(engine::Type<PatchAnswerView>& type) {
    type.required("m_panels", &PatchAnswerView::m_panels)
        .required("m_btnSend", &PatchAnswerView::m_btnSend)
        .field("m_btnClose", &PatchAnswerView::m_btnClose)
        .field("m_uiCount", &PatchAnswerView::m_uiCount);
}

void PatchAnswerView::Awake() {
    onClick(*this, m_btnSend.get(), [this] { SendAnswer(); });
    onClick(*this, m_btnClose.get(), [this] { Close(); });
    for (const auto& panel : m_panels)
        if (panel)
            panel->m_onAnswer = [this](int position, int choice) {
                m_answers[position] = choice + 1;
                IsAllQuestionDo();
            };
}

bool PatchAnswerView::SetQuestionInfo(const std::shared_ptr<PatchData::QuestionResultInfo>& record,
                                      std::function<void()> onClosed) {
    if (!record || !record->QuestionList.complete()) {
        base::log::warn("pairing: the questions of pairing {} are not all in the bank",
                        record ? record->RecordNumber : 0);
        return false;
    }
    m_record = record;
    m_onClosed = std::move(onClosed);
    m_answers.fill(-1);
    for (int i = 0; i < kQuestions && i < static_cast<int>(m_panels.size()); ++i) {
        if (!m_panels[i]) continue;
        m_panels[i]->Set(i, *record->QuestionList.m_QuestionItem[i]);
        m_panels[i]->Refresh();
    }
    object().setActive(true);
    IsAllQuestionDo();
    return true;
}

int PatchAnswerView::answered() const {
    int count = 0;
    for (int answer : m_answers) count += answer > 0;
    return count;
}

std::string PatchAnswerView::answerText() const {
    std::string text;
    for (int i = 0; i < kQuestions; ++i) text += (i ? "," : "") + std::to_string(m_answers[i]);
    return text;
}

void PatchAnswerView::IsAllQuestionDo() {
    const int count = answered();
    setText(m_uiCount.get(), std::to_string(count) + "/" + std::to_string(kQuestions));
    if (m_btnSend) m_btnSend->setInteractable(count == kQuestions);
}

void PatchAnswerView::SendAnswer() {
    if (answered() != kQuestions) return;
    if (m_SendAnswerEvent) m_SendAnswerEvent(answerText());
    AttributionMgr::SendEvent(tokens::PatchFriend_AnswerComplete);
    Close();
}

void PatchAnswerView::Close() {
    object().setActive(false);
    if (auto closed = std::exchange(m_onClosed, nullptr)) closed();
}

// ---- Today's partner ----

void PairPersonInfoView::describe(engine::Type<PairPersonInfoView>& type) {
    type.required("m_uiNickName", &PairPersonInfoView::m_uiNickName)
        .field("m_uiLevel", &PairPersonInfoView::m_uiLevel)
        .field("m_uiMoney", &PairPersonInfoView::m_uiMoney)
        .field("m_uiProfile", &PairPersonInfoView::m_uiProfile)
        .field("m_uiIntro", &PairPersonInfoView::m_uiIntro)
        .required("m_btnAnswer", &PairPersonInfoView::m_btnAnswer);
}

void PairPersonInfoView::Awake() {
    onClick(*this, m_btnAnswer.get(), [this] {
        if (!m_record) return;
        AttributionMgr::SendEvent(tokens::PatchFriend_ClickAnswer);
        if (m_PatchNoticeIsRead) m_PatchNoticeIsRead();
        if (m_AskQuestionEvent) m_AskQuestionEvent(m_record->RecordNumber);
    });
}

std::string PairPersonInfoView::dateText(uint32_t date) {
    return std::to_string(date / 10000) + "y" + std::to_string(date / 100 % 100) + "m" + std::to_string(date % 100) +
           "d";
}

void PairPersonInfoView::SetTodayPatch(const std::shared_ptr<PatchData::PatchRecordInfo>& record) {
    m_record = record;
    if (!record) return;
    const auto& intro = record->PlayerIntro;
    setText(m_uiNickName.get(), record->PlayerInfo.sNickName());
    setText(m_uiLevel.get(), "Level " + std::to_string(record->PlayerInfo.NowLevel));
    setText(m_uiMoney.get(), base::formatNumber(record->PlayerInfo.Money, "N0") + " coins");
    const char* sex = intro.Gender <= 2 ? kSexNames[intro.Gender] : "?";
    const char* sign = intro.StarSign <= 12 ? kSignNames[intro.StarSign] : "?";
    setText(m_uiProfile.get(),
            std::string(sex) + " · " + sign + " · " + dateText(intro.Birthday) + " · " + intro.sArea);
    setText(m_uiIntro.get(), intro.sIntro);
    m_btnAnswer->setInteractable(record->MeHasAnswer == 0);
    if (record->MeHasAnswer == 1 && record->PairHasAnswer == 1 && m_OpenResult) m_OpenResult(record);
}

void PairPersonInfoView::SendAnswerComplete() {
    m_btnAnswer->setInteractable(false);
    if (!m_record) return;
    m_record->MeHasAnswer = 1;
    // A partner who has answered already: the two sets of answers can be compared at once.
    if (m_record->PairHasAnswer == 1 && m_OpenResult) m_OpenResult(m_record);
}

// ---- Controller ----

void PatchController::describe(engine::Type<PatchController>& type) {
    type.required("m_page", &PatchController::m_page)
        .required("m_PlayerInfoView", &PatchController::m_PlayerInfoView)
        .required("m_PatchSwitchView", &PatchController::m_PatchSwitchView)
        .required("m_PairPersonInfoView", &PatchController::m_PairPersonInfoView)
        .required("m_PatchAnswerView", &PatchController::m_PatchAnswerView)
        .required("m_PatchResultView", &PatchController::m_PatchResultView)
        .required("m_PatchHistoryView", &PatchController::m_PatchHistoryView)
        .field("m_objPartner", &PatchController::m_objPartner);
}

void PatchController::Awake() {
    m_PlayerInfoView->Init();
    m_PlayerInfoView->m_SendInfoEvent = [](const PatchData::PlayerIntro& intro) {
        PatchData::Instance().m_PlayerIntro = std::make_shared<PatchData::PlayerIntro>(intro);
        RevPatchData::SetPatchInfo(intro);
    };
    m_PatchSwitchView->m_ChangePatchSwitchEvent = [](uint8_t on) { RevPatchData::SetPatchSwitch(on == 1); };
    m_PairPersonInfoView->m_AskQuestionEvent = [this](uint64_t record) { AskQuestion(kTodayAnswer, record); };
    m_PairPersonInfoView->m_PatchNoticeIsRead = [] { RevPatchData::SetPatchNoticeIsRead(); };
    m_PatchAnswerView->m_SendAnswerEvent = [](const std::string& answers) {
        const auto& held = PatchData::Instance().m_QuestionResultInfo;
        if (held) RevPatchData::SendAnswer(held->RecordNumber, answers);
    };
    m_PatchResultView->m_AskResultEvent = [this](int target, uint64_t record) { AskQuestion(target, record); };
    m_PatchResultView->m_TodayPatchComplete = [] { RevPatchData::SetAnswerNoticeIsRead(); };
    m_PairPersonInfoView->m_OpenResult = [this](const std::shared_ptr<PatchData::PatchRecordInfo>& record) {
        m_PatchResultView->Open(record, true);
    };
    m_PatchSwitchView->m_AskConditionEvent = [this] {
        // A condition held (asked before, or sent since) opens at once.
        if (const auto& held = PatchData::Instance().m_ConditionInfo)
            m_PatchSwitchView->OpenFilter(held);
        else
            RevPatchData::QueryPatchCondition(core::CPlayerMgr::instance()._sID());
    };
    m_PatchSwitchView->m_PatchCondition->m_SendConditionEvent =
        [](const std::shared_ptr<PatchData::ConditionInfo>& condition) {
            PatchData::Instance().m_ConditionInfo = condition;
            RevPatchData::SetPatchCondition(*condition);
        };
    m_PatchHistoryView->Init();
    m_PatchHistoryView->m_AskQuestionEvent = [this](int target, uint64_t record) { AskQuestion(target, record); };
    m_PatchHistoryView->m_AskPatchHistoryEvent = [this] { RevPatchData::QueryPatchHistory([this] { QueryError(); }); };
    m_PatchHistoryView->m_ShowResult = [this](const std::shared_ptr<PatchData::PatchRecordInfo>& record) {
        m_PatchResultView->Open(record, false);
    };
    m_PatchAnswerView->object().setActive(false);
    m_PatchResultView->object().setActive(false);
    setActive(m_objPartner.get(), false);
    Display(false);
}

void PatchController::Start() {
    RevPatchData::Instance().Init(*this);
    PatchData::Instance();
    RevPatchData::QueryTodayPatchComplete([this] { QueryError(); });
    RevPatchData::QueryPersonalPatchInfo(core::CPlayerMgr::instance()._sID());
    RevPatchData::QueryPatchHistory([this] { QueryError(); });
}

void PatchController::Display(bool show) {
    m_page->setActive(show);
}

void PatchController::QueryError() {
    m_PlayerInfoView->SetPlayerInfo(nullptr);
    m_PatchSwitchView->SetSwitch(nullptr);
    m_PlayerInfoView->CloseEditerInfo();
    m_PatchHistoryView->CloseHistoryBtn();
    Display(true);
}

void PatchController::SetPatchInfoResult(base::ByteArray& reader) {
    if (PatchData::SetPatchInfoResult(reader)) {
        m_PatchSwitchView->CanBePatch();
        AttributionMgr::TrackWatchEvent(tokens::PatchFriend_InputInfoDone);
        AttributionMgr::EndWatchEvent(tokens::PatchFriend_InputInfoDone);
        return;
    }
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kProfileRefused));
    m_PlayerInfoView->ResetInputPlayInfo();
}

void PatchController::ReceivePersonalPatchInfo(base::ByteArray& reader) {
    PatchData& data = PatchData::Instance();
    const bool ok = replyOk(reader);
    data.ReceivePersonalPatchInfo(reader);
    const PatchData::PlayerInfo* header = ok ? data.m_PlayerInfo.get() : nullptr;
    m_PlayerInfoView->SetPlayerInfo(header);
    m_PatchSwitchView->SetSwitch(header);
    m_PlayerInfoView->SetPlayerIntro(ok ? data.m_PlayerIntro.get() : nullptr);
    Display(true);
}

void PatchController::ReceiveTodayPatchResult(base::ByteArray& reader) {
    PatchData& data = PatchData::Instance();
    data.ReceiveTodayPatchResult(reader);
    if (!data.m_TodayPatchInfo) return;
    AttributionMgr::SendEvent(tokens::PatchFriend_PatchComplete);
    setActive(m_objPartner.get(), true);
    m_PairPersonInfoView->SetTodayPatch(data.m_TodayPatchInfo);
}

void PatchController::ReceivePatchHistory(base::ByteArray& reader) {
    PatchData& data = PatchData::Instance();
    data.ReceivePatchHistory(reader);
    m_PatchHistoryView->SetPatchHistoryInfo(data.m_PatchHistoryInfo);
}

void PatchController::SendAnswerResult(base::ByteArray& reader) {
    if (!PatchData::SendAnswerResult(reader)) return;
    if (iGetResult == kHistoryAnswer)
        m_PatchHistoryView->SendAnswerComplete();
    else
        m_PairPersonInfoView->SendAnswerComplete();
}

void PatchController::ReceiveQuestionAndResult(base::ByteArray& reader) {
    PatchData& data = PatchData::Instance();
    const auto before = data.m_QuestionResultInfo;
    data.ReceiveQuestionAndResult(reader);
    // A refused reply leaves the held record in place: it belongs to another pairing, so nothing opens.
    if (!data.m_QuestionResultInfo || data.m_QuestionResultInfo == before) return;
    if (iGetResult == kTodayAnswer) {
        m_PatchAnswerView->SetQuestionInfo(data.m_QuestionResultInfo);
    } else if (iGetResult == kHistoryAnswer) {
        if (m_PatchAnswerView->SetQuestionInfo(data.m_QuestionResultInfo, [this] { m_PatchHistoryView->Open(); }))
            m_PatchHistoryView->Close();
    } else if (iGetResult == kResult)
        m_PatchResultView->ShowResult();
}

void PatchController::SetAnswerNoticeIsReadResult(base::ByteArray& reader) {
    if (PatchData::SetAnswerNoticeIsReadResult(reader)) m_PlayerInfoView->ShowTodayComplete();
}

void PatchController::ReceivePatchCondition(base::ByteArray& reader) {
    PatchData& data = PatchData::Instance();
    data.ReceivePatchCondition(reader);
    m_PatchSwitchView->OpenFilter(data.m_ConditionInfo);
}

void PatchController::ReceiveTodayPatchComplete(base::ByteArray& reader) {
    PatchData& data = PatchData::Instance();
    data.ReceiveTodayPatchComplete(reader);
    if (!data.m_PatchCompleteInfo) return;
    if (data.m_PatchCompleteInfo->Result == static_cast<uint8_t>(ESwiitchState::TodayIsPatchButNoAnswer))
        RevPatchData::QueryTodayPatchResult();
    m_PlayerInfoView->SetPatchState(*data.m_PatchCompleteInfo);
    m_PatchSwitchView->SetPatchState(*data.m_PatchCompleteInfo);
}

void PatchController::AskQuestion(int target, uint64_t recordNumber) {
    iGetResult = target;
    RevPatchData::QueryQuestionAndResult(recordNumber);
}

}  // namespace PatchSystem
