/*
 * Keeps typed preferences in memory and mirrors them in a text file. The constructor loads the
 * file, the setters change the entries and mark them dirty, and save writes everything out again;
 * the destructor saves if changes are still pending. Loading accepts a file whole or not at all.
 * The file ends with a general routine that replaces a file by way of a temporary one, which save
 * uses.
 */
#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/DiskTrouble.h"
#include "base/Log.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "engine/platform/PackedFiles.h"
#include "engine/platform/Paths.h"

namespace engine::platform {
namespace {

// One line per key: type letter, tab, key, tab, value; then "end" and the count, so a cut file is caught.
constexpr std::string_view kHeader = "marlowen-preferences 1";

// Keeps raw tabs and newlines out of keys and values, since load splits lines and fields on them.
// Other control bytes become \x and two digits: 0x1b gives digits 1 and b. Bytes from 0x80 up pass
// unchanged, so UTF-8 text stays readable.
std::string escape(std::string_view text) {
    std::string out;
    // Taken as unsigned, for as a negative char a UTF-8 byte would pass the test for being below
    // 0x20.
    for (unsigned char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else
            out += static_cast<char>(c);
    }
    return out;
}

// Accepts lower-case digits only, the form that escape writes.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes escape. A lone backslash at the end, an unknown letter after one or a bad hex digit gives
// nothing, which load treats as damage.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'x': {
                // Here i stands on the x, and two more characters must follow. In \x1b, of size 4,
                // i is 1 and 3 is still inside; \x1 has size 3 and is refused.
                if (i + 2 >= text.size()) return std::nullopt;
                int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                out += static_cast<char>(high << 4 | low);
                // Skips the two digits; the loop's own step then leaves the second one behind.
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::filesystem::path PreferenceStore::defaultFile() {
    return Paths::dataDir() / "preferences";
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    load();
}

PreferenceStore::~PreferenceStore() {
    if (m_dirty) save();
}

void PreferenceStore::load() {
    std::error_code error;
    // No file is the normal state of a first run, so it passes without a warning.
    if (!std::filesystem::exists(m_file, error)) return;
    auto bytes = readFileBytes(m_file);
    std::string_view text =
        bytes ? std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : std::string_view();
    // Filled apart from m_entries, so damage found on a late line leaves no half-loaded store.
    base::OrderedMap<std::string, Entry> entries;
    // Moves the damaged file aside, so that the next save does not overwrite it. Failure to rename
    // is ignored, and the store starts empty either way.
    auto corrupt = [&](std::string_view why) {
        base::log::warn("preferences {}: {}; starting empty", m_file.string(), why);
        std::filesystem::path aside = m_file;
        aside += ".corrupt";
        std::error_code ignored;
        std::filesystem::rename(m_file, aside, ignored);
    };
    if (!bytes) return corrupt("cannot be read");
    size_t lineNo = 0, count = 0;
    bool ended = false;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // save ends every line with a newline, the last included, so text without one was cut
        // within a line.
        if (end == std::string_view::npos) return corrupt("cut short");
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++lineNo;
        if (ended) return corrupt("text after the end");
        if (lineNo == 1) {
            if (line != kHeader) return corrupt("not a preferences file");
            continue;
        }
        if (line.starts_with("end\t")) {
            if (base::parseInteger<size_t>(line.substr(4)) != count) return corrupt("entry count does not match");
            ended = true;
            continue;
        }
        // A missing first tab makes tab2 npos as well, so one check covers both. Later tabs would
        // fall into the value.
        size_t tab1 = line.find('\t'), tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) return corrupt("bad line " + std::to_string(lineNo));
        std::string_view type = line.substr(0, tab1);
        auto key = unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
        auto value = unescape(line.substr(tab2 + 1));
        if (!key || !value) return corrupt("bad text on line " + std::to_string(lineNo));
        if (type == "i") {
            auto number = base::parseInt32(*value);
            if (!number) return corrupt("bad int on line " + std::to_string(lineNo));
            entries.set(*key, Entry(*number));
        } else if (type == "f") {
            auto number = base::parseFloat(*value);
            if (!number) return corrupt("bad float on line " + std::to_string(lineNo));
            entries.set(*key, Entry(*number));
        } else if (type == "s") {
            entries.set(*key, Entry(std::move(*value)));
        } else {
            return corrupt("unknown type on line " + std::to_string(lineNo));
        }
        ++count;
    }
    // Catches a file cut exactly between two lines, which the newline check cannot notice.
    if (!ended) return corrupt("cut short");
    m_entries = std::move(entries);
}

