/*
 * Turns one line of text into a DriveCommand, or into nothing and a one-line reason. The first
 * word picks a row of the verb table, which also supplies the usage text; the switch then checks
 * the number and form of the remaining words. The type verb leaves before the words are split, as
 * its text is taken raw. Only the form is judged here, not whether a named object exists.
 */
#include "engine/app/DriveCommand.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// At 30 frames a second this is 18000 frames, the same ten minutes as the 600 seconds below. The
// texts of the seconds error and this limit must be kept in step when either changes.
constexpr int kMaxFrames = 30 * 60 * 10;  // ten minutes of game time in one command
constexpr double kMaxSeconds = 60.0 * 10.0;

struct VerbWord {
    std::string_view word;
    DriveCommand::Verb verb;
    std::string_view usage;
};
// A new verb needs a row here and a case in the switch of parse; with the row alone, every use of
// it ends in the usage error.
constexpr VerbWord kVerbs[] = {
    {"tree", DriveCommand::Verb::Tree, "tree [NAME]"},
    {"click", DriveCommand::Verb::Click, "click NAME"},
    {"hold", DriveCommand::Verb::Hold, "hold NAME SECONDS"},
    {"drag", DriveCommand::Verb::Drag, "drag NAME DX DY"},
    {"type", DriveCommand::Verb::Type, "type TEXT"},
    {"key", DriveCommand::Verb::Key, "key KEY"},
    {"wait", DriveCommand::Verb::Wait, "wait NAME [SECONDS]"},
    {"ready", DriveCommand::Verb::Ready, "ready NAME [SECONDS]"},
    {"text", DriveCommand::Verb::Text, "text NAME"},
    {"frames", DriveCommand::Verb::Frames, "frames N"},
    {"shot", DriveCommand::Verb::Shot, "shot FILE.png"},
    {"quit", DriveCommand::Verb::Quit, "quit"},
};
constexpr std::string_view kKeys[] = {"escape", "return", "backspace", "delete", "left", "right", "home", "end", "tab"};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits on blanks; "..." is one word without its quotes. False on an unclosed quote.
bool splitWords(std::string_view line, std::vector<std::string>& words) {
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at])) ++at;
        if (at == line.size()) break;
        std::string word;
        // A quote opens a quoted word only at the word's start; inside a word it is an ordinary
        // character. Thus "Btn Home" in quotes is one name, a pair of quotes with nothing between
        // gives an empty word, and no escape for a quote exists.
        if (line[at] == '"') {
            const size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) return false;
            word = std::string(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            const size_t start = at;
            while (at < line.size() && !isBlank(line[at])) ++at;
            word = std::string(line.substr(start, at - start));
        }
        words.push_back(std::move(word));
    }
    return true;
}

std::optional<double> parseNumber(const std::string& text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "3s" is refused. The finite test is needed because
    // from_chars also reads "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<DriveCommand> DriveCommand::parse(std::string_view line, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<DriveCommand> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    // The line is already trimmed, so an empty word here means a blank line, which gets its own
    // message.
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    const VerbWord* verb = nullptr;
    for (const VerbWord& each : kVerbs) {
        if (each.word == word) verb = &each;
    }
    if (!verb) return fail(word.empty() ? "empty command" : "unknown command '" + std::string(word) + "'");

    DriveCommand command;
    command.verb = verb->verb;
    const std::string usage = "usage: " + std::string(verb->usage);
    if (command.verb == Verb::Type) {
        // The rest still starts with the blank after the verb, and exactly that one is dropped:
        // two blanks before "hi" type " hi". Quotes are typed as they stand, while blanks at the
        // line's end were trimmed above.
        const std::string_view rest = line.substr(word.size());
        if (rest.empty()) return fail(usage);
        command.text = std::string(rest.substr(1));  // Blanks after the first are typed too.
        return command;
    }

    std::vector<std::string> words;
    if (!splitWords(line.substr(word.size()), words)) return fail("unclosed quote");
    auto count = [&](size_t least, size_t most) { return words.size() >= least && words.size() <= most; };
    auto seconds = [&](const std::string& text) -> std::optional<double> {
        const auto value = parseNumber(text);
        if (!value || *value < 0.0 || *value > kMaxSeconds) return std::nullopt;
        return value;
    };

    switch (command.verb) {
        case Verb::Tree:
            if (!count(0, 1)) return fail(usage);
            if (!words.empty()) command.name = words[0];
            return command;
        case Verb::Click:
        case Verb::Text:
            if (!count(1, 1)) return fail(usage);
            command.name = words[0];
            return command;
        case Verb::Hold:
        case Verb::Wait:
        case Verb::Ready: {
            // Hold must name its seconds, so the default set below survives only for wait and
            // ready.
            if (!count(command.verb == Verb::Hold ? 2 : 1, 2)) return fail(usage);
            command.name = words[0];
            command.seconds = kDefaultWaitSeconds;
            if (words.size() == 2) {
                const auto value = seconds(words[1]);
                if (!value) return fail("'" + words[1] + "' is no number of seconds from 0 to 600");
                command.seconds = *value;
            }
            return command;
        }
        case Verb::Drag: {
            if (!count(3, 3)) return fail(usage);
            const auto dx = parseNumber(words[1]), dy = parseNumber(words[2]);
            if (!dx || !dy) return fail(usage);
            command.name = words[0];
            command.delta = {float(*dx), float(*dy)};
            return command;
        }
        case Verb::Key:
            if (!count(1, 1)) return fail(usage);
            for (std::string_view key : kKeys) {
                if (key == words[0]) {
                    command.name = words[0];
                    return command;
                }
            }
            return fail("unknown key '" + words[0] + "'");
        case Verb::Frames: {
            if (!count(1, 1)) return fail(usage);
            int frames = 0;
            const auto [end, ec] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), frames);
            // Text such as "1.5" stops before its end, and a number too large for int sets the
            // error code; both are refused along with counts outside the range.
            if (ec != std::errc() || end != words[0].data() + words[0].size() || frames < 0 || frames > kMaxFrames) {
                return fail("'" + words[0] + "' is no frame count from 0 to " + std::to_string(kMaxFrames));
            }
            command.frames = frames;
            return command;
        }
        case Verb::Shot:
            if (!count(1, 1)) return fail(usage);
            // Five characters is the shortest name with something before the ending, as in
            // "a.png". The size test also comes first because the subtraction would wrap around on
            // a shorter word. The ending must be in lower case.
            if (words[0].size() < 5 || words[0].substr(words[0].size() - 4) != ".png") {
                return fail("a shot is saved as FILE.png");
            }
            command.name = words[0];
            return command;
        case Verb::Quit:
            if (!count(0, 0)) return fail(usage);
            return command;
        case Verb::Type:
            break;
    }
    return fail(usage);
}

}  // namespace engine
