/*
 * Turns a series of RGBA pictures into an .mp4 or .webm file with FFmpeg's libraries. encodeVideo
 * checks the request, sets up muxer, encoder and colour conversion, then asks the caller for one
 * picture at a time, converts it to YUV 4:2:0 and writes whatever packets the encoder gives back.
 * One struct owns the FFmpeg objects, so a throw at a later step still releases them. The bytes go
 * to a .part file, which takes the final name only once the trailer is written.
 */
#include "Video.h"

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "Error.h"

namespace pack {

namespace {

struct Output {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    bool open = false;  // the file is open and its header written

    ~Output() {
        sws_freeContext(scale);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        // The file is closed before the context that holds its handle goes. After a finished
        // encode pb is null already, so nothing closes twice.
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    // The length test comes first: for a name shorter than the tail the subtraction would wrap
    // round and compare would throw.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool isVideoName(const std::string& name) {
    return endsWith(name, ".mp4") || endsWith(name, ".webm");
}

Image stackedFrame(const Image& picture) {
    Image out(picture.width, picture.height * 2);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.at(x, y);
            uint8_t* colour = out.at(x, y);
            uint8_t* cover = out.at(x, y + picture.height);
            // Rounds to nearest: colour 200 at coverage 128 gives (25600 + 127) / 255 = 100;
            // coverage 255 keeps the colour, 0 makes it black.
            for (int c = 0; c < 3; ++c) colour[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
            colour[3] = 255;
            cover[0] = cover[1] = cover[2] = p[3];
            cover[3] = 255;
        }
    }
    return out;
}

void encodeVideo(const fs::path& path, const VideoFormat& format, const std::function<Image(int)>& frame,
                 const std::string& where) {
    const std::string name = path.filename().string();
    const bool webm = endsWith(name, ".webm");
    if (!webm && !endsWith(name, ".mp4")) throw PackError(where, 0, "a video is an .mp4 or a .webm file");
    // Stacking doubles the height before the check, so a picture 45 high passes as 90. Sizes must
    // be even because 4:2:0 keeps one colour sample for each 2 × 2 pixels.
    const int width = format.width, height = format.height * (format.stacked ? 2 : 1);
    if (width <= 0 || height <= 0 || width % 2 || height % 2)
        throw PackError(where, 0, "a video's width and height must be even and above 0");
    if (format.frames <= 0 || format.fps <= 0) throw PackError(where, 0, "a video needs frames and a pace");
    const auto fail = [&](const std::string& why) { return PackError(where, 0, "cannot write " + name + ": " + why); };

    const fs::path temporary = path.string() + ".part";
    fs::create_directories(path.parent_path());
    Output out;
    av_log_set_level(AV_LOG_ERROR);  // the encoders' own greeting lines are not the packer's to print
    const AVCodec* codec = avcodec_find_encoder_by_name(webm ? "libvpx" : "mpeg4");
    if (!codec) throw fail(webm ? "no VP8 encoder" : "no MPEG-4 encoder");
    if (avformat_alloc_output_context2(&out.format, nullptr, webm ? "webm" : "mp4", temporary.c_str()) < 0)
        throw fail("no muxer");
    out.format->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = avformat_new_stream(out.format, nullptr);
    out.codec = avcodec_alloc_context3(codec);
    if (!stream || !out.codec) throw fail("out of memory");
    AVCodecContext* ctx = out.codec;
    ctx->width = width;
    ctx->height = height;
    ctx->time_base = {1, format.fps};
    ctx->framerate = {format.fps, 1};
    ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    ctx->gop_size = format.fps;
    ctx->max_b_frames = 0;
    ctx->thread_count = 1;  // one thread: the same pictures give the same bytes
    ctx->flags |= AV_CODEC_FLAG_BITEXACT;
    if (webm) {
        // A quarter of a bit per pixel: 640 × 360 at 24 fps gives 1382400 bits a second. Widening
        // first keeps the product from overflowing int.
        ctx->bit_rate = int64_t(width) * height * format.fps / 4;
        ctx->qmin = 4;
        ctx->qmax = 40;
        av_opt_set(ctx->priv_data, "deadline", "good", 0);
        av_opt_set(ctx->priv_data, "cpu-used", "4", 0);
        av_opt_set(ctx->priv_data, "auto-alt-ref", "0", 0);
    } else {
        ctx->flags |= AV_CODEC_FLAG_QSCALE;
        ctx->global_quality = FF_QP2LAMBDA * 3;
    }
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(ctx, codec, nullptr) < 0) throw fail("the encoder would not open");
    // Only an opened encoder has its final parameters and header data, so the copy must wait until
    // here and come before the header is written.
    avcodec_parameters_from_context(stream->codecpar, ctx);
    stream->time_base = ctx->time_base;
    if (avio_open(&out.format->pb, temporary.c_str(), AVIO_FLAG_WRITE) < 0) throw fail("cannot open the file");
    if (avformat_write_header(out.format, nullptr) < 0) throw fail("cannot write the header");
    out.open = true;

