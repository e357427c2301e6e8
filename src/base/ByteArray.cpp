/*
 * Encodes values into a growing byte list and decodes them from a moving read position. Each write
 * appends and then goes through setPosition, which leaves the position at the end, so it must be
 * moved back before the written bytes can be read. The counted number readers share readCounted
 * and tolerate a short message, while the fixed-width ones share take and throw. Text travels as
 * UTF-16 units with the low byte first, whereas counted numbers have their high byte first.
 */
#include "base/ByteArray.h"

#include <algorithm>
#include <cstring>

#include "base/Utf16.h"

namespace base {
namespace {

constexpr std::chrono::hours kServerZone{8};

std::string decodeUtf16le(const uint8_t* data, size_t n) {
    std::u16string units;
    units.reserve(n / 2 + 1);
    // Pairs are joined low byte first, so 41 00 gives U+0041; a leftover odd byte becomes one
    // replacement character.
    for (size_t i = 0; i + 1 < n; i += 2) units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (n % 2) units += u'\uFFFD';
    return fromUtf16(units);
}

}  // namespace

ByteArray::ByteArray(const ByteArray& bts, int pos, int length) {
    if (pos < 0 || length <= 0 || pos >= bts.length()) return;
    // Clips to the end of the source: 5 bytes asked from index 7 of a 10-byte array give 3. The
    // position keeps its initial 0.
    const int n = std::min(length, bts.length() - pos);
    m_bytes.assign(bts.m_bytes.begin() + pos, bts.m_bytes.begin() + pos + n);
    m_iAvailable = n;
}

// Keeps m_iAvailable equal to the length minus the position. The readers bound their access by
// that count, so code that changes m_bytes has to restore it.
void ByteArray::setPosition(int value) {
    if (value < 0 || m_bytes.empty()) value = 0;
    m_iPosition = std::min(value, length());
    m_iAvailable = length() - m_iPosition;
}

void ByteArray::writeByte(int bt) {
    m_bytes.push_back(static_cast<uint8_t>(bt));
    setPosition(length());
}

void ByteArray::writeBytes(std::span<const uint8_t> bts) {
    m_bytes.insert(m_bytes.end(), bts.begin(), bts.end());
    setPosition(length());
}

void ByteArray::writeBytes(std::span<const uint8_t> bts, int pos, int length) {
    // The sum is formed in size_t, so two large int values cannot overflow before the comparison.
    if (pos < 0 || length < 0 || static_cast<size_t>(pos) + length > bts.size())
        throw CodecError("writeBytes: range outside the array");
    writeBytes(bts.subspan(pos, length));
}

void ByteArray::writeS(std::string_view str, bool _bWithLength) {
    const std::u16string units = toUtf16(str);
    // The prefix counts bytes, not characters: "abc" writes 00 06 and then 61 00 62 00 63 00.
    if (_bWithLength) writeI(static_cast<int>(units.size() * 2), 2);
    Bytes out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    writeBytes(out);
}

ByteArray ByteArray::writeInt(int value, int count) {
    ByteArray out;
    if (count < 1) return out;
    Bytes bytes(count);
    // Fills from the last byte backwards, so 300 in 2 bytes becomes 01 2C.
    for (int i = count - 1; i >= 0; --i) {
        bytes[i] = static_cast<uint8_t>(value & 0xFF);
        value >>= 8;  // Arithmetic: a negative value writes its two's complement.
    }
    out.writeBytes(bytes);
    return out;
}

int ByteArray::readUnsignedByte() {
    if (m_iAvailable < 1) return 0;
    const int b = m_bytes[m_iPosition];
    setPosition(m_iPosition + 1);
    return b;
}

bool ByteArray::readBool() {
    return readUnsignedByte() != 0;
}

void ByteArray::take(uint8_t* out, int n) {
    if (m_iAvailable < n) throw CodecError("read past the end of the message");
    std::memcpy(out, m_bytes.data() + m_iPosition, n);
    setPosition(m_iPosition + n);
}

int ByteArray::readShort() {
    uint8_t b[2];
    take(b, 2);
    // The cast restores the sign: FF FF is 65535 as an int and becomes -1.
    return static_cast<int16_t>(b[0] | (b[1] << 8));
}

int32_t ByteArray::readInt() {
    uint8_t b[4];
    take(b, 4);
    // Widening to uint32_t first keeps a high byte of 0x80 or more from being shifted into the
    // sign bit of an int.
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

int64_t ByteArray::readLong() {
    uint8_t b[8];
    take(b, 8);
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
    return static_cast<int64_t>(v);
}

uint64_t ByteArray::readCounted(int count) {
    uint64_t v = 0;
    // Missing bytes count as zeros at the low end: with only 12 left, a 2-byte read gives 0x1200.
    // Beyond 8 bytes the earliest ones are shifted out.
    for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<uint64_t>(readUnsignedByte());
    return v;
}

int32_t ByteArray::readInt(int count) {
    return static_cast<int32_t>(static_cast<uint32_t>(readCounted(count)));
}

uint32_t ByteArray::readUInt(int count) {
    return static_cast<uint32_t>(readCounted(count));
}

int64_t ByteArray::readLong(int count) {
    return static_cast<int64_t>(readCounted(count));
}

uint64_t ByteArray::readULong(int count) {
    return readCounted(count);
}

std::string ByteArray::readString() {
    std::string text = decodeUtf16le(m_bytes.data() + m_iPosition, m_iAvailable);
    setPosition(length());
    return text;
}

std::string ByteArray::readString(ByteArray& bt, int iLength) {
    if (iLength == 0) return bt.readString();
    if (iLength < 0 || bt.m_iAvailable < iLength) throw CodecError("text longer than the message");
    std::string text = decodeUtf16le(bt.m_bytes.data() + bt.m_iPosition, iLength);
    bt.setPosition(bt.m_iPosition + iLength);
    return text;
}

std::string ByteArray::readStringByLength() {
    if (m_iAvailable < 2) return {};
    const int n = (m_bytes[m_iPosition] << 8) | m_bytes[m_iPosition + 1];
    if (m_iAvailable - 2 < n) throw CodecError("text longer than the message");
    setPosition(m_iPosition + 2);
    // A zero count has to return here, because readString takes 0 as "all that remain" and would
    // swallow the fields that follow.
    if (n == 0) return {};
    return readString(*this, n);
}

std::chrono::sys_seconds ByteArray::readDateTime() {
    const auto seconds = static_cast<int64_t>(readULong(6));
    return std::chrono::sys_seconds(std::chrono::seconds(seconds)) - kServerZone;
}

}  // namespace base
