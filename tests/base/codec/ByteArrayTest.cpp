/*
 * Checks the byte order and the limits of two codecs for byte arrays. In ByteArray, writes append
 * and leave the position at the end, while reads advance it. Integer reads given a byte count are
 * big-endian and take missing bytes as zeros; the fixed-width reads are little-endian and throw
 * CodecError when bytes run short. Text is little-endian UTF-16, with a big-endian byte count in
 * front where one is asked for. The ServiceHardSocket functions keep no position: they build or
 * read plain arrays, and the byte order depends on the function.
 */
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "base/ServiceHardSocket.h"

using base::ByteArray;
using base::Bytes;
using base::CodecError;
using base::ServiceHardSocket;

namespace {

ByteArray of(Bytes bytes) {
    return ByteArray(std::move(bytes));
}

TEST(ByteArray, WritesBigEndianCountsAndKeepsOnlyTheLowBytes) {
    struct Case {
        int value, count;
        Bytes expected;
    };
    // Counts above four extend the sign: -2 over 6 bytes starts with FF. 70000 is 0x11170, so two
    // bytes keep 0x1170. A count of 0 or less writes nothing.
    const Case cases[] = {
        {300, 2, {0x01, 0x2C}},
        {-1, 3, {0xFF, 0xFF, 0xFF}},
        {70000, 2, {0x11, 0x70}},
        {70000, 3, {0x01, 0x11, 0x70}},
        {1, 6, {0, 0, 0, 0, 0, 1}},
        {-2, 6, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
        {5, 0, {}},
        {5, -1, {}},
    };
    for (const Case& c : cases) {
        ByteArray b;
        b.writeI(c.value, c.count);
        EXPECT_EQ(b.bytes(), c.expected) << c.value << " over " << c.count;
        EXPECT_EQ(b.available(), 0);
        EXPECT_EQ(b.position(), b.length());
    }
}

TEST(ByteArray, WritesUtf16TextWithAndWithoutItsByteCount) {
    ByteArray with;
    with.writeS("AB", true);
    EXPECT_EQ(with.bytes(), (Bytes{0x00, 0x04, 0x41, 0x00, 0x42, 0x00}));
    ByteArray without;
    without.writeS("AB", false);
    EXPECT_EQ(without.bytes(), (Bytes{0x41, 0x00, 0x42, 0x00}));
    // 契 is U+5951; 😀 is U+1F600, the pair D83D DE00.
    ByteArray wide;
    wide.writeS("契😀", true);
    // Three UTF-16 units make the count 6; the count is high byte first, the units low byte first.
    EXPECT_EQ(wide.bytes(), (Bytes{0x00, 0x06, 0x51, 0x59, 0x3D, 0xD8, 0x00, 0xDE}));
    wide.setPosition(0);
    EXPECT_EQ(wide.readStringByLength(), "契😀");
}

TEST(ByteArray, LoneSurrogateSurvivesTheTrip) {
    ByteArray b = of({0x3D, 0xD8, 0x41, 0x00});  // D83D alone, then A.
    const std::string text = b.readString();
    ByteArray back;
    back.writeS(text, false);
    EXPECT_EQ(back.bytes(), (Bytes{0x3D, 0xD8, 0x41, 0x00}));
}

TEST(ByteArray, PositionIsClampedAndWritesMoveItToTheEnd) {
    ByteArray b = of({1, 2, 3});
    b.setPosition(-3);
    EXPECT_EQ(b.position(), 0);
    EXPECT_EQ(b.available(), 3);
    b.setPosition(9);
    EXPECT_EQ(b.position(), 3);
    EXPECT_EQ(b.available(), 0);
    b.setPosition(1);
    b.writeByte(0x104);  // Low 8 bits; appended at the end, not at the position.
    EXPECT_EQ(b.bytes(), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(b.available(), 0);
    EXPECT_EQ(b.readUnsignedByte(), 0);
}

TEST(ByteArray, CountedReadsAreBigEndianAndReadZerosPastTheEnd) {
    ByteArray one = of({0x12});
    // The two missing low bytes count as zeros, so 0x12 moves up by 16 bits. Only the byte that
    // exists is consumed, which leaves the position at 1, not 3.
    EXPECT_EQ(one.readUInt(3), 0x120000u);
    EXPECT_EQ(one.position(), 1);

    ByteArray b = of({0xFF, 0xFF, 0xFF, 0xFE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
    EXPECT_EQ(b.readInt(4), -2);
    EXPECT_EQ(b.readULong(6), 0x010203040506ull);
    EXPECT_EQ(b.readInt(0), 0);
    EXPECT_EQ(b.readInt(-2), 0);

    ByteArray wide = of({0xAA, 0x01, 0x02, 0x03, 0x04});
    EXPECT_EQ(wide.readInt(5), 0x01020304);  // Only the last four bytes remain in 32 bits.
    ByteArray negative = of({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(negative.readLong(8), -1);
    // readLong has used up the eight bytes, so nothing is left and the result is 0.
    EXPECT_EQ(ByteArray::readUInt(negative, 2), 0u);

    ByteArray empty;
    EXPECT_FALSE(empty.readBool());
    EXPECT_EQ(empty.readUnsignedByte(), 0);
}

TEST(ByteArray, FixedWidthReadsAreLittleEndianAndThrowWhenShort) {
    ByteArray b = of({0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0x01, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF});
    EXPECT_EQ(b.readShort(), 0x1234);
    EXPECT_EQ(b.readInt(), 0x12345678);
    EXPECT_EQ(b.readLong(), static_cast<int64_t>(0x8000000000000001ull));
    // The reads took 2 + 4 + 8 bytes, which leaves one short in the array of 16.
    EXPECT_EQ(b.position(), 14);
    EXPECT_EQ(b.readShort(), -1);
    EXPECT_THROW(b.readShort(), CodecError);

    ByteArray three = of({1, 2, 3});
    EXPECT_THROW(three.readInt(), CodecError);
    // The failed read leaves the position where it was.
    EXPECT_EQ(three.position(), 0);
    EXPECT_THROW(three.readLong(), CodecError);
}

TEST(ByteArray, StringReaders) {
    ByteArray lone = of({0x00});
    // One byte cannot hold the two-byte count: the result is empty and the byte stays unread.
    EXPECT_EQ(lone.readStringByLength(), "");
    EXPECT_EQ(lone.position(), 0);

    ByteArray zero = of({0x00, 0x00, 0x41, 0x00});
    EXPECT_EQ(zero.readStringByLength(), "");
    // The zero count is consumed, the two bytes after it are not.
    EXPECT_EQ(zero.position(), 2);

    ByteArray shortText = of({0x00, 0x04, 0x41, 0x00});
    EXPECT_THROW(shortText.readStringByLength(), CodecError);
    // The count says 4 but only 2 bytes follow; after the throw the position stands in front of
    // the count again.
    EXPECT_EQ(shortText.position(), 0);

    ByteArray two = of({0x41, 0x00, 0x42, 0x00, 0x43, 0x00});
    EXPECT_EQ(ByteArray::readString(two, 2), "A");
    // Four bytes are left after the first call, so asking for 6 throws; 0 asks for the rest.
    EXPECT_THROW(ByteArray::readString(two, 6), CodecError);
    EXPECT_EQ(ByteArray::readString(two, 0), "BC");
    EXPECT_EQ(two.readString(), "");
}

TEST(ByteArray, DateTimeIsEightHoursBehindTheCount) {
    using namespace std::chrono;
    ByteArray zeros = of({0, 0, 0, 0, 0, 0});
    // The stored count runs eight hours ahead of UTC, so 0 gives 16:00 on the day before the
    // epoch.
    EXPECT_EQ(zeros.readDateTime(), sys_days(1969y / 12 / 31) + 16h);
    // 0x7080 is 28800 seconds, exactly those eight hours.
    ByteArray eight = of({0x00, 0x00, 0x00, 0x00, 0x70, 0x80});
    EXPECT_EQ(eight.readDateTime(), sys_days(1970y / 1 / 1));
    ByteArray partial = of({0x00, 0x00, 0x00, 0x01});  // Missing bytes read as zeros: 0x01 << 16 seconds.
    EXPECT_EQ(partial.readDateTime(), sys_seconds(seconds(65536)) - 8h);
}

TEST(ByteArray, CopyOfARangeIgnoresTheReadPosition) {
    ByteArray src = of({1, 2, 3, 4, 5});
    src.setPosition(4);
    ByteArray part(src, 1, 3);
    EXPECT_EQ(part.bytes(), (Bytes{2, 3, 4}));
    EXPECT_EQ(part.position(), 0);
    EXPECT_EQ(part.available(), 3);
    ByteArray all;
    // The whole array is copied, though only one byte lies after position 4.
    all.writeBytes(src);
    EXPECT_EQ(all.length(), 5);
}

TEST(ServiceHardSocket, Builders) {
    struct Case {
        Bytes actual, expected;
    };
    // Some builders differ only in byte order: intto4BytesR puts the high byte first, intto4Bytes
    // the low one. The Base64 builder counts decoded bytes, so AQID gets length 3.
    const Case cases[] = {
        {ServiceHardSocket::intto2Bytes(0x12345), {0x23, 0x45}},
        {ServiceHardSocket::inttoUShortBytesString(0x1234), {0x34, 0x12}},
        {ServiceHardSocket::intto3Bytes(70000), {0x01, 0x11, 0x70}},
        {ServiceHardSocket::intto4BytesR(1), {0, 0, 0, 1}},
        {ServiceHardSocket::intto4Bytes(1), {1, 0, 0, 0}},
        {ServiceHardSocket::longtoBytes5(0x0102030405LL), {1, 2, 3, 4, 5}},
        {ServiceHardSocket::longtoBytes6(-1), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {ServiceHardSocket::longtoBytes(0x0102), {2, 1, 0, 0, 0, 0, 0, 0}},
        {ServiceHardSocket::stringToBytes("A"), {0x41, 0x00}},
        {ServiceHardSocket::stringToBytesWithLength("AB"), {0, 4, 0x41, 0, 0x42, 0}},
        {ServiceHardSocket::stringToBytesBase64WithLength("AQID"), {0, 3, 1, 2, 3}},
        {ServiceHardSocket::stringToBytesBase64WithLength("AQ=="), {0, 1, 1}},
        {ServiceHardSocket::mergeArray({Bytes{1}, Bytes{}, Bytes{2, 3}}), {1, 2, 3}},
        {ServiceHardSocket::cutArray(Bytes{1, 2, 3, 4}, 1, 2), {2, 3}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    EXPECT_THROW(ServiceHardSocket::stringToBytesBase64WithLength("A*=="), CodecError);
    // Two bytes from index 1 would need an array of three.
    EXPECT_THROW(ServiceHardSocket::cutArray(Bytes{1, 2}, 1, 2), CodecError);
}

TEST(ServiceHardSocket, Readers) {
    const Bytes b{0x34, 0x12, 0x00, 0x80};
    EXPECT_EQ(ServiceHardSocket::bytetoShort(b, 0), 0x3412);
    EXPECT_EQ(ServiceHardSocket::bytetoInt(b[0], b[1]), 0x3412);
    EXPECT_EQ(ServiceHardSocket::bytetoInt(0x01, 0x11, 0x70), 70000);
    EXPECT_EQ(ServiceHardSocket::bytetoInt(0xFF, 0xFF, 0xFF, 0xFE), -2);
    // Low byte first here, while bytesToInt32 below reads the same four bytes high byte first.
    EXPECT_EQ(ServiceHardSocket::bytetoInt(b, 0), static_cast<int32_t>(0x80001234u));
    EXPECT_EQ(ServiceHardSocket::bytetoLong(Bytes{1, 0, 0, 0, 0, 0, 0, 0}, 0), 1);
    EXPECT_EQ(ServiceHardSocket::bytesToInt32(b, 0), 0x34120080);
    // Too few bytes give 0 here, whereas bytetoInt on an array throws.
    EXPECT_EQ(ServiceHardSocket::bytesToInt32(Bytes{1, 2, 3}, 0), 0);
    EXPECT_EQ(ServiceHardSocket::bytesToInt16(b, 2), static_cast<int16_t>(0x0080));
    EXPECT_EQ(ServiceHardSocket::bytesToInt16(b, 3), 0);
    EXPECT_THROW(ServiceHardSocket::bytetoInt(b, 1), CodecError);
    // The units are read high byte first, unlike in ByteArray's readString, and the odd byte 07 at
    // the end is dropped.
    EXPECT_EQ(ServiceHardSocket::bytesToString(Bytes{0x00, 0x41, 0x59, 0x51, 0x07}), "A契");
}

}  // namespace
