/*
 * Runs a scratch ticket from purchase to payout. NormalGame is the model: it sends the purchase
 * and the scratched spots, decodes the server's messages and matches card codes to the table of
 * three by three, where LinesManager shows complete lines. GameMainProcess is stepped by Update;
 * it picks spots in auto play and starts the result display and the win count-up. They reach each
 * other and the view through scene singletons, which may be absent. Card codes open in packet
 * order whatever spot is scratched, so the codes must be stored before a spot is matched.
 */
#include "games/013/NormalGame.h"

#include <algorithm>
#include <sstream>

#include "base/Log.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "games/013/GameRoot.h"
#include "games/013/ScratchView.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/reels/ReelRandom.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace GameService013 {

namespace {

int pickIndex(int n) {
    return slot::reelRandomRange(0, n - 1);
}

}  // namespace

// ---- Lines ----

void LinesManager::describe(engine::Type<LinesManager>& type) {
    type.field("m_lines", &LinesManager::m_lines);
}

LinesManager* LinesManager::Instance() {
    return engine::SceneSingleton<LinesManager>::get();
}

void LinesManager::Awake() {
    engine::SceneSingleton<LinesManager>::claim(*this);
}

void LinesManager::OnDestroy() {
    engine::SceneSingleton<LinesManager>::release(*this);
}

// Marks, count and line bits have to be reset together with the drawings: a mark left over from
// one ticket would complete a line too early on the next.
void LinesManager::Clear() {
    for (auto& line : m_lines)
        if (line) line->setActive(false);
    m_iWiningPos.fill(0);
    m_MatchLinesCount = 0;
    m_LineState = 0;
}

void LinesManager::DrawLine(int line) {
    if (line >= 0 && size_t(line) < m_lines.size() && m_lines[size_t(line)]) m_lines[size_t(line)]->setActive(true);
}

void LinesManager::CheckLine(int t, bool marksOnly) {
    if (t < 0 || t >= iNumOfWiningCodes) return;
    m_iWiningPos[size_t(t)] = 1;
    if (marksOnly) return;
    const auto marked = [&](int a, int b, int c) {
        return m_iWiningPos[size_t(a)] && m_iWiningPos[size_t(b)] && m_iWiningPos[size_t(c)];
    };
    std::vector<int> complete;
    const int r = t / 3, c = t % 3;
    if (marked(3 * r, 3 * r + 1, 3 * r + 2)) complete.push_back(r);
    // The corners and the centre are the even cells; an odd cell lies on no diagonal.
    if (t % 2 == 0) {
        if ((t == 0 || t == 4 || t == 8) && marked(0, 4, 8)) complete.push_back(6);
        if ((t == 2 || t == 4 || t == 6) && marked(2, 4, 6)) complete.push_back(7);
    }
    if (marked(c, c + 3, c + 6)) complete.push_back(3 + c);
    for (const int line : complete) {
        DrawLine(line);
        ++m_MatchLinesCount;
        // Eight lines fit exactly into the eight bits of the state.
        m_LineState |= uint8_t(1 << line);
    }
}

// ---- The model ----

void NormalGame::describe(engine::Type<NormalGame>& type) {
    type.field("m_CanScratchTimes", &NormalGame::m_CanScratchTimes)
        .field("m_iMultipleRatio", &NormalGame::m_iMultipleRatio)
        .field("m_iMultiple", &NormalGame::m_iMultiple);
}

NormalGame* NormalGame::Instance() {
    return engine::SceneSingleton<NormalGame>::get();
}

void NormalGame::Awake() {
    engine::SceneSingleton<NormalGame>::claim(*this);
    // Gives the player a set of codes from the start; a login message replaces it with the
    // server's.
    GenerateWiningCode();
}

void NormalGame::OnDestroy() {
    engine::SceneSingleton<NormalGame>::release(*this);
}

int64_t NormalGame::bet() const {
    return m_panel ? m_panel->_iBetMoney() : 0;
}

