#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ReadFile {

/// The hints the loading overlay shows, as system-message numbers. Two calls in a row never give the same tip while
/// there are two or more; a single tip is given every time.
class CLoadingPoint {
public:
    /// Draws a whole number from 0 to `count` - 1.
    using Pick = std::function<size_t(size_t count)>;

    static CLoadingPoint& _Instance();
    /// Forgets the tips (tests).
    static void reset();

    /// Takes the fields of a "loading_point" row: exactly the key and a comma list of numbers (entries that are no
    /// number are skipped). The tips start afresh; any other row is ignored.
    void setData(const std::vector<std::string>& fields);
    /// The next tip's system-message number; none without tips.
    std::optional<int32_t> getNextId();
    /// The next tip as its system message; empty without tips.
    std::string getNextText();

    /// The random source of the draws (the game's own; a seeded generator until set).
    void setRandom(Pick pick) { m_pick = std::move(pick); }
    const std::vector<int32_t>& m_iListSystemId() const { return m_tips; }

private:
    std::vector<int32_t> m_tips;
    std::vector<size_t> m_iListCanUsePosition;  // tip positions that may come next
    int m_iPreviousPosition = -1;               // the position shown last
    std::mt19937 m_generator{20261228};
    Pick m_pick;
};

}  // namespace ReadFile
