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
/// and lists every symbol of a result in `symbolsOf`. The controller (games/common/MvcController.h) connects the two
/// outlets, `m_report` (the score-error report) and `m_serverFigures` (the panel's score check), to the machine.
namespace GameCommon {

/// How a game's server check differs from the others'.
struct DataCheckRule {
    /// The three digits (or the service number) in the report titles, as in "GameSrvice032Icon超出範圍".
    std::string gameDigits;
    /// A symbol that no picture and no pay column knows.
    std::function<bool(int symbol)> outOfRange;
    /// A client win that differs from the server's also fails the check (the spin then shows the spare board).
    bool strict = false;
};

/// The packet as report text: "[" + its bytes in decimal joined by ", " + "]".
inline std::string packetText(std::span<const uint8_t> packet) {
    std::string out = "[";
    for (size_t i = 0; i < packet.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(packet[i]);
    }
    return out + "]";
}

inline std::string iconTitle(const std::string& digits) {
    return "GameSrvice" + digits + "Icon超出範圍";
}
/// The title of a result the game cannot read whole.
inline std::string packetTitle(const std::string& digits) {
    return "GameService" + digits + "封包解析錯誤";
}
inline std::string winTitle(const std::string& digits) {
    return "GameSrvice" + digits + "盤面計算錯誤";
}

template <class Result, class AllWin>
class MvcGameData {
public:
    using ResultData = Result;
    using AllWinData = AllWin;
    /// (content, title) of a score-error report.
    using Report = std::function<void(const std::string&, const std::string&)>;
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
    /// settled on the server's figures. Calls `done` (the evaluation) on every read status-1 result.
    bool ParseData(const base::ByteArray& packet, const std::function<void()>& done) {
        if (packet.length() < base::protocol::kBoardOffset ||
            packet[base::protocol::kStatusAt] != base::protocol::kStatusResult)
            return false;
        m_byteAryData = packet;
        m_bDataCorrect = true;
        base::ByteArray reader(packet.bytes());
        reader.setPosition(base::protocol::kMoneyAt);
        m_iServerMoney = reader.readUInt(4);
        m_iServerScore = reader.readUInt(4);
        if (m_serverFigures) m_serverFigures(packet, m_iServerMoney, m_iServerScore);
        Result parsed{};
        m_bWholeResult = ParseBoards(reader, parsed);
        m_ResultData = std::move(parsed);
        if (done) done();
        return true;
    }

    /// The server check: keeps the evaluation, reports every symbol out of range and a win that differs from the
    /// server's, and replaces a failed result by the spare one without a win.
    void CheckData(std::shared_ptr<AllWin> wins) {
        m_AllWinData = std::move(wins);
        m_iTotalMoney = m_AllWinData ? m_AllWinData->AllWinScore : 0;
        const DataCheckRule& rule = checkRule();
        if (!m_bWholeResult) {
            m_bDataCorrect = false;
            report("[Packet] : " + packetText(m_byteAryData.bytes()), packetTitle(rule.gameDigits));
        }
        for (int symbol : symbolsOf(m_ResultData)) {
            if (!rule.outOfRange(symbol)) continue;
            m_bDataCorrect = false;
            report("[Game] Packet:" + packetText(m_byteAryData.bytes()), iconTitle(rule.gameDigits));
        }
        if (int64_t(m_iServerScore) != int64_t(m_iTotalMoney)) {
            if (rule.strict) m_bDataCorrect = false;
            report("[client] Bet:" + std::to_string(m_iBetMoney) + "[client] Win:" + std::to_string(m_iTotalMoney) +
                       "[Service] Win:" + std::to_string(m_iServerScore) +
                       "[Game] Packet:" + packetText(m_byteAryData.bytes()),
                   winTitle(rule.gameDigits));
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
    void report(const std::string& content, const std::string& title) const {
        if (m_report) m_report(content, title);
    }

    bool m_bWholeResult = true;
};

}  // namespace GameCommon
