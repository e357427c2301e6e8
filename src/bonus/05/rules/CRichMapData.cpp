/*
 * Holds the board sheets as cell codes and decodes one of them into cells on request. createMap
 * picks a row and passes each code through CRichGridData; the results stay in the object, and
 * getGridData hands out copies.
 */
#include "bonus/05/rules/CRichMapData.h"

namespace BonusGame05 {

// Columns of the printed board sheet, one board a row here.
const std::array<std::array<int, CRichMapData::GRID_COUNT>, CRichMapData::MAP_COUNT> CRichMapData::m_iAryMapData = {{
    {0,  104, 2, 3,   104, 2,   3, 115, 104, 3,   2,   104, 2,   3, 104,
     14, 105, 3, 105, 4,   105, 3, 119, 6,   105, 106, 5,   106, 5, 106},
    {0,  103, 2, 103, 2, 104, 3, 115, 104, 2,   104, 3, 104, 3, 104,
     13, 105, 3, 105, 4, 105, 3, 119, 5,   104, 105, 4, 105, 4, 105},
    {0,   102, 2,   2, 104, 2,   104, 15,  102, 3, 2, 3,   103, 3,   103,
     119, 3,   104, 2, 103, 104, 4,   117, 104, 5, 4, 105, 105, 105, 4},
    {0,   103, 2,   2, 104, 2, 105, 15,  2,   103, 2, 104, 2, 3,   105,
     116, 4,   104, 3, 104, 3, 104, 119, 104, 5,   4, 105, 4, 105, 4},
    {0,  2,   103, 2,   102, 3, 104, 15,  104, 3, 102, 4, 103, 4, 105,
     16, 104, 4,   103, 2,   4, 3,   119, 104, 6, 4,   4, 106, 5, 4},
    {0,  4,   2,  3,   104, 2,   103, 13, 104, 13,  104, 13, 104, 13, 104,
     13, 105, 14, 105, 14,  105, 14,  19, 7,   119, 107, 19, 107, 19, 107},
}};

void CRichMapData::createMap(int index) {
    // A refused index leaves the object as it was: a new one keeps nowMap at -1 and no cells, a
    // used one keeps its earlier board.
    if (index < 0 || index >= MAP_COUNT) return;
    m_iNowMap = index;
    // Cleared first so that a second call replaces the 30 cells instead of adding 30 more.
    m_AryRichGridData.clear();
    for (const int code : m_iAryMapData[index]) m_AryRichGridData.push_back(CRichGridData(code).toSGridData());
}

}  // namespace BonusGame05
