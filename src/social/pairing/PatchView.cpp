/*
 * Runs the pairing page: the on/off switch, the day's state, the questions, today's partner and
 * the traffic with the server. A press in a child view travels up through std::function events to
 * PatchView, which forwards it to PatchController, which calls RevPatchData. Replies come back to
 * the controller, are decoded into the shared PatchData and are then pushed down through
 * PatchView. Question replies go to the view that asked last, remembered in iGetResult. The
 * controller binds its events and initialises the view before sending the first queries, and the
 * page stays hidden until a personal info reply or a query error shows it.
 */
#include "social/pairing/PatchView.h"

#include "social/pairing/PatchHistory.h"
#include "social/pairing/PatchProfile.h"
#include "social/pairing/PatchResult.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "social/pairing/PatchWidgets.h"
#include "social/profile/COtherPlayerData.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/msgbox/UIMsgBox.h"

namespace PatchSystem {

namespace {
using namespace widgets;
namespace tokens = core::AttributionTokens::EventTokens;
using core::AttributionMgr;
constexpr int kPairingMain = 19;
constexpr int kProfileRefused = 52;
// Looks at the third byte of the raw reply, where 1 means success; a reply of two bytes or fewer
// counts as refused. It works on the bytes directly, so it can be asked before the reply is
// decoded.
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
        .field("m_sprSwitch", &PatchSwitchView::m_sprSwitch)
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

// Filled before it opens, so the panel comes up with the given condition already set.
void PatchSwitchView::ReceiceCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition) {
    m_PatchCondition->SetCondition(condition);
    m_PatchCondition->Open();
}

// Takes the player's header, or null when there is none. Without a header neither the switch nor
// the filter can be pressed until CanBePatch enables them; with one, the stored switch value picks
// the on or off look.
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
    // Must follow CloseSwitch, which sets picture 1; the other way round the disabled picture
    // would be overwritten.
    showSwitch(2);
    ShowInputPersonalInfo();
}

void PatchSwitchView::OpenSwitch() {
    showSwitch(0);
    setActive(m_imgCheck.get(), true);
    setActive(m_objPatchMessage.get(), false);
    ShowTodayPatchState();
}

// Hides the day panels but leaves m_eSwiitchState alone, so OpenSwitch can bring back the right
// panel without asking the server again.
void PatchSwitchView::CloseSwitch() {
    showSwitch(1);
    setActive(m_imgCheck.get(), false);
    setActive(m_objPatchMessage.get(), true);
    ShowPatchState(-1);
}

void PatchSwitchView::showSwitch(int picture) {
    setPicture(imageOf(m_btnSwitch.get()), m_sprSwitch, picture);
}

// Called when a sent profile was accepted. It acts only while the switch is disabled, as SetSwitch
// leaves it without a header; if the switch already works, a profile edit must not reset its look
// to off.
void PatchSwitchView::CanBePatch() {
    if (!m_btnSwitch || m_btnSwitch->interactable()) return;
    m_btnSwitch->setInteractable(true);
    m_btnFilter->setInteractable(true);
    showSwitch(1);
    ShowPatchState(-1);
}

