#pragma once
#include <cstdint>
#include <vector>

namespace ReadFile {
class CSocialGiftList;
}

namespace Social {

/// The gifts a player can send another in a machine room, from the social gift table.
class GiftData {
public:
    struct Gift {
        int32_t m_iNo = 0;     // the table's gift number - 1
        int32_t m_Type = 1;    // 1 coins, 2 diamonds
        int32_t m_iPrice = 0;  // in that currency
    };

    static GiftData& Instance();
    /// Rebuilds the list from the data tables' social gift table (the rows switched on, in file order).
    void LoadGiftList();
    void LoadGiftList(const ReadFile::CSocialGiftList* table);

    std::vector<Gift> m_GiftListData;
};

}  // namespace Social
