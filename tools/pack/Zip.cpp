/*
 * Packs a map of paths and bytes into a zip archive in memory and returns the archive as a string.
 * The library writes into a growing buffer when the archive is closed; that buffer is then opened
 * again and read back. Calls run one at a time, and a failure is thrown as a std::runtime_error.
 */
#include "Zip.h"

#include <zip.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace pack {

namespace {

constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, the earliest zip date.
constexpr zip_uint16_t kDosTime = 0;

bool alreadyCompressed(const std::string& path) {
    return path.ends_with(".png") || path.ends_with(".ogg");
}

[[noreturn]] void fail(zip_error_t* error) {
    std::string why = zip_error_strerror(error);
    throw std::runtime_error("cannot write a bundle: " + why);
}

}  // namespace

std::string writeZip(const std::map<std::string, std::string>& entries) {
    // The zip library converts entry times with localtime(), whose result lives in one buffer for the whole process.
    static std::mutex oneAtATime;
    std::lock_guard lock(oneAtATime);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) fail(&error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);
        fail(&error);
    }
    // Closing or discarding the archive drops its hold on the buffer. This second hold keeps the
    // buffer alive for reading back, until zip_source_free gives it up.
    zip_source_keep(target);
    for (const auto& [path, bytes] : entries) {
        // The bytes are not copied: the library reads them from the map during zip_close, so
        // entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t index = source ? zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // Only a successful zip_file_add takes over the source.
            if (source) zip_source_free(source);
            zip_discard(archive);
            zip_source_free(target);
            throw std::runtime_error("cannot add " + path + " to a bundle");
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 alreadyCompressed(path) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
        zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kDosTime, kDosDate, 0);
    }
    if (zip_close(archive) != 0) {
        std::string why = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        throw std::runtime_error("cannot write a bundle: " + why);
    }
    std::string out;
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        out.resize(st.size);
        zip_int64_t got = zip_source_read(target, out.data(), st.size);
        zip_source_close(target);
        // A short read clears the string, so it ends in the same throw as a failed stat or open.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) out.clear();
    }
    zip_source_free(target);
    if (out.empty()) throw std::runtime_error("cannot read back a written bundle");
    return out;
}

}  // namespace pack
