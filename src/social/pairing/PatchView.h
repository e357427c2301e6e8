#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/CCountdownSec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/pairing/RevPatchData.h"

namespace engine {
class Button;
class Object;
class Text;
class Toggle;
}  // namespace engine

namespace PatchSystem {

class PlayerInfoView;
class PatchCondition;
class PatchResultView;
class PatchHistoryView;

/// Whether the player takes part (the switch), the day's state panel with its count-down to the next pairing.
/// Panels 0 to 3 are the day states, 4 asks for the pairing profile. The switch changes on the screen at once.
class PatchSwitchView : public engine::Component {
public:
    static constexpr int kProfileMissing = 4;
    static void describe(engine::Type<PatchSwitchView>& type);
    /// With a header: the switch usable and showing its byte; without: not available, the profile panel asked for.
    void SetSwitch(const PatchData::PlayerInfo* header);
    void OpenSwitch();
    void CloseSwitch();
    /// The first profile was saved: the switch becomes usable, off.
    void CanBePatch();
    void ChangeSwitchState();
    void ShowPatchState(int index);
    void SetPatchState(const PatchData::PatchCompleteInfo& state);
    /// The count-down text as the panel shows it: "c" then hh:mm:ss.
    void refreshTimer();
    bool switchOn() const { return m_bOpenPatch; }
    int shownPanel() const;

    /// Opens the condition panel on a condition (the defaults without one).
    void OpenFilter(const std::shared_ptr<PatchData::ConditionInfo>& condition);

    engine::Ref<engine::Button> m_btnSwitch, m_btnFilter;
    engine::Ref<PatchCondition> m_PatchCondition;
    engine::Ref<engine::Text> m_uiSwitch;
    engine::Ref<engine::Object> m_imgCheck, m_objPatchMessage;
    std::vector<engine::Ref<engine::Object>> m_PatchStateObject;  // 0 to 4
    engine::Ref<engine::Text> m_uiNoPatchNextTime, m_uiCompleteNextTime;
    std::function<void(uint8_t)> m_ChangePatchSwitchEvent;
    std::function<void()> m_AskConditionEvent;

protected:
    void Awake() override;
    void Update() override;
    void StartCountCDTime();

private:
    void ShowTodayPatchState();
    core::CCountdownSec m_NextTime;
    bool m_bCounting = false;
    float m_fRefreshIn = 0;  // seconds until the count-down is drawn again
    bool m_bOpenPatch = false;
    ESwiitchState m_eSwiitchState = ESwiitchState::TodayNoPatch;
};

/// One question of the answer view: its text and three answers that exclude one another.
class QuestionPanelItem : public engine::Component {
public:
    static void describe(engine::Type<QuestionPanelItem>& type);
    void Set(int position, const PatchData::QuestionItem& item);
    /// All answers off, no choice.
    void Refresh();
    int choice() const { return m_iChoice; }
    std::function<void(int position, int choice)> m_onAnswer;

    engine::Ref<engine::Text> m_uiQuestion;
    std::vector<engine::Ref<engine::Toggle>> m_toggles;  // three
    std::vector<engine::Ref<engine::Text>> m_uiAnswers;

protected:
    void Awake() override;

private:
    int m_iPosition = 0;
    int m_iChoice = -1;
};

/// The five questions of a pairing: the send button is usable once every question has its answer; it sends them as
/// "1,3,2,1,3" in question order.
class PatchAnswerView : public engine::Component {
public:
    static constexpr int kQuestions = 5;
    static void describe(engine::Type<PatchAnswerView>& type);
    /// Opens on a question record with no answer chosen; false (view left hidden) when the record lacks a question.
    bool SetQuestionInfo(const std::shared_ptr<PatchData::QuestionResultInfo>& record,
                         std::function<void()> onClosed = nullptr);
    void SendAnswer();
    void Close();
    std::string answerText() const;
    int answered() const;
    std::function<void(const std::string&)> m_SendAnswerEvent;

