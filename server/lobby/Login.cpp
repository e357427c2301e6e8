/*
 * Turns the login and binding messages into a signed-in connection, creating players on their
 * first appearance. guest() and login() read the sub number and pass the same reader on to the
 * method for it, which continues with the fields that follow. Both kinds of login find or create a
 * player id and end in admit(), which updates the record, signs the session in and replies. The
 * two bindings work on a session that is already signed in and change which account its player
 * belongs to.
 */
#include "server/lobby/Login.h"

#include <random>

#include "base/Log.h"
#include "base/ServiceHardSocket.h"

namespace server::lobby {
namespace {

using base::ByteArray;
using base::ServiceHardSocket;

ByteArray message(std::initializer_list<std::span<const uint8_t>> parts) {
    return ByteArray(ServiceHardSocket::mergeArray(parts));
}

ByteArray refusal(uint8_t mainNumber, uint8_t sub, int messageNumber) {
    // The layout is main, sub, 0 and then the message number in three bytes; loginReply() has 1 in
    // the place of the 0.
    return message({base::Bytes{mainNumber, sub, 0}, ServiceHardSocket::intto3Bytes(messageNumber)});
}

ByteArray loginReply(uint8_t sub) {
    return message({base::Bytes{1, sub, 1}, ServiceHardSocket::intto2Bytes(LobbyService::kLobbyNumber)});
}

/// A random positive 63-bit number: a device guest's id, which is also its only secret.
int64_t newGuestId() {
    static thread_local std::random_device device;
    const uint64_t high = device(), low = device();
    // The mask clears the sign bit and the final `| 1` rules out zero, so the id passes the `id >
    // 0` test in deviceLogin(): two draws of 0 give 1.
    return static_cast<int64_t>(((high << 32) | low) & 0x7FFF'FFFF'FFFF'FFFFull) | 1;
}

std::string accountText(accounts::AccountType type, const std::string& socialId) {
    return std::to_string(static_cast<int>(type)) + "@" + socialId;
}

/// The name a player without one is shown by: "Guest" and the public id for a guest, "Player" and the id for an
/// account of the maker or of the social network, until the player chooses another.
std::string newcomerName(const store::PlayerRecord& player) {
    // The "@" belongs to the prefix, so that one type's number cannot match the beginning of a
    // longer one, as 1 would match "12@".
    const bool guest = player.account.starts_with(std::to_string(static_cast<int>(accounts::AccountType::Guest)) + "@");
    return (guest ? "Guest" : "Player") + std::to_string(player.id);
}

class Login {
public:
    Login(LobbyService& lobby, accounts::Accounts& accounts) : m_lobby(lobby), m_accounts(accounts) {
        lobby.store().ensureSchema(
            "CREATE TABLE IF NOT EXISTS device_guests (digest TEXT PRIMARY KEY, player INTEGER NOT NULL)");
    }

    void guest(Request& r) {
        // Reading moves a position inside the array, so this works on a copy and leaves the
        // request's payload as it is.
        ByteArray in = r.payload();
        in.readUnsignedByte();
        const int sub = in.readUnsignedByte();
        if (sub == 0) return newDeviceGuest(r);
        if (sub == 101) return bindDeviceGuest(r, in);
    }

    void login(Request& r) {
        ByteArray in = r.payload();
        in.readUnsignedByte();
        // The sub number is read outside the try block because the refusal in the catch has to
        // repeat it.
        const int sub = in.readUnsignedByte();
        try {
            if (sub == 0) return deviceLogin(r, in);
            if (sub == 2) return accountLogin(r, in);
            if (sub == 3) return bind(r, in);
        } catch (const base::CodecError&) {  // Too short to read.
            r.reply(refusal(1, static_cast<uint8_t>(sub), kRefusedMessage));
        }
    }

private:
    void newDeviceGuest(Request& r) {
        const int64_t id = newGuestId();
        // The nickname stays empty here, since the default name contains the public id, which
        // exists only after the creation; admit() fills it in at the first login.
        const auto player = m_lobby.players().create(accountText(accounts::AccountType::Guest, ""), "", m_lobby.now());
        // Only the digest is stored, so the reply below is the one place where the id itself is
        // given out. The digest is taken of the decimal text, and deviceLogin() must format the
        // number the same way to find the row.
        m_lobby.store().execute("INSERT INTO device_guests (digest, player) VALUES (?, ?)",
                                {accounts::Accounts::digest(std::to_string(id)), player.id});
        r.reply(message({base::Bytes{0, 0, 1}, ServiceHardSocket::longtoBytes(id)}));
    }

    int64_t deviceGuestPlayer(const std::string& id) {
        const auto row = m_lobby.store().queryOne("SELECT player FROM device_guests WHERE digest = ?",
                                                  {accounts::Accounts::digest(id)});
        return row ? row->integer(0) : 0;
    }

    void deviceLogin(Request& r, ByteArray& in) {
        const int64_t id = in.readLong();
        in.readLong();  // The token: a device guest's id is its secret.
        // Zero and negative ids skip the lookup and are refused like unknown ones.
        const int64_t player = id > 0 ? deviceGuestPlayer(std::to_string(id)) : 0;
        if (player == 0) {
            base::log::warn("login: a device guest that does not exist");
            return void(r.reply(refusal(1, 1, kRefusedMessage)));
        }
        // The login asked for as sub 0 is answered as sub 1, so an accepted one begins 1, 1, 1.
        admit(r, player, 1);
    }

    void accountLogin(Request& r, ByteArray& in) {
        const std::string uid = in.readStringByLength();
        // Fields that are not used must still be read in their order, since each read moves on to
        // the next one.
        in.readStringByLength();  // pid
        const int type = in.readUnsignedByte();
        const std::string token = in.readStringByLength();
        in.readUnsignedByte();
        in.readStringByLength();  // The client's version.
        const std::string socialId = type == 2 ? in.readStringByLength() : std::string();
        const auto account = m_accounts.checkToken(uid, token);
        // A valid token is not enough: the type the client claims must be the account's own, and
        // for type 2 the social id must match too.
        if (!account || static_cast<int>(account->type) != type || (type == 2 && account->socialId != socialId)) {
            base::log::warn("login: refused an account login of type {}", type);
            return void(r.reply(refusal(1, 2, kRefusedMessage)));
        }
        int64_t player = m_accounts.playerOf(uid);
        if (player == 0) {
            player = m_lobby.players().create(accountText(account->type, account->socialId), "", m_lobby.now()).id;
            m_accounts.bindPlayer(uid, player);
            // The binding is read back, so the login follows what is stored for the account and
            // not the id just created.
            player = m_accounts.playerOf(uid);
        }
        admit(r, player, 2);
    }

    void admit(Request& r, int64_t player, uint8_t sub) {
        auto record = m_lobby.players().find(player);
        if (!record) return void(r.reply(refusal(1, sub, kRefusedMessage)));
        record->lastLoginAt = m_lobby.now();
        if (record->nickname.empty()) record->nickname = newcomerName(*record);
        // A player with 19 coins is set to the starting amount, while one with 20 keeps them.
        if (record->coins < kSmallestBet) record->coins = store::Players::startCoins;
        m_lobby.players().save(*record);
        // Signing in comes before the reply because the reply sends the client on to the lobby
        // service, and onJoin() announces only a connection whose player is known.
        m_lobby.signIn(r.client().session(), player);
        base::log::info("login: player {} signed in", player);
        r.reply(loginReply(sub));
    }

    void bind(Request& r, ByteArray& in) {
        const std::string uid = in.readStringByLength();
        in.readStringByLength();  // pid
        const int type = in.readUnsignedByte();
        const std::string token = in.readStringByLength();
        in.readUnsignedByte();
        const std::string socialId = type == 2 ? in.readStringByLength() : std::string();
        const int64_t player = m_lobby.playerOf(r.client().session());
        const auto account = m_accounts.checkToken(uid, token);
        // The account must already belong to the player of this session. Player 0 is ruled out
        // first, because playerOf() also gives 0 for an account without a player and the two would
        // match.
        if (player == 0 || !account || static_cast<int>(account->type) != type || m_accounts.playerOf(uid) != player ||
            (type == 2 && account->socialId != socialId)) {
            base::log::warn("login: refused a binding to type {}", type);
            return void(r.reply(refusal(1, 3, kRefusedMessage)));
        }
        if (auto record = m_lobby.players().find(player)) {
            record->account = accountText(account->type, account->socialId);
            m_lobby.players().save(*record);
        }
        r.reply(message({base::Bytes{1, 3, 1}}));
    }

    void bindDeviceGuest(Request& r, ByteArray& in) {
        try {
            const std::string socialId = in.readStringByLength();
            const std::string socialToken = in.readStringByLength();
            const std::string guestId = in.readStringByLength();
            in.readStringByLength();  // The guest token, always "0".
            const int64_t player = deviceGuestPlayer(guestId);
            // Three things must agree: the guest id leads to a player, the social token holds, and
            // this session is signed in as that same player.
            if (player == 0 || !m_accounts.checkSocial(socialId, socialToken) ||
                m_lobby.playerOf(r.client().session()) != player) {
                base::log::warn("login: refused a device guest's social binding");
                return void(r.reply(refusal(0, 101, kRefusedMessage)));
            }
            // The social profile's account becomes this player's; a profile that plays already keeps its own.
            auto granted = m_accounts.socialSignIn(socialId, socialToken);
            const auto* grant = std::get_if<accounts::Grant>(&granted);
            // A social account that already has a player is refused, so its progress is not
            // replaced by the guest's.
            if (!grant || m_accounts.playerOf(grant->account.uid) != 0)
                return void(r.reply(refusal(0, 101, kRefusedMessage)));
            // From here on an account login with this uid finds the guest's player. The
            // device_guests row is not removed here, so the device's id goes on leading to the
            // same player.
            m_accounts.bindPlayer(grant->account.uid, player);
            if (auto record = m_lobby.players().find(player)) {
                record->account = accountText(accounts::AccountType::Social, socialId);
                m_lobby.players().save(*record);
            }
            r.reply(message({base::Bytes{0, 101, 1}}));
        } catch (const base::CodecError&) {
            r.reply(refusal(0, 101, kRefusedMessage));
        }
    }

    LobbyService& m_lobby;
    accounts::Accounts& m_accounts;
};

}  // namespace

void registerLogin(LobbyService& lobby, accounts::Accounts& accounts) {
    // Both handlers hold the shared pointer, which keeps the object alive as long as either is
    // registered. They are open before the login because no player is known yet; the bindings
    // check the session's player themselves.
    auto login = std::make_shared<Login>(lobby, accounts);
    lobby.handle(0, [login](Request& r) { login->guest(r); }, LobbyService::Access::BeforeLogin);
    lobby.handle(1, [login](Request& r) { login->login(r); }, LobbyService::Access::BeforeLogin);
}

}  // namespace server::lobby
