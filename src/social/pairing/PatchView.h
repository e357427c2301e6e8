#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/CCountdownSec.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/pairing/RevPatchData.h"
#include "ui/effects/PlayerHeadPicture.h"
#include "ui/lists/IUIScrollSetup.h"

namespace engine {
class Button;
class Image;
class Object;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
class UIScrollOptimize;
}  // namespace UITools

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
    /// The panel of each state: no partner today, a partner but not complete, complete, not paired yet, no profile.
    void ShowTodayNoPatch() { ShowPatchState(0); }
    void ShowTodayIsPatchnButNoAnswer() { ShowPatchState(1); }
    void ShowTodayIsPatchnComplete() { ShowPatchState(2); }
    void ShowTodayHasNotPatchYet() { ShowPatchState(3); }
    void ShowInputPersonalInfo() { ShowPatchState(kProfileMissing); }
    /// Counts down to the next pairing from `seconds`, drawn every second whether the page shows or not.
    void ShowTodayComplete(uint32_t seconds);
    /// The count-down text as the panel shows it: "c" then hh:mm:ss.
    void refreshTimer();
    bool switchOn() const { return m_bOpenPatch; }
    int shownPanel() const;

    /// Opens the condition panel on a condition (the defaults without one).
    void ReceiceCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition);
    void OpenFilter(const std::shared_ptr<PatchData::ConditionInfo>& condition) { ReceiceCondition(condition); }

    engine::Ref<engine::Button> m_btnSwitch, m_btnFilter;
    engine::Ref<PatchCondition> m_PatchCondition;
    /// The switch's pictures: [0] on, [1] off, [2] not available.
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprSwitch;
    engine::Ref<engine::Object> m_imgCheck, m_objPatchMessage;
    std::vector<engine::Ref<engine::Object>> m_PatchStateObject;  // 0 to 4
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiNoPatchNextTime, m_uiCompleteNextTime;
    std::function<void(uint8_t)> m_ChangePatchSwitchEvent;
    std::function<void()> m_AskConditionEvent;

protected:
    void Awake() override;
    void StartCountCDTime();

private:
    void ShowTodayPatchState();
    void showSwitch(int picture);
    core::CCountdownSec m_NextTime;
    engine::TimerHandle m_refresh;
    bool m_bOpenPatch = false;
    ESwiitchState m_eSwiitchState = ESwiitchState::TodayNoPatch;
};

/// One question of the answer list: its text and three answers, of which the screen lets one be on. It reports the
/// answer chosen with the question position it shows.
class QuestionPanelItem : public engine::Component {
public:
    static void describe(engine::Type<QuestionPanelItem>& type);
    /// All answers off, no choice.
    void Refresh();
    void SetAnswer(const std::array<std::string, 3>& texts);
    void SetQuestion(const std::string& text);
    void SetInfoNo(int position) { m_iInfoNo = position; }
    int choice() const { return m_iAnswer; }

    engine::Ref<engine::Text> tQuestion;
    std::vector<engine::Ref<engine::Toggle>> m_Answer;  // three
    std::vector<engine::Ref<engine::Text>> m_AnswerText;
    int m_iInfoNo = -1;
    int m_iCurrentItemNo = -1, m_iTagNo = -1;  // the list's bookkeeping of this view
    std::function<void(int position, int toggle)> m_ReturnAnswerEvent;

protected:
    void Start() override { Initial(); }

private:
    void Initial();
    int m_iAnswer = -1;
    bool m_bInit = false;
};

