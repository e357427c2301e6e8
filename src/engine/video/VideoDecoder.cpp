/*
 * Decodes the picture stream of a video through FFmpeg, whose functions are looked up at run time
 * in one table that all decoders share. Both ways of opening end in a common routine that picks
 * the stream, sets up the codec, measures the file from its packets, then rewinds and decodes the
 * first frame. From there a frame passes through two slots: decodeNext fills the pending one, take
 * moves it to the current one, and rgba converts that one on demand. Decoding one frame ahead lets
 * a caller see a frame's time before deciding to show it.
 */
#include "engine/video/VideoDecoder.h"

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {
namespace {

// The containers the game ships; FFmpeg reads nothing else on our behalf.
constexpr const char* kFormats = "mov,mp4,matroska,webm";
constexpr int kIoBuffer = 32768;
constexpr int kMaxFailures = 64;  // damaged packets or frames in a row before the file counts as unplayable
// Frame times come from the file: a time that goes back, or jumps further than this, is taken as damage and replaced
// by the time one frame later, so a damaged file can never hold the picture (and its end) back for long.
constexpr double kMaxGap = 2.0;                                          // seconds
// A rate from the file that lies outside these limits is passed over in finishOpen. Frame times
// divide by the rate, so it must end up above zero.
constexpr double kMinRate = 1.0, kMaxRate = 240.0, kDefaultRate = 30.0;  // frames per second

// The source behind FFmpeg's read and seek callbacks. It shares ownership of the bytes, so they
// outlive every read; pos stays between 0 and the size.
struct Memory {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    int64_t pos = 0;
};

// Copies at most `size` bytes and may return fewer near the end. With nothing left it reports end
// of file, because FFmpeg does not take a return of 0 as the end.
int readMemory(void* opaque, uint8_t* out, int size) {
    auto& m = *static_cast<Memory*>(opaque);
    const int64_t left = int64_t(m.bytes->size()) - m.pos;
    const int n = int(std::min<int64_t>(size, left));
    if (n <= 0) return AVERROR_EOF;
    std::memcpy(out, m.bytes->data() + m.pos, size_t(n));
    m.pos += n;
    return n;
}

// AVSEEK_SIZE is a question, not a move: it returns the total size and leaves the position alone.
// AVSEEK_FORCE is only a hint and is masked off before `whence` is compared.
int64_t seekMemory(void* opaque, int64_t offset, int whence) {
    auto& m = *static_cast<Memory*>(opaque);
    const auto size = int64_t(m.bytes->size());
    if (whence & AVSEEK_SIZE) return size;
    whence &= ~AVSEEK_FORCE;
    const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m.pos : whence == SEEK_END ? size : -1;
    // The offset is compared with the size before it is added, so the sum cannot overflow. In a
    // file of 1000 bytes, SEEK_END with -100 gives 900; position 1000 is allowed, and the next
    // read there reports the end.
    if (base < 0 || offset > size || base + offset < 0 || base + offset > size) return AVERROR(EINVAL);
    m.pos = base + offset;
    return m.pos;
}

// The FFmpeg functions the decoder calls.
#define MARLOWEN_FFMPEG_FUNCTIONS(X) \
    X(av_dict_free)                  \
    X(av_dict_set)                   \
    X(av_find_best_stream)           \
    X(av_frame_alloc)                \
    X(av_frame_free)                 \
    X(av_frame_move_ref)             \
    X(av_frame_unref)                \
    X(av_free)                       \
    X(av_freep)                      \
    X(av_log_set_level)              \
    X(av_malloc)                     \
    X(av_packet_alloc)               \
    X(av_packet_free)                \
    X(av_packet_unref)               \
    X(av_read_frame)                 \
    X(av_seek_frame)                 \
    X(avcodec_alloc_context3)        \
    X(avcodec_flush_buffers)         \
    X(avcodec_free_context)          \
    X(avcodec_open2)                 \
    X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame)         \
    X(avcodec_send_packet)           \
    X(avformat_alloc_context)        \
    X(avformat_close_input)          \
    X(avformat_find_stream_info)     \
    X(avformat_open_input)           \
    X(avformat_seek_file)            \
    X(avio_alloc_context)            \
    X(avio_context_free)             \
    X(sws_freeContext)               \
    X(sws_getCachedContext)          \
    X(sws_scale)

#define MARLOWEN_STRING(x) #x
// The major version passes through this macro first so that it is expanded to its number before
// `#` turns it into text; MARLOWEN_STRING used directly on the FFmpeg constant would give the
// constant's name.
#define MARLOWEN_SONAME(library, major) "lib" library ".so." MARLOWEN_STRING(major)

// FFmpeg's libraries, opened with the first video rather than with the program: they bring a hundred libraries of
// codecs and protocols along, whose loading would otherwise come before the first frame of every start. The versions
// are those the decoder was built against. Any thread; opened once.
struct Ffmpeg {
// Each pointer takes its type from the FFmpeg header and the same name as the function, so a new
// function needs only one more entry in the list above.
#define MARLOWEN_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    MARLOWEN_FFMPEG_FUNCTIONS(MARLOWEN_FFMPEG_POINTER)
#undef MARLOWEN_FFMPEG_POINTER
    std::string error;  // why the libraries could not be opened; empty once they are

    // Stops at the first library that does not load, which leaves every pointer null. Callers
    // therefore have to look at `error` before they use the table.
    Ffmpeg() {
        const char* const names[] = {MARLOWEN_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
                                     MARLOWEN_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
                                     MARLOWEN_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
                                     MARLOWEN_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR)};
        std::vector<void*> libraries;
        for (const char* name : names) {
            void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                const char* why = dlerror();
                error = std::string("no video library: ") + (why ? why : name);
                return;
            }
            libraries.push_back(library);  // kept open for the run
        }
        // Tries the libraries in the order they were opened. A missing symbol leaves its pointer
        // null and sets `error`; when several are missing, the last one is reported.
        const auto find = [&](const char* symbol) -> void* {
            for (void* library : libraries)
                if (void* found = dlsym(library, symbol)) return found;
            error = std::string("no ") + symbol + " in the video libraries";
            return nullptr;
        };
#define MARLOWEN_FFMPEG_FIND(name) name = reinterpret_cast<decltype(name)>(find(#name));
        MARLOWEN_FFMPEG_FUNCTIONS(MARLOWEN_FFMPEG_FIND)
#undef MARLOWEN_FFMPEG_FIND
        // FFmpeg's own log would print to standard error for every damaged file; our result says what went wrong.
        if (error.empty()) av_log_set_level(AV_LOG_QUIET);
    }
};

