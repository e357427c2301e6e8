/*
 * Decodes the server's pairing answers into records and holds the latest of each for the rest of
 * the client. Each reader jumps to the result byte, then takes the fields strictly in wire order,
 * so moving one read shifts all that follow it. Most readers build a new object and swap it in at
 * the end, which leaves a pointer handed out earlier on its old, unchanged record. Question
 * numbers are turned into texts through the question bank as the answer arrives, and
 * GetQuestionResultInfo later hands out a record only if questions and both answer texts are
 * whole.
 */
#include "social/pairing/PatchData.h"

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "base/protocol/PairingMessages.h"
#include "core/player/CAccountInfo.h"
#include "core/player/CPlayerInfo.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CPatchQuestionList.h"

namespace PatchSystem {

namespace wire = base::protocol::pairing;

namespace {
// Readers set this position themselves, so it does not matter how far the caller has already read.
constexpr int kResultAt = 2;
constexpr int kErrorBytes = 3;
constexpr uint8_t kDone = 1;

// Empty parts are kept, so positions stay true: "1,,3" gives three parts, "1,2," ends with an
// empty one, and an empty text gives a single empty part.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// The whole part must be a number. An empty part, "2 " with a blank, "+2" and a value beyond int
// all give nullopt.
std::optional<int> parseInt(const std::string& part) {
    int value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    return value;
}
}  // namespace

// ---- Records ----

PatchData::PlayerInfo::PlayerInfo() : m_PlayerInfo(std::make_shared<Public::CPlayerInfo>()) {}

const std::string& PatchData::PlayerInfo::sID() const {
    return m_PlayerInfo->_sID();
}

// The account can be null, which reads as an empty name; this is why the result is a value and not
// a reference like its neighbours.
std::string PatchData::PlayerInfo::sAccount() const {
    const auto& account = m_PlayerInfo->_account();
    return account ? account->_sAccount() : std::string();
}

const std::string& PatchData::PlayerInfo::sNickName() const {
    return m_PlayerInfo->_sNickName();
}

int PatchData::PlayerInfo::HeadNo() const {
    return m_PlayerInfo->_iHeadNo();
}

int PatchData::PlayerInfo::HeadFrame() const {
    return m_PlayerInfo->_byteHeadFrame();
}

int PatchData::PlayerInfo::Online() const {
    return m_PlayerInfo->_byteOnlineStatus();
}

bool PatchData::QuestionList::complete() const {
    return std::all_of(m_QuestionItem.begin(), m_QuestionItem.end(), [](const auto& item) { return item.has_value(); });
}

// ---- The singleton ----

PatchData::PatchData() : PatchQuestionList(core::CGameDataMgr::instance().m_PatchQuestionList) {}

// Built on first use, and the constructor takes the question bank from the data manager at that
// moment. A bank set there afterwards is not picked up until doDestroy and a new Instance.
PatchData& PatchData::Instance() {
    if (!s_instance) s_instance.reset(new PatchData());
    return *s_instance;
}

bool PatchData::exists() {
    return s_instance != nullptr;
}

// References obtained from Instance end here; the shared records live on while someone holds them.
void PatchData::doDestroy() {
    s_instance.reset();
}

// ---- Readers ----

bool PatchData::resultOf(base::ByteArray& reader) {
    // On success the reader is left on the first field after the result byte, where the calling
    // reader goes on.
    reader.setPosition(kResultAt);
    if (reader.readUnsignedByte() == kDone) return true;
    reader.readUInt(kErrorBytes);  // the refusal's message number, which only the profile's refusal shows
    return false;
}

bool PatchData::SetPatchNoticeIsReadResult(base::ByteArray& reader) {
    reader.setPosition(kResultAt);
    return reader.readUnsignedByte() == kDone;
}

bool PatchData::SetAnswerNoticeIsReadResult(base::ByteArray& reader) {
    reader.setPosition(kResultAt);
    return reader.readUnsignedByte() == kDone;
}

// The player record reads its own part first; level and coins start where it leaves the reader.
// Shared by the personal answer and by each pairing record.
void PatchData::readHeader(base::ByteArray& reader, PlayerInfo& info, PlayerIntro& intro) {
    info.m_PlayerInfo = std::make_shared<Public::CPlayerInfo>(reader);
    info.NowLevel = reader.readUInt(2);
    info.Money = reader.readUInt(4);
    intro.Gender = static_cast<uint8_t>(reader.readUnsignedByte());
    intro.Birthday = reader.readUInt(4);
    intro.StarSign = static_cast<uint8_t>(reader.readUnsignedByte());
    intro.sArea = reader.readStringByLength();
    intro.sIntro = reader.readStringByLength();
}

// The number and date stand before the partner's header and the three state bytes after it. The
// history answer repeats this layout back to back, so one byte too many or too few here spoils
// each later record.
std::shared_ptr<PatchData::PatchRecordInfo> PatchData::readRecord(base::ByteArray& reader) {
    auto record = std::make_shared<PatchRecordInfo>();
    record->RecordNumber = reader.readULong(wire::kRecordNumberBytes);
    record->Date = reader.readUInt(4);
    readHeader(reader, record->PlayerInfo, record->PlayerIntro);
    record->MeHasAnswer = static_cast<uint8_t>(reader.readUnsignedByte());
    record->PairHasAnswer = static_cast<uint8_t>(reader.readUnsignedByte());
    record->PatchValue = static_cast<uint8_t>(reader.readUnsignedByte());
    return record;
}

void PatchData::ReceivePersonalPatchInfo(base::ByteArray& reader) {
    if (!resultOf(reader)) return;
    auto info = std::make_shared<PlayerInfo>();
    auto intro = std::make_shared<PlayerIntro>();
    readHeader(reader, *info, *intro);
    // The switch follows the header in the personal answer alone, so it is read here and not in
    // readHeader.
    info->Switch = static_cast<uint8_t>(reader.readUnsignedByte());
    m_PlayerInfo = std::move(info);
    m_PlayerIntro = std::move(intro);
}

void PatchData::ReceiveTodayPatchResult(base::ByteArray& reader) {
    reader.setPosition(kResultAt);
    if (reader.readUnsignedByte() != kDone) return;
    m_TodayPatchInfo = readRecord(reader);
}

void PatchData::ReceivePatchHistory(base::ByteArray& reader) {
    reader.setPosition(kResultAt);
    // This answer has no result byte: the count stands in its place. A count of 0 is a valid
    // answer and empties the held history.
    const int count = reader.readUnsignedByte();
    std::vector<std::shared_ptr<PatchRecordInfo>> history;
    history.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) history.push_back(readRecord(reader));
    m_PatchHistoryInfo = std::move(history);
    SortHistoryInfoData();
}

