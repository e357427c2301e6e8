#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ReadFile {

/// A question of the daily pairing with its three answers.
class PatchQuestionData {
public:
    int32_t m_iNo = 0;
    int32_t m_iSwitch = 0;  // 0: the question is in use
    std::string m_sQuestion;
    std::array<std::string, 3> m_sAnswer;
};

/// "readQuestionBank.ver": questions in file order. The number and the switch must be whole numbers; one that is not,
/// or a line of fewer than six fields, ends the reading and keeps the rows before it. Carriage returns are dropped.
class CPatchQuestionList {
public:
    explicit CPatchQuestionList(std::string_view text);

    /// The questions in use (switch 0), in file order.
    std::vector<PatchQuestionData> _listPatchQuestionData() const;
    /// The first row of that number, or null.
    const PatchQuestionData* getPatchQuestionDataByNo(int iNo) const;
    const std::vector<PatchQuestionData>& rows() const { return m_rows; }

private:
    std::vector<PatchQuestionData> m_rows;
};

}  // namespace ReadFile
