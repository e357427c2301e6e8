/*
 * Turns what players bet into VIP levels and answers the requests that depend on those levels.
 * Paid spins add experience to the stored record, and the ladder read at registration turns it
 * into a level, which sets the daily transfer limit and the gift commission. Requests enter
 * through receive, which hands a copy of the player to transfer or gift; both check first, write
 * in one transaction and then reply. The practice raise takes another path: recordSent queues a
 * player, and tick raises those whose time has come.
 */
#include "server/lobby/VipBank.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "base/Log.h"

namespace server::lobby {

namespace {

constexpr uint8_t kAccepted = 1;
constexpr uint8_t kRefused = 0;
constexpr int kRatioItem = 13;  // MoneyToDiamondRatio, the 13th line of the game settings
constexpr int64_t kMaxGift = 0xFFFFFF;
constexpr int64_t kSecondsADay = 86'400;

// Splits a line at its tabs into one number per column. A column that is not a number counts as 0
// and so keeps the later ones in place: the columns 3, Gold and 500 give 3, 0, 500.
std::vector<int64_t> numbers(std::string_view line) {
    std::vector<int64_t> out;
    while (!line.empty()) {
        const size_t tab = std::min(line.find('\t'), line.size());
        int64_t value = 0;
        std::from_chars(line.data(), line.data() + tab, value);
        out.push_back(value);
        line.remove_prefix(std::min(tab + 1, line.size()));
    }
    return out;
}

// A file that cannot be opened is logged and read as empty text. An empty ladder then means no
// allowance, no gifts and no practice raise.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) base::log::warn("vip: no table {}", path.string());
    return text.str();
}

base::ByteArray refusal(uint8_t sub, int message) {
    base::ByteArray m(base::Bytes{VipBank::kMain, sub, kRefused});
    m.writeI(message, 3);
    return base::ByteArray(m.bytes());
}

}  // namespace

VipBank::VipBank(LobbyService& lobby, std::vector<Level> ladder, int64_t ratio, IsFriend isFriend, VipOf vipOf)
    : m_lobby(lobby),
      m_ladder(std::move(ladder)),
      m_ratio(ratio),
      m_isFriend(std::move(isFriend)),
      m_vipOf(std::move(vipOf)) {}

std::vector<VipBank::Level> VipBank::readLadder(std::string_view table) {
    std::vector<Level> ladder;
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        const auto row = numbers(line);
        // A row must reach column 6, counting from 0, so blank and short lines are skipped. The
        // level is taken from column 1, not from the row's place in the table.
        if (row.size() < 7) continue;
        ladder.push_back({static_cast<int>(row[1]), row[2], static_cast<int>(row[5]), static_cast<int>(row[6])});
    }
    return ladder;
}

int64_t VipBank::readRatio(std::string_view table) {
    return readSetting(table, kRatioItem);
}

int64_t VipBank::readSetting(std::string_view table, int wanted) {
    std::istringstream lines{std::string(table)};
    int item = 0;
    for (std::string line; std::getline(lines, line);)
        if (++item == wanted) {
            const size_t tab = line.rfind('\t');
            int64_t value = 0;
            if (tab != std::string::npos) std::from_chars(line.data() + tab + 1, line.data() + line.size(), value);
            return value;
        }
    return 0;
}

const VipBank::Level* VipBank::level(int vip) const {
    for (const Level& l : m_ladder)
        if (l.vip == vip) return &l;
    return nullptr;
}

// The rows must stand in rising threshold order, as the search stops at the first one not reached.
// With a threshold of 50, an experience of 4,999 counts as 49 and falls short, while 5,000 reaches
// it.
int VipBank::levelOf(int64_t experience) const {
    int vip = 0;
    for (const Level& l : m_ladder) {
        if (experience / 100 < l.threshold) break;
        vip = l.vip;
    }
    return vip;
}

int64_t VipBank::day() const {
    return m_lobby.now() / kSecondsADay;
}

