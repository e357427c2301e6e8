#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "server/Xorshift.h"
#include "server/lobby/LobbyService.h"
#include "server/social/Cast.h"

namespace server::social {

/// The chat family, main number 242 on the chat service: the world channel and private conversations.
///
/// Sends: [242, 4, type, text] to the world, [242, 3, partner id, type, text] to one player (texts with their
/// counts). Every send gets exactly one verdict, in the order sent: [242, channel, 1] taken, or [242, channel, 0,
/// code (3)] refused (code 1230 adds the seconds to wait, 1 byte; 1232 the end of a silence, a date). A world line
/// goes to everyone signed in, its writer included, as [242, 4, 2, sender record, type, text, date]; a private line
/// only to its partner, never back to its writer. Dates are the servers' clock: Unix seconds + 8 hours.
///
/// The world channel's last lines are kept in the table `chat_world` and shown to a login as it joins; private lines
/// to a player who is away are kept in `chat_private` until the next login. The cast speaks in the world channel
/// now and then, answers private lines, and with `chatAfter` writes to the player that many seconds after the chat
/// service is joined.
class Chat {
public:
    static constexpr uint8_t kMain = 242;
    static constexpr uint8_t kPrivate = 3;
    static constexpr uint8_t kWorld = 4;
    static constexpr int64_t kServerClockAhead = 28'800;  // the servers' dates are 8 hours ahead of UTC

    // Refusal codes.
    static constexpr int kRefusedText = 98;  // a forbidden word, an empty or overlong text, an unknown partner
    static constexpr int kTooFast = 1230;    // followed by the seconds to wait
    static constexpr int kSilenced = 1232;   // followed by the date the silence ends

    static constexpr size_t kMaxLength = 120;  // UTF-16 code units of one line
    static constexpr int64_t kMinGap = 2;      // seconds between two lines of one player
    static constexpr int kStrikes = 3;         // refused words within `kStrikeWindow` that silence a player
    static constexpr int64_t kStrikeWindow = 600;
    static constexpr int64_t kSilence = 300;      // seconds of silence
    static constexpr size_t kWorldShown = 12;     // world lines a new login sees
    static constexpr int64_t kNaturalEvery = 55;  // seconds between the cast's world lines, on average
    static constexpr int64_t kAnswerAfter = 3;    // seconds until a cast member answers a private line

    /// `forbidden`: the indecent words (lower case); `chatAfter`: seconds from joining the chat service until the
    /// cast writes to the player; none: only the natural pace.
    Chat(lobby::LobbyService& lobby, std::vector<std::string> forbidden, uint64_t seed,
         std::optional<int64_t> chatAfter = std::nullopt);

    /// The indecent words of a forbidden-word table ("type<TAB>word" a line, type 1 indecent), lower case.
    static std::vector<std::string> readForbidden(std::string_view table);
    /// Whether a text holds an indecent word: a blank-separated piece, in lower case, that contains a word of two or
    /// more characters or is a word of one character.
    bool isForbidden(const std::string& text) const;

    void handle(lobby::Request& request);
    void joined(const Client& chat, int64_t player);
    /// Sends what has come due: the cast's lines. Gateway thread only, about once a second.
    void tick();

    /// A new message as the channel carries it: [242, channel, 2, sender record, type, text, date].
    static base::ByteArray line(uint8_t channel, const base::ByteArray& senderRecord, uint8_t type,
                                const std::string& text, int64_t unixSeconds);

private:
    struct Due {
        int64_t at = 0;
        int64_t player = 0;  // the one written to; 0: the cast's world line, to everyone
        int64_t member = 0;  // who writes
        std::string text;
    };

    void send(lobby::Request& request, uint8_t channel);
    void refuse(lobby::Request& request, uint8_t channel, int code, int64_t extra = 0);
    bool writeSender(base::ByteArray& m, const std::string& id);
    void worldLine(const base::ByteArray& senderRecord, const std::string& senderId, uint8_t type,
                   const std::string& text);
    const std::string& pickLine(const std::vector<std::string>& lines);

    lobby::LobbyService& m_lobby;
    std::vector<std::string> m_forbidden;
    Xorshift m_random;
    std::optional<int64_t> m_chatAfter;
    int64_t m_nextWorld = 0;  // when the cast speaks next in the world channel; 0: not planned yet
    std::vector<Due> m_due;
    std::map<int64_t, int64_t> m_lastSent;              // by player: when the last line was taken
    std::map<int64_t, std::vector<int64_t>> m_strikes;  // by player: when lines were refused for their words
};

/// Registers main number 242 with the forbidden words of the host's table.
std::shared_ptr<Chat> registerChat(lobby::LobbyService& lobby, const std::filesystem::path& tables, uint64_t seed,
                                   std::optional<int64_t> chatAfter = std::nullopt);

}  // namespace server::social
