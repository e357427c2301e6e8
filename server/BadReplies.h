#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>

#include "base/ByteArray.h"
#include "server/Xorshift.h"

namespace server {

/// A fault mode of the practice server (`--bad-replies PERCENT`, for tests and the soak): that share of the messages
/// of the lobby's newer families goes out bad. Those are, on the main, lobby, mail, social and chat services, the
/// main numbers 12 (friends), 14 (achievements and missions), 18 (social panel), 19 (pairing), 214 (events), 242
/// (chat), 251 (wheel, lotto, sign-in, banners, rewards), 252 (mail) and 253 (rankings). A bad message is, in turn,
/// cut short (to between its main number alone and one byte less), made long (1 to 64 bytes more) or out of range
/// (every byte after its main and sub numbers 0xFF, 0x80 or 0x7F: huge and negative counts, amounts and indices).
/// Its main number stays, so that it reaches the feature it is meant for. What the database holds is not touched.
/// With `--bad-replies-paused` nothing is spoilt until the process hears SIGUSR1; SIGUSR2 pauses it again (the soak
/// turns the fault on and off so, the line staying up).
class BadReplies {
public:
    enum class Kind { Short, Long, OutOfRange };

    BadReplies(int percent, uint64_t seed, bool paused = false) : m_percent(percent), m_random(seed), m_on(!paused) {}

    /// Whether a message on `service` belongs to the families that may go bad.
    static bool inFamilies(int service, const base::Bytes& payload);
    /// Spoils the message in place, or leaves it as it is; says how, for the log.
    const char* apply(int service, base::Bytes& payload);
    /// Spoils one message in the given way.
    void spoil(Kind kind, base::Bytes& payload);
    /// Spoils from now on, or no longer (from any thread).
    void setOn(bool on) { m_on = on; }

    static constexpr int kMostExtraBytes = 64;

private:
    int m_percent;
    Xorshift m_random;
    int m_turn = 0;  // the kind of the next bad message
    std::atomic<bool> m_on;
};

/// Writes every message of those families into a folder, one file each, as the client's fuzz target of them reads
/// an input: a two-byte length, the family's place in the list in place of the main number, the rest. Nothing is
/// written without a folder.
class ReplyKeeper {
public:
    explicit ReplyKeeper(std::filesystem::path folder);
    void keep(int service, const base::Bytes& payload);

    /// The family's place in the list of `BadReplies` (the fuzz target's first byte of a piece).
    static int familyIndex(uint8_t main);

private:
    std::filesystem::path m_folder;
    int m_count = 0;
};

}  // namespace server
