/*
 * Reads settings from "key = value" lines and checks each value before storing it. `load` hands a
 * file's text to `parse`, which fills a fresh Settings line by line; the first bad line ends it
 * with a message of file, line number and reason, and the caller gets no settings rather than half
 * of them. The small helpers turn a text into a checked value, or into none when it does not fit.
 * Keys that are not named keep their defaults. A key given twice takes the later value, except
 * `gateway`, where each line adds one.
 */
#include "app/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "assets/files/IoSpecification.h"
#include "base/MapLevels.h"
#include "engine/platform/WebLoader.h"

namespace app {

namespace {

// Both limits are themselves allowed: a window of 64x64 or 16384x16384 passes, while a side of 63
// or 16385 does not.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// Returns a view into the same text, so the result lives no longer than its source. The carriage
// return is among the blanks because `parse` splits at the newline only, and a file with Windows
// line ends leaves one on each line.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    // For " a b " the first kept character is at 1 and the last at 3, so three characters remain
    // and the inner blank stays.
    return text.substr(first, last - first + 1);
}

// The words are compared exactly, so "On" is not accepted. No value means that the text is no
// switch, which is different from false.
std::optional<bool> parseSwitch(std::string_view text) {
    if (text == "on" || text == "true" || text == "yes") return true;
    if (text == "off" || text == "false" || text == "no") return false;
    return std::nullopt;
}

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    // `from_chars` skips no blanks and takes no plus sign. An empty text or a number too large for
    // an int sets `ec`; "800px" stops at the "p", so `end` falls short of the text's end and the
    // value is refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < kMinSide || value > kMaxSide) {
        return std::nullopt;
    }
    return value;
}

// Letters, digits, underscore, hyphen and dot pass; a blank or a slash does not, so the name
// cannot carry a folder.
bool isSceneName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        // The cast is needed because `isalnum` is undefined for negative values, which bytes above
        // 127 have where char is signed.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

/// A whole number from `low` to `high`, nothing else.
std::optional<int> parseBounded(std::string_view text, int low, int high) {
    int value = 0;
    // The same strict reading as in `parseSide`, with limits chosen by the caller, both included:
    // leftovers, overflow and an empty text give none.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

/// COUNT,BET of practice free spins: a count a byte holds and a bet three bytes hold.
std::optional<std::pair<int, int>> parseFreeSpins(std::string_view text) {
    // The first comma divides the text. "10, 500" gives 10 and 500, since each part is trimmed; in
    // "10,5,3" the second part is "5,3", which is no number and is refused.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto count = parseBounded(trim(text.substr(0, comma)), 1, 255);
    // The upper limit 0xFFFFFF is 16777215, the largest number that three bytes hold.
    const auto bet = parseBounded(trim(text.substr(comma + 1)), 1, 0xFFFFFF);
    if (!count || !bet) return std::nullopt;
    return std::pair{*count, *bet};
}

/// The lobby events' requests the practice server can be told to refuse (its --refuse).
constexpr std::string_view kRefusals[] = {"festival-prize", "free-spin-entry", "free-spin-renewal", "trial"};

/// Key and vector texts of the protected files: eight printable ASCII characters.
bool isCipherText(std::string_view text) {
    // The length counts bytes. A "#" cannot be part of such a text in a settings file, because
    // `parse` cuts the line there first: "ab#defgh" arrives as "ab" and is refused for its length.
    constexpr size_t kLength = 8;
    if (text.size() != kLength) return false;
    for (char c : text) {
        if (c < '!' || c > '~') return false;
    }
    return true;
}

}  // namespace

// Accepts any https address and a plain http one only when it leads to this machine. The scheme
// must be in small letters, and an empty text is refused because it begins with neither.
bool isReportAddress(std::string_view address) {
    for (const char c : address) {
        // The cast lets bytes above 127 pass: as negative chars they would count as below the
        // blank and be refused with the control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == '"' || c == '\x7f') return false;
    }
    if (address.starts_with("https://")) return address.size() > 8;
    return address.starts_with("http://") && engine::platform::WebLoader::isLoopbackAddress(address);
}