bool NormalGame::panelAuto() const {
    return m_panel && m_panel->_bAutoSpin();
}

// The panel and the login message may come in either order, and whichever comes second puts a
// resumed ticket on the panel. If the login came first, m_bGetLastRoundData is already set and the
// stake is restored here; otherwise GetCurrentGameDataFromServer does it, seeing m_bFinishInit.
void NormalGame::Init(slot::CGameControlMgr& panel, GameRoot& root) {
    m_panel = &panel;
    m_root = &root;
    panel.onWashScoreEnd.add(base::Callback<>::member(this, &NormalGame::OnWashScoreEnd));
    panel.SetSpinImageToPlay();
    m_bFinishInit = true;
    if (!m_bGetLastRoundData) {
        SetActiveScratchArea(false);
        return;
    }
    panel._iBetMoney(int32_t(m_iMoney));
    panel.SetSpinStatusToPlaying();
}

void NormalGame::StartTicketRoationAnimaion() {
    if (ScratchView* view = ScratchView::Instance()) {
        // The purchase waits for the view's callback. The callback tests the reference before
        // using it, so nothing is sent if the model is gone by then.
        engine::Ref<NormalGame> self(this);
        view->ChangeWiningCode([self] {
            if (self) self->StartGame();
        });
    } else {
        StartGame();
    }
}

void NormalGame::StartGame() {
    // The stake travels as a number of units: with a ratio of 50, a bet of 250 is 5 units, sent as
    // 5 * kBetUnit. The number is held in one byte, so it has to stay at 255 or less, and the
    // ratio must not be 0.
    base::ByteArray request(writePurchase(int64_t(uint8_t(bet() / m_iMultipleRatio)) * kBetUnit, m_lstWiningCode));
    flow::GameNetworkMgr::Current().send(request);
}

// Opens the ticket for scratching. CHOICE_CODE makes auto play draw its spots afresh, and
// m_bPlaying lets Update send the queued spots.
void NormalGame::StartNewGame() {
    SetActiveScratchArea(true);
    if (GameMainProcess* process = GameMainProcess::Instance()) {
        process->m_WorkingStae = WorkState::SelectScratchNumber;
        process->m_eCurrentState = eScratchGameState::CHOICE_CODE;
        process->m_bPlaying = true;
    }
    if (ScratchView* view = ScratchView::Instance()) view->StartShine();
    ClearUserSelectedData();
}

// Two lists are kept: m_listPressPos is the queue of spots still to be sent, while
// m_listTheRoundPressPos remembers the ticket's spots so that none is taken twice.
void NormalGame::ClearUserSelectedData() {
    m_listPressPos.clear();
    m_listTheRoundPressPos.clear();
    m_iNumOfSentUserCodes = 0;
    m_bCanHitScratch = true;
    m_ScratchCount = 0;
}

// Sends at most one queued spot per call, and Update calls it once a frame, so quick scratches go
// out one after another in their order.
void NormalGame::SendUserSelectedPosition() {
    if (!m_bCanHitScratch || m_listPressPos.empty() || m_iNumOfSentUserCodes >= iNumOfWiningCodes) return;
    const int spot = m_listPressPos.front();
    // Removed before the range check, so an invalid spot is dropped without blocking the queue or
    // counting as sent.
    m_listPressPos.erase(m_listPressPos.begin());
    if (spot < 0 || spot >= iAllNumScratches) return;
    SendScratchPos(spot);
    // The last spot the ticket allows closes the input and discards whatever is still queued.
    if (++m_iNumOfSentUserCodes >= iNumOfWiningCodes) {
        m_bCanHitScratch = false;
        m_listPressPos.clear();
    }
}

void NormalGame::SendScratchPos(int spot) {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->Play(SoundMgr::CHOOSE);
    base::ByteArray request(writeScratch(spot));
    flow::GameNetworkMgr::Current().send(request);
}

