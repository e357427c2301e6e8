#pragma once
#include <cstdint>

// Main message 19 on the social service (25000 + 253): the daily pairing, as the client's pairing protocol and the
// practice server speak it. Byte 1 is one of these subs; a request and its answer carry the same sub. Integers are
// big-endian; texts carry a 2-byte byte count unless they end the message (raw UTF-16LE, the ids of 4 and 11 and the
// answers of 7). Answers but 6, 9, 10 and 14 begin with a result byte (1: done), a refusal then carries a system
// message number in 3 bytes.
namespace base::protocol::pairing {

inline constexpr uint8_t kMain = 19;

inline constexpr uint8_t kSetProfile = 1;    // sex, birthday (4), star sign, area, introduction
inline constexpr uint8_t kSetCondition = 2;  // sex, highest age, lowest age, star sign
inline constexpr uint8_t kSetSwitch = 3;     // 1 on, 0 off
inline constexpr uint8_t kProfile = 4;       // id (raw): result, then record, level (2), coins (4), the profile, switch
inline constexpr uint8_t kToday = 5;         // result, then one pairing record
inline constexpr uint8_t kHistory = 6;       // count, then that many pairing records; no result byte
inline constexpr uint8_t kAnswer = 7;        // record number (6), answers (raw "1,3,2,1,3")
inline constexpr uint8_t kQuestions = 8;     // record number (6): result, number, own flag, match, three texts
inline constexpr uint8_t kPairingSeen = 9;   // the new pairing was seen: result
inline constexpr uint8_t kResultSeen = 10;   // today's result was seen: result
inline constexpr uint8_t kCondition = 11;    // id (raw): result, then id, sex, highest age, lowest age, star sign
inline constexpr uint8_t kAnswerNotice = 12;   // pushed: the partner answered
inline constexpr uint8_t kPairingNotice = 13;  // pushed: a new pairing is waiting
inline constexpr uint8_t kDayState = 14;       // day state, seconds to the next pairing (4); no result byte

inline constexpr int kRecordNumberBytes = 6;
inline constexpr int kQuestionsPerPairing = 5;
inline constexpr int kAnswersPerQuestion = 3;
inline constexpr int kLowestAge = 16;

/// The day states of [19, 14].
inline constexpr uint8_t kNoPartnerToday = 0;
inline constexpr uint8_t kPairedNotComplete = 1;
inline constexpr uint8_t kPairedComplete = 2;
inline constexpr uint8_t kNotPairedYet = 3;

}  // namespace base::protocol::pairing
