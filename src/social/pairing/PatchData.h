#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteArray.h"

namespace Public {
class CPlayerInfo;
}
namespace ReadFile {
class CPatchQuestionList;
}

namespace PatchSystem {

/// The day states of [19, 14].
enum class ESwiitchState : uint8_t {
    TodayNoPatch = 0,
    TodayIsPatchButNoAnswer = 1,
    TodayIsPatchComplete = 2,
    TodayHasNotPatchYet = 3,
};

/// Everything the client keeps of the daily pairing, read from the answers of main message 19. Sexes are 1 and 2 (0:
/// any, in a condition only), star signs 1 to 12 (0: any), dates year × 10000 + month × 100 + day, answers 1 to 3.
/// One per login (`doDestroy`). Engine thread.
class PatchData {
public:
    static constexpr int MINAGE = 16;
    static constexpr int kDefaultMaxAge = 55;

    /// A player's pairing header: the record with its head picture, level, coins and the switch (1: on).
    struct PlayerInfo {
        uint32_t NowLevel = 0;
        uint32_t Money = 0;
        uint8_t Switch = 0;
        std::shared_ptr<Public::CPlayerInfo> m_PlayerInfo;

        PlayerInfo();
        const std::string& sID() const;
        std::string sAccount() const;
        const std::string& sNickName() const;
        int HeadNo() const;
        int HeadFrame() const;
        int Online() const;
    };
    struct PlayerIntro {
        uint8_t Gender = 0;
        uint32_t Birthday = 0;
        uint8_t StarSign = 0;
        std::string sArea;
        std::string sIntro;
    };
    struct ConditionInfo {
        std::string ID;
        uint8_t Gender = 0;
        uint8_t MaxAge = kDefaultMaxAge;
        uint8_t MinAge = MINAGE;
        uint8_t StarSign = 0;
    };
    struct PatchRecordInfo {
        uint64_t RecordNumber = 0;  // 48 bits used
        uint32_t Date = 0;
        PlayerInfo PlayerInfo;    // the partner
        PlayerIntro PlayerIntro;  // the partner's profile
        uint8_t MeHasAnswer = 0;
        uint8_t PairHasAnswer = 0;
        uint8_t PatchValue = 0;  // the server's match value, 0 to 100
    };
    struct QuestionItem {
        std::string m_sQuestion;
        std::array<std::string, 3> m_sAnswer;
    };
    struct QuestionList {
        std::array<std::optional<QuestionItem>, 5> m_QuestionItem;
        /// Every slot holds a question of the bank.
        bool complete() const;
    };
    struct QuestionResultInfo {
        uint64_t RecordNumber = 0;
        uint8_t MeHasAnswer = 0;
        uint8_t PatchValue = 0;
        std::string sQuestion;
        std::string sMyAnswer;
        std::string sPairAnswer;
        QuestionList QuestionList;
    };
    struct PatchCompleteInfo {
        uint8_t Result = 0;
        uint32_t NextTime = 0;
    };

    static PatchData& Instance();
    static bool exists();
    static void doDestroy();

    // Readers of the answers; each takes a reader over the whole message and reads from byte 2. A refusal keeps what
    // was held.
    void ReceivePersonalPatchInfo(base::ByteArray& reader);
    void ReceiveTodayPatchResult(base::ByteArray& reader);
    void ReceivePatchHistory(base::ByteArray& reader);
    void ReceiveQuestionAndResult(base::ByteArray& reader);
    void ReceivePatchCondition(base::ByteArray& reader);
    void ReceiveTodayPatchComplete(base::ByteArray& reader);
    static bool SendAnswerResult(base::ByteArray& reader) { return resultOf(reader); }
    static bool SetPatchInfoResult(base::ByteArray& reader) { return resultOf(reader); }
    static bool SetPatchConditionResult(base::ByteArray& reader) { return resultOf(reader); }
    static bool SetPatchSwitchResult(base::ByteArray& reader) { return resultOf(reader); }
    static bool SetPatchNoticeIsReadResult(base::ByteArray& reader);
    static bool SetAnswerNoticeIsReadResult(base::ByteArray& reader);

    /// Fills the record's question list from the bank, at most five numbers in order; a number the bank lacks leaves
    /// its slot empty.
    void BuildQuestionList(QuestionResultInfo& record, const std::string& questionNumbers) const;
    /// The stored question record of a pairing, or null (with a warning) when none is stored, or when it lacks a
    /// question of the bank or holds answers that are not five values 1 to 3 on either side.
    std::shared_ptr<QuestionResultInfo> GetQuestionResultInfo(uint64_t recordNumber) const;
    /// Newest date first.
    void SortHistoryInfoData();

    /// "1,3,2,1,3" as five values; positions without a part stay 0.
    static std::array<int, 5> GetAnswer(const std::string& text);
    /// Five values 1 to 3 joined by commas, and nothing else.
    static bool isAnswerText(const std::string& text);

    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    std::shared_ptr<PlayerIntro> m_PlayerIntro;
    std::shared_ptr<ConditionInfo> m_ConditionInfo;
    std::shared_ptr<PatchRecordInfo> m_TodayPatchInfo;
    std::vector<std::shared_ptr<PatchRecordInfo>> m_PatchHistoryInfo;
    std::shared_ptr<QuestionResultInfo> m_QuestionResultInfo;
    std::shared_ptr<PatchCompleteInfo> m_PatchCompleteInfo;
    std::map<uint64_t, std::shared_ptr<QuestionResultInfo>> m_dicQuestionResult;
    std::shared_ptr<const ReadFile::CPatchQuestionList> PatchQuestionList;

    /// Readers shared with the tests: a pairing record and a header with its profile, at the reader's position.
    static std::shared_ptr<PatchRecordInfo> readRecord(base::ByteArray& reader);
    static void readHeader(base::ByteArray& reader, PlayerInfo& info, PlayerIntro& intro);

private:
    PatchData();
    static bool resultOf(base::ByteArray& reader);
    static inline std::unique_ptr<PatchData> s_instance;
};

}  // namespace PatchSystem