// Ends the round once the panel has finished counting the win. Going back to SelectWiningCode is
// what lets AutoStep buy the next ticket; if the panel has left auto play, the process leaves it
// here too.
void NormalGame::OnWashScoreEnd() {
    SetActiveScratchArea(false);
    ++m_iPlayTimes;
    GameMainProcess* process = GameMainProcess::Instance();
    if (!process) return;
    if (!panelAuto()) process->m_bAutoSpin = false;
    process->m_WorkingStae = WorkState::SelectWiningCode;
}

void NormalGame::SetActiveScratchArea(bool on) {
    if (ScratchView* view = ScratchView::Instance()) view->SetActiveScratchArea(on);
}

// ---- Messages ----

void NormalGame::refuse(const base::ByteArray& data, const std::string& text) {
    base::log::write(base::LogType::Error, text + dumpUserCode());
    if (m_root) m_root->refuseSpin(data, text + dumpUserCode());
}

void NormalGame::RcvGameStart(const base::ByteArray& data) {
    const auto login = readLogin(data.bytes());
    if (!login) return refuse(data, "RcvGameStart下注錯誤");
    GetCurrentGameDataFromServer(*login, data);
}

void NormalGame::GetCurrentGameDataFromServer(const Login& login, const base::ByteArray& data) {
    ClearUserSelectedData();
    // Has to precede CatchUserCodes below, which looks each card code up among these winning
    // codes.
    m_lstWiningCode = login.winning;
    ScratchView* view = ScratchView::Instance();
    if (view) view->ShowAllWiningCode();
    if (!login.resume) {
        SetActiveScratchArea(false);
        if (GameMainProcess* process = GameMainProcess::Instance())
            process->m_WorkingStae = WorkState::SelectWiningCode;
        return;
    }
    const Resume& resume = *login.resume;
    // The reverse of the division in StartGame: units times the ratio give the bet again.
    m_iMoney = int64_t(resume.betUnits) * m_iMultipleRatio;
    // Kept because MatchTheNumber reports this packet when a match goes wrong.
    m_byteArrayGameData = data;
    lineState = resume.lineState;
    specicalCode = resume.special;
    CatchUserCodes(m_UserCode, data.bytes(), specicalCode, iNumOfWiningCodes, kResumeCardAt);
    if (view) view->ShowSpecialMark();
    SetActiveScratchArea(true);
    if (m_bFinishInit && m_panel) {
        m_panel->_iBetMoney(int32_t(m_iMoney));
        m_panel->SetSpinStatusToPlaying();
    }
    m_bGetLastRoundData = true;
    // Replays the spots scratched before the interruption: the spot at position i opened card code
    // i. AutoPos stores spots counted from 1, so spot 0 is kept as 1.
    const int scratched = int(resume.spots.size());
    for (int i = 0; i < scratched; ++i) {
        const int spot = resume.spots[size_t(i)];
        AutoPos[size_t(i)] = uint8_t(spot + 1);
        m_listTheRoundPressPos.push_back(spot);
        MatchTheNumber(spot, i);
    }
    // The replayed spots count as sent and were never put into the send queue, so they do not go
    // to the server a second time.
    m_ScratchCount = m_iNumOfSentUserCodes = scratched;
    if (view) {
        view->ShowCanScratchCount(scratched);
        view->AutoDisplayOpenedNumberCode(m_UserCode, scratched);
        view->StartShine();
    }
    if (GameMainProcess* process = GameMainProcess::Instance()) {
        process->m_WorkingStae = WorkState::SelectScratchNumber;
        process->m_eCurrentState = eScratchGameState::CHOICE_CODE;
        process->m_bPlaying = true;
    }
}