// The local static is built by the first caller while other threads wait. A failure to load is
// kept as well: later calls see the same error and do not try again.
const Ffmpeg& ff() {
    static const Ffmpeg loaded;
    return loaded;
}

}  // namespace

// The FFmpeg objects of one decoder. Its initialisers already call through the table, so a State
// may be built only after `error` was found empty.
struct VideoDecoder::State {
    Memory memory;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* pending = ff().av_frame_alloc();
    AVFrame* current = ff().av_frame_alloc();
    AVPacket* packet = ff().av_packet_alloc();
    SwsContext* sws = nullptr;
    int stream = -1;
    double timeBase = 0.0;
    int64_t start = 0;
    double rate = 0.0;
    int64_t pendingIndex = -1;
    bool draining = false;
    bool ended = false;

    // Runs for half-opened decoders too: the FFmpeg free functions used here accept null. The
    // format context is closed before the I/O context it reads from, and `memory` goes last
    // because members are destroyed after this body.
    ~State() {
        ff().sws_freeContext(sws);
        ff().av_frame_free(&pending);
        ff().av_frame_free(&current);
        ff().av_packet_free(&packet);
        ff().avcodec_free_context(&codec);
        ff().avformat_close_input(&format);
        // With custom I/O, closing the format leaves this context to its owner. The buffer is
        // freed through `io` because FFmpeg may have replaced the one that was passed in.
        if (io) {
            ff().av_freep(&io->buffer);
            ff().avio_context_free(&io);
        }
    }
};

VideoDecoder::VideoDecoder() : m_state(std::make_unique<State>()) {}
VideoDecoder::~VideoDecoder() = default;

