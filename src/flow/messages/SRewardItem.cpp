/*
 * Decodes a reward list from the wire by walking the reader forward, so the caller's reader ends
 * just behind the last item.
 */
#include "flow/messages/SRewardItem.h"

namespace flow {

namespace {
constexpr int kDiamondCode = 2;
constexpr int kLottoTicketCode = 4;
}  // namespace

std::vector<SRewardItem> unPackItemData(base::ByteArray& reader, int start) {
    if (start > 0) reader.setPosition(start);
    const int count = reader.readUnsignedByte();
    std::vector<SRewardItem> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int code = reader.readUnsignedByte();
        SRewardItem item;
        // Wire codes are not the enum's values: code 2 is DIAMOND (1), so a cast would be wrong.
        // Bytes 1, 4, 0, 0, 1, 44 give one LOTTERY_TICKET of 300.
        item.type = code == kDiamondCode       ? ERewardType::DIAMOND
                    : code == kLottoTicketCode ? ERewardType::LOTTERY_TICKET
                                               : ERewardType::WORLD_MONEY;
        item.value = reader.readUInt(4);
        items.push_back(item);
    }
    return items;
}

}  // namespace flow
