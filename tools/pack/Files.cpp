/*
 * Reads and writes whole files and turns bytes into checksums as hex text. writeFile compares
 * through readFile first, so an unchanged file keeps its time stamp.
 */
#include "Files.h"

#include <nettle/sha2.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "Error.h"

namespace pack {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError(path.string(), 0, "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size() && readFile(path) == bytes) return;
    fs::create_directories(path.parent_path(), ec);
    std::ostringstream tmpName;
    // Process and thread ids keep parallel writers of one path off each other's temporary file; it
    // lies beside the target because a rename cannot cross file systems.
    tmpName << path.string() << ".tmp" << getpid() << '-' << std::this_thread::get_id();
    fs::path tmp = tmpName.str();
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw PackError(path.string(), 0, "cannot be written");
    }
    // The block above has closed the stream, so its buffer is flushed before the rename.
    fs::rename(tmp, path, ec);
    if (ec) throw PackError(path.string(), 0, "cannot be written: " + ec.message());
}

std::string crc32Hex(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    char buffer[9];
    // The mask matters where uLong has 64 bits; the ninth byte holds the terminator.
    std::snprintf(buffer, sizeof buffer, "%08lx", crc & 0xffffffffUL);
    return buffer;
}

std::string sha256Hex(std::string_view bytes) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (uint8_t b : digest) out += hex[b >> 4], out += hex[b & 15];
    return out;
}

}  // namespace pack
