#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/protocol/GameMessages.h"

namespace {

using base::protocol::SpinResultHead;
using Bytes = std::vector<uint8_t>;

TEST(SpinResultHead, ReadsTheHeadAndTakesEveryRefusalDownOnePath) {
    const auto head = SpinResultHead::parse(Bytes{121, 1, 0, 1, 0x86, 0xA0, 0, 0, 0x01, 0xF4, 7});
    ASSERT_TRUE(head);
    EXPECT_EQ(head->m_byteCommand, 121);
    EXPECT_EQ(head->m_iFinalMoney, 100000u);
    EXPECT_EQ(head->m_iWin, 500u);

    struct Case {
        Bytes packet;
        std::optional<int32_t> number;
    };
    const std::vector<Case> refusals = {
        {{121, 0, 0, 0, 22}, 22},         // refused with its message
        {{121, 2, 0, 0x03, 0xE8}, 1000},  // any status but 1 is a refusal
        {{131, 0, 0, 0, 0, 30}, 30},      // a number of four bytes
        {{121, 0, 22}, std::nullopt},     // too short to name a message
        {{121, 1, 0, 0}, std::nullopt},   // a success too short to read
        {{121}, std::nullopt},            // no status at all
    };
    for (const auto& c : refusals) {
        EXPECT_FALSE(SpinResultHead::parse(c.packet));
        EXPECT_EQ(SpinResultHead::errorMessageNumber(c.packet), c.number);
    }
    // A game whose results hold a board of 15 bytes after the head: a shorter success names no message either, so
    // the machine shows its unreadable-reply message and leaves.
    const Bytes shortBoard{121, 1, 0, 1, 0x86, 0xA0, 0, 0, 0x01, 0xF4, 7, 7, 7};
    EXPECT_TRUE(SpinResultHead::parse(shortBoard));
    EXPECT_FALSE(SpinResultHead::parse(shortBoard, 25));
    EXPECT_EQ(SpinResultHead::errorMessageNumber(shortBoard), std::nullopt);

    // Read from byte 0, the whole reply's low 32 bits: the usual five bytes name their three, a longer reply its
    // last four, and three bytes take the message's own number with them.
    EXPECT_EQ(SpinResultHead::errorMessageNumberFromStart(Bytes{121, 0, 0, 0, 22}), 22);
    EXPECT_EQ(SpinResultHead::errorMessageNumberFromStart(Bytes{121, 0, 9, 9, 0, 0, 0x03, 0xE8}), 1000);
    EXPECT_EQ(SpinResultHead::errorMessageNumberFromStart(Bytes{121, 0, 22}), 0x79'00'16);
    EXPECT_EQ(SpinResultHead::errorMessageNumberFromStart(Bytes{121, 0}), std::nullopt);
    EXPECT_EQ(SpinResultHead::errorMessageNumberFromStart(shortBoard), std::nullopt);
}

TEST(SpinResultHead, WhatTheServerWritesReadsBack) {
    const Bytes board{1, 2, 3};
    const Bytes result = base::protocol::writeResult(base::protocol::kMsgGemSpin, 0xFFFF'FFFF, 1'234, board);
    EXPECT_EQ(result, (Bytes{131, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x04, 0xD2, 1, 2, 3}));
    const auto head = SpinResultHead::parse(result, base::protocol::kBoardOffset + 3);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->m_byteCommand, base::protocol::kMsgGemSpin);
    EXPECT_EQ(head->m_iFinalMoney, 0xFFFF'FFFFu);
    EXPECT_EQ(head->m_iWin, 1'234u);

    const Bytes refusal = base::protocol::writeError(base::protocol::kMsgSpin, 2'001);
    EXPECT_EQ(refusal, (Bytes{121, 0, 0x00, 0x07, 0xD1}));
    EXPECT_EQ(SpinResultHead::errorMessageNumber(refusal), 2'001);
}

}  // namespace