void NormalGame::RcvGameResult(const base::ByteArray& data) {
    // The length is tested first because the status is read from the second byte.
    if (data.length() < 2) return refuse(data, "RcvGameResult下注錯誤");
    if (data[1] == base::protocol::kStatusError) return refuse(data, "RcvGameResult下注錯誤");
    if (data[1] != base::protocol::kStatusResult) return;  // neither a ticket nor a refusal
    const auto start = readTicketStart(data.bytes());
    if (!start) return refuse(data, "RcvGameResult下注錯誤");
    SetUserData(*start, data);
}

void NormalGame::SetUserData(const TicketStart& start, const base::ByteArray& data) {
    m_byteArrayGameData = data;
    m_iMoney = start.amount;
    lineState = start.lineState;
    specicalCode = start.special;
    // Uses the special code stored just above, and fills the codes and special flags before the
    // view is told to show the mark.
    CatchUserCodes(m_UserCode, data.bytes(), specicalCode, iNumOfWiningCodes, kTicketCardAt);
    ScratchView* view = ScratchView::Instance();
    if (view) view->ShowSpecialMark();
    ClearUserSelectedData();
    if (view) {
        view->StartTicketAnimation();
    } else {
        // Without a view there is no animation to wait for, so the ticket opens at once.
        StartNewGame();
    }
}

void NormalGame::RevResultVerification(const base::ByteArray& data) {
    const auto result = readFinal(data.bytes());
    if (!result) return refuse(data, "RevResultVerification下注錯誤");
    GetResultFromServer(*result, data);
}

void NormalGame::GetResultFromServer(const FinalResult& result, const base::ByteArray& data) {
    GameMainProcess* process = GameMainProcess::Instance();
    // Comes first because auto play sends a spot before it matches it, so the final result can
    // arrive in between; the open match is completed while the ticket is still in play.
    if (process) process->FlushPendingMatch();
    ScratchView* view = ScratchView::Instance();
    if (view) view->StopShine();
    if (process) process->m_bPlaying = false;
    m_iFinalMoney = result.money;
    m_iWinMoney = result.win;
    if (m_root) m_root->setServerGameResult(data, m_iFinalMoney, m_iWinMoney);
    // Reads the whole card into its own list, leaving the codes of the scratched spots in
    // m_UserCode as they are.
    CatchUserCodes(m_AllScratchCardCodes, data.bytes(), specicalCode, iAllNumScratches, kFinalCardAt);
    if (view) view->DisplayAllNumberCodes(m_AllScratchCardCodes);
    // Set last: the next Update finds this state and shows the win, with money and card already in
    // place.
    if (process) process->m_WorkingStae = WorkState::FINAL_VERIFY;
}

// ---- The card ----

void NormalGame::GenerateWiningCode() {
    drawCodes(std::span<uint8_t, iNumOfWiningCodes>(m_lstWiningCode), 0, pickIndex);
}

// Fills AutoPos, so it draws spots and not winning codes. The first m_ScratchCount entries are
// passed as already taken, and the rest are drawn.
void NormalGame::AutomaticlyGenerateWiningCode() {
    drawCodes(std::span<uint8_t, iNumOfWiningCodes>(AutoPos.data(), iNumOfWiningCodes), std::max(m_ScratchCount, 0),
              pickIndex);
}

void NormalGame::CatchUserCodes(std::vector<UserCode>& target, std::span<const uint8_t> packet, uint8_t special,
                                int count, size_t start) {
    target.clear();
    m_lstSpecialCode.fill(false);
    // A packet that ends early gives a shorter list instead of a read past its end; MatchTheNumber
    // then rejects the indexes that have no code.
    for (int i = 0; i < count && start + size_t(i) < packet.size(); ++i) {
        UserCode code;
        code.code = packet[start + size_t(i)];
        code.bSpecial = code.code == special;
        const int t = tableCellOf(m_lstWiningCode, code.code);
        code.bWining = t >= 0;
        // A losing code also gets table position 0, so bWining has to be tested before the
        // position is used.
        code.iTablePos = std::max(t, 0);
        if (t >= 0) m_lstSpecialCode[size_t(t)] = code.bSpecial;
        target.push_back(code);
    }
}

