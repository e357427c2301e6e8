/*
 * Plays a score into stereo samples and compresses samples to an Ogg Vorbis stream in memory.
 * renderScore flattens the tracks into one time-ordered list of note events, renders the audio
 * between them, then folds or trims the end and limits the peak. encodeVorbis feeds such samples
 * to the encoder in chunks and collects the finished pages in a string. Each call builds and frees
 * its own synthesizer or encoder.
 */
#include "Audio.h"

#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Error.h"

// The synthesizer loads sound fonts with OpenMP threads; the packer already renders one sound per thread.
extern "C" void omp_set_num_threads(int);

namespace pack {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";  // fluid-soundfont-gm
// General MIDI puts drums on channel 10, which is 9 when counted from 0.
constexpr int kDrumChannel = 9;
constexpr double kLoopTailSeconds = 3.0;        // Ring-out of a loop's last notes, folded onto its start.
constexpr float kPeak = 0.95f;                  // Louder renders are scaled down to this.
// About -72 dB.
constexpr float kSilence = 1.0f / 4096;         // Below this the end of a sound counts as silent.
constexpr int kFadeFrames = kSampleRate / 200;  // 5 ms fade at a sound's cut end.
constexpr float kVorbisQuality = 0.4f;
constexpr int kVorbisSerial = 0x4d524c57;
constexpr int kBlock = 64;

struct Event {
    // Counted from the start of the sound, not from the previous event.
    size_t frame;
    bool on;
    int channel, key, velocity;
};

// Frees both objects also when renderScore throws. The synthesizer goes first, since it uses the
// settings.
struct Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
};

}  // namespace

