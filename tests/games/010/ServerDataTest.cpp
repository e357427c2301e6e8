// Game 010's reading of a spin result: boards that are no boards fall back to the login board and mark the packet
// for its report; free boards are cut whole.
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "games/010/ServerData.h"
#include "games/010/rules/Messages.h"

using namespace GameService010;

namespace {

Board filled(int symbol) {
    Board b{};
    b.fill(symbol);
    return b;
}

base::ByteArray packetOf(std::vector<uint8_t> bytes) {
    return base::ByteArray(std::move(bytes));
}

/// As the machine reads a result: after the head the entry has read.
ServerData read(const base::ByteArray& packet, const Board& login) {
    const auto head = base::protocol::SpinResultHead::parse(packet.bytes(), kResultLength);
    EXPECT_TRUE(head);
    return ServerData::read(head.value_or(base::protocol::SpinResultHead{}), packet, login);
}

}  // namespace

TEST(ServerData, BadBoardsBecomeTheLoginBoardAndMarkThePacket) {
    const Board login = filled(4), main = filled(2), free = filled(7);
    const std::vector<Board> frees{free, free};

    const ServerData good = read(packetOf(writeResult(kMsgSpin, 5'000, 300, main, frees)), login);
    EXPECT_FALSE(good.m_bBadPacket);
    EXPECT_EQ(good._iMoney(), 5'000u);
    EXPECT_EQ(good._iWinMoney(), 300u);
    EXPECT_EQ(good.m_arrServerData, main);
    EXPECT_EQ(good.m_FreeGameData, frees);

    auto bytes = writeResult(kMsgSpin, 5'000, 300, main, frees);
    bytes[kBoardOffset + 3] = kMaxSymbol + 1;  // a cell of the main board
    bytes[kResultLength + kCells + 14] = 200;  // a cell of the second free board
    bytes.push_back(1);                        // and a byte that is no whole board
    const ServerData bad = read(packetOf(bytes), login);
    EXPECT_TRUE(bad.m_bBadPacket);
    EXPECT_EQ(bad.m_arrServerData, login);
    ASSERT_EQ(bad.m_FreeGameData.size(), 2u);
    EXPECT_EQ(bad.m_FreeGameData[0], free);
    EXPECT_EQ(bad.m_FreeGameData[1], login);
}