// Takes a spot for the card code at `index`. A spot out of range or already taken on this ticket
// is refused and leaves `code` untouched. A `code` of -1 means that the ticket has no code at that
// index, not that the code loses; the spot is queued for sending even then.
bool NormalGame::AddNewSelectedPos(int spot, int index, int& code) {
    if (spot < 0 || spot >= iAllNumScratches) return false;
    if (std::find(m_listTheRoundPressPos.begin(), m_listTheRoundPressPos.end(), spot) != m_listTheRoundPressPos.end())
        return false;
    const UserCode* matched = MatchTheNumber(spot, index);
    code = matched ? matched->code : -1;
    m_listPressPos.push_back(spot);
    m_listTheRoundPressPos.push_back(spot);
    return true;
}

// Assigns the card code at `index` to the spot and marks its table cell if it wins. The returned
// pointer leads into m_UserCode, so it holds only until the codes are next read from a packet. A
// losing code is returned as well; null means a bad spot or index.
const UserCode* NormalGame::MatchTheNumber(int spot, int index) {
    if (m_UserCode.empty() || spot < 0 || spot >= iAllNumScratches || index < 0 || size_t(index) >= m_UserCode.size()) {
        std::ostringstream text;
        text << "兌獎錯誤: 位置: " << spot << ",第幾個數字: " << index << ", 資訊:　" << dumpUserCode();
        base::log::write(base::LogType::Error, text.str());
        if (m_root) m_root->reportBadPacket(m_byteArrayGameData);
        return nullptr;
    }
    UserCode& code = m_UserCode[size_t(index)];
    code.iScratchPos = spot;
    GameMainProcess* process = GameMainProcess::Instance();
    if (code.bWining) {
        if (process) process->ShowWiningCode(code.iTablePos, 0);
        // A line needs three marks, so while the view counts fewer than two matches the cell is
        // only marked. Without a process or a view it is only marked as well.
        if (LinesManager* lines = LinesManager::Instance())
            lines->CheckLine(code.iTablePos, !process || process->GetMatchCount() < 2);
    }
    return &code;
}

// Opens the spot drawn for this index and queues it for sending. The match is left to MatchOne
// after a pause, which is why the spot is returned. `index` has to lie within AutoPos.
int NormalGame::SelectOneCode(int index) {
    // AutoPos counts spots from 1: an entry of 5 is spot 4.
    const int spot = int(AutoPos[size_t(index)]) - 1;
    if (size_t(index) < m_UserCode.size()) {
        m_UserCode[size_t(index)].iScratchPos = spot;
        if (ScratchView* view = ScratchView::Instance()) {
            view->DisplayOneNumberCode(m_UserCode[size_t(index)], true);
            view->ShowCanScratchCount(index + 1);
        }
    }
    m_listPressPos.push_back(spot);
    m_listTheRoundPressPos.push_back(spot);
    return spot;
}

std::string NormalGame::dumpUserCode() const {
    std::ostringstream out;
    ScratchView* view = ScratchView::Instance();
    const int opened = view && view->m_ScratchCardLayout ? view->m_ScratchCardLayout->m_iCurrentOpenScratch : 0;
    out << ",(01/09)按押數量: " << opened << ", " << (panelAuto() ? "自動," : "手動,") << "押金: " << bet() << ","
        << "選號: ";
    // Converted to int because a stream prints a uint8_t as a character.
    for (const uint8_t c : m_lstWiningCode) out << int(c) << ", ";
    out << "收到數量: " << m_UserCode.size() << ", 操作 [號碼(位置)]: ";
    for (const UserCode& c : m_UserCode) out << int(c.code) << "(" << c.iScratchPos << ") ";
    out << ", 連線狀態:" << int(lineState) << ", 金額: " << m_iMoney;
    return out.str();
}

// ---- The flow ----

