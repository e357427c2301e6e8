#include "core/tables/CPatchQuestionList.h"

#include <algorithm>

#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
constexpr size_t kFieldCount = 6;
}

CPatchQuestionList::CPatchQuestionList(std::string_view source) {
    std::string text(source);
    std::erase(text, '\r');
    for (std::string_view line : splitLines(text)) {
        const auto fields = splitFields(line);
        const auto number = fields.size() >= kFieldCount ? base::parseInt32(fields[0]) : std::nullopt;
        const auto onOff = fields.size() >= kFieldCount ? base::parseInt32(fields[1]) : std::nullopt;
        if (!number || !onOff) {
            base::log::warn("readQuestionBank: line '{}' is no question; the table ends there", line);
            return;
        }
        PatchQuestionData row;
        row.m_iNo = *number;
        row.m_iSwitch = *onOff;
        row.m_sQuestion = std::string(fields[2]);
        for (size_t i = 0; i < row.m_sAnswer.size(); ++i) row.m_sAnswer[i] = std::string(fields[3 + i]);
        m_rows.push_back(std::move(row));
    }
}

std::vector<PatchQuestionData> CPatchQuestionList::_listPatchQuestionData() const {
    std::vector<PatchQuestionData> inUse;
    std::copy_if(m_rows.begin(), m_rows.end(), std::back_inserter(inUse),
                 [](const PatchQuestionData& row) { return row.m_iSwitch == 0; });
    return inUse;
}

const PatchQuestionData* CPatchQuestionList::getPatchQuestionDataByNo(int iNo) const {
    const auto it =
        std::find_if(m_rows.begin(), m_rows.end(), [iNo](const PatchQuestionData& row) { return row.m_iNo == iNo; });
    return it == m_rows.end() ? nullptr : &*it;
}

}  // namespace ReadFile
