#include "core/tables/CPatchQuestionList.h"

#include <algorithm>

#include "core/tables/TableText.h"

namespace ReadFile {

CPatchQuestionList::CPatchQuestionList(std::string_view source) {
    std::string text(source);
    std::erase(text, '\r');
    const auto stop = forEachRow(text, [this](const Fields& fields) {
        PatchQuestionData row;
        row.m_iNo = strictInteger(fields.text(0));
        row.m_iSwitch = strictInteger(fields.text(1));
        row.m_sQuestion = std::string(fields.text(2));
        for (size_t i = 0; i < row.m_sAnswer.size(); ++i) row.m_sAnswer[i] = std::string(fields.text(3 + i));
        m_rows.push_back(std::move(row));
    });
    if (stop) logStop("readQuestionBank ends early", *stop);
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
