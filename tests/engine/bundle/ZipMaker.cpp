/*
 * Builds zip archives in memory from pairs of name and data, in two ways. makeZip hands the
 * entries to libzip and reads the finished archive back out of a buffer source. makeRawZip lays
 * out the records itself with put16 and put32, gathering the central directory in a second buffer
 * that it appends after the last entry.
 */
#include "ZipMaker.h"

#include <zip.h>
#include <zlib.h>

#include <stdexcept>

namespace testkit {

namespace {
constexpr time_t kEntryTime = 1577836800;  // 2020-01-01, UTC
}

std::vector<uint8_t> makeZip(const ZipEntries& entries, bool store) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close drops the archive's own reference to the source, so this extra one keeps the
    // written bytes readable until zip_source_free below.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot start a zip");
    for (const auto& [name, data] : entries) {
        // The last 0 leaves the bytes with the caller. libzip reads them in zip_close, so the
        // entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // A repeated name ends here, since zip_file_add refuses it without the overwrite flag.
        if (index < 0) throw std::runtime_error("cannot add " + name);
        zip_set_file_compression(archive, index, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        // A fixed time keeps two zips of the same entries byte for byte equal.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write the zip");
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    return bytes;
}

namespace {
// Low byte first, as zip wants it: put32 of 0x04034b50 appends 50 4b 03 04. Higher bits are
// dropped, so name lengths and the entry count must stay below 65536.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
}  // namespace

std::vector<uint8_t> makeRawZip(const ZipEntries& entries) {
    std::vector<uint8_t> out, central;
    for (const auto& [name, data] : entries) {
        // The start of this entry's local header, which its central record must point back to.
        // After a single entry "a" holding "hi" it is 30 + 1 + 2 = 33.
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
        // The 26 bytes that local and central headers have in common. Both sizes are the same
        // because the data is stored, not compressed.
        auto common = [&](std::vector<uint8_t>& v) {
            put16(v, 20);    // version needed
            put16(v, 0);     // flags
            put16(v, 0);     // stored
            put16(v, 0);     // time
            put16(v, 0x21);  // date 1980-01-01
            put32(v, crc);
            put32(v, static_cast<uint32_t>(data.size()));
            put32(v, static_cast<uint32_t>(data.size()));
            put16(v, static_cast<uint32_t>(name.size()));
            put16(v, 0);  // extra
        };
        put32(out, 0x04034b50);
        common(out);
        out.insert(out.end(), name.begin(), name.end());
        out.insert(out.end(), data.begin(), data.end());
        put32(central, 0x02014b50);
        put16(central, 20);  // made by
        common(central);
        put16(central, 0);  // comment
        put16(central, 0);  // disk
        put16(central, 0);  // internal attributes
        put32(central, 0);  // external attributes
        put32(central, offset);
        central.insert(central.end(), name.begin(), name.end());
    }
    const uint32_t centralOffset = static_cast<uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<uint32_t>(entries.size()));
    put16(out, static_cast<uint32_t>(entries.size()));
    put32(out, static_cast<uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

}  // namespace testkit