void PatchSwitchView::ChangeSwitchState() {
    // Checked before anything changes, so a service that is not ready leaves both the flag and the
    // look as they were.
    if (!flow::GameServiceStatusList::IsProtocolServiceReady(kPairingMain)) {
        flow::CClientToServer::showServiceBusy();
        return;
    }
    if (m_bOpenPatch) {
        // The view changes at once and does not wait for a reply. The event carries the wanted
        // value, 0 for off and 1 for on.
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

// Shows the panel at the index and hides the others. An index outside the list, such as -1, hides
// them all.
void PatchSwitchView::ShowPatchState(int index) {
    for (int i = 0; i < static_cast<int>(m_PatchStateObject.size()); ++i)
        setActive(m_PatchStateObject[i].get(), i == index);
}

// Gives the first active panel, or -1 when none is, which mirrors the argument ShowPatchState
// takes.
int PatchSwitchView::shownPanel() const {
    for (int i = 0; i < static_cast<int>(m_PatchStateObject.size()); ++i)
        if (m_PatchStateObject[i] && m_PatchStateObject[i]->activeSelf()) return i;
    return -1;
}

void PatchSwitchView::ShowTodayPatchState() {
    switch (m_eSwiitchState) {
        case ESwiitchState::TodayNoPatch:
            ShowTodayNoPatch();
            break;
        case ESwiitchState::TodayIsPatchButNoAnswer:
            ShowTodayIsPatchnButNoAnswer();
            break;
        case ESwiitchState::TodayIsPatchComplete:
            ShowTodayIsPatchnComplete();
            break;
        case ESwiitchState::TodayHasNotPatchYet:
            ShowTodayHasNotPatchYet();
            break;
        // A state from the server without a case here ends up showing no panel.
        default:
            ShowPatchState(-1);
            break;
    }
}

void PatchSwitchView::SetPatchState(const PatchData::PatchCompleteInfo& state) {
    // Stored first, because both the panel choice and the timer text read this member instead of
    // taking the state as an argument.
    m_eSwiitchState = static_cast<ESwiitchState>(state.Result);
    ShowTodayPatchState();
    // The countdown to the next pairing is started only for the two states that have a text for
    // it.
    if (m_eSwiitchState == ESwiitchState::TodayNoPatch || m_eSwiitchState == ESwiitchState::TodayIsPatchComplete)
        ShowTodayComplete(state.NextTime);
}

void PatchSwitchView::ShowTodayComplete(uint32_t seconds) {
    m_NextTime._iCountdownSec(seconds);
    StartCountCDTime();
}

void PatchSwitchView::StartCountCDTime() {
    // Drawn every second, the first time a second after the start; a repeating call runs on while the page is
    // hidden, so a page shown later has the time of now.
    m_refresh.cancel();
    // The earlier call is cancelled first, so a second state reply leaves one repeating call and
    // not two.
    m_refresh = invokeRepeating([this] { refreshTimer(); }, 1, 1);
}

// Picks the text by the state at each tick. If the day moves on to a state without a countdown,
// the call keeps running but writes nothing.
void PatchSwitchView::refreshTimer() {
    const std::string text = "c" + m_NextTime.getSecToStrHMS_2();
    if (m_eSwiitchState == ESwiitchState::TodayNoPatch) setText(m_uiNoPatchNextTime.get(), text);
    if (m_eSwiitchState == ESwiitchState::TodayIsPatchComplete) setText(m_uiCompleteNextTime.get(), text);
}

// ---- Questions ----

void QuestionPanelItem::describe(engine::Type<QuestionPanelItem>& type) {
    type.required("tQuestion", &QuestionPanelItem::tQuestion)
        .required("m_Answer", &QuestionPanelItem::m_Answer)
        .field("m_AnswerText", &QuestionPanelItem::m_AnswerText);
}

void QuestionPanelItem::Initial() {
    // Guards against a second run, which would add the listeners again and report each choice
    // twice.
    if (m_bInit) return;
    m_bInit = true;
    for (int i = 0; i < static_cast<int>(m_Answer.size()); ++i) {
        if (!m_Answer[i]) continue;
        m_Answer[i]->onValueChanged().addListener(base::Callback<bool>(lifetime(), [this, i](bool on) {
            // Toggles going off and a repeat of the current choice are ignored, so the owner hears
            // only of a new choice.
            if (!on || i == m_iAnswer) return;
            m_iAnswer = i;
            // One answer at a time.
            for (int other = 0; other < static_cast<int>(m_Answer.size()); ++other)
                if (other != i && m_Answer[other]) m_Answer[other]->setIsOnWithoutNotify(false);
            // The question number is read at the moment of the press, not when the listener was
            // added, so a view reused for another question reports the one it shows now.
            if (m_ReturnAnswerEvent) m_ReturnAnswerEvent(m_iInfoNo, i);
        }));
    }
}

void QuestionPanelItem::SetQuestion(const std::string& text) {
    setText(tQuestion.get(), text);
}

void QuestionPanelItem::SetAnswer(const std::array<std::string, 3>& texts) {
    // Stops at the shorter of the two lists; a panel with two texts shows the first two answers.
    for (size_t i = 0; i < m_AnswerText.size() && i < texts.size(); ++i) setText(m_AnswerText[i].get(), texts[i]);
}

// Clears the choice silently: the owner is not told and has to reset its own copy, as
// QuestionScrollMgr::Refresh does. With -1 held, picking the first toggle, index 0, counts as a
// new choice.
void QuestionPanelItem::Refresh() {
    for (const auto& toggle : m_Answer)
        if (toggle) toggle->setIsOnWithoutNotify(false);
    m_iAnswer = -1;
}

void QuestionScrollMgr::describe(engine::Type<QuestionScrollMgr>& type) {
    type.required("m_scrollOptimize", &QuestionScrollMgr::m_scrollOptimize);
}

// Replaces the questions and starts over with none answered. A question's place in m_listItemInfo
// is also its slot in m_iAnswer, so the list is expected to be complete; PatchAnswerView checks
// that before calling.
void QuestionScrollMgr::Init(const PatchData::QuestionList& list) {
    m_listQuestionPacket = list;
    m_listItemInfo.clear();
    for (const auto& item : list.m_QuestionItem)
        if (item) m_listItemInfo.push_back(*item);
    // Rewound before the views are refilled, so a list left at a later question starts from the
    // beginning.
    m_scrollOptimize->Rewind();
    Refresh();
}

// The toggles and the stored answers are cleared together; clearing just one would leave the count
// out of step with what is on screen.
void QuestionScrollMgr::Refresh() {
    fillViews(false);
    m_iAnswer.fill(-1);
}

// Fills the item views and connects their answers to this list. The binding is made only here,
// while Refresh merely redraws and keeps it.
void QuestionScrollMgr::OnPostSetupItems() {
    fillViews(true);
}

void QuestionScrollMgr::fillViews(bool bind) {
    // Every item view named by its index shows that question with no choice.
    for (const auto& view : m_scrollOptimize->items()) {
        if (!view) continue;
        // The view's name carries its question index: a view named 3 shows the fourth question.
        // Views whose name is not a number, or that have no panel, are passed over.
        const auto index = base::parseInt32(view->name());
        auto* panel = view->getComponent<QuestionPanelItem>();
        if (!index || !panel) continue;
        OnupdateItem(*index, view.get());
        panel->m_iCurrentItemNo = *index;
        panel->Refresh();
        if (bind) panel->m_ReturnAnswerEvent = [this](int position, int toggle) { onGetAnswer(position, toggle); };
    }
    setContentSize();
}

// Puts one question into one view. An index outside the list hides the view and marks its panel
// with tag -1, so spare views do not show an old question.
void QuestionScrollMgr::OnupdateItem(int index, engine::Object* view) {
    if (!view) return;
    auto* panel = view->getComponent<QuestionPanelItem>();
    const bool inList = index >= 0 && index < static_cast<int>(m_listItemInfo.size());
    view->setActive(inList);
    if (!panel) return;
    if (!inList) {
        panel->m_iCurrentItemNo = index;
        panel->m_iTagNo = -1;
        return;
    }
    const PatchData::QuestionItem& item = m_listItemInfo[static_cast<size_t>(index)];
    panel->SetInfoNo(index);
    panel->SetQuestion(item.m_sQuestion);
    panel->SetAnswer(item.m_sAnswer);
}

void QuestionScrollMgr::setContentSize() {
    // Sideways: the width holds every question, the height stays.
    glm::vec2 size = m_scrollOptimize->transform().sizeDelta();
    // With an item size of 300 and five questions the width becomes 1500. A negative item size
    // counts as 0, so the width cannot drop below zero.
    size.x = std::max(m_scrollOptimize->_fItemSize(), 0.0f) * static_cast<float>(m_listItemInfo.size());
    m_scrollOptimize->transform().setSizeDelta(size);
}

// Keeps the choice as a number from 1, the form in which answers are sent, so the first toggle is
// stored as 1 and -1 stays free to mean unanswered. Positions outside the array are dropped.
void QuestionScrollMgr::onGetAnswer(int position, int toggle) {
    if (position < 0 || position >= kQuestions) return;
    m_iAnswer[static_cast<size_t>(position)] = toggle + 1;
    if (m_GetAnswerEvent) m_GetAnswerEvent();
}

void QuestionScrollMgr::Open() {
    object().setActive(true);
}

// Searches upwards from the parent for the nearest ScrollRect and remembers that it has looked, so
// a list without one does not walk up the tree at each call.
void QuestionScrollMgr::setRectEnable() {
    if (!m_bRectLooked) {
        m_bRectLooked = true;
        for (engine::Object* up = object().parent(); up && !m_scrollRect; up = up->parent())
            m_scrollRect = up->getComponent<engine::ScrollRect>();
    }
    if (m_scrollRect) m_scrollRect->setEnabled(true);
}

void PatchAnswerView::describe(engine::Type<PatchAnswerView>& type) {
    type.required("m_QuestionScrollMgr", &PatchAnswerView::m_QuestionScrollMgr)
        .required("m_btnSendAnswer", &PatchAnswerView::m_btnSendAnswer)
        .field("m_btnClose", &PatchAnswerView::m_btnClose)
        .field("m_AnswerCount", &PatchAnswerView::m_AnswerCount);
}

void PatchAnswerView::setUp() {
    // Bound once, so that one press acts once however often the view opens.
    if (m_bSetUp) return;
    m_bSetUp = true;
    onClick(*this, m_btnSendAnswer.get(), [this] { SendAnswer(); });
    onClick(*this, m_btnClose.get(), [this] { Close(); });
}

// Opens the view for one pairing and returns whether it did. On a missing or incomplete record it
// returns false before touching anything, so the earlier record and close action stay, and the
// caller can keep its own view open.
bool PatchAnswerView::SetQuestionInfo(const std::shared_ptr<PatchData::QuestionResultInfo>& record,
                                      std::function<void()> closeAction) {
    if (!record || !record->QuestionList.complete()) {
        base::log::warn("pairing: the questions of pairing {} are not all in the bank",
                        record ? record->RecordNumber : 0);
        return false;
    }
    setUp();
    m_QuestionResultInfo = record;
    m_QuestionList = record->QuestionList;
    // Replaces any earlier close action, also with an empty one, so an action set for the history
    // does not run after today's questions are closed.
    m_CloseEvent = std::move(closeAction);
    object().setActive(true);
    m_QuestionScrollMgr->Init(m_QuestionList);
    m_QuestionScrollMgr->Open();
    m_btnSendAnswer->setInteractable(false);
    m_QuestionScrollMgr->m_GetAnswerEvent = [this] { IsAllQuestionDo(); };
    // Run once by hand, since Init cleared the answers without raising the event; this draws the
    // count at zero and keeps the send button off.
    IsAllQuestionDo();
    return true;
}

// Counts the slots that no longer hold -1.
int PatchAnswerView::answered() const {
    int count = 0;
    for (int answer : m_QuestionScrollMgr->Answer()) count += answer != -1;
    return count;
}

// Joins the answers in question order with commas and no trailing one: 1, 3, 2, 2, 1 becomes
// 1,3,2,2,1. Unanswered slots would appear as -1, so SendAnswer checks for completeness first.
std::string PatchAnswerView::answerText() const {
    const auto& answers = m_QuestionScrollMgr->Answer();
    std::string text;
    for (int i = 0; i < kQuestions; ++i) text += (i ? "," : "") + std::to_string(answers[static_cast<size_t>(i)]);
    return text;
}

// Runs after each choice. The button comes on only when the count reaches kQuestions, the same
// condition SendAnswer tests again.
void PatchAnswerView::IsAllQuestionDo() {
    const int count = answered();
    setText(m_AnswerCount.get(), std::to_string(count) + "/" + std::to_string(kQuestions));
    m_btnSendAnswer->setInteractable(count == kQuestions);
}

void PatchAnswerView::SendAnswer() {
    if (answered() != kQuestions) return;
    // Sent before Close, because closing runs the close action, which may bring another view up.
    if (m_SendAnswerEvent) m_SendAnswerEvent(answerText());
    AttributionMgr::SendEvent(tokens::PatchFriend_AnswerComplete);
    Close();
}

void PatchAnswerView::Close() {
    object().setActive(false);
    // The action is taken out of the member before it is called, so it runs at most once, and
    // whatever it stores in m_CloseEvent while running is not wiped afterwards.
    if (auto closed = std::exchange(m_CloseEvent, nullptr)) closed();
}

// ---- Today's partner ----

void PairPersonInfoView::describe(engine::Type<PairPersonInfoView>& type) {
    type.field("m_btnHead", &PairPersonInfoView::m_btnHead)
        .required("m_GoToAnswer", &PairPersonInfoView::m_GoToAnswer)
        .required("m_tPlayerID", &PairPersonInfoView::m_tPlayerID)
        .field("m_uiLevel", &PairPersonInfoView::m_uiLevel)
        .field("m_uiMoney", &PairPersonInfoView::m_uiMoney)
        .field("m_uiBirth", &PairPersonInfoView::m_uiBirth)
        .field("m_tArea", &PairPersonInfoView::m_tArea)
        .field("m_tIntro", &PairPersonInfoView::m_tIntro)
        .field("m_imgSex", &PairPersonInfoView::m_imgSex)
        .field("m_imgStarSign", &PairPersonInfoView::m_imgStarSign)
        .field("m_imgAnswerState", &PairPersonInfoView::m_imgAnswerState)
        .field("m_sprSex", &PairPersonInfoView::m_sprSex)
        .field("m_sprStarSign", &PairPersonInfoView::m_sprStarSign)
        .field("m_sprPatchState", &PairPersonInfoView::m_sprPatchState)
        .field("m_PatchResultView", &PairPersonInfoView::m_PatchResultView);
}

// Connects the buttons once. The head cannot be pressed until SetInfo has a partner to show.
void PairPersonInfoView::Init() {
    if (m_bInit) return;
    m_bInit = true;
    onClick(*this, m_GoToAnswer.get(), [this] { GoToAnswer(); });
    onClick(*this, m_btnHead.get(), [this] { OpenInfo(); });
    if (m_btnHead) m_btnHead->setInteractable(false);
    setPicture(m_imgAnswerState.get(), m_sprPatchState, 0);
}

// Does nothing until a partner is held. It marks the pairing notice as read and then asks for the
// questions; the answer view opens only when they arrive.
void PairPersonInfoView::GoToAnswer() {
    if (!m_TodayPatchInfo) return;
    AttributionMgr::SendEvent(tokens::PatchFriend_ClickAnswer);
    if (m_SetNoticeIsRead) m_SetNoticeIsRead();
    if (m_AskQuestionEvent) m_AskQuestionEvent(PatchView::kTodayAnswer, m_TodayPatchInfo->RecordNumber);
}

void PairPersonInfoView::SetHead() {
    m_head.show(imageOf(m_btnHead.get()), m_TodayPatchInfo ? m_TodayPatchInfo->PlayerInfo.m_PlayerInfo : nullptr,
                lifetime());
}

void PairPersonInfoView::OpenInfo() {
    if (m_TodayPatchInfo) Social::COtherPlayerData::Show(m_TodayPatchInfo->PlayerInfo.sID());
}

std::string PairPersonInfoView::dateText(uint32_t date) {
    // Splits a date written as one number: 19900507 gives 1990, then 199005 % 100 = 5, then 7, so
    // the text is 1990y5m7d. Months and days are not padded with zeros.
    return std::to_string(date / 10000) + "y" + std::to_string(date / 100 % 100) + "m" + std::to_string(date % 100) +
           "d";
}

void PairPersonInfoView::SetTodayPatch(const std::shared_ptr<PatchData::PatchRecordInfo>& record) {
    // A null record is replaced by an empty one, so m_TodayPatchInfo can still be read, and what
    // is drawn stays unchanged.
    if (!record) {
        m_TodayPatchInfo = std::make_shared<PatchData::PatchRecordInfo>();
        return;
    }
    m_TodayPatchInfo = record;
    SetInfo();
}

void PairPersonInfoView::SetInfo() {
    const PatchData::PatchRecordInfo& record = *m_TodayPatchInfo;
    const auto& intro = record.PlayerIntro;
    SetHead();
    setText(m_tPlayerID.get(), record.PlayerInfo.sNickName());
    setText(m_uiLevel.get(), levelWords(record.PlayerInfo.NowLevel));
    setText(m_uiMoney.get(), coinWords(record.PlayerInfo.Money));
    // A sex or star sign outside its pictures shows none.
    setPicture(m_imgSex.get(), m_sprSex, int(intro.Gender) - 1);
    // Signs count from 1 and pictures from 0: sign 1 takes picture 0, while 0 gives -1 and so no
    // picture.
    setPicture(m_imgStarSign.get(), m_sprStarSign, int(intro.StarSign) - 1);
    setText(m_uiBirth.get(), dateText(intro.Birthday));
    setText(m_tArea.get(), intro.sArea);
    setText(m_tIntro.get(), intro.sIntro);
    // Pressable only while the player has not answered; SendAnswerComplete turns it off as well
    // once the server accepts the answers.
    m_GoToAnswer->setInteractable(record.MeHasAnswer == 0);
    if (m_btnHead) m_btnHead->setInteractable(true);
    // When both have answered, the result is opened as today's, so closing it reports it as read.
    // Open only asks for the data here; the result appears when the reply comes.
    if (record.MeHasAnswer == 1 && record.PairHasAnswer == 1 && m_PatchResultView)
        m_PatchResultView->Open(m_TodayPatchInfo, true);
}

void PairPersonInfoView::ShowTodayComplete() {
    setPicture(m_imgAnswerState.get(), m_sprPatchState, 1);
}

void PairPersonInfoView::SendAnswerComplete() {
    m_GoToAnswer->setInteractable(false);
}

// ---- The page's views ----

void PatchView::describe(engine::Type<PatchView>& type) {
    type.required("m_PlayerInfoView", &PatchView::m_PlayerInfoView)
        .required("m_PatchSwitchView", &PatchView::m_PatchSwitchView)
        .required("m_PatchConditionView", &PatchView::m_PatchConditionView)
        .required("m_PairPersonInfoView", &PatchView::m_PairPersonInfoView)
        .required("m_PatchAnswerView", &PatchView::m_PatchAnswerView)
        .required("m_PatchHistoryView", &PatchView::m_PatchHistoryView)
        .required("m_PatchResultView", &PatchView::m_PatchResultView);
}

// Connects the child views to this one and hides those that wait for data. The forwarding
// functions test their own event when called, so a press with nothing bound above does nothing.
void PatchView::Init() {
    m_PlayerInfoView->Init();
    m_PlayerInfoView->m_SendInfoEvent = [this](const PatchData::PlayerIntro& intro) { SendInfo(intro); };
    m_PatchSwitchView->m_AskConditionEvent = [this] { AskCondition(); };
    m_PatchSwitchView->m_ChangePatchSwitchEvent = [this](uint8_t value) { ChangePatchSwitch(value); };
    m_PatchConditionView->m_SendConditionEvent = [this](const std::shared_ptr<PatchData::ConditionInfo>& condition) {
        SendCondition(condition);
    };
    m_PairPersonInfoView->Init();
    m_PairPersonInfoView->m_AskQuestionEvent = [this](int state, uint64_t record) { AskQuestion(state, record); };
    m_PairPersonInfoView->m_SetNoticeIsRead = [this] {
        if (m_PatchNoticeIsRead) m_PatchNoticeIsRead();
    };
    // Today's partner and the history share one result view; the flag given to Open tells the two
    // uses apart.
    m_PairPersonInfoView->m_PatchResultView = m_PatchResultView;
    m_PatchAnswerView->m_SendAnswerEvent = [this](const std::string& answers) { SendAnswer(answers); };
    m_PatchHistoryView->m_AskQuestionEvent = [this](int state, uint64_t record) { AskQuestion(state, record); };
    m_PatchHistoryView->m_AskPatchHistoryEvent = [this] { AskPatchHistory(); };
    m_PatchHistoryView->m_ShowResult = [this](const std::shared_ptr<PatchData::PatchRecordInfo>& record) {
        // Opened with false, since closing an old result must not report today's as read.
        m_PatchResultView->Open(record, false);
    };
    m_PatchHistoryView->Init();
    m_PatchResultView->m_AskResultEvent = [this](int state, uint64_t record) { AskQuestion(state, record); };
    m_PatchResultView->m_TodayPatchComplete = [this] { TodayPatchComplete(); };
    m_PatchAnswerView->object().setActive(false);
    m_PatchResultView->object().setActive(false);
    m_PairPersonInfoView->object().setActive(false);
    Display(false);
}

void PatchView::Display(bool show) {
    object().setActive(show);
}

void PatchView::SetPlayerInfo(const PatchData::PlayerInfo* header) {
    m_PlayerInfoView->SetPlayerInfo(header);
    m_PatchSwitchView->SetSwitch(header);
}

void PatchView::SetPlayerIntro(const PatchData::PlayerIntro* profile) {
    // ReceivePersonalPatchInfo calls this after SetPlayerInfo, so the request to fill in the
    // profile comes after the panel SetSwitch chose and is not undone by it.
    if (!checkPlayerIntroHaveData(profile)) m_PatchSwitchView->ShowInputPersonalInfo();
    m_PlayerInfoView->SetPlayerIntro(profile);
}

void PatchView::ResetInputPlyaerInfo() {
    m_PlayerInfoView->ResetInputPlayInfo();
}

void PatchView::CloseControlElement() {
    m_PlayerInfoView->CloseEditerInfo();
    m_PatchHistoryView->CloseHistoryBtn();
}

void PatchView::SetTodayPatchInfo(const std::shared_ptr<PatchData::PatchRecordInfo>& record) {
    m_PairPersonInfoView->object().setActive(true);
    m_PairPersonInfoView->SetTodayPatch(record);
}

// Both views get the same state: the profile view and the switch view, which picks the day panel
// and the countdown from it.
void PatchView::SetTodayPatchState(const PatchData::PatchCompleteInfo& state) {
    m_PlayerInfoView->SetPatchState(state);
    m_PatchSwitchView->SetPatchState(state);
}

void PatchView::SetPatchHistorty(const std::vector<std::shared_ptr<PatchData::PatchRecordInfo>>& records) {
    m_PatchHistoryView->SetPatchHistoryInfo(records);
}

// Hands a question reply to the view that asked. The choice rests on iGetResult, not on anything
// in the record.
void PatchView::SetQuestuinAndResult(const std::shared_ptr<PatchData::QuestionResultInfo>& record) {
    switch (iGetResult) {
        case kTodayAnswer:
            m_PatchAnswerView->SetQuestionInfo(record);
            break;
        case kHistoryAnswer:
            // The history closes only if the answer view really opened; otherwise the player would
            // be left with neither. Closing the answer view opens the history again.
            if (m_PatchAnswerView->SetQuestionInfo(record, [this] { m_PatchHistoryView->Open(); }))
                m_PatchHistoryView->Close();
            break;
        case kResult:
            m_PatchResultView->ShowResult();
            break;
        default:
            break;
    }
}

void PatchView::AskQuestion(int state, uint64_t recordNumber) {
    // Set before the request goes out, since SetQuestuinAndResult reads it when the reply arrives.
    // SendAnswerResult reads it again later to tell a history answer from today's.
    iGetResult = state;
    if (m_AskQuestionEvent) m_AskQuestionEvent(recordNumber);
}

void PatchView::SendInfo(const PatchData::PlayerIntro& intro) {
    if (m_SetPlayerIntroEvent) m_SetPlayerIntroEvent(intro);
}

void PatchView::SendCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition) {
    if (m_SetConditionEvent) m_SetConditionEvent(condition);
}

void PatchView::AskCondition() {
    if (m_AskConditionEvent) m_AskConditionEvent();
}

void PatchView::AskPatchHistory() {
    if (m_AskPatchHistoryEvent) m_AskPatchHistoryEvent();
}

void PatchView::SendAnswer(const std::string& answers) {
    if (m_SendAnswerEvent) m_SendAnswerEvent(answers);
}

void PatchView::ChangePatchSwitch(uint8_t value) {
    if (m_ChangePatchSwitchEvent) m_ChangePatchSwitchEvent(value);
}

void PatchView::TodayPatchComplete() {
    if (m_TodayPatchComplete) m_TodayPatchComplete();
}

// A refusal needs nothing here: the controller shows the message and resets the input itself.
void PatchView::SetPatchInfoResult(bool ok) {
    if (ok) m_PatchSwitchView->CanBePatch();
}

void PatchView::GetCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition) {
    m_PatchSwitchView->OpenFilter(condition);
}

