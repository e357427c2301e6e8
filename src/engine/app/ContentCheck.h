#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The check of packed content: every bundle of the packer's host folder is opened and its template or scene read by
/// the real loader with every registered type, so that an unknown component, field, picture or other asset, a bad
/// value and an empty required reference are found as the game would meet them. It also refuses stored calls
/// ("Type.Method") and clip events that no registered type answers, and message numbers that the message table
/// lacks. Each problem names the content file and line it came from (the packer's `sources/` records). Register
/// every folder's types first. Engine thread.
class ContentCheck {
public:
    struct Options {
        std::filesystem::path packed;  // The packer's output folder (host/, sources/).
        /// Whether a system-message number exists. The message table belongs to a later folder, so its owner passes
        /// the answer in; left empty, message numbers are not checked.
        std::function<bool(int64_t)> knowsMessage;
    };

    /// One line per problem: "content/ui/kit/kit.yaml:12: kit: Top/BtnHome: engine::Button.m_onClick: ...".
    static std::vector<std::string> run(const Options& options);
};

}  // namespace engine
