/*
 * Lets vorbisfile read from a byte span by way of callbacks that imitate a file. `open` must
 * succeed before `read` or `seek` is used; it fixes the rate and channel count that later parts of
 * the stream have to match. `read` turns the library's separate channel arrays into interleaved
 * frames and steps over a limited number of gaps.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// A view of the caller's bytes and a read position, which the callbacks keep between 0 and the
// size.
struct Memory {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

size_t readMemory(void* out, size_t size, size_t count, void* source) {
    auto& m = *static_cast<Memory*>(source);
    if (size == 0) return 0;
    // Copies whole items only, as `fread` counts them: with 10 bytes left and a size of 4, two
    // items are copied and `pos` moves by 8. The check above avoids dividing by zero.
    const size_t items = std::min(count, (m.bytes.size() - m.pos) / size);
    if (items == 0) return 0;
    std::memcpy(out, m.bytes.data() + m.pos, items * size);
    m.pos += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<Memory*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m.pos) : ogg_int64_t(m.bytes.size());
    const ogg_int64_t target = base + offset;
    // Landing exactly on the end is allowed, since the library seeks there to measure the stream.
    // A refused seek leaves the position as it was.
    if (target < 0 || target > ogg_int64_t(m.bytes.size())) return -1;
    m.pos = size_t(target);
    return 0;
}

long tellMemory(void* source) {
    return long(static_cast<Memory*>(source)->pos);
}

// A corrupt stream may report holes forever; this many in a row end the decoding.
constexpr int kMaxHolesInARow = 64;

}  // namespace

// The library keeps a pointer to `memory`, so both live together on the heap at a fixed address.
// `opened` makes sure `ov_clear` runs only on a file that was opened.
struct OggDecoder::State {
    Memory memory;
    OggVorbis_File file{};
    bool opened = false;
    int section = -1;
    ~State() {
        if (opened) ov_clear(&file);
    }
};

OggDecoder::OggDecoder() = default;
OggDecoder::~OggDecoder() = default;

std::string OggDecoder::open(std::span<const uint8_t> bytes) {
    m_state = std::make_unique<State>();
    m_state->memory.bytes = bytes;
    // No close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&m_state->memory, &m_state->file, nullptr, 0, callbacks) != 0) {
        m_state.reset();
        return "not an Ogg Vorbis file";
    }
    m_state->opened = true;
    const vorbis_info* info = ov_info(&m_state->file, -1);
    if (!info || info->rate <= 0 || info->rate > AudioClip::kMaxRate) return "unsupported sample rate";
    if (info->channels < 1 || info->channels > 2) return "unsupported channel count";
    m_rate = int(info->rate);
    m_channels = info->channels;
    const ogg_int64_t total = ov_pcm_total(&m_state->file, -1);
    if (total < 0) return "unreadable length";
    m_total = total;
    return {};
}

int OggDecoder::read(float* out, int maxFrames) {
    if (!m_state || !m_state->opened) return -1;
    for (int holes = 0; holes < kMaxHolesInARow; ++holes) {
        float** pcm = nullptr;
        int section = 0;
        // May give fewer frames than asked for even before the end, so callers must loop; only 0
        // means the end. `pcm` points to buffers owned by the library.
        const long got = ov_read_float(&m_state->file, &pcm, maxFrames, &section);
        if (got == OV_HOLE) continue;
        if (got < 0) return -1;
        if (got == 0) return 0;
        // The section starts at -1, so the first read is checked too; later reads are checked only
        // when the stream moves to another link.
        if (section != m_state->section) {
            // A chained stream must keep the format it started with.
            const vorbis_info* info = ov_info(&m_state->file, section);
            if (!info || info->rate != m_rate || info->channels != m_channels) return -1;
            m_state->section = section;
        }
        // For stereo, frame 3 goes to `out[6]` (left) and `out[7]` (right).
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < m_channels; ++c) out[i * m_channels + c] = pcm[c][i];
        return int(got);
    }
    return -1;
}

bool OggDecoder::seek(int64_t frame) {
    // `ov_pcm_seek` is exact to the sample, so the next `read` begins at `frame` itself;
    // `ClipReader` relies on this when it restarts its window there.
    return m_state && m_state->opened && ov_pcm_seek(&m_state->file, frame) == 0;
}

}  // namespace engine
