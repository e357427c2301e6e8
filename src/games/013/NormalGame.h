#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/013/rules/Messages.h"
#include "slot/panel/CGameControlMgr.h"

namespace UITools {
class UIModifiedCharGenerator;
}

namespace GameService013 {

class GameRoot;

/// One code of the card.
struct UserCode {
    uint8_t code = 255;
    int iTablePos = -1;    // its table cell among the winning codes; 0 when it is not one
    int iScratchPos = -1;  // the spot it was uncovered on; -1 while covered
    bool bSpecial = false;
    bool bWining = false;
};

/// The eight lines of the number table: each line's object, the marks of the cells, and the mask of the ticket's
/// complete lines. One per scene.
class LinesManager : public engine::Component {
public:
    static void describe(engine::Type<LinesManager>& type);
    static LinesManager* Instance();

    /// Marks cell `t`; unless `marksOnly`, draws every line through it that is now complete (row, diagonals,
    /// column), counting it and setting its bit of the mask.
    void CheckLine(int t, bool marksOnly);
    void Clear();
    void DrawLine(int line);

    std::vector<engine::Ref<engine::Object>> m_lines;
    std::array<int, iNumOfWiningCodes> m_iWiningPos{};
    int m_MatchLinesCount = 0;
    uint8_t m_LineState = 0;

private:
    void Awake() override;
    void Start() override { Clear(); }
    void OnDestroy() override;
};

/// The ticket's model: the winning codes, the card dealt by the server, the scratched spots and their messages,
/// and the protocol of a ticket from its purchase to its final result. One per scene.
class NormalGame : public engine::Component {
public:
    static void describe(engine::Type<NormalGame>& type);
    static NormalGame* Instance();

    void Init(slot::CGameControlMgr& panel, GameRoot& root);
    /// The spin start: the number table shuffles, then the purchase goes out.
    void StartTicketRoationAnimaion();
    void StartGame();
    void StartNewGame();
    void ClearUserSelectedData();
    void SendUserSelectedPosition();
    void SendScratchPos(int spot);
    void OnWashScoreEnd();
    void SetActiveScratchArea(bool on);

    // ---- Messages ----
    void RcvGameStart(const base::ByteArray& data);
    void RcvGameResult(const base::ByteArray& data);
    void RevResultVerification(const base::ByteArray& data);

    // ---- The card ----
    /// A fresh draw of the winning codes.
    void GenerateWiningCode();
    /// Draws the auto scratch's spots (1-based) into `AutoPos`, keeping its first `m_ScratchCount` entries.
    void AutomaticlyGenerateWiningCode();
    void CatchUserCodes(std::vector<UserCode>& target, std::span<const uint8_t> packet, uint8_t special, int count,
                        size_t start);
    /// A spot scratched by the player as the `index`-th of the ticket: refused when off the card or already taken,
    /// else matched, queued and recorded; `code` is what it uncovers.
    bool AddNewSelectedPos(int spot, int index, int& code);
    /// Puts card code `index` on `spot` and marks its table cell when it is a winning code; none when the spot or
    /// the index is off the card.
    const UserCode* MatchTheNumber(int spot, int index);
    /// One step of the auto scratch: card code `index` uncovered on its drawn spot and queued; the spot.
    int SelectOneCode(int index);
    /// The ticket dump of the error reports.
    std::string dumpUserCode() const;

    bool panelAuto() const;
    slot::CGameControlMgr* panel() const { return m_panel.get(); }
    int64_t bet() const;

    std::array<uint8_t, iNumOfWiningCodes> m_lstWiningCode{10, 23, 12, 17, 20, 15, 1, 8, 22};
    std::array<bool, iNumOfWiningCodes> m_lstSpecialCode{};
    std::vector<UserCode> m_UserCode;
    std::vector<UserCode> m_AllScratchCardCodes;
    int m_iMultipleRatio = kBetUnit;
    int m_iMultiple = kBigWin.times;
    int64_t m_iMoney = 1000;
    uint8_t lineState = 0;
    uint8_t specicalCode = 0;
    uint32_t m_iWinMoney = 0, m_iFinalMoney = 0;
    base::ByteArray m_byteArrayGameData;
    std::array<uint8_t, 10> AutoPos{};
    int m_ScratchCount = 0;
    int m_iNumOfSentUserCodes = 0;
    std::vector<int> m_listPressPos;
    std::vector<int> m_listTheRoundPressPos;
    bool m_bCanHitScratch = true;
    bool m_bGetLastRoundData = false;
    bool m_bFinishInit = false;
    int m_iPlayTimes = 0;
    engine::Ref<UITools::UIModifiedCharGenerator> m_CanScratchTimes;

private:
    void Awake() override;
    void OnDestroy() override;
    void GetCurrentGameDataFromServer(const Login& login, const base::ByteArray& data);
    void SetUserData(const TicketStart& start, const base::ByteArray& data);
    void GetResultFromServer(const FinalResult& result, const base::ByteArray& data);
    void refuse(const base::ByteArray& data, const std::string& text);

    engine::Ref<slot::CGameControlMgr> m_panel;
    engine::Ref<GameRoot> m_root;
};

enum class WorkState {
    Waiting = 0,
    SelectWiningCode = 1,
    SelectScratchNumber = 2,
    DisplayResult = 3,
    FINAL_VERIFY = 4,
    WASH_WIN_MONEY = 5,
    WAITTING_ANIMATION = 6,
};

enum class eScratchGameState {
    NONE = 0,
    CHOICE_CODE = 1,
    SLECTECT_9_CODES = 2,
    SLECTECT_ONE_CODES = 3,
    MATCH_ONE_NUMBER = 4,
    WAIT_FOR_SOMETIME = 5,
    FINISH_GAMING = 6,
    FINAL_RESULT = 7,
};

/// The ticket's flow, a step each frame: auto play (its scratch machine, the next purchase), the result animation
/// and the hand-over of the win, and the scratch messages. One per scene.
class GameMainProcess : public engine::Component {
public:
    static void describe(engine::Type<GameMainProcess>& type);
    static GameMainProcess* Instance();

    static constexpr float kStepWait = 0.06f;
    static constexpr float kLastWait = 1.0f;

    void ShowWiningCode(int cell, int type);
    int GetMatchCount() const;
    /// Runs a match the auto scratch has sent but not yet made, so that a final result arriving meanwhile finds
    /// every card code on its spot and every mark and line drawn.
    void FlushPendingMatch();
    void Wait(float seconds, eScratchGameState next);

    WorkState m_WorkingStae = WorkState::SelectWiningCode;
    bool m_bAutoSpin = false;
    bool m_bPlaying = false;
    eScratchGameState m_eCurrentState = eScratchGameState::NONE;
    eScratchGameState m_eNextState = eScratchGameState::NONE;
    float fTime = 0, m_fWaittingTime = 0;
    int m_iSelectedIndex = 0, m_iSelectedPos = 0;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void AutoStep();
    void SelectScratchPos();
    void MatchOne();
};

}  // namespace GameService013