void GameMainProcess::describe(engine::Type<GameMainProcess>&) {}

GameMainProcess* GameMainProcess::Instance() {
    return engine::SceneSingleton<GameMainProcess>::get();
}

void GameMainProcess::Awake() {
    engine::SceneSingleton<GameMainProcess>::claim(*this);
}

void GameMainProcess::OnDestroy() {
    engine::SceneSingleton<GameMainProcess>::release(*this);
}

void GameMainProcess::ShowWiningCode(int cell, int type) {
    if (ScratchView* view = ScratchView::Instance()) view->SetMatch(cell, type);
}

int GameMainProcess::GetMatchCount() const {
    ScratchView* view = ScratchView::Instance();
    return view ? view->m_iMatchCount : 0;
}

// Parks the scratch steps in WAIT_FOR_SOMETIME; SelectScratchPos moves on to `next` once more than
// `seconds` have passed.
void GameMainProcess::Wait(float seconds, eScratchGameState next) {
    fTime = 0;
    m_fWaittingTime = seconds;
    m_eNextState = next;
    m_eCurrentState = eScratchGameState::WAIT_FOR_SOMETIME;
}

void GameMainProcess::Update() {
    NormalGame* game = NormalGame::Instance();
    ScratchView* view = ScratchView::Instance();
    // Leaving auto play is not decided here but in AutoStep and OnWashScoreEnd, at points between
    // tickets. When the panel switches it on, the first automatic step comes with the next frame.
    if (m_bAutoSpin) {
        AutoStep();
    } else {
        if (game && game->panelAuto()) m_bAutoSpin = true;
        if (view) view->SetMaterialShine();
    }
    if (view) view->setAuto(m_bAutoSpin);
    switch (m_WorkingStae) {
        case WorkState::FINAL_VERIFY:
            // The state moves on before the view is called, so a change the view makes during the
            // call is not overwritten, and the result is shown once only.
            m_WorkingStae = WorkState::WAITTING_ANIMATION;
            if (view && game) {
                view->ShowResult(game->m_iWinMoney);
            } else {
                // With nothing to show the result, the count-up follows directly on the next
                // frame.
                m_WorkingStae = WorkState::WASH_WIN_MONEY;
            }
            break;
        case WorkState::WASH_WIN_MONEY:
            // Set before the count-up starts, so that OnWashScoreEnd can set its own state even if
            // it is called at once.
            m_WorkingStae = WorkState::Waiting;
            if (game && game->panel()) {
                game->panel()->setTotalWin(int32_t(game->m_iWinMoney));
                game->panel()->startWashPoint();
            }
            break;
        default:
            break;
    }
    // Comes after the automatic step, so a spot that step has just picked can be sent in the same
    // frame.
    if (m_bPlaying && game) game->SendUserSelectedPosition();
}

void GameMainProcess::AutoStep() {
    NormalGame* game = NormalGame::Instance();
    const bool panelAuto = game && game->panelAuto();
    switch (m_WorkingStae) {
        case WorkState::DisplayResult:
            m_WorkingStae = WorkState::Waiting;
            if (!panelAuto) m_bAutoSpin = false;
            break;
        // The panel's auto setting is not asked here: a ticket being scratched automatically is
        // played to its end even if auto play is switched off meanwhile.
        case WorkState::SelectScratchNumber:
            SelectScratchPos();
            break;
        case WorkState::SelectWiningCode: {
            ScratchView* view = ScratchView::Instance();
            // The next ticket waits, frame by frame, until the win animation is over.
            if (view && view->IsPlayingAirAnimation()) {
                if (!panelAuto) m_bAutoSpin = false;
                break;
            }
            if (!panelAuto) {
                m_bAutoSpin = false;
                break;
            }
            if (game && game->panel()) game->panel()->clickSpin();
            // Keeps the following frames from clicking the spin button again.
            m_WorkingStae = WorkState::Waiting;
            break;
        }
        default:
            break;
    }
}

