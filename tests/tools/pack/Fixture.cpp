/*
 * Gives the pack tests a temporary folder and reads back what a pack leaves there. Content and
 * output lie side by side under one root, so removing the root clears both. Faults and zip entries
 * come back as plain strings, with "" for none.
 */
#include "Fixture.h"

#include <unistd.h>

#include "Error.h"
#include "Packer.h"

namespace pack::test {

Fixture::Fixture(const std::map<std::string, std::string>& files) {
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "marlowen-pack-XXXXXX").string();
    m_root = mkdtemp(pattern.data());
    for (const auto& [path, text] : files) write(path, text);
}

Fixture::~Fixture() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

void Fixture::write(const std::string& path, const std::string& text) const {
    writeFile(content() / path, text);
}

std::map<std::string, std::string> Fixture::tree(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        std::string rel = e.path().lexically_relative(dir).generic_string();
        if (e.is_regular_file() && !rel.starts_with(".cache")) out[rel] = readFile(e.path());
    }
    return out;
}

std::string packFault(const Fixture& fixture) {
    try {
        packContent({fixture.content(), fixture.out(), 2, true});
    } catch (const PackError& e) {
        return e.what();
    }
    return "";
}

}  // namespace pack::test

#include <zip.h>

namespace pack::test {

std::string zipEntry(const std::string& zipBytes, const std::string& entry) {
    // libzip reads `zipBytes` in place without copying. An opened archive owns the source, so it
    // is freed by hand only when opening fails.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        return "";
    }
    std::string out;
    zip_stat_t st;
    if (zip_stat(archive, entry.c_str(), 0, &st) == 0) {
        zip_file_t* file = zip_fopen(archive, entry.c_str(), 0);
        out.resize(st.size);
        if (file && zip_fread(file, out.data(), st.size) != static_cast<zip_int64_t>(st.size)) out.clear();
        if (file) zip_fclose(file);
    }
    zip_close(archive);
    return out;
}

}  // namespace pack::test
