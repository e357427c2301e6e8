#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "base/ByteArray.h"

namespace net {

/// Another player of an application-level group (`ServiceGroup`), from 16 bytes: its code (4, big-endian) and two
/// 6-byte addresses (IPv4 octets, then a 2-byte port).
class ServiceOuterPlayer {
public:
    static constexpr size_t kBytes = 16;

    explicit ServiceOuterPlayer(int32_t code) : code(code) {}
    /// From the first 16 bytes of `data`; throws `base::CodecError` when there are fewer.
    explicit ServiceOuterPlayer(std::span<const uint8_t> data);

    base::Bytes codebt;
    base::Bytes ipbt1;
    base::Bytes ipbt2;
    std::string keyCode;  // `code` in decimal.
    int32_t code = 0;
    bool hit = false;
    bool firstTry = false;
    bool gotUDP = false;  // The second address is set.
    int64_t lastVisitTime = 0;
};

}  // namespace net
