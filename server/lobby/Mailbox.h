#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// The mailbox, main number 252 on the mail service: reward mails that the player claims and notices (posts) that
/// the player reads, kept in the table `mail` and committed before every answer. Mail numbers are the rows' ids,
/// unique across players.
///
/// When a login joins the mail service it hears the count of its reward mails [252, 0] first, then its posts in one
/// [252, 11]. [252, 1] answers with at most `kListSize` reward mails that this login has not been sent yet, so
/// that a client which appends every list never holds a mail twice. [252, 5, numbers] claims the listed mails
/// (6 bytes each, to the end of the message): every one must be the player's and unclaimed, or nothing is
/// credited; the coins, diamonds and lotto tickets are credited before [252, 5, 1] goes.
///
/// A new player finds a welcome set in the box; `mailAfter` has one more reward mail arrive that many seconds after
/// each login joins the mail service, with a fresh count.
class Mailbox {
public:
    static constexpr uint8_t kMain = 252;
    static constexpr uint8_t kCount = 0;
    static constexpr uint8_t kList = 1;
    static constexpr uint8_t kClaim = 5;
    static constexpr uint8_t kPosts = 11;
    static constexpr int kListSize = 20;                     // reward mails in one [252, 1]
    static constexpr int64_t kLifetime = 30 * 24 * 60 * 60;  // seconds a mail waits before it expires
    static constexpr int kErrorNoSuchMail = 7;               // "This mail could not be opened"
    static constexpr int kNumberBytes = 6;
    static constexpr uint32_t kCustomerService = 40'001;  // the message number of a customer-service mail
    static constexpr std::string_view kWelcomed = "mail.welcomed";

    enum class Kind : int { Reward = 0, Post = 1 };
    struct Content {
        int type = 1;  // 1 coins, 2 diamonds, 4 lotto tickets
        uint32_t amount = 0;
    };
    struct Letter {
        Kind kind = Kind::Reward;
        uint32_t message = 0;  // the system message that is the mail's text
        std::string sender;    // "SYS", "CS", "TOP", "LIKE" or a player id
        std::string param;     // the message's arguments, or a customer-service mail's own text
        std::vector<Content> contents;
    };

    explicit Mailbox(LobbyService& lobby, std::optional<int64_t> mailAfter = std::nullopt);

    /// Puts a mail into a player's box; its number.
    int64_t send(int64_t player, const Letter& letter);
    /// Sends a mail and tells the player's logins the fresh count.
    void deliver(int64_t player, const Letter& letter);
    /// The player's unclaimed, unexpired reward mails.
    int rewardCount(int64_t player);

    void handle(Request& request);
    void joined(const Client& mail, int64_t player);
    void loggedOut(uint32_t session);
    /// Sends what has come due (the practice mail). Gateway thread only, about once a second.
    void tick();

    /// The welcome set of a new player.
    static std::vector<Letter> welcome();
    /// The mail that `mailAfter` sends.
    static Letter practiceMail();
    /// The mail of a reward of the daily round: the five days' streak bonus.
    static Letter streakMail(int type, uint32_t amount);

private:
    struct Due {
        int64_t at = 0;
        int64_t player = 0;
    };

    void list(Request& request);
    void claim(Request& request);
    base::ByteArray posts(int64_t player);
    static base::ByteArray countMessage(int count);
    static void writeMail(base::ByteArray& m, int64_t number, uint32_t message, const std::string& sender,
                          const std::string& param, const std::string& contents, int64_t secondsLeft);
    void credit(int64_t player, const std::string& contents);

    LobbyService& m_lobby;
    std::optional<int64_t> m_mailAfter;
    std::map<uint32_t, std::set<int64_t>> m_sent;  // by session: the reward mails this login has been sent
    std::vector<Due> m_due;
};

/// Registers main number 252 and the login's first mail messages; `server/main.cpp` ticks the object.
std::shared_ptr<Mailbox> registerMailbox(LobbyService& lobby, std::optional<int64_t> mailAfter = std::nullopt);

}  // namespace server::lobby
