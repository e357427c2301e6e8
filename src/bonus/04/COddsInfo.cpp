#include "bonus/04/COddsInfo.h"

#include <initializer_list>

#include "engine/scene/Type.h"

namespace BonusGame04 {

namespace {

using Pieces = std::vector<int>;

// Sheet slots: 0-9 level 0's digits and 10 its "x"; 11-15 the whole labels x100 to x250; 16 the level-up sign;
// 17-26 level 2's digits and 27 its "x"; 28-37 level 1's digits and 38 its "x". Parallel to `kOddsRule`.
const std::array<std::array<Pieces, kTableLength>, kLevels> kPieceIndices{{
    {{{10, 1}, {10, 3}, {10, 5}, {10, 7}, {10, 1, 0}, {10, 1, 5}, {10, 3, 0}, {16}}},
    {{{38, 29, 28}, {38, 29, 33}, {38, 30, 28}, {38, 31, 28}, {38, 32, 33}, {38, 34, 28}, {38, 35, 33}, {16}}},
    {{{27, 21, 22}, {27, 23, 17}, {27, 25, 22}, {11}, {12}, {13}, {14}, {15}}},
}};

}  // namespace

void COddsInfo::describe(engine::Type<COddsInfo>& type) {
    type.field("m_sprAryOddsInfo", &COddsInfo::m_sprAryOddsInfo);
}

void COddsInfo::initOddsInfo() {
    for (int level = 0; level < kLevels; ++level) {
        auto& map = m_dicAryOddsInfo[level];
        map.clear();
        for (int i = 0; i < kTableLength; ++i) {
            const int odds = kOddsRule[level][i];
            if (map.count(odds)) continue;  // The first pictures of a value stay.
            SpriteList pieces;
            for (int index : kPieceIndices[level][i]) {
                const bool inSheet = index >= 0 && index < static_cast<int>(m_sprAryOddsInfo.size());
                pieces.push_back(inSheet ? m_sprAryOddsInfo[index].shared() : nullptr);
            }
            map.emplace(odds, std::move(pieces));
        }
    }
}

const SpriteList& COddsInfo::getOddsInfoSpriteAry(int _iLevel, int _iOdds) {
    m_sprOddsInfoBuffer.clear();
    if (_iLevel < 0 || _iLevel >= kLevels) return m_sprOddsInfoBuffer;
    const auto found = m_dicAryOddsInfo[_iLevel].find(_iOdds);
    if (found == m_dicAryOddsInfo[_iLevel].end()) return m_sprOddsInfoBuffer;
    m_sprOddsInfoBuffer = found->second;
    return m_sprOddsInfoBuffer;
}

}  // namespace BonusGame04
