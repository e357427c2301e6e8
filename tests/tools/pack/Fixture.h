#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Files.h"

namespace pack::test {

/// A content folder written from literal files into a fresh temporary folder, removed at the end of the test.
class Fixture {
public:
    explicit Fixture(const std::map<std::string, std::string>& files);
    ~Fixture();

    std::filesystem::path content() const { return m_root / "content"; }
    std::filesystem::path out(const std::string& name = "out") const { return m_root / name; }
    void write(const std::string& path, const std::string& text) const;

    /// Every file under `dir` (relative path to bytes), the cache left out.
    static std::map<std::string, std::string> tree(const std::filesystem::path& dir);

private:
    std::filesystem::path m_root;
};

/// The message of the PackError that packing `fixture` raises, or "" when it packs.
std::string packFault(const Fixture& fixture);

}  // namespace pack::test

namespace pack::test {

/// An entry of a bundle file (a zip), or "" when it has none.
std::string zipEntry(const std::string& zipBytes, const std::string& entry);

}  // namespace pack::test