void PatchData::SortHistoryInfoData() {
    // Dates are numbers like 20240105, so the larger number is the later day. The stable sort
    // keeps records of the same day in the order they were received.
    std::stable_sort(m_PatchHistoryInfo.begin(), m_PatchHistoryInfo.end(),
                     [](const auto& a, const auto& b) { return a->Date > b->Date; });
}

void PatchData::ReceiveQuestionAndResult(base::ByteArray& reader) {
    if (!resultOf(reader)) return;
    // Cleared after the refusal test, so a refusal keeps the old entry. After a success the map
    // holds at most the pairing just read.
    m_dicQuestionResult.clear();
    auto record = std::make_shared<QuestionResultInfo>();
    record->RecordNumber = reader.readULong(wire::kRecordNumberBytes);
    record->MeHasAnswer = static_cast<uint8_t>(reader.readUnsignedByte());
    record->PatchValue = static_cast<uint8_t>(reader.readUnsignedByte());
    record->sQuestion = reader.readStringByLength();
    record->sMyAnswer = reader.readStringByLength();
    record->sPairAnswer = reader.readStringByLength();
    BuildQuestionList(*record, record->sQuestion);
    // A record with no answers on either side is left out of the map, but m_QuestionResultInfo
    // still gets it. Otherwise both point to the same object.
    if (!record->sMyAnswer.empty() || !record->sPairAnswer.empty()) m_dicQuestionResult[record->RecordNumber] = record;
    m_QuestionResultInfo = std::move(record);
}