// The used amount counts only when the stored day is today, so a new day starts at 0 without any
// reset. A limit of 500 with 120 used leaves 380; a total above the limit leaves 0.
int VipBank::allowance(const store::PlayerRecord& player) {
    const Level* l = level(player.vip);
    if (player.vip <= 0 || !l) return 0;
    store::Players& players = m_lobby.players();
    int64_t used = 0;
    if (players.value(player.id, kTransferDayKey) == std::to_string(day())) {
        const std::string text = players.value(player.id, kTransferredKey);
        std::from_chars(text.data(), text.data() + text.size(), used);
    }
    return static_cast<int>(std::max<int64_t>(0, l->transferLimit - used));
}

void VipBank::spun(int64_t player, int64_t bet) {
    if (bet <= 0) return;
    m_lobby.store().transaction([&] {
        auto record = m_lobby.players().find(player);
        if (!record) return;
        // Whole division: a bet of 25 adds 2 hundredths, and a bet below 10 adds none.
        record->experience += bet / kExperiencePerBet;
        record->vip = std::max(record->vip, levelOf(record->experience));
        m_lobby.players().save(*record);
    });
}

bool VipBank::raiseTo(int64_t player, int vip) {
    const Level* target = level(vip);
    if (!target) return false;
    bool rose = false;
    m_lobby.store().transaction([&] {
        auto record = m_lobby.players().find(player);
        // This leaves only the lambda: rose stays false, so tick announces nothing for a player
        // already at the level.
        if (!record || record->vip >= vip) return;
        record->experience = std::max(record->experience, target->threshold * 100);
        record->vip = vip;
        m_lobby.players().save(*record);
        rose = true;
    });
    return rose;
}

void VipBank::receive(Request& request) {
    auto player = request.player();
    if (!player) return;
    switch (request.sub()) {
        case kAllowance:
            if (player->vip <= 0) return void(request.reply(refusal(kAllowance, kNotVip)));
            {
                base::ByteArray m(base::Bytes{kMain, kAllowance, kAccepted});
                m.writeI(allowance(*player), 3);
                request.reply(base::ByteArray(m.bytes()));
            }
            break;
        case kTransfer:
            transfer(request, *player);
            break;
        case kGift:
            gift(request, *player);
            break;
        default:
            base::log::warn("lobby: main 2 sub {} has no answer", request.sub());
            break;
    }
}

// [2, 19, ratio (2), diamonds (3)]: the coins go and the diamonds come in one write.
void VipBank::transfer(Request& request, store::PlayerRecord player) {
    base::ByteArray body = request.payload();
    if (body.length() != 7) return void(request.reply(refusal(kTransfer, kBadRequest)));
    body.setPosition(2);
    const int64_t ratio = body.readUInt(2);
    const int64_t diamonds = body.readUInt(3);
    if (player.vip <= 0) return void(request.reply(refusal(kTransfer, kNotVip)));
    // The client must name the server's own ratio, so a player who was shown another price is
    // refused rather than charged differently.
    if (ratio != m_ratio || diamonds <= 0) return void(request.reply(refusal(kTransfer, kBadRequest)));
    if (diamonds > allowance(player)) return void(request.reply(refusal(kTransfer, kOverAllowance)));
    const int64_t cost = diamonds * m_ratio;
    if (cost > player.coins) return void(request.reply(refusal(kTransfer, kTooFewCoins)));
    m_lobby.store().transaction([&] {
        store::Players& players = m_lobby.players();
        // Read before the day and the total are written, since allowance depends on both. The
        // limit minus what is left is today's use so far: with a limit of 500, 380 left and 100
        // bought, the new total is 500 - 380 + 100 = 220.
        const int left = allowance(player);
        player.coins -= cost;
        player.diamonds += diamonds;
        players.save(player);
        players.setValue(player.id, kTransferDayKey, std::to_string(day()));
        const Level* l = level(player.vip);
        players.setValue(player.id, kTransferredKey, std::to_string((l ? l->transferLimit : 0) - left + diamonds));
    });
    request.reply(base::ByteArray(base::Bytes{kMain, kTransfer, kAccepted}));
}