void PatchView::SetCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition) {
    m_PatchConditionView->SetCondition(condition);
}

void PatchView::SendAnswerResult(bool ok) {
    if (!ok) return;
    // The reply is matched to the list or to today's partner by the last request made, so the
    // right answer button is updated.
    if (iGetResult == kHistoryAnswer)
        m_PatchHistoryView->SendAnswerComplete();
    else
        m_PairPersonInfoView->SendAnswerComplete();
}

// Final step for today's result: once the server confirms it was read, the partner view and the
// profile view both show the day as done.
void PatchView::SetTodayPatchComplete(bool ok) {
    if (!ok) return;
    m_PairPersonInfoView->ShowTodayComplete();
    m_PlayerInfoView->ShowTodayComplete();
}

void PatchView::SetPlayerIntroCallBack(std::function<void(const PatchData::PlayerIntro&)> action) {
    m_SetPlayerIntroEvent = std::move(action);
}

void PatchView::SetConditionCallBack(std::function<void(const std::shared_ptr<PatchData::ConditionInfo>&)> action) {
    m_SetConditionEvent = std::move(action);
}

// ---- Controller ----

void PatchController::describe(engine::Type<PatchController>& type) {
    type.required("m_PatchView", &PatchController::m_PatchView);
}

void PatchController::Start() {
    Initial();
}

