/*
 * Shows how far two players' answers to a pairing agree, as a row of marks and a percentage that
 * counts up. Open draws both headers and asks for the questions through an event; ShowResult later
 * finds the stored answers, fills the rows and starts the reveal. From then on the reveal drives
 * the score: PatchResultAni hands its calls back to the view, which steps through the marks held
 * in m_match and raises the value for those that agree. m_iNowMatchValue holds the value on
 * screen, and closing today's result reports back once.
 */
#include "social/pairing/PatchResult.h"

#include "social/pairing/PatchWidgets.h"

#include <algorithm>

#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PatchSystem {

namespace {
using namespace widgets;
constexpr int kStep = 20;  // percent for each agreeing answer
// Goes out as the first argument of m_AskResultEvent. PatchView binds that event to AskQuestion,
// which keeps the number to choose the view for the reply, so it has to equal PatchView::kResult
// for ShowResult to be called.
constexpr int kResultTarget = 2;

template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int i) {
    // A scene list with fewer entries than there are questions yields null for the rest instead of
    // being read past its end.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

void PatchResultAni::describe(engine::Type<PatchResultAni>& type) {
    // CheckUpgradeAni and CloseUpgradeAni are registered by name, so a renamed method has to keep
    // its string in step with whatever calls it by that name.
    type.method("CheckUpgradeAni", &PatchResultAni::CheckUpgradeAni)
        .method("CloseUpgradeAni", &PatchResultAni::CloseUpgradeAni);
}

// Until this has run both functions are empty, and the two methods below then do nothing.
void PatchResultAni::Init(std::function<void()> check, std::function<void()> close) {
    m_CheckUpgradeEvent = std::move(check);
    m_CloseUpgradeAniEvent = std::move(close);
}

void PatchResultAni::CheckUpgradeAni() {
    if (m_CheckUpgradeEvent) m_CheckUpgradeEvent();
}

void PatchResultAni::CloseUpgradeAni() {
    if (m_CloseUpgradeAniEvent) m_CloseUpgradeAniEvent();
}

void PatchResultView::describe(engine::Type<PatchResultView>& type) {
    type.field("m_imgMeHead", &PatchResultView::m_imgMeHead)
        .field("m_btnPairHead", &PatchResultView::m_btnPairHead)
        .field("m_tMePlayerID", &PatchResultView::m_tMePlayerID)
        .field("m_uiMeLevel", &PatchResultView::m_uiMeLevel)
        .field("m_tPairPlayerID", &PatchResultView::m_tPairPlayerID)
        .field("m_uiPairLevel", &PatchResultView::m_uiPairLevel)
        .required("m_uiMatchValue", &PatchResultView::m_uiMatchValue)
        .required("m_tQuestion", &PatchResultView::m_tQuestion)
        .required("m_tMyAnswer", &PatchResultView::m_tMyAnswer)
        .required("m_tPairAnswer", &PatchResultView::m_tPairAnswer)
        .required("m_imgMatchState", &PatchResultView::m_imgMatchState)
        .field("m_sprMatchState", &PatchResultView::m_sprMatchState)
        .field("m_objUpgradeAni", &PatchResultView::m_objUpgradeAni)
        .field("m_objReveal", &PatchResultView::m_objReveal)
        .field("m_PatchResultAni", &PatchResultView::m_PatchResultAni)
        .field("m_btnClose", &PatchResultView::m_btnClose);
}

void PatchResultView::Awake() {
    if (m_btnClose) m_btnClose->onClick().addListener(base::Callback<>(lifetime(), [this] { Close(); }));
    m_iCheckUpgradeCount = 0;
    m_iNowMatchValue = 0;
    // The score logic stays in the view; the animation component only holds these two calls and
    // decides when they happen.
    if (m_PatchResultAni) m_PatchResultAni->Init([this] { CheckIsNeedUpgradeScore(); }, [this] { CloseUpgradeAni(); });
}

// Draws what the record already holds and sends the request, but does not make the view visible;
// that is left to ShowResult once the reply is in. A null record changes nothing and sends no
// event.
void PatchResultView::Open(const std::shared_ptr<PatchData::PatchRecordInfo>& record, bool today) {
    if (!record) return;
    core::AttributionMgr::SendEvent(core::AttributionTokens::EventTokens::PatchFriend_PatchResultOpen);
    m_bToday = today;
    const auto& me = PatchData::Instance().m_PlayerInfo;
    setText(m_tMePlayerID.get(), me ? me->sNickName() : std::string());
    setText(m_uiMeLevel.get(), me ? levelWords(me->NowLevel) : std::string());
    SetMyHead();
    m_iCheckUpgradeCount = 0;
    resetRise();
    // Has to be set before SetPairHead, which reads the partner from it, and it is also the key
    // ShowResult uses to look up the answers.
    m_PatchHistoryInfo = record;
    setText(m_tPairPlayerID.get(), record->PlayerInfo.sNickName());
    setText(m_uiPairLevel.get(), levelWords(record->PlayerInfo.NowLevel));
    SetPairHead();
    if (m_AskResultEvent) m_AskResultEvent(kResultTarget, record->RecordNumber);
}

void PatchResultView::SetMyHead() {
    const auto& me = PatchData::Instance().m_PlayerInfo;
    m_myHead.show(m_imgMeHead.get(), me ? me->m_PlayerInfo : nullptr, lifetime());
}

void PatchResultView::SetPairHead() {
    m_pairHead.show(imageOf(m_btnPairHead.get()),
                    m_PatchHistoryInfo ? m_PatchHistoryInfo->PlayerInfo.m_PlayerInfo : nullptr, lifetime());
}

bool PatchResultView::ShowResult() {
    if (!m_PatchHistoryInfo) return false;
    // Looked up by the number of the record that was opened, so the rows belong to the pairing
    // whose headers are on screen.
    m_QuestionResultInfo = PatchData::Instance().GetQuestionResultInfo(m_PatchHistoryInfo->RecordNumber);
    if (!m_QuestionResultInfo) return false;  // warned; nothing to compare
    m_iCheckUpgradeCount = 0;
    // Comes before SetQuestion, whose last step writes the value on screen; in this order the text
    // starts at 0%.
    resetRise();
    SetQuestion();
    if (m_objUpgradeAni) m_objUpgradeAni->setActive(false);
    // The reveal starts again at every showing.
    if (m_objReveal) m_objReveal->setActive(false);
    object().setActive(true);
    if (m_objReveal) m_objReveal->setActive(true);
    return true;
}

std::array<int, PatchResultView::kQuestions> PatchResultView::GetMatchData(const std::array<int, kQuestions>& own,
                                                                           const std::array<int, kQuestions>& partner) {
    // Own answers 1,2,3,1,2 against 1,3,3,1,1 give the marks 0,1,0,0,1, which make three rises and
    // end at 60 when each rise runs to its end.
    std::array<int, kQuestions> marks{};
    for (int i = 0; i < kQuestions; ++i) marks[i] = own[i] == partner[i] ? 0 : 1;
    return marks;
}

void PatchResultView::SetQuestion() {
    const auto& record = *m_QuestionResultInfo;
    const auto own = PatchData::GetAnswer(record.sMyAnswer);
    const auto partner = PatchData::GetAnswer(record.sPairAnswer);
    m_match = GetMatchData(own, partner);
    for (int i = 0; i < kQuestions; ++i) {
        const auto& item = *record.QuestionList.m_QuestionItem[static_cast<size_t>(i)];
        setText(at(m_tQuestion, i), item.m_sQuestion);
        // Answers count from 1 while the texts count from 0, so answer 2 reads m_sAnswer[1]. Both
        // players' answers must lie between 1 and 3 here.
        setText(at(m_tMyAnswer, i), item.m_sAnswer[static_cast<size_t>(own[i] - 1)]);
        setText(at(m_tPairAnswer, i), item.m_sAnswer[static_cast<size_t>(partner[i] - 1)]);
        if (engine::Image* mark = at(m_imgMatchState, i)) {
            // The mark doubles as the picture index: entry 0 is the sprite for agreement and entry
            // 1 the one for a difference. A missing sprite leaves the image as it was.
            const size_t picture = static_cast<size_t>(m_match[i]);
            if (picture < m_sprMatchState.size()) mark->setSprite(m_sprMatchState[picture].shared());
        }
    }
    RunMatchValue();
}

// Handles one question per call, in order. Calls after the last question, or before any result is
// held, are ignored, so extra calls cannot push the value further.
void PatchResultView::CheckIsNeedUpgradeScore() {
    if (m_iCheckUpgradeCount >= kQuestions || !m_QuestionResultInfo) return;
    if (m_match[m_iCheckUpgradeCount] == 0) UpgradeMatchScore();
    // Advances for differing answers too, which keeps the counter level with the question the
    // reveal has reached.
    ++m_iCheckUpgradeCount;
}

void PatchResultView::UpgradeMatchScore() {
    if (m_objUpgradeAni) m_objUpgradeAni->setActive(true);
    // A rise still running stops where it stands and the next starts from there.
    const int64_t from = m_iNowMatchValue;
    // The first agreeing answer builds the tween below; later ones reuse it with new ends, so a
    // value of 20 runs on to 40 without a second tween writing the same field.
    if (m_riseTween) {
        m_riseTween->pause();
        m_riseTween->setStart(from);
        m_riseTween->setEnd(from + kStep);
        m_riseTween->setDuration(m_fRunTime);
        m_riseTween->restart();
        return;
    }
    m_riseTween =
        std::make_unique<engine::tween::LongValue>(*this, from, from + kStep, m_fRunTime, [this](int64_t value) {
            // Stored before drawing because RunMatchValue reads the value through shownValue.
            m_iNowMatchValue = static_cast<int>(value);
            RunMatchValue();
        });
}

void PatchResultView::resetRise() {
    // Killed before it is released and before the value is cleared, so that a rise from an earlier
    // showing does not write over the new 0.
    if (m_riseTween) m_riseTween->kill();
    m_riseTween.reset();
    m_iNowMatchValue = 0;
}

void PatchResultView::RunMatchValue() {
    setText(m_uiMatchValue.get(), std::to_string(shownValue()) + "%");
}

void PatchResultView::CloseUpgradeAni() {
    if (m_objUpgradeAni && m_objUpgradeAni->activeSelf()) m_objUpgradeAni->setActive(false);
}

void PatchResultView::Close() {
    object().setActive(false);
    // Only a result opened as today's is reported. The flag is cleared afterwards, so closing
    // again does not report a second time.
    if (m_bToday && m_TodayPatchComplete) m_TodayPatchComplete();
    m_bToday = false;
}

}  // namespace PatchSystem