void GameMainProcess::SelectScratchPos() {
    NormalGame* game = NormalGame::Instance();
    if (!game) return;
    switch (m_eCurrentState) {
        case eScratchGameState::CHOICE_CODE: {
            // Auto play goes on from where the ticket is: the spots already scratched (by hand, or before a
            // resume) stay first among the drawn ones, and the machine starts at the next card code.
            const auto& taken = game->m_listTheRoundPressPos;
            // If spots 4 and 0 are taken, AutoPos starts with 5 and 1, the remaining entries are
            // drawn, and play goes on at index 2. A ticket with all its spots taken goes straight
            // to FINISH_GAMING.
            game->m_ScratchCount = int(std::min<size_t>(taken.size(), iNumOfWiningCodes));
            for (int i = 0; i < game->m_ScratchCount; ++i) game->AutoPos[size_t(i)] = uint8_t(taken[size_t(i)] + 1);
            game->AutomaticlyGenerateWiningCode();
            m_iSelectedIndex = game->m_ScratchCount;
            if (m_iSelectedIndex >= iNumOfWiningCodes) {
                m_eCurrentState = eScratchGameState::FINISH_GAMING;
                break;
            }
            Wait(kStepWait, eScratchGameState::SLECTECT_ONE_CODES);
            break;
        }
        case eScratchGameState::SLECTECT_ONE_CODES:
            m_iSelectedPos = game->SelectOneCode(m_iSelectedIndex);
            if (ScratchView* view = ScratchView::Instance(); view && view->m_ScratchCardLayout)
                view->m_ScratchCardLayout->m_iCurrentOpenScratch = m_iSelectedIndex + 1;
            Wait(kStepWait, eScratchGameState::MATCH_ONE_NUMBER);
            break;
        case eScratchGameState::MATCH_ONE_NUMBER:
            MatchOne();
            break;
        case eScratchGameState::WAIT_FOR_SOMETIME:
            fTime += world().clock().deltaTime();
            if (fTime > m_fWaittingTime) {
                fTime = 0;
                // Only the state changes here; its step runs on the next call.
                m_eCurrentState = m_eNextState;
            }
            break;
        case eScratchGameState::FINISH_GAMING:
            // Leaves SelectScratchNumber, so AutoStep stops calling this method until another
            // ticket opens.
            m_WorkingStae = WorkState::DisplayResult;
            m_eCurrentState = eScratchGameState::NONE;
            break;
        default:
            break;
    }
}

void GameMainProcess::MatchOne() {
    NormalGame* game = NormalGame::Instance();
    if (!game) return;
    // The index moves on only when a card code was matched.
    if (game->MatchTheNumber(m_iSelectedPos, m_iSelectedIndex)) ++m_iSelectedIndex;
    if (m_iSelectedIndex < iNumOfWiningCodes) {
        m_eCurrentState = eScratchGameState::SLECTECT_ONE_CODES;
        return;
    }
    if (SoundMgr* sound = SoundMgr::Instance()) sound->Play(SoundMgr::OPEN);
    Wait(kLastWait, eScratchGameState::FINISH_GAMING);
}

// Completes a match that auto play still owes when the final result arrives, whether it is due now
// or still waiting out its pause.
void GameMainProcess::FlushPendingMatch() {
    if (!m_bAutoSpin) return;
    const bool pending = m_eCurrentState == eScratchGameState::MATCH_ONE_NUMBER ||
                         (m_eCurrentState == eScratchGameState::WAIT_FOR_SOMETIME &&
                          m_eNextState == eScratchGameState::MATCH_ONE_NUMBER);
    if (pending) MatchOne();
    // Matching the last code starts another wait; clearing the state here cancels it, since the
    // final result now takes over the flow.
    if (m_iSelectedIndex >= iNumOfWiningCodes) m_eCurrentState = eScratchGameState::NONE;
}

}  // namespace GameService013