VideoDecoderResult VideoDecoder::open(const std::string& path) {
    if (!ff().error.empty()) return {nullptr, ff().error};
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    AVDictionary* options = nullptr;
    ff().av_dict_set(&options, "format_whitelist", kFormats, 0);
    // Limits opening to FFmpeg's local file protocol, so a network address given as the path is
    // refused.
    ff().av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = ff().avformat_open_input(&decoder->m_state->format, path.c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or not
    // the opening worked.
    ff().av_dict_free(&options);
    auto result = finishOpen(std::move(decoder), opened);
    if (!result) result.error = path + ": " + result.error;
    return result;
}

VideoDecoderResult VideoDecoder::open(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (!bytes || bytes->empty()) return {nullptr, "no video bytes"};
    if (!ff().error.empty()) return {nullptr, ff().error};
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    State& s = *decoder->m_state;
    s.memory.bytes = std::move(bytes);
    auto* buffer = static_cast<unsigned char*>(ff().av_malloc(kIoBuffer));
    // The callbacks get the address of `memory`. It stays valid when the decoder is handed on,
    // since State lives on the heap and only the pointer to it moves.
    s.io = ff().avio_alloc_context(buffer, kIoBuffer, 0, &s.memory, readMemory, nullptr, seekMemory);
    if (!s.io) {
        // Without a context nothing has taken the buffer over, so it is freed here.
        ff().av_free(buffer);
        return {nullptr, "out of memory"};
    }
    s.format = ff().avformat_alloc_context();
    s.format->pb = s.io;
    // Tells FFmpeg that `pb` belongs to the caller, so that closing the format does not close it;
    // ~State does that.
    s.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary* options = nullptr;
    ff().av_dict_set(&options, "format_whitelist", kFormats, 0);
    // On failure FFmpeg frees the format context and sets the pointer to null, so ~State does not
    // free it a second time.
    const int opened = ff().avformat_open_input(&s.format, nullptr, nullptr, &options);
    ff().av_dict_free(&options);
    return finishOpen(std::move(decoder), opened);
}

// The common second half of both open functions. Each early return drops the decoder, and ~State
// releases whatever had been set up by then.
VideoDecoderResult VideoDecoder::finishOpen(std::unique_ptr<VideoDecoder> decoder, int opened) {
    State& s = *decoder->m_state;
    if (opened < 0) return {nullptr, "not an .mp4 or .webm video"};
    if (ff().avformat_find_stream_info(s.format, nullptr) < 0) return {nullptr, "unreadable video"};
    const AVCodec* codec = nullptr;
    s.stream = ff().av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s.stream < 0 || !codec) return {nullptr, "no picture that can be decoded"};
    AVStream* stream = s.format->streams[s.stream];
    const AVCodecParameters* params = stream->codecpar;
    // Checked before the RGBA buffer is allocated. At the limit of 4096 by 4096 that buffer takes
    // 64 MiB.
    if (params->width <= 0 || params->height <= 0 || params->width > kMaxSize || params->height > kMaxSize)
        return {nullptr, "unsupported picture size"};
    s.codec = ff().avcodec_alloc_context3(codec);
    if (!s.codec || ff().avcodec_parameters_to_context(s.codec, params) < 0) return {nullptr, "out of memory"};
    s.codec->thread_count = 1;
    if (ff().avcodec_open2(s.codec, codec, nullptr) < 0) return {nullptr, "the picture's codec would not open"};
    decoder->m_width = params->width;
    decoder->m_height = params->height;
    decoder->m_rgba.assign(size_t(params->width) * params->height * 4, 0);
    if (stream->time_base.num <= 0 || stream->time_base.den <= 0) return {nullptr, "unreadable frame times"};
    s.timeBase = av_q2d(stream->time_base);
    s.start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // Takes the average rate if it is usable, otherwise the stream's base rate, otherwise the
    // default. The first match stays because later rounds require `rate` to be still unset.
    for (AVRational r : {stream->avg_frame_rate, stream->r_frame_rate})
        if (s.rate <= 0.0 && r.num > 0 && r.den > 0 && av_q2d(r) >= kMinRate && av_q2d(r) <= kMaxRate)
            s.rate = av_q2d(r);
    if (s.rate <= 0.0) s.rate = kDefaultRate;

    // Count the frames and find the end once, from the packets alone.
    int64_t end = 0;
    // Reads to the end of the file without decoding, so opening takes longer for larger files and
    // leaves the read position at the end.
    while (ff().av_read_frame(s.format, s.packet) >= 0) {
        if (s.packet->stream_index == s.stream) {
            ++decoder->m_frameCount;
            // Packets come in decoding order, which can differ from display order, so the end is
            // the largest end time seen and not that of the last packet. With a time base of
            // 1/1000, a packet at 9960 lasting 40 gives 10000, or 10 seconds.
            const int64_t at = s.packet->pts != AV_NOPTS_VALUE ? s.packet->pts : s.packet->dts;
            if (at != AV_NOPTS_VALUE) {
                int64_t duration = s.packet->duration;
                // A packet without a duration counts as one frame long: at 25 frames per second
                // and a time base of 1/1000 that is 40 units.
                if (duration <= 0) duration = int64_t(std::llround(1.0 / s.rate / s.timeBase));
                end = std::max(end, at - s.start + duration);
            }
        }
        ff().av_packet_unref(s.packet);
    }
    // Caps the length at two seconds per packet counted, so one damaged time cannot stretch it:
    // 100 frames give at most 200 seconds.
    decoder->m_length = std::clamp(double(end) * s.timeBase, 0.0, double(decoder->m_frameCount) * kMaxGap);
    if (decoder->m_frameCount == 0) return {nullptr, "no frames"};
    // The scan above used up the packets, hence the rewind. The first frame then stays pending,
    // which also proves that the file can be decoded.
    if (!decoder->rewind() || !decoder->decodeNext())
        return {nullptr, decoder->m_error.empty() ? "no frame that can be decoded" : decoder->m_error};
    return {std::move(decoder), {}};
}

double VideoDecoder::frameRate() const {
    return m_state->rate;
}