/// The five questions side by side on a recycling list that scrolls sideways; it keeps the answer chosen for each
/// position (-1 none, 1 to 3). Every filling clears the choices, since a recycled view keeps none of its own.
class QuestionScrollMgr : public engine::Component, public UITools::IUIScrollSetup {
public:
    static constexpr int kQuestions = 5;
    static void describe(engine::Type<QuestionScrollMgr>& type);
    void Init(const PatchData::QuestionList& list);
    void Refresh();
    void OnPostSetupItems() override;
    void OnupdateItem(int index, engine::Object* view) override;
    void onGetAnswer(int position, int toggle);
    void Open();
    void setRectEnable();
    const std::array<int, kQuestions>& Answer() const { return m_iAnswer; }
    std::function<void()> m_GetAnswerEvent;

    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;

private:
    void fillViews(bool bind);
    void setContentSize();
    std::vector<PatchData::QuestionItem> m_listItemInfo;
    PatchData::QuestionList m_listQuestionPacket;
    std::array<int, kQuestions> m_iAnswer{-1, -1, -1, -1, -1};
    engine::Ref<engine::ScrollRect> m_scrollRect;
    bool m_bRectLooked = false;
};

/// The five questions of a pairing: the send button is usable once every question has its answer; it sends them as
/// "1,3,2,1,3" in question order.
class PatchAnswerView : public engine::Component {
public:
    static constexpr int kQuestions = QuestionScrollMgr::kQuestions;
    static void describe(engine::Type<PatchAnswerView>& type);
    /// Opens on a question record with no answer chosen; false (view left hidden) when the record lacks a question.
    bool SetQuestionInfo(const std::shared_ptr<PatchData::QuestionResultInfo>& record,
                         std::function<void()> closeAction = nullptr);
    void IsAllQuestionDo();
    void SendAnswer();
    void Close();
    std::string answerText() const;
    int answered() const;
    std::function<void(const std::string&)> m_SendAnswerEvent;

    engine::Ref<QuestionScrollMgr> m_QuestionScrollMgr;
    engine::Ref<engine::Button> m_btnSendAnswer, m_btnClose;
    engine::Ref<UITools::UIModifiedCharGenerator> m_AnswerCount;

private:
    void setUp();
    std::shared_ptr<PatchData::QuestionResultInfo> m_QuestionResultInfo;
    PatchData::QuestionList m_QuestionList;
    std::function<void()> m_CloseEvent;
    bool m_bSetUp = false;
};

/// Today's partner: head (a press opens the partner's page), nickname, level, coins, sex and star-sign pictures,
/// birthday, area and introduction, the answer button (usable while the player has not answered) and the mark that
/// turns to done once today's result has been seen.
class PairPersonInfoView : public engine::Component {
public:
    static void describe(engine::Type<PairPersonInfoView>& type);
    void Init();
    /// None: an empty record kept and nothing shown.
    void SetTodayPatch(const std::shared_ptr<PatchData::PatchRecordInfo>& record);
    void SetInfo();
    void GoToAnswer();
    /// The partner's page.
    void OpenInfo();
    void ShowTodayComplete();
    void SendAnswerComplete();
    /// The partner's head on the head button: the loaded picture, the default head with no record stored.
    void SetHead();
    /// "1995y7m4d".
    static std::string dateText(uint32_t date);
    std::function<void(int, uint64_t)> m_AskQuestionEvent;
    std::function<void()> m_SetNoticeIsRead;
    engine::Ref<PatchResultView> m_PatchResultView;

    engine::Ref<engine::Button> m_btnHead, m_GoToAnswer;
    engine::Ref<engine::Text> m_tPlayerID, m_tArea, m_tIntro;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiLevel, m_uiMoney, m_uiBirth;
    engine::Ref<engine::Image> m_imgSex, m_imgStarSign, m_imgAnswerState;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprSex, m_sprStarSign, m_sprPatchState;

private:
    std::shared_ptr<PatchData::PatchRecordInfo> m_TodayPatchInfo;
    ui::PlayerHeadPicture m_head;
    bool m_bInit = false;
};

/// The pairing page's views: it holds the sub-views, wires them to one another and routes their requests to the
/// controller through its actions (each called only when bound) and the controller's replies back to them.
class PatchView : public engine::Component {
public:
    /// Where the next question reply goes.
    enum QuestionTarget { kTodayAnswer = 0, kHistoryAnswer = 1, kResult = 2 };
    static void describe(engine::Type<PatchView>& type);