// A key stored with another type counts as absent: after setInt, getFloat returns its fallback
// although hasKey says true. Nothing is converted.
template <class T>
std::optional<T> PreferenceStore::read(std::string_view key) const {
    const Entry* entry = m_entries.get(std::string(key));
    if (!entry || !std::holds_alternative<T>(*entry)) return std::nullopt;
    return std::get<T>(*entry);
}

int32_t PreferenceStore::getInt(std::string_view key, int32_t fallback) const {
    return read<int32_t>(key).value_or(fallback);
}
float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    return read<float>(key).value_or(fallback);
}
std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    auto value = read<std::string>(key);
    return value ? *value : std::string(fallback);
}
bool PreferenceStore::hasKey(std::string_view key) const {
    return m_entries.contains(std::string(key));
}

// Replaces the entry along with its type, and marks the store dirty even when the value is the
// same.
void PreferenceStore::write(std::string_view key, Entry value) {
    m_entries.set(std::string(key), std::move(value));
    m_dirty = true;
}
void PreferenceStore::setInt(std::string_view key, int32_t value) {
    write(key, value);
}
void PreferenceStore::setFloat(std::string_view key, float value) {
    write(key, value);
}
void PreferenceStore::setString(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}
void PreferenceStore::deleteKey(std::string_view key) {
    // Deleting an absent key changes nothing and so causes no write.
    if (m_entries.erase(std::string(key))) m_dirty = true;
}
void PreferenceStore::deleteAll() {
    // Must be asked before the clear, after which the store is empty in any case.
    if (!m_entries.empty()) m_dirty = true;
    m_entries.clear();
}

bool PreferenceStore::save() {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, entry] : m_entries) {
        if (const auto* i = std::get_if<int32_t>(&entry))
            text += "i\t" + escape(key) + "\t" + std::to_string(*i);
        else if (const auto* f = std::get_if<float>(&entry))
            text += "f\t" + escape(key) + "\t" + base::toText(*f);
        else
            text += "s\t" + escape(key) + "\t" + escape(std::get<std::string>(entry));
        text += '\n';
    }
    text += "end\t" + std::to_string(m_entries.size()) + "\n";
    // On failure m_dirty keeps its value, so pending changes get another try at the next save or
    // in the destructor.
    if (!Paths::ensureDir(m_file.parent_path()) || !writeFileAtomically(m_file, text)) {
        base::log::error("preferences {}: cannot be saved: {}", m_file.string(), std::strerror(errno));
        return false;
    }
    m_dirty = false;
    return true;
}

// Writes to a temporary file beside the target and renames it over the target, so a reader finds
// either the old content or the new, never a part. On failure the old file stays as it was and
// errno tells the cause to the caller.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    if (const int injected = base::DiskTrouble::injected()) {
        errno = injected;
        base::DiskTrouble::noteFailedWrite(path, injected);
        return false;
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        base::DiskTrouble::noteFailedWrite(path, errno);
        return false;
    }
    bool ok = ::fchmod(fd, mode) == 0;  // An old temporary file may have had other bits.
    // write may take only part of the data: if 6 of 10 bytes go through, the next round offers the
    // other 4. An interrupted call is simply repeated.
    for (size_t done = 0; ok && done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even after an earlier step failed.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        // unlink may overwrite errno, and save prints it in its error message.
        int saved = errno;
        ::unlink(temporary.c_str());
        base::DiskTrouble::noteFailedWrite(path, saved);
        errno = saved;
        return false;
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so trouble with syncing the folder does not turn
    // success into failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine::platform
