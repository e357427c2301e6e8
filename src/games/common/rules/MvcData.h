#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/protocol/GameMessages.h"

/// The data side of the controller-and-view games: what every game's `GameData` does around its own board
/// decoding. Plain C++ on base, so that a game's tests (and its dealer, for the records) need no engine.
///
/// A game's `GameData` derives from `MvcGameData<ResultData, AllWinData>`, says in `checkRule()` how its check
/// differs (largest symbol, report title, whether a differing win also fails), decodes its boards in `ParseBoards`
/// and lists every symbol of a result in `symbolsOf`. The controller (games/common/MvcFrame.h) connects the two
/// outlets, `m_report` (the score report) and `m_serverFigures` (the panel's score check), to the machine.
namespace GameCommon {

/// How a game's server check differs from the others'.
struct DataCheckRule {
    /// The number in the report titles: the game's (written with three digits, as in "GameSrvice032Icon超出範圍"),
    /// or its service number where the game's titles carry that.
    int32_t gameNo = 0;
    /// A symbol that no picture and no pay column knows.
    std::function<bool(int symbol)> outOfRange;
    /// A client win that differs from the server's also fails the check (the spin then shows the spare board).
    bool strict = false;
};

/// What the server check finds wrong with a result. The controller files it as the slot framework's packet report
/// (`slot/game/GameReports.h`), which writes its text.
struct DataReport {
    enum class Problem {
        Packet,  // the boards are not there whole
        Symbol,  // a symbol out of range, once for each
        Win,     // the client's win differs from the server's
    };
    Problem problem = Problem::Packet;
    int32_t gameNo = 0;  // `DataCheckRule::gameNo`
    std::span<const uint8_t> packet;
    int64_t bet = 0, clientWin = 0, serverWin = 0;  // For a differing win.
};

template <class Result, class AllWin>
class MvcGameData {
public:
    using ResultData = Result;
    using AllWinData = AllWin;
    /// A finding of the server check, to be filed as a score report.
    using Report = std::function<void(const DataReport&)>;
    /// (packet, final money, win) for the panel's score check.
    using ServerFigures = std::function<void(const base::ByteArray&, uint32_t, uint32_t)>;

    virtual ~MvcGameData() = default;

    int32_t m_iBetMoney = 0;
    int32_t m_iTotalMoney = 0;
    int32_t m_iBonusMoney = 0;
    Result m_ResultData{};
    Result m_SpareResultData{};
    std::shared_ptr<AllWin> m_AllWinData;
    bool m_bDataCorrect = true;
    base::ByteArray m_byteAryData;
    uint32_t m_iServerMoney = 0;
    uint32_t m_iServerScore = 0;

    Report m_report;
    ServerFigures m_serverFigures;

    uint32_t iServerMoney() const { return m_iServerMoney; }

    /// The initial board of the game login becomes the spare result, which stands in for a result that fails.
    void SetSpareData(const Result& board) { m_SpareResultData = board; }

    /// Reads a successful result (status 1): the two figures, then the game's boards into a fresh record. A status
    /// other than 1 leaves everything as it was and answers false: the entry has already refused the spin. A
    /// result whose boards cannot be read whole becomes a failed check: the spare board, no win, and the money
    /// settled on the server's figures. Calls `done` (the evaluation) on every read status-1 result. The running game
    /// takes the head the shared entry has read (the form below); this one reads its own, for the tests.
    bool ParseData(const base::ByteArray& packet, const std::function<void()>& done) {
        const auto head = base::protocol::SpinResultHead::parse(packet.bytes());
        if (!head) return false;
        ParseData(*head, packet, done);
        return true;
    }
    /// The same of a successful result whose head the shared entry has read: the figures come from the head, and
    /// only the game's boards are read from the packet.
    void ParseData(const base::protocol::SpinResultHead& head, const base::ByteArray& packet,
                   const std::function<void()>& done) {
        m_byteAryData = packet;
        m_bDataCorrect = true;
        m_iServerMoney = head.m_iFinalMoney;
        m_iServerScore = head.m_iWin;
        if (m_serverFigures) m_serverFigures(packet, m_iServerMoney, m_iServerScore);
        base::ByteArray reader(packet.bytes());
        reader.setPosition(base::protocol::kBoardOffset);
        Result parsed{};
        m_bWholeResult = ParseBoards(reader, parsed);
        m_ResultData = std::move(parsed);
        if (done) done();
    }

    /// The server check: keeps the evaluation, reports every symbol out of range and a win that differs from the
    /// server's, and replaces a failed result by the spare one without a win.
    void CheckData(std::shared_ptr<AllWin> wins) {
        m_AllWinData = std::move(wins);
        m_iTotalMoney = m_AllWinData ? m_AllWinData->AllWinScore : 0;
        const DataCheckRule& rule = checkRule();
        const DataReport finding{.gameNo = rule.gameNo, .packet = m_byteAryData.bytes()};
        if (!m_bWholeResult) {
            m_bDataCorrect = false;
            report(finding, DataReport::Problem::Packet);
        }
        for (int symbol : symbolsOf(m_ResultData)) {
            if (!rule.outOfRange(symbol)) continue;
            m_bDataCorrect = false;
            report(finding, DataReport::Problem::Symbol);
        }
        if (int64_t(m_iServerScore) != int64_t(m_iTotalMoney)) {
            if (rule.strict) m_bDataCorrect = false;
            DataReport win = finding;
            win.bet = m_iBetMoney;
            win.clientWin = m_iTotalMoney;
            win.serverWin = m_iServerScore;
            report(win, DataReport::Problem::Win);
        }
        if (!m_bDataCorrect) {
            m_ResultData = m_SpareResultData;
            m_AllWinData = nullptr;
        }
    }

    /// After a gamble or the like: the panel's score check expects these figures with the last packet instead.
    void CheckServerMoney(uint32_t money, uint32_t win) {
        if (m_serverFigures) m_serverFigures(m_byteAryData, money, win);
    }

    /// The end of a spin: the two totals go back to 0; the result and the wins stay until the next parse.
    void ResetTotals() {
        m_iTotalMoney = 0;
        m_iBonusMoney = 0;
    }

protected:
    virtual const DataCheckRule& checkRule() const = 0;
    /// Decodes the game's boards from the reader at byte 10 into `out`; false when they are not there whole.
    virtual bool ParseBoards(base::ByteArray& reader, Result& out) = 0;
    /// Every symbol of every board of a result.
    virtual std::vector<int> symbolsOf(const Result& result) const = 0;

private:
    void report(DataReport finding, DataReport::Problem problem) const {
        finding.problem = problem;
        if (m_report) m_report(finding);
    }

    bool m_bWholeResult = true;
};

}  // namespace GameCommon