    /// Wires the sub-views and hides the page.
    void Init();
    void Display(bool show);
    void SetPlayerInfo(const PatchData::PlayerInfo* header);
    void SetPlayerIntro(const PatchData::PlayerIntro* profile);
    void ResetInputPlyaerInfo();
    void CloseControlElement();
    void SetTodayPatchInfo(const std::shared_ptr<PatchData::PatchRecordInfo>& record);
    void SetTodayPatchState(const PatchData::PatchCompleteInfo& state);
    void SetPatchHistorty(const std::vector<std::shared_ptr<PatchData::PatchRecordInfo>>& records);
    void SetQuestuinAndResult(const std::shared_ptr<PatchData::QuestionResultInfo>& record);
    /// Where the reply goes (`iGetResult`), then the ask-question action.
    void AskQuestion(int state, uint64_t recordNumber);
    void SendInfo(const PatchData::PlayerIntro& intro);
    void SendCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition);
    void AskCondition();
    void AskPatchHistory();
    void SendAnswer(const std::string& answers);
    void ChangePatchSwitch(uint8_t value);
    void TodayPatchComplete();
    void SetPatchInfoResult(bool ok);
    void GetCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition);
    void SetCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition);
    void SendAnswerResult(bool ok);
    void SetTodayPatchComplete(bool ok);
    void SetPlayerIntroCallBack(std::function<void(const PatchData::PlayerIntro&)> action);
    void SetConditionCallBack(std::function<void(const std::shared_ptr<PatchData::ConditionInfo>&)> action);
    static bool checkPlayerIntroHaveData(const PatchData::PlayerIntro* profile) { return profile != nullptr; }
    int getResult() const { return iGetResult; }

    engine::Ref<PlayerInfoView> m_PlayerInfoView;
    engine::Ref<PatchSwitchView> m_PatchSwitchView;
    engine::Ref<PatchCondition> m_PatchConditionView;
    engine::Ref<PairPersonInfoView> m_PairPersonInfoView;
    engine::Ref<PatchAnswerView> m_PatchAnswerView;
    engine::Ref<PatchHistoryView> m_PatchHistoryView;
    engine::Ref<PatchResultView> m_PatchResultView;

    std::function<void(const PatchData::PlayerIntro&)> m_SetPlayerIntroEvent;
    std::function<void(const std::shared_ptr<PatchData::ConditionInfo>&)> m_SetConditionEvent;
    std::function<void()> m_AskConditionEvent, m_AskPatchHistoryEvent;
    std::function<void(uint64_t)> m_AskQuestionEvent;
    std::function<void(const std::string&)> m_SendAnswerEvent;
    std::function<void(uint8_t)> m_ChangePatchSwitchEvent;
    std::function<void()> m_PatchNoticeIsRead, m_TodayPatchComplete;

private:
    int iGetResult = kTodayAnswer;
};

/// The pairing page's link to the protocol: it binds itself to it when it starts and asks the day state, the own
/// profile and the history, in that order; the replies go through the pairing data to the page's views, which show
/// once the profile's reply arrives or the service is missing.
class PatchController : public engine::Component, public IPatchController {
public:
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

    void SetPatchInfo(const PatchData::PlayerIntro& intro);
    void SetPatchCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition);
    void SetPatchSwitch(uint8_t value);
    /// The held condition opens at once; without one it is asked.
    void QueryPatchCondition(const std::string& id);
    void QueryQuestionAndResult(uint64_t recordNumber);
    void SendAnswer(const std::string& answers);
    void SetPatchNoticeIsRead();
    void SetPatchAnswerIsRead();
    void QueryTodayPatchComplete();
    void QueryPersonalPatchInfo(const std::string& id);
    void QueryPatchHistory();
    void QueryTodayPatchResult();
    /// The service is missing: the page shows without a profile, with nothing to edit and no history.
    void QueryError();

    engine::Ref<PatchView> m_PatchView;

protected:
    void Start() override;

private:
    void Initial();
    RevPatchData* m_RevPatchData = nullptr;
    PatchData* m_PatchData = nullptr;
};

}  // namespace PatchSystem