// Sets up the singletons, connects the view and sends the first three queries, in that order, so a
// reply or an error finds everything it calls in place. PatchView::Init leaves the page hidden;
// ReceivePersonalPatchInfo or QueryError shows it.
void PatchController::Initial() {
    m_RevPatchData = &RevPatchData::Instance();
    m_PatchData = &PatchData::Instance();
    m_RevPatchData->Init(*this);
    PatchView& view = *m_PatchView;
    view.SetPlayerIntroCallBack([this](const PatchData::PlayerIntro& intro) { SetPatchInfo(intro); });
    view.SetConditionCallBack(
        [this](const std::shared_ptr<PatchData::ConditionInfo>& condition) { SetPatchCondition(condition); });
    view.m_AskConditionEvent = [this] { QueryPatchCondition(core::CPlayerMgr::instance()._sID()); };
    view.m_AskPatchHistoryEvent = [this] { QueryPatchHistory(); };
    view.m_AskQuestionEvent = [this](uint64_t record) { QueryQuestionAndResult(record); };
    view.m_SendAnswerEvent = [this](const std::string& answers) { SendAnswer(answers); };
    view.m_ChangePatchSwitchEvent = [this](uint8_t value) { SetPatchSwitch(value); };
    view.m_PatchNoticeIsRead = [this] { SetPatchNoticeIsRead(); };
    view.m_TodayPatchComplete = [this] { SetPatchAnswerIsRead(); };
    view.Init();
    QueryTodayPatchComplete();
    QueryPersonalPatchInfo(core::CPlayerMgr::instance()._sID());
    QueryPatchHistory();
}

