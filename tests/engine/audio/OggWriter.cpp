/*
 * Turns float samples into a complete Ogg Vorbis stream in memory, and makes sine waves to feed
 * it. Samples go into libvorbis in chunks and come out as packets, which libogg gathers into pages
 * appended to one byte vector.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace testing_audio {

std::vector<uint8_t> encodeOgg(std::span<const float> interleaved, int rate, int channels, float quality) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, quality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    auto write = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The three headers are flushed onto pages of their own, since Vorbis in Ogg wants audio to
    // begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) write(page);

    // A trailing part frame is dropped: 7 floats in 2 channels give 3 frames. The channel count
    // must not be 0.
    const long frames = long(interleaved.size() / channels);
    const long chunk = 1024;
    for (long at = 0;; at += chunk) {
        // 2500 frames go in as 1024, 1024, 452 and then 0.
        const long n = std::max(0L, std::min(chunk, frames - at));  // 0 ends the stream
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(at + i) * channels + c];
        }
        // Writing 0 frames marks the end, and the loop below then drains the blocks still held
        // back, so the break has to come after it.
        vorbis_analysis_wrote(&dsp, int(n));
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) write(page);
            }
        }
        if (n <= 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) write(page);
    // Cleared in reverse order of setup: the block refers to the dsp state, and that to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// The length is cut to whole samples: 0.5 s at 44100 Hz gives 22050. The phase is worked out in
// double, so it stays precise late in a long tone.
std::vector<float> sine(double seconds, int rate, double hz, float amplitude) {
    std::vector<float> out(size_t(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * float(std::sin(2.0 * std::numbers::pi * hz * double(i) / rate));
    return out;
}

}  // namespace testing_audio
