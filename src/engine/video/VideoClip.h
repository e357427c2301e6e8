#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A video packed in a bundle: its name and file bytes, decoded only when a player plays it.
struct VideoClip {
    std::string name;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

}  // namespace engine
