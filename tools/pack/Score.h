#pragma once

#include <string>
#include <vector>

#include "Value.h"

namespace pack {

/// One note (or drum hit) of a score, in beats from the start.
struct ScoreNote {
    double start = 0;
    double length = 0;
    int key = 60;  // MIDI key: C4 = 60.
    int velocity = 100;
};

struct ScoreTrack {
    bool drums = false;
    int program = 0;  // General MIDI program, 0 to 127.
    int volume = 100;
    int pan = 64;
    std::vector<ScoreNote> notes;
    double length = 0;  // Beats until the end of the last note or rest.
};

/// A short piece of music or a sound effect, as written in a bundle's `sounds/NAME.yaml` (see docs/content.md).
struct Score {
    double tempo = 120;  // Quarter notes a minute.
    bool loop = false;   // Music: the end joins the start without a gap or a click.
    double length = 0;   // Beats; a loop's length. 0: the end of the longest track.
    double tail = 1.0;   // Seconds of ring-out kept after the last note of a sound that does not loop.
    double gain = 1.0;
    std::vector<ScoreTrack> tracks;

    double beats() const;
};

Score parseScore(const Value& file);

/// Parses a track's note text, e.g. "C4/8 E4 G4 [C4 E4 G4]/2. r/4 | A4/8!90". Faults name `at`'s place.
std::vector<ScoreNote> parseNotes(const std::string& text, bool drums, const Value& at, double& length);

}  // namespace pack