// Towards the protocol.

void PatchController::SetPatchInfo(const PatchData::PlayerIntro& intro) {
    // A copy of its own is kept, so later edits in the input view do not alter the stored profile.
    m_PatchData->m_PlayerIntro = std::make_shared<PatchData::PlayerIntro>(intro);
    RevPatchData::SetPatchInfo(intro);
}

void PatchController::SetPatchCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition) {
    // Kept as the held condition, so the next press on the filter opens with these values without
    // a request. The pointer must not be null, as it is dereferenced on the next line.
    m_PatchData->m_ConditionInfo = condition;
    RevPatchData::SetPatchCondition(*condition);
}

void PatchController::SetPatchSwitch(uint8_t value) {
    RevPatchData::SetPatchSwitch(value == 1);
}

void PatchController::QueryPatchCondition(const std::string& id) {
    // A condition held (asked before, or sent since) opens at once.
    if (const auto& held = m_PatchData->m_ConditionInfo)
        m_PatchView->GetCondition(held);
    else
        RevPatchData::QueryPatchCondition(id);
}

void PatchController::QueryQuestionAndResult(uint64_t recordNumber) {
    RevPatchData::QueryQuestionAndResult(recordNumber);
}

void PatchController::SendAnswer(const std::string& answers) {
    // The event carries only the answer text; the pairing it belongs to is that of the question
    // record held last. Without a held record nothing is sent.
    if (const auto& held = m_PatchData->m_QuestionResultInfo) RevPatchData::SendAnswer(held->RecordNumber, answers);
}