    std::vector<engine::Ref<QuestionPanelItem>> m_panels;  // five
    engine::Ref<engine::Button> m_btnSend, m_btnClose;
    engine::Ref<engine::Text> m_uiCount;

protected:
    void Awake() override;

private:
    void IsAllQuestionDo();
    std::array<int, kQuestions> m_answers{-1, -1, -1, -1, -1};
    std::shared_ptr<PatchData::QuestionResultInfo> m_record;
    std::function<void()> m_onClosed;
};

/// Today's partner: nickname, level, coins, sex, star sign, birthday, area and introduction, and the answer button,
/// usable while the player has not answered.
class PairPersonInfoView : public engine::Component {
public:
    static void describe(engine::Type<PairPersonInfoView>& type);
    void SetTodayPatch(const std::shared_ptr<PatchData::PatchRecordInfo>& record);
    void SendAnswerComplete();
    /// "1995y7m4d".
    static std::string dateText(uint32_t date);
    std::function<void(uint64_t)> m_AskQuestionEvent;
    std::function<void()> m_PatchNoticeIsRead;
    /// Opens the result of a pairing both players have answered, as today's.
    std::function<void(const std::shared_ptr<PatchData::PatchRecordInfo>&)> m_OpenResult;

    engine::Ref<engine::Text> m_uiNickName, m_uiLevel, m_uiMoney, m_uiProfile, m_uiIntro;
    engine::Ref<engine::Button> m_btnAnswer;

protected:
    void Awake() override;

private:
    std::shared_ptr<PatchData::PatchRecordInfo> m_record;
};

/// The pairing page: routes the sub-views' requests to the protocol and its answers back. It binds itself to the
/// protocol when it starts and asks the day state, the own profile and the history, in that order; the page shows
/// once the profile's answer arrives or the service is missing.
class PatchController : public engine::Component, public IPatchController {
public:
    enum QuestionTarget { kTodayAnswer = 0, kHistoryAnswer = 1, kResult = 2 };
    static void describe(engine::Type<PatchController>& type);

    void SetPatchInfoResult(base::ByteArray& reader) override;
    void SetPatchConditionResult(base::ByteArray&) override {}
    void SetPatchSwitchResult(base::ByteArray&) override {}
    void ReceivePersonalPatchInfo(base::ByteArray& reader) override;
    void ReceiveTodayPatchResult(base::ByteArray& reader) override;
    void ReceivePatchHistory(base::ByteArray& reader) override;
    void SendAnswerResult(base::ByteArray& reader) override;
    void ReceiveQuestionAndResult(base::ByteArray& reader) override;
    void SetPatchNoticeIsReadResult(base::ByteArray&) override {}
    void SetAnswerNoticeIsReadResult(base::ByteArray& reader) override;
    void ReceivePatchCondition(base::ByteArray& reader) override;
    void ReceiveAnswerNotice(base::ByteArray&) override {}
    void ReceiveTodayPatchComplete(base::ByteArray& reader) override;

    /// Asks a pairing's questions for a target.
    void AskQuestion(int target, uint64_t recordNumber);
    void QueryError();

    engine::Ref<engine::Object> m_page;
    engine::Ref<PlayerInfoView> m_PlayerInfoView;
    engine::Ref<PatchSwitchView> m_PatchSwitchView;
    engine::Ref<PairPersonInfoView> m_PairPersonInfoView;
    engine::Ref<PatchAnswerView> m_PatchAnswerView;
    engine::Ref<PatchResultView> m_PatchResultView;
    engine::Ref<PatchHistoryView> m_PatchHistoryView;
    engine::Ref<engine::Object> m_objPartner;

protected:
    void Awake() override;
    void Start() override;

private:
    void Display(bool show);
    int iGetResult = kTodayAnswer;
};

}  // namespace PatchSystem
