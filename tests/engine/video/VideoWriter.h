#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_video {

using Rgb = std::array<uint8_t, 3>;

/// Writes a video of solid frames, `colours[i]` for frame i, at `fps`: .webm with VP8, anything else (.mp4, .avi)
/// with the mpeg4 encoder, in the container the file's extension names. Returns an error text, empty on success.
std::string writeVideo(const std::string& path, const std::vector<Rgb>& colours, int width, int height, int fps);

}  // namespace testing_video
