#pragma once
#include <cstdint>
#include <string_view>

#include "base/OrderedMap.h"

namespace ReadFile {

/// A head icon that the player unlocks with map stars.
class playerIconData {
public:
    enum class E_ITEM { No, UnlockStar };

    uint8_t _byteIconNo() const { return m_byteIconNo; }
    int32_t _iUnlockStar() const { return m_iUnlockStar; }

    uint8_t m_byteIconNo = 0;
    int32_t m_iUnlockStar = 0;
};

/// "readPlayerIcon.ver": the head icons by number, first row of a number kept. A line of fewer than two fields ends
/// the reading (with a warning) and keeps the rows before it.
class CPlayerIconList {
public:
    explicit CPlayerIconList(std::string_view text);

    const base::OrderedMap<uint8_t, playerIconData>& getIconList() const { return m_icons; }

private:
    base::OrderedMap<uint8_t, playerIconData> m_icons;
};

}  // namespace ReadFile