void PatchController::SetPatchNoticeIsRead() {
    RevPatchData::SetPatchNoticeIsRead();
}

void PatchController::SetPatchAnswerIsRead() {
    RevPatchData::SetAnswerNoticeIsRead();
}

void PatchController::QueryTodayPatchComplete() {
    // The day query and the history query both fall back to QueryError, so a failure of either
    // still brings the page up.
    RevPatchData::QueryTodayPatchComplete([this] { QueryError(); });
}

void PatchController::QueryPersonalPatchInfo(const std::string& id) {
    RevPatchData::QueryPersonalPatchInfo(id);
}

void PatchController::QueryPatchHistory() {
    RevPatchData::QueryPatchHistory([this] { QueryError(); });
}

void PatchController::QueryTodayPatchResult() {
    RevPatchData::QueryTodayPatchResult();
}

// Shows the page as for a player without a header: the switch and the filter are disabled, and the
// profile editing and history controls are closed.
void PatchController::QueryError() {
    m_PatchView->SetPlayerInfo(nullptr);
    m_PatchView->CloseControlElement();
    m_PatchView->Display(true);
}

// The replies.

void PatchController::SetPatchInfoResult(base::ByteArray& reader) {
    // The static decoder only reports acceptance. On success the switch becomes usable; on refusal
    // the player sees the system message and the input is reset.
    if (PatchData::SetPatchInfoResult(reader)) {
        m_PatchView->SetPatchInfoResult(true);
        AttributionMgr::TrackWatchEvent(tokens::PatchFriend_InputInfoDone);
        AttributionMgr::EndWatchEvent(tokens::PatchFriend_InputInfoDone);
        return;
    }
    m_PatchView->SetPatchInfoResult(false);
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kProfileRefused));
    m_PatchView->ResetInputPlyaerInfo();
}