Pcm renderScore(const Score& score, const std::string& where) {
    omp_set_num_threads(1);  // For this thread's parallel regions.
    Synth s;
    fluid_settings_setnum(s.settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(s.settings, "synth.gain", 0.6 * score.gain);
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(s.settings, "synth.chorus.active", 0);
    fluid_settings_setint(s.settings, "synth.reverb.active", 1);
    fluid_settings_setint(s.settings, "synth.verbose", 0);
    // The synthesizer is created from the settings, so they have to be filled in before this.
    s.synth = new_fluid_synth(s.settings);
    // The last argument makes loading reassign the channels' presets, so program changes must come
    // after it.
    if (!s.synth || fluid_synth_sfload(s.synth, kSoundFont, 1) == FLUID_FAILED)
        throw PackError(where, 0, std::string("cannot load the sound font ") + kSoundFont);

    // The tempo is in beats per minute: 120 gives 60 / 120 * 44100 = 22050 frames.
    const double framesPerBeat = 60.0 / score.tempo * kSampleRate;
    std::vector<Event> events;
    int channel = 0;
    for (const ScoreTrack& track : score.tracks) {
        int ch = kDrumChannel;
        if (!track.drums) {
            // Melodic tracks step over the drum channel: the ninth gets 8, the tenth 10, the
            // fifteenth 15, and a sixteenth is refused.
            if (channel == kDrumChannel) ++channel;
            if (channel > 15) throw PackError(where, 0, "a score has at most 15 melodic tracks");
            ch = channel++;
            fluid_synth_program_change(s.synth, ch, track.program);
        }
        // Controller 7 is the channel volume and 10 its pan, where 64 is the centre.
        fluid_synth_cc(s.synth, ch, 7, std::clamp(track.volume, 0, 127));
        fluid_synth_cc(s.synth, ch, 10, std::clamp(track.pan, 0, 127));
        for (const ScoreNote& n : track.notes) {
            // Both ends are rounded from absolute times, so rounding errors do not add up along
            // the score.
            auto on = static_cast<size_t>(std::llround(n.start * framesPerBeat));
            auto off = static_cast<size_t>(std::llround((n.start + n.length) * framesPerBeat));
            events.push_back({on, true, ch, n.key, n.velocity});
            // Keeps a note at least one frame long. With equal frames the off would sort before
            // its own on, and the note would never be released.
            events.push_back({std::max(off, on + 1), false, ch, n.key, 0});
        }
    }
    // Offs before ons at the same frame, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        // Events that compare equal keep the order of the tracks, because the sort is stable.
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    const auto body = static_cast<size_t>(std::llround(score.beats() * framesPerBeat));
    const auto tail = static_cast<size_t>((score.loop ? kLoopTailSeconds : score.tail) * kSampleRate);
    const size_t total = body + tail;
    std::vector<float> left(total), right(total);
    size_t next = 0;
    for (size_t frame = 0; frame < total;) {
        // Sends everything due at this frame before rendering on. With the next event at frame
        // 100, the loop writes 64 frames, then 36, and sends the event exactly at 100.
        while (next < events.size() && events[next].frame <= frame) {
            const Event& e = events[next++];
            if (e.on)
                fluid_synth_noteon(s.synth, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(s.synth, e.channel, e.key);
        }
        size_t until = next < events.size() ? std::min(events[next].frame, total) : total;
        size_t n = std::min<size_t>(std::max<size_t>(until - frame, 1), kBlock);
        n = std::min(n, total - frame);
        fluid_synth_write_float(s.synth, static_cast<int>(n), left.data() + frame, 0, 1, right.data() + frame, 0, 1);
        frame += n;
    }

    size_t frames = total;
    if (score.loop) {
        // Adds what rings on after the last beat to the beginning, where it would be heard on a
        // repeat. The second bound covers a loop shorter than its tail.
        for (size_t i = 0; i < tail && i < body; ++i) left[i] += left[body + i], right[i] += right[body + i];
        frames = body;
    } else {
        // Trims only while both channels are silent, and leaves at least the length of the fade.
        while (frames > kFadeFrames && std::fabs(left[frames - 1]) < kSilence &&
               std::fabs(right[frames - 1]) < kSilence)
            --frames;
        // Counts back from the last frame, which gets gain 0, and rises by 1/220 a frame, so the
        // cut end does not click.
        for (size_t i = 0; i < kFadeFrames && i < frames; ++i) {
            float g = static_cast<float>(i) / kFadeFrames;
            left[frames - 1 - i] *= g, right[frames - 1 - i] *= g;
        }
    }
    if (frames == 0) throw PackError(where, 0, "the score is silent");
    float peak = 0;
    // Measured after folding, which can raise the level, and over both channels, so that one
    // factor keeps their balance. A peak of 1.9 gives a factor of 0.5.
    for (size_t i = 0; i < frames; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    float scale = peak > kPeak ? kPeak / peak : 1.0f;
    Pcm pcm;
    pcm.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) pcm.samples[2 * i] = left[i] * scale, pcm.samples[2 * i + 1] = right[i] * scale;
    return pcm;
}

std::string encodeVorbis(const Pcm& pcm, bool loop, const std::string& where) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kSampleRate, kVorbisQuality) != 0) {
        vorbis_info_clear(&vi);
        throw PackError(where, 0, "the Vorbis encoder refused its settings");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    // Has to be added before the headers are made, as the tag is stored in the comment header.
    if (loop) vorbis_comment_add_tag(&vc, "LOOP", "1");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kVorbisSerial);

    std::string out;
    ogg_page og;
    ogg_packet op;
    // The page points into memory of the Ogg stream, so its bytes are copied out before the next
    // call on that stream.
    auto writePage = [&] {
        out.append(reinterpret_cast<const char*>(og.header), og.header_len)
            .append(reinterpret_cast<const char*>(og.body), og.body_len);
    };
    // A Vorbis stream starts with these three packets in this order. Flushing them afterwards
    // makes the audio begin on a new page, as the format demands.
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    while (ogg_stream_flush(&os, &og) != 0) writePage();

    constexpr size_t kChunk = 4096;
    size_t done = 0;
    // Submits a chunk, then drains what the encoder has ready. 10000 frames go in as 4096, 4096,
    // 1808 and a final 0, which tells the encoder that the stream ends and makes it release its
    // last blocks.
    for (bool end = false; !end;) {
        size_t n = std::min(kChunk, pcm.frames() - done);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buffer[0][i] = pcm.samples[2 * (done + i)];
                buffer[1][i] = pcm.samples[2 * (done + i) + 1];
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here: the bitrate manager collects the block and hands out the
            // packets below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    writePage();
                    if (ogg_page_eos(&og)) end = true;
                }
            }
        }
        if (n == 0) end = true;
    }
    while (ogg_stream_flush(&os, &og) != 0) writePage();
    // Cleared in reverse order of setup; the info comes last because the encoder state refers to
    // it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace pack
