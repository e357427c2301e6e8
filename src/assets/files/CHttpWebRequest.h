#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KestIO {

/// Synchronous reads of an address (the join of folder and name) that block the caller until the answer is in. The
/// game reads through `CWWWIO` instead; this is for tools and start-up checks that cannot wait for a frame.
class CHttpWebRequest {
public:
    static CHttpWebRequest& GetInstance();

    /// The answer's text; empty on any failure.
    std::string ReadFile(std::string_view name, std::string_view folder);
    /// The answer's lines without their line ends.
    std::vector<std::string> ReadFileToArr(std::string_view name, std::string_view folder);
    /// The answer's bytes; empty on any failure.
    std::vector<uint8_t> ReadFileToBytes(std::string_view name, std::string_view folder);

private:
    CHttpWebRequest() = default;
};

}  // namespace KestIO