void PatchController::ReceivePersonalPatchInfo(base::ByteArray& reader) {
    // Taken before decoding. After a refusal the views are given null instead of whatever
    // PatchData still holds, so they fall back to the state without a header or profile.
    const bool ok = replyOk(reader);
    m_PatchData->ReceivePersonalPatchInfo(reader);
    m_PatchView->SetPlayerInfo(ok ? m_PatchData->m_PlayerInfo.get() : nullptr);
    m_PatchView->SetPlayerIntro(ok ? m_PatchData->m_PlayerIntro.get() : nullptr);
    m_PatchView->Display(true);
}

void PatchController::ReceiveTodayPatchResult(base::ByteArray& reader) {
    m_PatchData->ReceiveTodayPatchResult(reader);
    // With no partner decoded or held, the partner view stays hidden and no completion is counted.
    if (!m_PatchData->m_TodayPatchInfo) return;
    AttributionMgr::SendEvent(tokens::PatchFriend_PatchComplete);
    m_PatchView->SetTodayPatchInfo(m_PatchData->m_TodayPatchInfo);
}

void PatchController::ReceivePatchHistory(base::ByteArray& reader) {
    m_PatchData->ReceivePatchHistory(reader);
    m_PatchView->SetPatchHistorty(m_PatchData->m_PatchHistoryInfo);
}