std::optional<glm::ivec2> parseSize(std::string_view text) {
    // Splits at the first small "x": "1280x720" gives 1280 and 720. "1280 x 720" is refused,
    // because `parseSide` accepts no blanks, and so is "1x2x3", whose second part is no number.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, x));
    const auto height = parseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

std::optional<Settings> Settings::load(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    // A file that does not exist is no error and gives the defaults; one that exists but cannot be
    // opened is reported below.
    if (!std::filesystem::exists(file, ec)) return Settings{};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file leaves `text` empty, and `parse` then returns the defaults.
    text << in.rdbuf();
    return parse(text.str(), file.string(), error);
}

// `line`, `key` and `value` are views into `text`; whatever is kept is copied into a string or a
// number of the settings, so the caller's text may go once this returns.
std::optional<Settings> Settings::parse(std::string_view text, const std::string& fileName, std::string* error) {
    Settings settings;
    int number = 0;
    // Captures the line number by reference, so a message names the line being read at that
    // moment. It returns the empty optional, which lets each check end the parse with `return
    // fail(...)`.
    auto fail = [&](std::string what) -> std::optional<Settings> {
        if (error) *error = fmt::format("{}:{}: {}", fileName, number, what);
        return std::nullopt;
    };
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so that the number matches the one
        // an editor shows.
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The text moves past the line before anything is checked, so the `continue` below cannot
        // meet the same line again. A last line without a newline is taken whole and leaves the
        // text empty.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A comment may follow a setting on its line; in return no value can contain a "#".
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        // Only the first equals sign divides the line, so "code-salt = a=b" gives the value "a=b".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return fail("expected 'key = value'");
        const std::string_view key = trim(line.substr(0, equals));
        const std::string_view value = trim(line.substr(equals + 1));
        if (key == "start-scene") {
            if (!isSceneName(value)) return fail(fmt::format("'{}' is no scene name", value));
            settings.startScene = std::string(value);
        } else if (key == "start-game") {
            int game = 0;
            // This `end` hides the line's end from above, which is no longer needed at this point.
            // The accepted range is 3 to 999, limits included.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), game);
            if (ec != std::errc{} || end != value.data() + value.size() || game < 3 || game > 999)
                return fail(fmt::format("start-game '{}' is no game number", value));
            settings.startGame = game;
        } else if (key == "practice-bonus") {
            int type = 0;
            // The accepted range, 0 to 255, is what one unsigned byte holds.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), type);
            if (ec != std::errc{} || end != value.data() + value.size() || type < 0 || type > 255)
                return fail(fmt::format("practice-bonus '{}' is no bonus type", value));
            settings.practiceBonus = type;
        } else if (key == "practice-free-spins") {
            // "5,200" means five free spins at a bet of 200; both numbers have to be there.
            const auto free = parseFreeSpins(value);
            if (!free) return fail(fmt::format("practice-free-spins '{}' is not COUNT,BET", value));
            settings.practiceFreeSpins = *free;
        } else if (key == "practice-restart") {
            int seconds = 0;
            // 86400 seconds are one day. Zero is refused here, unlike for the three keys that
            // follow.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec != std::errc{} || end != value.data() + value.size() || seconds < 1 || seconds > 86'400)
                return fail(fmt::format("practice-restart '{}' is not 1 to 86400 seconds", value));
            settings.practiceRestart = seconds;
        } else if (key == "practice-friend-request" || key == "practice-chat" || key == "practice-mail") {
            // Three keys share the check, and the conditional expression then picks the member to
            // assign. Its last branch takes whatever is left, so a key added to the condition
            // above without a branch of its own would be stored as the friend request. The members
            // must have the same type for the expression to be assignable.
            int seconds = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec != std::errc{} || end != value.data() + value.size() || seconds < 0 || seconds > 86'400)
                return fail(fmt::format("{} '{}' is not 0 to 86400 seconds", key, value));
            (key == "practice-chat"   ? settings.practiceChat
             : key == "practice-mail" ? settings.practiceMail
                                      : settings.practiceFriendRequest) = seconds;
        } else if (key == "practice-vip") {
            // Levels run from 1 to 6, so there is no 0 for "no VIP": leaving the key out does
            // that.
            int level = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), level);
            if (ec != std::errc{} || end != value.data() + value.size() || level < 1 || level > 6)
                return fail(fmt::format("practice-vip '{}' is not a VIP level from 1 to 6", value));
            settings.practiceVip = level;
        } else if (key == "practice-festival" || key == "practice-free-spin-event" || key == "practice-trial") {
            const bool festival = key == "practice-festival";
            // Hides the line counter of the same name, but `fail` has captured the outer one, so
            // its message still names the line. The upper limit depends on the key: 2 for the
            // festival, 999 for the two that take a game number.
            int number = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (ec != std::errc{} || end != value.data() + value.size() || number < 1 || number > (festival ? 2 : 999))
                return fail(fmt::format("{} '{}' is not {}", key, value, festival ? "1 or 2" : "a game number"));
            (festival                            ? settings.practiceFestival
             : key == "practice-free-spin-event" ? settings.practiceFreeSpinEvent
                                                 : settings.practiceTrial) = number;
        } else if (key == "practice-refuse") {
            // Emptied first, so that a later line replaces the list of an earlier one instead of
            // adding to it.
            settings.practiceRefusals.clear();
            // Takes one name per pass, up to the next comma. An empty value runs no pass and
            // leaves the list empty. "trial," is accepted, since nothing is left after the comma,
            // but "trial,,trial" fails at the empty name in the middle.
            for (std::string_view rest = value; !rest.empty();) {
                const auto comma = rest.find(',');
                const std::string_view name = trim(rest.substr(0, comma));
                rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
                // The message spells out the names from `kRefusals` by hand, so a new name has to
                // be added in both places.
                if (std::find(std::begin(kRefusals), std::end(kRefusals), name) == std::end(kRefusals))
                    return fail(
                        fmt::format("practice-refuse '{}' is none of festival-prize, free-spin-entry, "
                                    "free-spin-renewal, trial",
                                    name));
                settings.practiceRefusals.emplace_back(name);
            }
        } else if (key == "practice-room") {
            // The three words are compared exactly, and an empty value is refused too.
            if (value != "like" && value != "gift" && value != "invite")
                return fail(fmt::format("practice-room '{}' is none of like, gift, invite", value));
            settings.practiceRoom = std::string(value);
        } else if (key == "practice-pairing-seconds") {
            int seconds = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec != std::errc{} || end != value.data() + value.size() || seconds < 1 || seconds > 86'400)
                return fail(fmt::format("{} '{}' is not 1 to 86400 seconds", key, value));
            settings.practicePairingSeconds = seconds;
        } else if (key == "practice-ranking-seconds") {
            int seconds = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // The shortest ranking period is 10 seconds, against 1 for the pairing above.
            if (ec != std::errc{} || end != value.data() + value.size() || seconds < 10 || seconds > 86'400)
                return fail(fmt::format("{} '{}' is not 10 to 86400 seconds", key, value));
            settings.practiceRankingSeconds = seconds;
        } else if (key == "practice-day-seconds" || key == "practice-wheel-seconds") {
            // The two keys differ in their lower limit: a day lasts at least 1 second, while the
            // wheel's time may be 0. The message names the limit that applies.
            const bool day = key == "practice-day-seconds";
            int seconds = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec != std::errc{} || end != value.data() + value.size() || seconds < (day ? 1 : 0) || seconds > 86'400)
                return fail(fmt::format("{} '{}' is not {} to 86400 seconds", key, value, day ? 1 : 0));
            (day ? settings.practiceDaySeconds : settings.practiceWheelSeconds) = seconds;
        } else if (key == "practice-lotto-tickets" || key == "practice-lotto-matches") {
            // Tickets run from 1 to 99 and matches from 0 to 6, so 0 is an error for the first and
            // a real choice for the second.
            const bool tickets = key == "practice-lotto-tickets";
            int count = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
            if (ec != std::errc{} || end != value.data() + value.size() || count < (tickets ? 1 : 0) ||
                count > (tickets ? 99 : 6))
                return fail(
                    fmt::format("{} '{}' is not {}", key, value, tickets ? "1 to 99 tickets" : "0 to 6 numbers"));
            (tickets ? settings.practiceLottoTickets : settings.practiceLottoMatches) = count;
        } else if (key == "practice-mission-day-seconds" || key == "practice-finish-missions-every") {
            // One key is a time and the other a count; they share the limits 1 to 86400, which is
            // why the message names no unit.
            const bool day = key == "practice-mission-day-seconds";
            int count = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
            if (ec != std::errc{} || end != value.data() + value.size() || count < 1 || count > 86'400)
                return fail(fmt::format("{} '{}' is not 1 to 86400", key, value));
            (day ? settings.practiceMissionDaySeconds : settings.practiceFinishMissionsEvery) = count;
        } else if (key == "practice-guide") {
            int progress = 0;
            // Both ends count: 0 and 500 are accepted, 501 is not. A missing key is different from
            // 0, because the member then keeps its default.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), progress);
            if (ec != std::errc{} || end != value.data() + value.size() || progress < 0 || progress > 500)
                return fail(fmt::format("practice-guide '{}' is not 0 to 500", value));
            settings.practiceGuide = progress;
        } else if (key == "practice-start-level") {
            // The upper limit is taken from `base::kMapLevels` in the check and in the message, so
            // both follow when the map grows.
            const auto level = parseBounded(value, 1, base::kMapLevels);
            if (!level)
                return fail(
                    fmt::format("practice-start-level '{}' is not a map level from 1 to {}", value, base::kMapLevels));
            settings.practiceStartLevel = *level;
        } else if (key == "window") {
            // `parseSize` also checks the limits of a side, so "32x32" ends in this message just
            // as "wide" does.
            const auto size = parseSize(value);
            if (!size) return fail(fmt::format("window '{}' is not WIDTHxHEIGHT", value));
            settings.window = *size;
        } else if (key == "practice-sign-in" || key == "practice-banners") {
            // `!on` asks whether the text was a switch at all, not whether it is off: "off" gives
            // an optional that holds false and passes, and the value is read with `*on`.
            const auto on = parseSwitch(value);
            if (!on) return fail(fmt::format("{} '{}' is neither on nor off", key, value));
            (key == "practice-sign-in" ? settings.practiceSignIn : settings.practiceBanners) = *on;
        } else if (key == "practice-free-spin-event-spent") {
            const auto on = parseSwitch(value);
            if (!on) return fail(fmt::format("{} '{}' is neither on nor off", key, value));
            settings.practiceFreeSpinEventSpent = *on;
        } else if (key == "practice-free-games" || key == "practice-big-wins" || key == "practice-board-prizes" ||
                   key == "practice-respins" || key == "practice-gamble-wins" || key == "practice-scatters" ||
                   key == "practice-bulls" || key == "practice-wheel-bonus") {
            // Eight switches share this check. `practice-free-games` is the one not compared
            // below: it takes the last branch, and so would any new key that is added to the
            // condition only.
            const auto on = parseSwitch(value);
            if (!on) return fail(fmt::format("{} '{}' is neither on nor off", key, value));
            (key == "practice-big-wins"       ? settings.practiceBigWins
             : key == "practice-board-prizes" ? settings.practiceBoardPrizes
             : key == "practice-respins"      ? settings.practiceRespins
             : key == "practice-gamble-wins"  ? settings.practiceGambleWins
             : key == "practice-scatters"     ? settings.practiceScatters
             : key == "practice-bulls"        ? settings.practiceBulls
             : key == "practice-wheel-bonus"  ? settings.practiceWheelBonus
                                              : settings.practiceFreeGames) = *on;
        } else if (key == "fullscreen" || key == "sound") {
            const auto on = parseSwitch(value);
            if (!on) return fail(fmt::format("{} '{}' is neither on nor off", key, value));
            (key == "sound" ? settings.sound : settings.fullscreen) = *on;
        } else if (key == "file-key" || key == "file-iv") {
            // Each text is checked by itself, so a file that names only one of the two leaves the
            // other at its default. The message gives the key's name but not the value, which
            // keeps a mistyped text out of the output.
            if (!isCipherText(value)) return fail(fmt::format("{} must be 8 printable ASCII characters", key));
            (key == "file-key" ? settings.protection.desKey : settings.protection.desIv) = std::string(value);
        } else if (key == "code-salt") {
            // Only emptiness is refused. Blanks around the value are already trimmed, so a salt
            // cannot begin or end with one.
            if (value.empty()) return fail("code-salt is empty");
            settings.protection.codeSalt = std::string(value);
        } else if (key == "assets") {
            // The asset host is judged by the rule of the file layer, not by `isReportAddress`,
            // which serves the three addresses below.
            if (!KestIO::IoSpecification::isAssetHostAddress(value)) {
                return fail(fmt::format("assets '{}' is no https address (plain http only to this machine)", value));
            }
            settings.assetHost = std::string(value);
        } else if (key == "reports") {
            // An empty value is refused as well: to go without reports the line has to be left
            // out.
            if (!isReportAddress(value)) {
                return fail(fmt::format("reports '{}' is no https address (plain http only to this machine)", value));
            }
            settings.reports = std::string(value);
        } else if (key == "accounts") {
            if (!isReportAddress(value)) {
                return fail(fmt::format("accounts '{}' is no https address (plain http only to this machine)", value));
            }
            settings.accountService = std::string(value);
        } else if (key == "social-pictures") {
            if (!isReportAddress(value)) {
                return fail(
                    fmt::format("social-pictures '{}' is no https address (plain http only to this machine)", value));
            }
            settings.socialPictures = std::string(value);
        } else if (key == "gateway") {
            // Each line adds a gateway, in the order of the file, so several can be given; the
            // other keys keep just one value.
            auto gateway = net::CDispatcherAddr::parse(value);
            if (!gateway) return fail(fmt::format("gateway '{}' is not HOST:PORT", value));
            settings.gateways.push_back(std::move(*gateway));
        } else {
            // An unknown key ends the parse, so a misspelt name is noticed at once instead of
            // leaving a default in force.
            return fail(fmt::format("unknown setting '{}'", key));
        }
    }
    // Reached when each line has passed, and also for a text with no settings in it, which gives
    // the defaults.
    return settings;
}

}  // namespace app
