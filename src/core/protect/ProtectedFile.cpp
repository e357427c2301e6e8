#include "core/protect/ProtectedFile.h"

#include <fstream>
#include <sstream>

#include "core/protect/CDES.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

namespace core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimText(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    for (bool changed = true; changed;) {
        changed = false;
        const auto first = text.find_first_not_of(blanks);
        text = first == std::string_view::npos ? std::string_view{} : text.substr(first);
        const auto last = text.find_last_not_of(blanks);
        text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size()), changed = true;
        if (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size()), changed = true;
    }
    return text;
}

}  // namespace

bool writeProtectedFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    const auto hex = CDES::TryEncryptDES(text);
    if (!hex) {
        error = "the protection key or vector is not 8 characters";
        return false;
    }
    if (file.has_parent_path() && !engine::platform::Paths::ensureDir(file.parent_path())) {
        error = "cannot make the folder " + file.parent_path().string();
        return false;
    }
    if (!engine::platform::writeFileAtomically(file, *hex)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::string readProtectedFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return {};
    return CDES::DecryptDES(trimText(text.str()));
}

}  // namespace core