void PatchData::ReceivePatchCondition(base::ByteArray& reader) {
    if (!resultOf(reader)) return;
    auto condition = std::make_shared<ConditionInfo>();
    condition->ID = reader.readStringByLength();
    condition->Gender = static_cast<uint8_t>(reader.readUnsignedByte());
    // The upper age comes before the lower one on the wire.
    condition->MaxAge = static_cast<uint8_t>(reader.readUnsignedByte());
    condition->MinAge = static_cast<uint8_t>(reader.readUnsignedByte());
    condition->StarSign = static_cast<uint8_t>(reader.readUnsignedByte());
    m_ConditionInfo = std::move(condition);
}

void PatchData::ReceiveTodayPatchComplete(base::ByteArray& reader) {
    reader.setPosition(kResultAt);
    auto state = std::make_shared<PatchCompleteInfo>();
    // The byte is kept as a day state and not tested as success or refusal, so NextTime is read
    // whatever its value.
    state->Result = static_cast<uint8_t>(reader.readUnsignedByte());
    state->NextTime = reader.readUInt(4);
    m_PatchCompleteInfo = std::move(state);
}

// ---- Questions ----

void PatchData::BuildQuestionList(QuestionResultInfo& record, const std::string& questionNumbers) const {
    // Emptied first so that no slot keeps a question from an earlier call.
    record.QuestionList = QuestionList{};
    if (questionNumbers.empty()) return;
    const std::vector<std::string> parts = split(questionNumbers);
    for (size_t i = 0; i < parts.size() && i < record.QuestionList.m_QuestionItem.size(); ++i) {
        const auto number = parseInt(parts[i]);
        const ReadFile::PatchQuestionData* row =
            number && PatchQuestionList ? PatchQuestionList->getPatchQuestionDataByNo(*number) : nullptr;
        if (!row) {
            base::log::warn("pairing: question {} is not in the bank", parts[i]);
            continue;
        }
        // The slot follows the position in the text, not the count of hits, because answers are
        // matched by position. With "12,abc,7" and both numbers in the bank, slots 0 and 2 are
        // filled and slot 1 stays empty.
        record.QuestionList.m_QuestionItem[i] = QuestionItem{row->m_sQuestion, row->m_sAnswer};
    }
}

// A part that is not a number also becomes 0, and parts after the fifth are ignored: "1,x,3" gives
// 1, 0, 3, 0, 0.
std::array<int, 5> PatchData::GetAnswer(const std::string& text) {
    std::array<int, 5> values{};
    if (text.empty()) return values;
    const std::vector<std::string> parts = split(text);
    for (size_t i = 0; i < parts.size() && i < values.size(); ++i) values[i] = parseInt(parts[i]).value_or(0);
    return values;
}

// Stricter than GetAnswer, which accepts whatever it is given. "1,2,3,1," does have five parts,
// but the last one is empty and fails the number test.
bool PatchData::isAnswerText(const std::string& text) {
    const std::vector<std::string> parts = split(text);
    if (parts.size() != wire::kQuestionsPerPairing) return false;
    return std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
        const auto value = parseInt(part);
        return value && *value >= 1 && *value <= wire::kAnswersPerQuestion;
    });
}

std::shared_ptr<PatchData::QuestionResultInfo> PatchData::GetQuestionResultInfo(uint64_t recordNumber) const {
    const auto it = m_dicQuestionResult.find(recordNumber);
    if (it == m_dicQuestionResult.end()) {
        base::log::warn("pairing: no stored questions and answers of pairing {}", recordNumber);
        return nullptr;
    }
    const QuestionResultInfo& record = *it->second;
    if (!record.QuestionList.complete() || !isAnswerText(record.sMyAnswer) || !isAnswerText(record.sPairAnswer)) {
        base::log::warn("pairing: the questions and answers of pairing {} are not whole ({} / {} / {})", recordNumber,
                        record.sQuestion, record.sMyAnswer, record.sPairAnswer);
        return nullptr;
    }
    // The caller shares ownership, so the record outlives the clearing of the map by the next
    // question answer.
    return it->second;
}

}  // namespace PatchSystem