void PatchController::SendAnswerResult(base::ByteArray& reader) {
    m_PatchView->SendAnswerResult(PatchData::SendAnswerResult(reader));
}

void PatchController::ReceiveQuestionAndResult(base::ByteArray& reader) {
    // A copy of the pointer, not a reference, so it still names the old record after decoding. It
    // also keeps that record alive, so a new one cannot land at the same address and pass for the
    // old.
    const auto before = m_PatchData->m_QuestionResultInfo;
    m_PatchData->ReceiveQuestionAndResult(reader);
    // A refused reply leaves the held record in place: it belongs to another pairing, so nothing opens.
    const auto& record = m_PatchData->m_QuestionResultInfo;
    if (!record || record == before) return;
    m_PatchView->SetQuestuinAndResult(record);
}

// Answers the report sent by SetPatchAnswerIsRead, which starts when today's result view is
// closed.
void PatchController::SetAnswerNoticeIsReadResult(base::ByteArray& reader) {
    m_PatchView->SetTodayPatchComplete(PatchData::SetAnswerNoticeIsReadResult(reader));
}

// Reached only when no condition was held at the time of the press; the decoded one is kept, so
// later presses open without asking.
void PatchController::ReceivePatchCondition(base::ByteArray& reader) {
    m_PatchData->ReceivePatchCondition(reader);
    m_PatchView->GetCondition(m_PatchData->m_ConditionInfo);
}

void PatchController::ReceiveTodayPatchComplete(base::ByteArray& reader) {
    m_PatchData->ReceiveTodayPatchComplete(reader);
    if (!m_PatchData->m_PatchCompleteInfo) return;
    // The partner's record is fetched from here only when today's pairing still waits for answers;
    // in other states the panel is chosen from the state alone.
    if (m_PatchData->m_PatchCompleteInfo->Result == static_cast<uint8_t>(ESwiitchState::TodayIsPatchButNoAnswer))
        QueryTodayPatchResult();
    m_PatchView->SetTodayPatchState(*m_PatchData->m_PatchCompleteInfo);
}

}  // namespace PatchSystem
