#pragma once

#include <functional>
#include <string>

#include "Files.h"
#include "Image.h"

namespace pack {

/// How a video is written: its container by the file's extension (.mp4 with MPEG-4 part 2, .webm with VP8), its
/// picture size and pace, and whether each frame carries its coverage: a stacked frame twice as high, the colour
/// (multiplied by the coverage) above and the coverage as grey below, which a shader of the client puts together.
struct VideoFormat {
    int width = 0;  // of the colour picture; the frame of a stacked video is twice as high
    int height = 0;
    int fps = 24;
    int frames = 0;
    bool stacked = false;
};

/// Whether a file name names a container that `encodeVideo` writes.
bool isVideoName(const std::string& name);

/// Encodes `frames` pictures, `frame(i)` for i from 0, each `width` × `height`, into `path` (through a temporary file
/// and a rename). The same pictures give the same bytes. Throws PackError naming `where` when the encoder fails or
/// a picture has another size.
void encodeVideo(const fs::path& path, const VideoFormat& format, const std::function<Image(int)>& frame,
                 const std::string& where);

/// A stacked frame of a picture: its colour multiplied by its coverage above, the coverage as grey below.
Image stackedFrame(const Image& picture);

}  // namespace pack
