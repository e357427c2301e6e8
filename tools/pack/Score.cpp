/*
 * Reads music from a parsed map into tracks of timed notes. parseScore() takes the score's
 * settings and each track's keys, then hands the note text to parseNotes(), which scans it once
 * from left to right and moves a clock forward in beats. Names become key numbers through keyOf(),
 * which uses the drum table or pitchOf() depending on the track. Repeats are unrolled after
 * parsing, so a finished track holds its complete list of notes and its full length.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace pack {

namespace {

// General MIDI percussion keys by the short names scores use.
const std::map<std::string, int, std::less<>> kDrums = {
    {"kick", 36},   {"rim", 37},   {"snare", 38}, {"clap", 39},   {"hat", 42},     {"tom", 45},   {"ohat", 46},
    {"mtom", 47},   {"htom", 50},  {"crash", 49}, {"ride", 51},   {"tamb", 54},    {"bell", 56},  {"cowbell", 56},
    {"splash", 55}, {"bongo", 60}, {"conga", 63}, {"shaker", 70}, {"whistle", 72}, {"block", 76}, {"triangle", 81},
};

// Counts semitones from C, with twelve to an octave and C4 at 60: A4 is (4 + 1) * 12 + 9 = 69. The
// accidental is added before the range check and may cross an octave, so Cb4 is 59, the same key
// as B3.
int pitchOf(std::string_view name, const Value& at) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') at.fail("'" + std::string(name) + "' is not a note (C4, F#5, Bb3 ...)");
    int key = steps[letter - 'A'];
    size_t i = 1;
    // Only the second character is tried as an accidental, so "Bb3" is B flat while the first
    // letter may be of either case.
    if (i < name.size() && name[i] == '#')
        key += 1, ++i;
    else if (i < name.size() && name[i] == 'b')
        key -= 1, ++i;
    std::string octave(name.substr(i));
    if (octave.empty() || octave.find_first_not_of("-0123456789") != std::string::npos)
        at.fail("the note '" + std::string(name) + "' needs an octave, as in C4");
    int k = (std::stoi(octave) + 1) * 12 + key;
    if (k < 0 || k > 127) at.fail("the note '" + std::string(name) + "' is out of range");
    return k;
}

int keyOf(std::string_view name, bool drums, const Value& at) {
    // "n" followed by a digit names the key by its number, as in n60, on drum and pitched tracks
    // alike. It is tested first, so it bypasses both the drum table and the note spelling.
    if (name.size() > 1 && name[0] == 'n' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        int k = std::stoi(std::string(name.substr(1)));
        if (k < 0 || k > 127) at.fail("the key '" + std::string(name) + "' is out of range");
        return k;
    }
    if (drums) {
        auto it = kDrums.find(name);
        if (it == kDrums.end()) at.fail("unknown drum '" + std::string(name) + "'");
        return it->second;
    }
    return pitchOf(name, at);
}

}  // namespace

// A positive length given in the score wins over the tracks, even if they run longer. With
// neither, the result is 0.
double Score::beats() const {
    if (length > 0) return length;
    double most = 0;
    for (const auto& t : tracks) most = std::max(most, t.length);
    return most;
}

std::vector<ScoreNote> parseNotes(const std::string& text, bool drums, const Value& at, double& length) {
    std::vector<ScoreNote> notes;
    // These carry over from one note to the next until changed. In "C4/8 E4" both notes last half
    // a beat, and a dot or a velocity also stays in force.
    double time = 0, duration = 1;
    int velocity = 100;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '|')) ++i;
    };
    for (skipSpace(); i < text.size(); skipSpace()) {
        std::vector<std::string> names;
        // A chord is read as one unit: its names share the start, note value and velocity that
        // follow the closing bracket. A '/' or '!' inside the brackets would become part of a
        // name.
        if (text[i] == '[') {
            size_t close = text.find(']', i);
            if (close == std::string::npos) at.fail("a chord '[' without its ']'");
            std::istringstream inner(text.substr(i + 1, close - i - 1));
            for (std::string n; inner >> n;) names.push_back(n);
            if (names.empty()) at.fail("an empty chord");
            i = close + 1;
        } else {
            size_t start = i;
            // A bar line does not end a name, so it needs a space before it when it directly
            // follows one.
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '/' &&
                   text[i] != '!' && text[i] != '[')
                ++i;
            names.push_back(text.substr(start, i - start));
        }
        if (i < text.size() && text[i] == '/') {
            size_t start = ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            if (start == i) at.fail("a '/' needs a note value: 1, 2, 4, 8, 16 or 32");
            int value = std::stoi(text.substr(start, i - start));
            if (value <= 0 || value > 64) at.fail("the note value /" + std::to_string(value) + " is out of range");
            // A beat is a quarter note, hence the 4: /8 gives 0.5 beats, and "/2." gives 2 * 1.5 =
            // 3.
            duration = 4.0 / value;
            if (i < text.size() && text[i] == '.') duration *= 1.5, ++i;
        }
        if (i < text.size() && text[i] == '!') {
            size_t start = ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            if (start == i) at.fail("a '!' needs a velocity from 1 to 127");
            // Out-of-range velocities are clamped, unlike note values, which fail: !0 plays at 1
            // and !200 at 127.
            velocity = std::clamp(std::stoi(text.substr(start, i - start)), 1, 127);
        }
        for (const std::string& n : names) {
            // A rest adds no note, but the clock below still moves on by the current duration.
            if (n == "r" || n == "-") continue;
            notes.push_back({time, duration, keyOf(n, drums, at), velocity});
        }
        // The clock moves once per unit, however many notes a chord holds. Its final value becomes
        // the track's length, so rests at the end count.
        time += duration;
    }
    length = time;
    return notes;
}

Score parseScore(const Value& file) {
    if (!file.isMap()) file.fail("a score must be a map with tempo and tracks");
    Score score;
    for (const auto& [key, v] : file.fields) {
        if (key == "tempo")
            score.tempo = v.number("tempo");
        else if (key == "loop")
            score.loop = v.boolean("loop");
        else if (key == "length")
            score.length = v.number("length");
        else if (key == "tail")
            score.tail = v.number("tail");
        else if (key == "gain")
            score.gain = v.number("gain");
        else if (key != "tracks")
            v.fail("unknown score key '" + key + "'");
    }
    // The default tempo lies within these limits, so failing here means the key was given and
    // find() returns a value. The check on `repeat` below relies on the same reasoning.
    if (score.tempo < 20 || score.tempo > 400) file.find("tempo")->fail("tempo must be between 20 and 400");
    const Value* tracks = file.find("tracks");
    if (!tracks || !tracks->isList() || tracks->items.empty()) file.fail("a score needs a list of tracks");
    for (const Value& t : tracks->items) {
        if (!t.isMap()) t.fail("a track must be a map");
        ScoreTrack track;
        const Value* notes = nullptr;
        int repeat = 1;  // The notes played this many times in a row.
        for (const auto& [key, v] : t.fields) {
            if (key == "program")
                track.program = v.integer("program");
            else if (key == "volume")
                track.volume = v.integer("volume");
            else if (key == "pan")
                track.pan = v.integer("pan");
            else if (key == "repeat")
                repeat = v.integer("repeat");
            else if (key == "notes")
                notes = &v;
            else if (key == "drums")
                track.drums = true, notes = &v;
            else
                v.fail("unknown track key '" + key + "'");
        }
        if (track.program < 0 || track.program > 127) t.fail("program must be between 0 and 127");
        if (!notes) t.fail("a track needs notes: or drums:");
        // The notes are parsed after the loop over the keys, so it does not matter in what order
        // the track lists them.
        track.notes = parseNotes(notes->scalar("notes"), track.drums, *notes, track.length);
        if (repeat < 1 || repeat > 256) t.find("repeat")->fail("repeat must be between 1 and 256");
        size_t once = track.notes.size();
        for (int r = 1; r < repeat; ++r) {
            // The bound is the count before copying, so each round copies the first pass and not
            // earlier copies. With a track of 4 beats and repeat 3, the copies start 4 and 8 beats
            // later and the length becomes 12.
            for (size_t k = 0; k < once; ++k) {
                // Copied to a local first, since push_back may move the vector's storage.
                ScoreNote n = track.notes[k];
                n.start += track.length * r;
                track.notes.push_back(n);
            }
        }
        // Multiplied only after the copies are made, because their offsets use the length of a
        // single pass.
        track.length *= repeat;
        score.tracks.push_back(std::move(track));
    }
    return score;
}

}  // namespace pack
