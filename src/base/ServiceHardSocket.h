#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/ByteArray.h"

namespace base {

/// Builders of message pieces: fixed-width numbers (big-endian unless the name says otherwise), UTF-16LE texts with
/// or without their 2-byte byte count, and joining and cutting of byte arrays. Readers leave their input unchanged
/// and throw `CodecError` when the array is too short, except `bytesToInt32` and `bytesToInt16`, which give 0.
struct ServiceHardSocket {
    static Bytes intto2Bytes(int value);
    static Bytes inttoUShortBytes(int value) { return intto2Bytes(value); }
    static Bytes inttoUShortBytesString(int value);  // Little-endian: one UTF-16LE code unit.
    static Bytes intto3Bytes(int value);
    static Bytes intto4BytesR(int value);
    static Bytes intto4Bytes(int value);  // Little-endian.
    static Bytes longtoBytes5(int64_t value);
    static Bytes longtoBytes6(int64_t value);
    static Bytes longtoBytes(int64_t value);  // 8 bytes little-endian.

    static int bytetoInt(uint8_t first, uint8_t second);
    static int bytetoInt(uint8_t first, uint8_t second, uint8_t third);
    static int32_t bytetoInt(uint8_t first, uint8_t second, uint8_t third, uint8_t forth);
    static int32_t bytetoInt(std::span<const uint8_t> bt, int index);   // Little-endian.
    static int bytetoShort(std::span<const uint8_t> bt, int index);     // Big-endian, 0 .. 65535.
    static int64_t bytetoLong(std::span<const uint8_t> bt, int index);  // Little-endian.
    static int32_t bytesToInt32(std::span<const uint8_t> data, int index);
    static int16_t bytesToInt16(std::span<const uint8_t> data, int index);

    static Bytes stringToBytes(std::string_view input);
    static Bytes stringToBytesWithLength(std::string_view input);
    /// The bytes that a Base64 text stands for, behind a 2-byte big-endian count; throws on a malformed text.
    static Bytes stringToBytesBase64WithLength(std::string_view input);
    /// Text from byte pairs read as big-endian code units; a trailing odd byte is ignored.
    static std::string bytesToString(std::span<const uint8_t> input);

    static Bytes mergeArray(std::initializer_list<std::span<const uint8_t>> arrays);
    static Bytes cutArray(std::span<const uint8_t> data, int index, int length);
};

}  // namespace base