// [2, 18, receiver id (text), diamonds (3)]: the giver pays the amount and the fee; a real receiver gets the amount.
void VipBank::gift(Request& request, store::PlayerRecord player) {
    base::ByteArray body = request.payload();
    body.setPosition(2);
    std::string receiver;
    int64_t amount = 0;
    try {
        receiver = body.readStringByLength();
        // Exactly the three bytes of the amount must follow the id. The throw joins the reader's
        // own errors in one refusal.
        if (body.length() - body.position() != 3) throw std::runtime_error("length");
        amount = body.readUInt(3);
    } catch (const std::exception&) {
        return void(request.reply(refusal(kGift, kBadRequest)));
    }
    if (amount <= 0 || amount > kMaxGift) return void(request.reply(refusal(kGift, kBadRequest)));
    const Level* own = level(player.vip);
    if (player.vip <= 0 || !own) return void(request.reply(refusal(kGift, kNotVip)));
    const std::optional<int> theirs = m_vipOf ? m_vipOf(receiver) : std::nullopt;
    if (!theirs) return void(request.reply(refusal(kGift, kErrorNoSuchPlayer)));
    if (*theirs <= 0 || !m_isFriend || !m_isFriend(player.id, receiver))
        return void(request.reply(refusal(kGift, kNotAFriend)));
    // Adding 99 rounds the fee up: 150 at 5 percent is 7.5, and (750 + 99) / 100 gives 8, so the
    // giver needs 158 diamonds.
    const int64_t fee = (amount * own->commission + 99) / 100;
    if (amount + fee > player.diamonds) return void(request.reply(refusal(kGift, kTooFewDiamonds)));
    m_lobby.store().transaction([&] {
        player.diamonds -= amount + fee;
        m_lobby.players().save(player);
        int64_t id = 0;
        std::from_chars(receiver.data(), receiver.data() + receiver.size(), id);
        // An id without a stored record is credited nowhere, though the giver has paid.
        if (auto other = m_lobby.players().find(id)) {
            other->diamonds += amount;
            m_lobby.players().save(*other);
        }
    });
    request.reply(base::ByteArray(base::Bytes{kMain, kGift, kAccepted}));
}

void VipBank::practiceLevel(int vip, std::function<void(int64_t)> announce) {
    m_practiceVip = vip;
    m_announce = std::move(announce);
}

void VipBank::recordSent(int64_t player) {
    if (m_practiceVip > 0) m_due.emplace_back(m_lobby.now() + kPracticeDelay, player);
}

void VipBank::tick() {
    const int64_t now = m_lobby.now();
    std::vector<int64_t> ready;
    // Due players leave the queue before any is raised, so a callback that queues more cannot
    // upset erase_if. A player queued twice is announced once, as the second raise finds the level
    // already reached.
    std::erase_if(m_due, [&](const auto& due) {
        if (due.first > now) return false;
        ready.push_back(due.second);
        return true;
    });
    for (int64_t player : ready)
        if (raiseTo(player, m_practiceVip) && m_announce) m_announce(player);
}

std::shared_ptr<VipBank> registerVipBank(LobbyService& lobby, const std::filesystem::path& tables,
                                         VipBank::IsFriend isFriend, VipBank::VipOf vipOf) {
    auto bank = std::make_shared<VipBank>(lobby, VipBank::readLadder(readFile(tables / "readVip.ver")),
                                          VipBank::readRatio(readFile(tables / "readgameSetting.ver")),
                                          std::move(isFriend), std::move(vipOf));
    // The handlers share ownership of the bank, so it lives on even if the caller drops the
    // returned pointer.
    lobby.handle(VipBank::kMain, [bank](Request& request) { bank->receive(request); });
    lobby.onRecordSent([bank](const Client&, int64_t player) { bank->recordSent(player); });
    return bank;
}

}  // namespace server::lobby
