/*
 * Encodes a list of solid colours into a video file through FFmpeg, one frame per colour. The
 * output context picks the container from the path, a stream and an encoder are set up and opened,
 * and then the header is written. Frames go to the encoder one at a time, and after each the drain
 * lambda moves the finished packets into the file. The first failure in opening the encoder or the
 * file sets the error text, which skips the encoding but still reaches the common cleanup at the
 * end.
 */
#include "VideoWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace testing_video {

std::string writeVideo(const std::string& path, const std::vector<Rgb>& colours, int width, int height, int fps) {
    const bool webm = path.ends_with(".webm");
    const AVCodec* codec = avcodec_find_encoder_by_name(webm ? "libvpx" : "mpeg4");
    if (!codec) return "no encoder";
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, nullptr, path.c_str()) < 0) return "no muxer";
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->width = width;
    ctx->height = height;
    ctx->time_base = {1, fps};
    ctx->framerate = {fps, 1};
    ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    ctx->gop_size = 10;
    ctx->max_b_frames = 0;
    ctx->bit_rate = 4'000'000;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    std::string error;
    if (avcodec_open2(ctx, codec, nullptr) < 0) error = "encoder would not open";
    if (error.empty()) {
        avcodec_parameters_from_context(stream->codecpar, ctx);
        stream->time_base = ctx->time_base;
        if (avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(format, nullptr) < 0)
            error = "cannot write " + path;
    }
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    auto drain = [&] {
        while (avcodec_receive_packet(ctx, packet) == 0) {
            // Writing the header may change the stream's time base, so timestamps counted in
            // frames are converted before the packet is written.
            av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    if (error.empty()) {
        frame->format = ctx->pix_fmt;
        frame->width = width;
        frame->height = height;
        av_frame_get_buffer(frame, 0);
        for (size_t i = 0; i < colours.size(); ++i) {
            // The encoder may still hold a reference to the buffer of the last frame sent. This
            // call gives the frame a buffer of its own in that case, so that filling it does not
            // alter a picture already handed over.
            av_frame_make_writable(frame);
            // BT.601 limited range, the decoder's default reading.
            const auto [r, g, b] = colours[i];
            // The casts truncate. Pure red {255, 0, 0} gives y = 81, u = 90 and v = 239; white
            // gives y = 235, the top of the limited range.
            const auto y = uint8_t(16 + (65.738 * r + 129.057 * g + 25.064 * b) / 256);
            const auto u = uint8_t(128 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256);
            const auto v = uint8_t(128 + (112.439 * r - 94.154 * g - 18.285 * b) / 256);
            for (int row = 0; row < height; ++row) std::fill_n(frame->data[0] + row * frame->linesize[0], width, y);
            for (int row = 0; row < height / 2; ++row) {
                std::fill_n(frame->data[1] + row * frame->linesize[1], width / 2, u);
                std::fill_n(frame->data[2] + row * frame->linesize[2], width / 2, v);
            }
            // The time base is 1/fps, so the frame's index is its timestamp.
            frame->pts = int64_t(i);
            avcodec_send_frame(ctx, frame);
            drain();
        }
        // A null frame tells the encoder that no more input comes, so the drain after it collects
        // the packets still held back. The trailer has to follow the last of them.
        avcodec_send_frame(ctx, nullptr);
        drain();
        av_write_trailer(format);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    return error;
}

}  // namespace testing_video
