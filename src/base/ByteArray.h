#pragma once
#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Bytes = std::vector<uint8_t>;

/// A read that needs more bytes than remain (fixed-width little-endian numbers, texts of a given length).
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The codec of every message: a growable byte list with a read position. Writes always append at the end and move
/// the position there; reads start at the position. Numbers with a byte count are big-endian and read missing bytes as
/// zeros; the fixed-width readers without a count are little-endian and throw `CodecError` when bytes are missing.
/// Texts are UTF-8 here and UTF-16LE on the wire. One instance belongs to one thread at a time.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::span<const uint8_t> initBt) : m_bytes(initBt.begin(), initBt.end()) { setPosition(0); }
    explicit ByteArray(Bytes initBt) : m_bytes(std::move(initBt)) { setPosition(0); }
    /// `length` bytes of `bts` from index `pos`, whatever its read position (clipped to what it holds).
    ByteArray(const ByteArray& bts, int pos, int length);

    // The list itself.
    const Bytes& bytes() const { return m_bytes; }
    Bytes toArray() const { return m_bytes; }
    int length() const { return static_cast<int>(m_bytes.size()); }
    bool empty() const { return m_bytes.empty(); }
    uint8_t operator[](size_t i) const { return m_bytes.at(i); }
    friend bool operator==(const ByteArray& a, const ByteArray& b) { return a.m_bytes == b.m_bytes; }

    int position() const { return m_iPosition; }
    /// Clamped to 0 .. length.
    void setPosition(int value);
    int available() const { return m_iAvailable; }

    void writeByte(int bt);  // The low 8 bits.
    void writeBytes(std::span<const uint8_t> bts);
    void writeBytes(std::span<const uint8_t> bts, int pos, int length);
    void writeBytes(const ByteArray& bts) { writeBytes(std::span<const uint8_t>(bts.m_bytes)); }
    /// The low `count` bytes of `value`, most significant first; nothing when `count` < 1.
    void writeI(int value, int count) { writeBytes(writeInt(value, count)); }
    /// The text as UTF-16LE; with `_bWithLength` its byte count first, as 2 bytes big-endian.
    void writeS(std::string_view str, bool _bWithLength);
    static ByteArray writeInt(int value, int count);

    int readUnsignedByte();  // 0 when nothing is left.
    bool readBool();
    int readShort();  // 2 bytes little-endian, signed.
    int32_t readInt();
    int64_t readLong();
    int32_t readInt(int count);  // Big-endian over `count` bytes, 32 bits kept.
    static int32_t readInt(ByteArray& bt, int count) { return bt.readInt(count); }
    uint32_t readUInt(int count);
    static uint32_t readUInt(ByteArray& bt, int count) { return bt.readUInt(count); }
    int64_t readLong(int count);
    uint64_t readULong(int count);
    /// Every remaining byte as UTF-16LE.
    std::string readString();
    static std::string readString(ByteArray& bt) { return bt.readString(); }
    /// `iLength` bytes as UTF-16LE; 0 means all that remain.
    static std::string readString(ByteArray& bt, int iLength);
    /// A 2-byte big-endian byte count, then that many bytes of UTF-16LE.
    std::string readStringByLength();
    /// 6 bytes big-endian of seconds since 1970-01-01 UTC, minus 8 hours (the servers' clock is 8 hours ahead).
    std::chrono::sys_seconds readDateTime();

private:
    // Copies `n` bytes at the position into `out` and moves past them, or throws without moving.
    void take(uint8_t* out, int n);
    uint64_t readCounted(int count);

    Bytes m_bytes;
    int32_t m_iPosition = 0;
    int32_t m_iAvailable = 0;
};

}  // namespace base
