// Every input that once found a fault, kept under inputs/<target>/, still runs through its target cleanly, and
// each target takes the empty input and a few plain ones. A finding crashes or trips the sanitizer of the build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzTarget.h"

namespace {

std::filesystem::path inputsOf(const std::string& target) {
    const char* source = std::getenv("MARLOWEN_SOURCE");
    return std::filesystem::path(source ? source : ".") / "tests" / "fuzz" / "inputs" / target;
}

std::vector<uint8_t> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FuzzReplay, KeptInputsRunThroughTheirTargets) {
    ASSERT_EQ(fuzz::targets().size(), size_t(MARLOWEN_FUZZ_TARGETS)) << "every target registers";
    for (const fuzz::Target& target : fuzz::targets()) {
        SCOPED_TRACE(target.name);
        for (const std::vector<uint8_t>& plain :
             {std::vector<uint8_t>{}, std::vector<uint8_t>{0}, std::vector<uint8_t>(64, 0xFF),
              std::vector<uint8_t>{19, 5, 0, 0, 0, 100, 0, 0, 1, 0, 3, 2, 1}}) {
            target.entry(plain);
        }
        const auto folder = inputsOf(target.name);
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().filename().string());
            target.entry(readAll(file.path()));
        }
    }
}
