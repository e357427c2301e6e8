/*
 * Gives the machine a lasting random identifier and a readable description. The identifier is read
 * from a small file and checked; if that fails, a new one is drawn, stored and returned. The
 * description joins what uname reports with the name found in /etc/os-release, leaving out either
 * part when it is missing.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "base/Hex.h"
#include "base/Log.h"
#include "engine/platform/PackedFiles.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

namespace engine::platform {
namespace {

constexpr const char* kIdentifierFile = "device-id";
constexpr size_t kIdentifierBytes = 16;

bool wellFormed(std::string_view id) {
    return id.size() == kIdentifierBytes * 2 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string distributionName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        // 12 is the length of the prefix "PRETTY_NAME=".
        std::string value = line.substr(12);
        // The size check keeps a lone quote from counting as both ends; "Some Linux" in quotes
        // loses its first and last character.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

}  // namespace

std::string deviceIdentifier(const std::filesystem::path& dir) {
    const auto file = dir / kIdentifierFile;
    if (auto bytes = readFileBytes(file)) {
        std::string id(bytes->begin(), bytes->end());
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (wellFormed(id)) return id;
        base::log::warn("device identifier in {} is malformed; making a new one", file.string());
    }
    std::random_device source;
    uint8_t raw[kIdentifierBytes];
    for (auto& byte : raw) byte = static_cast<uint8_t>(source());
    std::string id = base::toHex(raw);
    // An identifier that cannot be stored is not handed out, because the next run would draw a
    // different one.
    if (!Paths::ensureDir(dir) || !writeFileAtomically(file, id + "\n")) {
        base::log::error("device identifier cannot be kept in {}", file.string());
        return {};
    }
    return id;
}

std::string deviceIdentifier() {
    return deviceIdentifier(Paths::dataDir());
}

std::string deviceDescription() {
    utsname names{};
    std::string text;
    if (uname(&names) == 0) text = std::string(names.sysname) + " " + names.release + " " + names.machine;
    if (std::string distribution = distributionName(); !distribution.empty())
        text += (text.empty() ? "" : "; ") + distribution;
    return text.empty() ? "unknown device" : text;
}

}  // namespace engine::platform