// Leaves a frame already pending in place, so repeated calls without take are cheap and lose
// nothing. Otherwise it asks the codec for a frame and feeds it packets until one comes out.
bool VideoDecoder::decodeNext() {
    State& s = *m_state;
    if (m_hasPending) return true;
    if (s.ended) return false;
    int failures = 0;
    // Counts failures since this call began, that is, since the last good frame. The first 64 are
    // tolerated; the next one sets the error and ends the video.
    auto failed = [&] {
        if (++failures <= kMaxFailures) return false;
        m_error = "the video is damaged";
        s.ended = true;
        return true;
    };
    for (;;) {
        int r = ff().avcodec_receive_frame(s.codec, s.pending);
        if (r == 0) {
            if (s.pending->width <= 0 || s.pending->height <= 0 || s.pending->width > kMaxSize ||
                s.pending->height > kMaxSize || s.pending->format < 0) {
                ff().av_frame_unref(s.pending);
                if (failed()) return false;
                continue;
            }
            const int64_t ts = s.pending->best_effort_timestamp;
            // The first frame has no predecessor, so one is assumed a frame before zero: at 25
            // frames per second that is -0.04, and a first frame without a time lands on 0.
            const double previous = m_decoded > 0 ? m_pendingTime : -1.0 / s.rate;
            double time = ts != AV_NOPTS_VALUE ? double(ts - s.start) * s.timeBase : previous + 1.0 / s.rate;
            // Written as a negated range so that anything not strictly later and within the gap is
            // replaced. After a frame at 1.00, a time of 0.50 or 9.00 becomes 1.04 at 25 frames
            // per second.
            if (!(time > previous && time <= previous + kMaxGap)) time = previous + 1.0 / s.rate;
            s.pendingIndex = m_decoded++;
            m_pendingTime = std::max(0.0, time);
            m_hasPending = true;
            return true;
        }
        if (r == AVERROR_EOF || (r == AVERROR(EAGAIN) && s.draining)) {
            s.ended = true;
            return false;
        }
        if (r != AVERROR(EAGAIN) && failed()) return false;
        r = ff().av_read_frame(s.format, s.packet);
        // The end of the file and a read error are handled alike. The null packet makes the codec
        // give out the frames it still holds back, and the loop goes on until it has none.
        if (r < 0) {
            ff().avcodec_send_packet(s.codec, nullptr);
            s.draining = true;
            continue;
        }
        if (s.packet->stream_index != s.stream) {
            ff().av_packet_unref(s.packet);
            continue;
        }
        r = ff().avcodec_send_packet(s.codec, s.packet);
        ff().av_packet_unref(s.packet);
        if (r < 0 && failed()) return false;
    }
}

void VideoDecoder::take() {
    if (!m_hasPending) return;
    State& s = *m_state;
    // The move overwrites its destination without releasing it, so the old picture has to be
    // dropped first.
    ff().av_frame_unref(s.current);
    ff().av_frame_move_ref(s.current, s.pending);
    m_currentIndex = s.pendingIndex;
    m_currentTime = m_pendingTime;
    m_hasPending = false;
    m_converted = false;
}

std::span<const uint8_t> VideoDecoder::rgba() {
    State& s = *m_state;
    if (m_converted || !s.current->data[0]) return m_rgba;
    // Set before the conversion, so a failed one is not tried again until the next take; the
    // buffer then keeps its earlier content.
    m_converted = true;
    const AVFrame* f = s.current;
    // The scaler is reused while size and format stay the same. A frame whose size differs from
    // the one in the header is scaled to it, so the buffer never changes size.
    s.sws = ff().sws_getCachedContext(s.sws, f->width, f->height, AVPixelFormat(f->format), m_width, m_height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.sws) return m_rgba;
    uint8_t* planes[4] = {m_rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {m_width * 4, 0, 0, 0};
    ff().sws_scale(s.sws, f->data, f->linesize, 0, f->height, planes, strides);
    return m_rgba;
}

// Drops the pending frame but keeps the current one with its index and time, so a caller must
// track for itself whether that frame still counts as shown.
bool VideoDecoder::rewind() {
    State& s = *m_state;
    m_hasPending = false;
    m_decoded = 0;
    s.draining = false;
    s.ended = false;
    // Clears frames held from the old position and ends draining; without it the codec would
    // accept no more packets after the end.
    ff().avcodec_flush_buffers(s.codec);
    if (ff().av_seek_frame(s.format, s.stream, s.start, AVSEEK_FLAG_BACKWARD) < 0 &&
        ff().avformat_seek_file(s.format, s.stream, INT64_MIN, s.start, s.start, 0) < 0) {
        m_error = "the video cannot go back to its start";
        s.ended = true;
        return false;
    }
    return true;
}

}  // namespace engine
