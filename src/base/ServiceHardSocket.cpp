/*
 * Converts between numbers or texts and the byte arrays that messages are made of. The number
 * builders all go through two helpers, one for each byte order, and the throwing array readers
 * share one bounds check before they touch a byte. Nothing is stored between calls, and each
 * builder returns a new array. Byte order differs between functions with similar names, so a
 * writer must be paired with the reader of the same order.
 */
#include "base/ServiceHardSocket.h"

#include "base/Hex.h"
#include "base/Utf16.h"

namespace base {
namespace {

// Keeps the low count bytes and drops the rest without an error: 70000 in 2 bytes gives 0x11 0x70,
// which is 4464. Negative values come out in two's complement, so -1 fills every byte with 0xFF.
Bytes bigEndian(int64_t value, int count) {
    Bytes out(count);
    for (int i = count - 1; i >= 0; --i, value >>= 8) out[i] = static_cast<uint8_t>(value & 0xFF);
    return out;
}

Bytes littleEndian(int64_t value, int count) {
    Bytes out(count);
    for (int i = 0; i < count; ++i, value >>= 8) out[i] = static_cast<uint8_t>(value & 0xFF);
    return out;
}

// The sign of index is tested before the cast, which would turn a negative one into a huge offset.
// Callers must pass an n that is not negative.
void need(std::span<const uint8_t> bt, int index, int n) {
    if (index < 0 || static_cast<size_t>(index) + n > bt.size()) throw CodecError("array too short");
}

}  // namespace

Bytes ServiceHardSocket::intto2Bytes(int value) {
    return bigEndian(value, 2);
}
Bytes ServiceHardSocket::inttoUShortBytesString(int value) {
    return littleEndian(value, 2);
}
Bytes ServiceHardSocket::intto3Bytes(int value) {
    return bigEndian(value, 3);
}
Bytes ServiceHardSocket::intto4BytesR(int value) {
    return bigEndian(value, 4);
}
Bytes ServiceHardSocket::intto4Bytes(int value) {
    return littleEndian(value, 4);
}
Bytes ServiceHardSocket::longtoBytes5(int64_t value) {
    return bigEndian(value, 5);
}
Bytes ServiceHardSocket::longtoBytes6(int64_t value) {
    return bigEndian(value, 6);
}
Bytes ServiceHardSocket::longtoBytes(int64_t value) {
    return littleEndian(value, 8);
}

int ServiceHardSocket::bytetoInt(uint8_t first, uint8_t second) {
    return first * 256 + second;
}
int ServiceHardSocket::bytetoInt(uint8_t first, uint8_t second, uint8_t third) {
    return (first << 16) | (second << 8) | third;
}
int32_t ServiceHardSocket::bytetoInt(uint8_t first, uint8_t second, uint8_t third, uint8_t forth) {
    // Shifting in uint32_t keeps a first byte of 128 or more out of the sign bit of an int; the
    // final cast makes FF FF FF FF read as -1.
    return static_cast<int32_t>(uint32_t(first) << 24 | uint32_t(second) << 16 | uint32_t(third) << 8 | forth);
}

int32_t ServiceHardSocket::bytetoInt(std::span<const uint8_t> bt, int index) {
    need(bt, index, 4);
    // Passes the bytes in reverse to the big-endian overload, so this undoes intto4Bytes, not
    // intto4BytesR.
    return bytetoInt(bt[index + 3], bt[index + 2], bt[index + 1], bt[index]);
}

int ServiceHardSocket::bytetoShort(std::span<const uint8_t> bt, int index) {
    need(bt, index, 2);
    return bt[index] * 256 + bt[index + 1];
}

int64_t ServiceHardSocket::bytetoLong(std::span<const uint8_t> bt, int index) {
    need(bt, index, 8);
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | bt[index + i];
    return static_cast<int64_t>(v);
}

int32_t ServiceHardSocket::bytesToInt32(std::span<const uint8_t> data, int index) {
    // The 0 for a short array can't be told from a stored 0, so callers that care must check the
    // size first.
    if (index < 0 || data.size() < static_cast<size_t>(index) + 4) return 0;
    return bytetoInt(data[index], data[index + 1], data[index + 2], data[index + 3]);
}

int16_t ServiceHardSocket::bytesToInt16(std::span<const uint8_t> data, int index) {
    if (index < 0 || data.size() < static_cast<size_t>(index) + 2) return 0;
    // The cast makes the result signed: FF FF gives -1 here but 65535 from bytetoShort.
    return static_cast<int16_t>((data[index] << 8) | data[index + 1]);
}

Bytes ServiceHardSocket::stringToBytes(std::string_view input) {
    ByteArray out;
    out.writeS(input, false);
    return out.toArray();
}

Bytes ServiceHardSocket::stringToBytesWithLength(std::string_view input) {
    ByteArray out;
    out.writeS(input, true);
    return out.toArray();
}

Bytes ServiceHardSocket::stringToBytesBase64WithLength(std::string_view input) {
    const std::optional<Bytes> decoded = fromBase64(input);
    if (!decoded) throw CodecError("malformed Base64 text");
    return mergeArray({intto2Bytes(static_cast<int>(decoded->size())), *decoded});
}

std::string ServiceHardSocket::bytesToString(std::span<const uint8_t> input) {
    std::u16string units;
    // The high byte comes first here, so this doesn't undo stringToBytes, whose units are
    // little-endian.
    for (size_t i = 0; i + 1 < input.size(); i += 2) units += static_cast<char16_t>(input[i] << 8 | input[i + 1]);
    return fromUtf16(units);
}

Bytes ServiceHardSocket::mergeArray(std::initializer_list<std::span<const uint8_t>> arrays) {
    Bytes out;
    for (auto a : arrays) out.insert(out.end(), a.begin(), a.end());
    return out;
}

Bytes ServiceHardSocket::cutArray(std::span<const uint8_t> data, int index, int length) {
    // need would let some negative lengths through: index 5 with length -3 wraps round to 2 in its
    // sum and passes for an array of 2 bytes.
    if (length < 0) throw CodecError("negative length");
    need(data, index, length);
    return Bytes(data.begin() + index, data.begin() + index + length);
}

}  // namespace base