    out.frame = av_frame_alloc();
    out.packet = av_packet_alloc();
    out.frame->format = ctx->pix_fmt;
    out.frame->width = width;
    out.frame->height = height;
    if (!out.frame || !out.packet || av_frame_get_buffer(out.frame, 0) < 0) throw fail("out of memory");
    out.scale = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                               SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    if (!out.scale) throw fail("no colour conversion");
    const auto drain = [&] {
        while (avcodec_receive_packet(ctx, out.packet) == 0) {
            // Writing the header may change the stream's time base. WebM counts milliseconds, so
            // at 24 fps frame 12 becomes 500.
            av_packet_rescale_ts(out.packet, ctx->time_base, stream->time_base);
            out.packet->stream_index = stream->index;
            if (av_interleaved_write_frame(out.format, out.packet) < 0) throw fail("a frame would not write");
        }
    };
    for (int i = 0; i < format.frames; ++i) {
        Image picture = frame(i);
        if (format.stacked) picture = stackedFrame(picture);
        // Must come before sws_scale, which reads width × 4 × height bytes from the picture
        // without knowing its real size.
        if (picture.width != width || picture.height != height)
            throw PackError(where, 0,
                            "frame " + std::to_string(i) + " is " + std::to_string(picture.width) + " × " +
                                std::to_string(picture.height) + ", not " + std::to_string(width) + " × " +
                                std::to_string(height));
        // Coverage left out: the colour is drawn over black.
        for (size_t p = 0; !format.stacked && p < picture.rgba.size(); p += 4) {
            const uint8_t a = picture.rgba[p + 3];
            for (int c = 0; c < 3; ++c)
                picture.rgba[p + c] = static_cast<uint8_t>((picture.rgba[p + c] * a + 127) / 255);
        }
        // The encoder may still hold the last frame's buffer; writing into it would change a
        // picture not yet encoded.
        if (av_frame_make_writable(out.frame) < 0) throw fail("out of memory");
        const uint8_t* rows[1] = {picture.rgba.data()};
        const int strides[1] = {width * 4};
        sws_scale(out.scale, rows, strides, 0, height, out.frame->data, out.frame->linesize);
        out.frame->pts = i;
        if (avcodec_send_frame(ctx, out.frame) < 0) throw fail("the encoder refused a frame");
        drain();
    }
    // A null frame tells the encoder that no more come, so the drain after it gets the packets
    // still held back.
    avcodec_send_frame(ctx, nullptr);
    drain();
    if (av_write_trailer(out.format) < 0) throw fail("cannot write the end");
    avio_closep(&out.format->pb);
    std::error_code ec;
    // Until this succeeds, an earlier file at path stays as it was.
    fs::rename(temporary, path, ec);
    if (ec) throw fail(ec.message());
}

}  // namespace pack
