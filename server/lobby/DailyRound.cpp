/*
 * Answers the lobby's daily requests: the sign-in prize, the free wheel, the paid diamond spin
 * after it, lotto tickets and the wheel's speed-up. receive picks the method by the request's sub
 * number, and progress lives in named text values stored per player, not in this object. The
 * methods that grant or charge do so inside one store transaction and reply after it. They build
 * on each other: wheel saves the items diamondSpin draws from and counts the turns lottoTicket
 * spends, while buySpeedUp shortens the waits wheel sets.
 */
#include "server/lobby/DailyRound.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "base/Log.h"
#include "server/lobby/PlayerData.h"

namespace server::lobby {

namespace {

// Head and field numbers of the player data message: [10, 1, number of fields, then each field's
// number and value]. Field widths differ, and wheelFields and lottoTicket must keep to them.
constexpr uint8_t kPlayerData = 10;
constexpr uint8_t kChanged = 1;
constexpr uint8_t kFieldDiamonds = 2;
constexpr uint8_t kFieldNextWheel = 9;
constexpr uint8_t kFieldWheelTurns = 10;
constexpr uint8_t kFieldLottoTickets = 11;
constexpr uint8_t kFieldSpeedUp = 13;
constexpr uint8_t kFieldSignIn = 15;

// Reward types as they are sent and stored; credit pays any type other than diamonds and tickets
// as coins.
constexpr int kTypeCoins = 1;
constexpr int kTypeDiamonds = 2;
constexpr int kTypeTickets = 4;

// The free wheel's prize (item 0) by weight; the wheel's other places show the display values.
struct Weighted {
    DailyRound::Reward reward;
    int weight;
};
// The weights add up to 100, so each reads as a percentage: 90 in 100 turns pay coins, 10 pay
// diamonds.
constexpr std::array<Weighted, 6> kWheelPrizes{{{{kTypeCoins, 2'000}, 30},
                                                {{kTypeCoins, 5'000}, 30},
                                                {{kTypeCoins, 10'000}, 20},
                                                {{kTypeCoins, 20'000}, 10},
                                                {{kTypeDiamonds, 2}, 7},
                                                {{kTypeDiamonds, 5}, 3}}};
// These 17 places and the prize make the kItems items. They are more than decoration, since the
// diamond spin draws evenly over all of them.
constexpr std::array<DailyRound::Reward, DailyRound::kItems - 1> kWheelDisplay{{{kTypeCoins, 1'000},
                                                                                {kTypeCoins, 1'500},
                                                                                {kTypeCoins, 2'000},
                                                                                {kTypeCoins, 3'000},
                                                                                {kTypeCoins, 5'000},
                                                                                {kTypeCoins, 8'000},
                                                                                {kTypeCoins, 10'000},
                                                                                {kTypeCoins, 15'000},
                                                                                {kTypeCoins, 20'000},
                                                                                {kTypeCoins, 30'000},
                                                                                {kTypeCoins, 50'000},
                                                                                {kTypeCoins, 100'000},
                                                                                {kTypeDiamonds, 1},
                                                                                {kTypeDiamonds, 2},
                                                                                {kTypeDiamonds, 3},
                                                                                {kTypeDiamonds, 5},
                                                                                {kTypeDiamonds, 10}}};

// One byte for the count, then type (1) and value (4) for each reward.
void writeRewardList(base::ByteArray& m, const std::vector<DailyRound::Reward>& rewards) {
    m.writeI(static_cast<int>(rewards.size()), 1);
    for (const auto& r : rewards) {
        m.writeI(r.type, 1);
        m.writeI(static_cast<int>(r.value), 4);
    }
}

// The zero after the sub number marks the refusal, and the message number takes three bytes.
base::ByteArray refusal(uint8_t sub, int message) {
    base::ByteArray m(base::Bytes{DailyRound::kMain, sub, 0});
    m.writeI(message, 3);
    return base::ByteArray(m.bytes());
}

// The stored form of a wheel: 2,000 coins and then 5 diamonds become "1:2000,2:5". The order is
// kept, as the reply to a diamond spin names an item by its index.
std::string encodeItems(const std::vector<DailyRound::Reward>& items) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += ',';
        text += std::to_string(item.type) + ':' + std::to_string(item.value);
    }
    return text;
}

// Reads what encodeItems writes. A part without a colon or without a number on either side drops
// the whole list, so the caller sees an empty list rather than a shortened one whose indexes have
// moved.
std::vector<DailyRound::Reward> decodeItems(std::string_view text) {
    std::vector<DailyRound::Reward> items;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const size_t colon = part.find(':');
        DailyRound::Reward item;
        if (colon == std::string_view::npos) return {};
        const auto a = std::from_chars(part.data(), part.data() + colon, item.type);
        const auto b = std::from_chars(part.data() + colon + 1, part.data() + part.size(), item.value);
        if (a.ec != std::errc{} || b.ec != std::errc{}) return {};
        items.push_back(item);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

}  // namespace

// Missing, malformed or overflowing text reads as 0, and so does a number with anything after it:
// "12x" is 0, not 12. A caller that must tell a missing value from a stored 0 has to look at the
// text itself.
int64_t DailyRound::named(int64_t player, std::string_view key) {
    const std::string text = m_lobby.players().value(player, key);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void DailyRound::setNamed(int64_t player, std::string_view key, int64_t value) {
    m_lobby.players().setValue(player, key, std::to_string(value));
}

void DailyRound::arrived(int64_t player) {
    // With a day of one second or less the clock can't tell logins apart, so arrivals are counted
    // and the count stands in for the day. With longer days nothing is written.
    if (m_timing.daySeconds <= 1) setNamed(player, kArrivals, named(player, kArrivals) + 1);
}

bool DailyRound::signInDue(int64_t player) {
    if (!m_timing.signIn) return false;
    // Tests the text, because named would turn a player who never signed in into period 0.
    if (m_lobby.players().value(player, kSignInPeriod).empty()) return true;
    // A day of one second is every login's own: a login within the second of the last grant is a new day too.
    if (m_timing.daySeconds <= 1) return named(player, kSignInArrival) != named(player, kArrivals);
    // Any period other than the stored one counts as a new day.
    return named(player, kSignInPeriod) != period();
}

// Zero means the wheel is ready. The upper limit is what the two bytes in wheelFields can hold,
// 65,535 seconds or a little over 18 hours.
int64_t DailyRound::wheelSecondsLeft(int64_t player) {
    return std::clamp<int64_t>(named(player, kWheelReadyAt) - m_lobby.now(), 0, 0xFFFF);
}

int DailyRound::wheelTurns(int64_t player) {
    // Sent as a single byte, hence the limit of 255.
    return static_cast<int>(std::clamp<int64_t>(named(player, kWheelTurns), 0, 255));
}

int64_t DailyRound::speedUpSecondsLeft(int64_t player) {
    // Three bytes on the wire: at most 16,777,215 seconds, about 194 days.
    return std::clamp<int64_t>(named(player, kSpeedUpUntil) - m_lobby.now(), 0, 0xFFFFFF);
}

// A speed-up halves the wait.
int64_t DailyRound::waitFrom(int64_t player) {
    // Decided when the wheel is turned: a wait begun under a speed-up stays halved even if the
    // speed-up ends before it does.
    return speedUpSecondsLeft(player) > 0 ? m_timing.wheelWait / 2 : m_timing.wheelWait;
}

base::ByteArray DailyRound::wheelFields(int64_t player, bool withSignIn) {
    const bool due = withSignIn && signInDue(player);
    // The count must match the fields written below: three, and a fourth for a sign-in that is
    // due. It is worked out once, so count and field can't disagree.
    base::ByteArray m(base::Bytes{kPlayerData, kChanged, static_cast<uint8_t>(due ? 4 : 3)});
    m.writeI(kFieldNextWheel, 1);
    m.writeI(static_cast<int>(wheelSecondsLeft(player)), 2);
    m.writeI(kFieldWheelTurns, 1);
    m.writeI(wheelTurns(player), 1);
    m.writeI(kFieldSpeedUp, 1);
    m.writeI(static_cast<int>(speedUpSecondsLeft(player)), 3);
    if (due) {
        m.writeI(kFieldSignIn, 1);
        m.writeI(1, 1);
    }
    return base::ByteArray(m.bytes());
}

std::vector<DailyRound::Banner> DailyRound::banners() {
    return {{6, "welcome.png", "https://marlowen.example.org/news", 0},
            {3, "wheel-rush.png", "", 45 * 60},
            {5, "community.png", "", 0}};
}

base::ByteArray DailyRound::bannerMessage(const std::vector<Banner>& banners) {
    base::ByteArray m(base::Bytes{kMain, kBanners});
    for (const Banner& b : banners) {
        m.writeI(b.type, 1);
        m.writeS(b.picture, true);
        m.writeS(b.parameter, true);
        // Only type 3 carries a time, so a reader must know the type to find where the next banner
        // begins. The message has no count of banners.
        if (b.type == 3) m.writeI(b.seconds, 3);
    }
    return base::ByteArray(m.bytes());
}

// Adds a reward to the stored player and sends nothing. The callers run it inside their
// transaction, together with the marks that stop the same reward being granted twice. Diamonds for
// a player with no record are dropped.
void DailyRound::credit(int64_t player, const Reward& reward) {
    store::Players& players = m_lobby.players();
    if (reward.type == kTypeDiamonds) {
        auto record = players.find(player);
        if (!record) return;
        record->diamonds += reward.value;
        players.save(*record);
    } else if (reward.type == kTypeTickets) {
        setNamed(player, PlayerData::kLottoTickets, named(player, PlayerData::kLottoTickets) + reward.value);
    } else {
        players.addCoins(player, reward.value);
    }
}

void DailyRound::receive(Request& request) {
    // A request without a player gets no answer at all.
    if (!request.player()) return;
    switch (request.sub()) {
        case kSignIn:
            signIn(request);
            break;
        case kWheel:
            wheel(request);
            break;
        case kDiamondSpin:
            diamondSpin(request);
            break;
        case kDiamondLeave:
            // Leaving gives up the open turn: with the items gone, a later diamond spin is refused
            // until the wheel is turned again. No reply is sent.
            m_lobby.players().setValue(request.playerId(), kWheelItems, "");
            break;
        case kLottoTicket:
            lottoTicket(request);
            break;
        case kSpeedUpOffers: {
            base::ByteArray m(base::Bytes{kMain, kSpeedUpOffers, static_cast<uint8_t>(kOffers.size())});
            // The offers go out by column: all the days, then all the prices, then all the sales.
            for (const Offer& o : kOffers) m.writeI(o.days, 1);
            for (const Offer& o : kOffers) m.writeI(o.price, 2);
            for (const Offer& o : kOffers) m.writeI(o.sale, 1);
            request.reply(base::ByteArray(m.bytes()));
            break;
        }
        case kSpeedUpBuy:
            buySpeedUp(request);
            break;
        default:
            base::log::warn("lobby: daily round sub {} has no answer", request.sub());
            break;
    }
}

// [251, 15] -> [251, 15, day, lists of days 1 to 4, day 5's list on day 5]; [251, 15, 0] when today is signed.
void DailyRound::signIn(Request& request) {
    const int64_t player = request.playerId();
    int day = 0;
    Reward prize;
    m_lobby.store().transaction([&] {
        // Checked inside the transaction, so that the check, the prize and the marks belong
        // together. Returning here leaves day at 0, which is the "already signed" reply.
        if (!signInDue(player)) return;
        // The stored day is the last one granted. With five days, 0 gives day 1, 4 gives day 5,
        // and 5 starts again at day 1. Missed days don't set it back.
        day = static_cast<int>(named(player, kSignInDay) % kDays) + 1;
        // The last day draws evenly from the box prizes; the earlier ones have a fixed prize each,
        // the first at index 0.
        prize = day == kDays ? kBoxPrizes[m_random() % kBoxPrizes.size()] : kDayPrizes[day - 1];
        credit(player, prize);
        setNamed(player, kSignInDay, day);
        setNamed(player, kSignInPeriod, period());
        // Stored next to the period because signInDue compares arrivals instead when a day lasts a
        // second or less.
        setNamed(player, kSignInArrival, named(player, kArrivals));
    });
    base::ByteArray m(base::Bytes{kMain, kSignIn, static_cast<uint8_t>(day)});
    if (day > 0) {
        for (const Reward& r : kDayPrizes) writeRewardList(m, {r});
        if (day == kDays) writeRewardList(m, {prize});
    }
    request.reply(base::ByteArray(m.bytes()));
    // The streak bonus goes out after the transaction and the reply, and only when a mailer has
    // been set.
    if (day == kDays && m_mailer) m_mailer(player, kStreakBonus);
}

// [251, 1] -> [251, 1, 1, 18 items, cost (3), odds (1), text]; the prize is item 0, credited now.
void DailyRound::wheel(Request& request) {
    const int64_t player = request.playerId();
    if (wheelSecondsLeft(player) > 0) return void(request.reply(refusal(kWheel, kWheelNotReady)));
    int total = 0;
    for (const auto& w : kWheelPrizes) total += w.weight;
    // A roll from 0 to 99, walked down the weights below. A roll of 65 loses 30 and 30, and the 5
    // left is under 20, so it wins 10,000 coins.
    int pick = static_cast<int>(m_random() % static_cast<uint64_t>(total));
    // The roll is below the total, so the loop finds a prize; the last one is just the starting
    // value.
    Reward prize = kWheelPrizes.back().reward;
    for (const auto& w : kWheelPrizes) {
        if (pick < w.weight) {
            prize = w.reward;
            break;
        }
        pick -= w.weight;
    }
    std::vector<Reward> items{prize};
    std::vector<Reward> display(kWheelDisplay.begin(), kWheelDisplay.end());
    // Shuffles the display places from the end, each swapped with one at or before it. The prize
    // stays out of this, as it must remain item 0.
    for (size_t i = display.size(); i > 1; --i) std::swap(display[i - 1], display[m_random() % i]);
    items.insert(items.end(), display.begin(), display.end());
    // The prize, the next wait, the turn count and the items are stored together, so a prize can't
    // be kept without its wait. The items replace those of an earlier turn, so just the latest
    // wheel can be spun for diamonds.
    m_lobby.store().transaction([&] {
        credit(player, prize);
        setNamed(player, kWheelReadyAt, m_lobby.now() + waitFrom(player));
        // Stops at 255 instead of wrapping; turns made at the limit add nothing until a ticket is
        // taken.
        setNamed(player, kWheelTurns, std::min(255, wheelTurns(player) + 1));
        m_lobby.players().setValue(player, kWheelItems, encodeItems(items));
    });
    base::ByteArray m(base::Bytes{kMain, kWheel, 1});
    for (const Reward& item : items) {
        m.writeI(item.type, 1);
        m.writeI(static_cast<int>(item.value), 4);
    }
    m.writeI(kDiamondCost, 3);
    m.writeI(kDiamondOdds, 1);
    m.writeS(std::to_string(kDiamondCost) + ",wheel", true);
    request.reply(base::ByteArray(m.bytes()));
    // Built after the transaction, so it shows the new wait and turn count.
    request.reply(wheelFields(player, false));
}

// [251, 21] -> [251, 21, 1, 0, amount (4), index]; the amount is the item's times the odds, paid for in diamonds.
void DailyRound::diamondSpin(Request& request) {
    const int64_t player = request.playerId();
    const std::vector<Reward> items = decodeItems(m_lobby.players().value(player, kWheelItems));
    // No open turn, a turn already spent and an unreadable list all end here. The exact size also
    // keeps the index drawn below inside the list.
    if (items.size() != static_cast<size_t>(kItems)) return void(request.reply(refusal(kDiamondSpin, kNoOpenTurn)));
    const auto index = static_cast<int>(m_random() % kItems);
    // The odds multiply diamonds as well as coins, since the item keeps its type.
    const Reward won{items[index].type, items[index].value * kDiamondOdds};
    bool paid = false;
    int64_t diamondsLeft = 0;
    m_lobby.store().transaction([&] {
        auto record = m_lobby.players().find(player);
        // Too few diamonds or no record: nothing has changed yet and paid stays false, so the
        // items remain and the player can try again.
        if (!record || record->diamonds < kDiamondCost) return;
        record->diamonds -= kDiamondCost;
        // Taken before the prize is credited, so the change sent at the end shows the cost alone,
        // even when the prize is diamonds.
        diamondsLeft = record->diamonds;
        // Must come before credit, which looks up the record itself and has to add a diamonds
        // prize to the reduced amount.
        m_lobby.players().save(*record);
        credit(player, won);
        // Clearing the items allows one paid spin per turn of the wheel.
        m_lobby.players().setValue(player, kWheelItems, "");
        paid = true;
    });
    if (!paid) return void(request.reply(refusal(kDiamondSpin, kNotEnoughDiamonds)));
    base::ByteArray m(base::Bytes{kMain, kDiamondSpin, 1, 0});
    m.writeI(static_cast<int>(won.value), 4);
    m.writeI(index, 1);
    request.reply(base::ByteArray(m.bytes()));
    // The cost shows at once; the prize lands with the player data the wash asks for.
    request.reply(PlayerData::diamondChange(diamondsLeft));
}

// [251, 3] -> [251, 3, 1] and a ticket once six turns are counted; [251, 3, 0] before.
void DailyRound::lottoTicket(Request& request) {
    const int64_t player = request.playerId();
    bool granted = false;
    m_lobby.store().transaction([&] {
        if (wheelTurns(player) < kTurnsPerTicket) return;
        // Takes off one ticket's turns and keeps the rest: with six per ticket, 8 turns leave 2,
        // and 12 are good for two requests.
        setNamed(player, kWheelTurns, wheelTurns(player) - kTurnsPerTicket);
        credit(player, {kTypeTickets, 1});
        granted = true;
    });
    request.reply(base::ByteArray(base::Bytes{kMain, kLottoTicket, static_cast<uint8_t>(granted ? 1 : 0)}));
    if (!granted) return;
    base::ByteArray m(base::Bytes{kPlayerData, kChanged, 2, kFieldWheelTurns, static_cast<uint8_t>(wheelTurns(player)),
                                  kFieldLottoTickets});
    // The limit is for the two bytes sent; the stored number of tickets is not cut.
    m.writeI(static_cast<int>(std::clamp<int64_t>(named(player, PlayerData::kLottoTickets), 0, 0xFFFF)), 2);
    request.reply(base::ByteArray(m.bytes()));
}

// [251, 11, days] -> [251, 11, 1], or [251, 11, 0, message (3)]; the wheel's wait left is halved at once.
void DailyRound::buySpeedUp(Request& request) {
    const int64_t player = request.playerId();
    // The payload starts with the main and sub numbers, so the days are its third byte. A shorter
    // request counts as 0 days and is looked up like any other number.
    const int days = request.payload().length() > 2 ? request.payload()[2] : 0;
    const auto offer = std::ranges::find(kOffers, days, &Offer::days);
    if (offer == kOffers.end()) return void(request.reply(refusal(kSpeedUpBuy, kUnknownOffer)));
    bool paid = false;
    int64_t diamonds = 0;
    m_lobby.store().transaction([&] {
        auto record = m_lobby.players().find(player);
        if (!record || record->diamonds < offer->price) return;
        record->diamonds -= offer->price;
        diamonds = record->diamonds;
        m_lobby.players().save(*record);
        const int64_t now = m_lobby.now();
        // Only a wait begun without a speed-up is halved, as waitFrom has already halved the
        // others: with 600 seconds left, the wheel is ready in 300. This must run before the next
        // line, which makes a speed-up active and would turn the test false.
        if (speedUpSecondsLeft(player) == 0) setNamed(player, kWheelReadyAt, now + wheelSecondsLeft(player) / 2);
        // A running speed-up is extended, a lapsed one starts from now: buying 3 days with 2 left
        // gives 5. The length uses kDaySeconds, so a different day length in m_timing doesn't
        // change what was bought.
        setNamed(player, kSpeedUpUntil, std::max(now, named(player, kSpeedUpUntil)) + offer->days * kDaySeconds);
        paid = true;
    });
    if (!paid) return void(request.reply(refusal(kSpeedUpBuy, kNotEnoughDiamonds)));
    request.reply(base::ByteArray(base::Bytes{kMain, kSpeedUpBuy, 1}));
    request.reply(PlayerData::diamondChange(diamonds));
    request.reply(wheelFields(player, false));
}

std::shared_ptr<DailyRound> registerDailyRound(LobbyService& lobby, uint64_t seed, DailyRound::Timing timing) {
    auto round = std::make_shared<DailyRound>(lobby, seed, timing);
    // The handlers hold shared pointers, so the object lives as long as the lobby keeps them, even
    // if the caller drops the returned one.
    lobby.handle(DailyRound::kMain, [round](Request& request) { round->receive(request); });
    lobby.onLobbyJoined([round](const Client&, int64_t player) { round->arrived(player); });
    // Before the lobby is ready, so that its arrival shows them.
    if (timing.banners)
        lobby.onLobbyJoined(
            [](const Client& client, int64_t) { client.push(DailyRound::bannerMessage(DailyRound::banners())); });
    return round;
}

}  // namespace server::lobby
