#pragma once
// One fuzz target: a function over any bytes that must neither crash nor trip a sanitizer. In the fuzz build each
// target file is its own libFuzzer program; in every other build the targets register here and the replay test
// runs the kept inputs through them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

using Entry = void (*)(std::span<const uint8_t> data);

struct Target {
    std::string name;
    Entry entry;
};

std::vector<Target>& targets();

struct Registration {
    Registration(const char* name, Entry entry) { targets().push_back({name, entry}); }
};

/// Splits an input into pieces, each led by a one-byte length: the way several messages come out of one input.
inline std::vector<std::span<const uint8_t>> pieces(std::span<const uint8_t> data) {
    std::vector<std::span<const uint8_t>> out;
    size_t at = 0;
    while (at < data.size()) {
        const size_t length = std::min<size_t>(data[at], data.size() - at - 1);
        out.push_back(data.subspan(at + 1, length));
        at += 1 + length;
    }
    return out;
}

}  // namespace fuzz

#ifdef MARLOWEN_FUZZ_PROGRAM
#define MARLOWEN_FUZZ_TARGET(name)                                            \
    static void fuzz_##name(std::span<const uint8_t> data);                   \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        fuzz_##name(std::span<const uint8_t>(data, size));                    \
        return 0;                                                             \
    }                                                                         \
    static void fuzz_##name(std::span<const uint8_t> data)
#else
#define MARLOWEN_FUZZ_TARGET(name)                                           \
    static void fuzz_##name(std::span<const uint8_t> data);                  \
    static const fuzz::Registration registration_##name(#name, fuzz_##name); \
    static void fuzz_##name(std::span<const uint8_t> data)
#endif
