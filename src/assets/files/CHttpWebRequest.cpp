#include "assets/files/CHttpWebRequest.h"

#include <chrono>
#include <thread>

#include "assets/files/CIO.h"
#include "assets/files/CWWWIO.h"
#include "engine/platform/WebLoader.h"

namespace KestIO {

namespace {

constexpr auto kPollPeriod = std::chrono::milliseconds(2);

}  // namespace

CHttpWebRequest& CHttpWebRequest::GetInstance() {
    static CHttpWebRequest m_httpwebrequest;
    return m_httpwebrequest;
}

// A loader of its own, polled here, so that waiting does not publish the game's requests out of their frame.
std::vector<uint8_t> CHttpWebRequest::ReadFileToBytes(std::string_view name, std::string_view folder) {
    engine::platform::WebLoader loader({.maxTransfers = 1});
    const auto request = loader.get(CWWWIO::LoaderAddress(CIO::PathCombine(name, folder)));
    while (!request->isDone()) {
        std::this_thread::sleep_for(kPollPeriod);
        loader.poll();
    }
    return request->ok() ? request->bytes() : std::vector<uint8_t>{};
}

std::string CHttpWebRequest::ReadFile(std::string_view name, std::string_view folder) {
    const auto bytes = ReadFileToBytes(name, folder);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> CHttpWebRequest::ReadFileToArr(std::string_view name, std::string_view folder) {
    std::vector<std::string> lines;
    std::string_view rest;
    const std::string text = ReadFile(name, folder);
    rest = text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string line(rest.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace KestIO
