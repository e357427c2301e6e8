/*
 * Runs the daily missions and the trophies: two lists per player, stored as text, whose records go
 * from 0 (open) to 1 (reached) to 2 (claimed). Spins, friends and gifts first make sure the day's
 * list is current, then go through `advance`, which counts, marks what is reached, saves in one
 * transaction and pushes the news. Claims pay a reached record and put its successor in its place,
 * if it has one. Public methods take `m_mutex` and call others that take it again, so it has to be
 * a mutex that one thread may lock repeatedly.
 */
#include "server/lobby/Missions.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "base/Log.h"
#include "server/lobby/PlayerData.h"

namespace server::lobby {

namespace {

// The parts are views into `text`, so the text must outlive them; a temporary string passed in a
// loop header may not. A separator at the very end adds no empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

// The whole text must be a number once trailing carriage returns and spaces are cut: "12\r" is 12,
// but "12x", an empty text or one too large for 64 bits is 0.
int64_t number(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// Table rows by their first column; `columns` are the positions of kind (-1: from the number), target, coins,
// diamonds, serial and steps (-1: none).
std::map<int, Missions::Row> readRows(std::string_view table, std::array<int, 6> columns) {
    std::map<int, Missions::Row> rows;
    for (std::string_view line : split(table, '\n')) {
        const std::vector<std::string_view> f = split(line, '\t');
        // The highest column in use sets the shortest row accepted: 11 for the daily table means
        // at least 12 columns, 5 for the trophies at least 6. A heading line falls out as well,
        // since its first column reads as 0.
        const int last = *std::ranges::max_element(columns);
        if (f.size() <= static_cast<size_t>(last) || number(f[0]) <= 0) continue;
        auto at = [&](int column) { return column < 0 ? 0 : number(f[column]); };
        Missions::Row row;
        row.number = static_cast<int>(number(f[0]));
        // Without a kind column the hundreds and thousands digits give the kind: 10203 / 100 =
        // 102, and 102 % 100 = 2.
        row.kind = columns[0] < 0 ? row.number / 100 % 100 : static_cast<int>(at(columns[0]));
        row.target = at(columns[1]);
        // Negative amounts become 0 first, as the conversion to unsigned would turn -1 into about
        // four billion.
        row.coins = static_cast<uint32_t>(std::max<int64_t>(0, at(columns[2])));
        row.diamonds = static_cast<uint32_t>(std::max<int64_t>(0, at(columns[3])));
        row.serial = static_cast<int>(at(columns[4]));
        row.steps = static_cast<int>(at(columns[5]));
        // `emplace` keeps the first row when a number is repeated.
        rows.emplace(row.number, row);
    }
    return rows;
}

// Reverses `encode`: "301:1:50" is number 301, status 1, progress 50. A part without exactly three
// fields is dropped and the others are kept.
std::vector<Missions::Record> decode(std::string_view text) {
    std::vector<Missions::Record> list;
    for (std::string_view part : split(text, ';')) {
        const std::vector<std::string_view> f = split(part, ':');
        if (f.size() != 3) continue;
        list.push_back({static_cast<int>(number(f[0])), static_cast<int>(number(f[1])), number(f[2])});
    }
    return list;
}

std::string encode(const std::vector<Missions::Record>& list) {
    std::string text;
    for (const Missions::Record& r : list)
        text += (text.empty() ? "" : ";") + std::to_string(r.number) + ":" + std::to_string(r.status) + ":" +
                std::to_string(r.progress);
    return text;
}

// Progress is kept in 64 bits but sent in four bytes, so it stops at the largest unsigned value
// and does not wrap to a small one.
uint32_t clamp32(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

base::ByteArray refusal(uint8_t sub, int message) {
    base::ByteArray m(base::Bytes{Missions::kMain, sub, 0});
    m.writeI(message, 3);
    return base::ByteArray(m.bytes());
}

void writeRecord(base::ByteArray& m, const Missions::Record& r) {
    m.writeI(r.number, 2);
    m.writeI(r.status, 1);
    m.writeI(static_cast<int>(clamp32(r.progress)), 4);
}

}  // namespace

Missions::Missions(LobbyService& lobby, std::string_view daily, std::string_view trophies, Practice practice)
    : m_lobby(lobby),
      m_daily(readRows(daily, {3, 11, 6, 7, -1, -1})),
      m_trophies(readRows(trophies, {-1, 3, 4, 5, 1, 2})),
      m_practice(practice) {
    // The day's length is a divisor in `today` and `dailyList`, so it must not be zero.
    if (m_practice.daySeconds <= 0) m_practice.daySeconds = kDaySeconds;
    if (m_daily.empty()) base::log::warn("server: no daily challenge table; the daily missions list nothing");
    if (m_trophies.empty()) base::log::warn("server: no achievement table; there are no trophies");
    m_push = [this](int64_t player, const base::ByteArray& message) {
        for (uint32_t session : m_lobby.sessionsOf(player)) m_lobby.push(session, message);
    };
}

int64_t Missions::today() const {
    return m_lobby.now() / m_practice.daySeconds;
}

std::vector<Missions::Record> Missions::daily(int64_t player) {
    return decode(m_lobby.players().value(player, kDailyKey));
}

void Missions::saveDaily(int64_t player, const std::vector<Record>& list) {
    m_lobby.players().setValue(player, kDailyKey, encode(list));
}

void Missions::saveTrophies(int64_t player, const std::vector<Record>& list) {
    m_lobby.players().setValue(player, kTrophyKey, encode(list));
}

// A new day's list: three of the first rows, turning with the day.
void Missions::ensureDay(int64_t player, bool announce) {
    std::scoped_lock lock(m_mutex);
    store::Players& players = m_lobby.players();
    const int64_t day = today();
    const std::string stored = players.value(player, kDayKey);
    // Returns at once while the stored day is current, so it can be called before each use of the
    // list.
    if (!stored.empty() && number(stored) == day) return;
    std::vector<Record> list;
    for (int k = 0; k < kTasksADay; ++k) {
        // The window moves one place a day and wraps round. If `kFirstTasks` held five rows, day 4
        // would take positions 4, 0 and 1, and day 5 positions 0, 1 and 2. Rows the table lacks
        // are left out, so the list can be shorter.
        const int row = kFirstTasks[static_cast<size_t>((day + k) % int64_t(kFirstTasks.size()))];
        if (m_daily.contains(row)) list.push_back({row, 0, 0});
    }
    // The day is stored together with the list it belongs to; stored alone it would stop a new
    // list from being made. The old list is replaced whole, including reached tasks that were not
    // claimed. The machines are emptied because they are counted per day.
    m_lobby.store().transaction([&] {
        saveDaily(player, list);
        players.setValue(player, kMachinesKey, "");
        players.setValue(player, kDayKey, std::to_string(day));
    });
    // A player with no stored day gets the first list silently, as no earlier day has ended.
    if (announce && !stored.empty()) m_push(player, base::ByteArray(base::Bytes{kDayMain, kDayChange}));
}

std::vector<Missions::Record> Missions::trophies(int64_t player) {
    std::scoped_lock lock(m_mutex);
    std::vector<Record> list = decode(m_lobby.players().value(player, kTrophyKey));
    // An empty stored list means the player has not begun, and the first step of each trophy is
    // then listed. That list is not saved here but by the next `advance` or claim.
    if (!list.empty()) return list;
    for (const auto& [number, row] : m_trophies)
        if (row.serial == 1) list.push_back({number, 0, 0});
    return list;
}

base::ByteArray Missions::dailyList(int64_t player) {
    std::scoped_lock lock(m_mutex);
    ensureDay(player, false);
    const std::vector<Record> list = daily(player);
    base::ByteArray m(base::Bytes{kMain, kDailyList, static_cast<uint8_t>(list.size())});
    for (const Record& r : list) writeRecord(m, r);
    // Seconds left in the day: with days of 86400 and a time of 172900, 100 have passed and 86300
    // remain. An empty list is sent without this field.
    if (!list.empty()) m.writeI(static_cast<int>(m_practice.daySeconds - m_lobby.now() % m_practice.daySeconds), 3);
    return base::ByteArray(m.bytes());
}

// Meant to run inside the caller's transaction. The callers save the claimed list only on true, so
// a reward that was not paid can still be claimed.
bool Missions::pay(int64_t player, const Row& row) {
    auto record = m_lobby.players().find(player);
    if (!record) return false;
    record->coins += row.coins;
    record->diamonds += row.diamonds;
    return m_lobby.players().save(*record);
}

base::ByteArray Missions::claimDaily(int64_t player, int number) {
    std::scoped_lock lock(m_mutex);
    ensureDay(player, false);
    std::vector<Record> list = daily(player);
    const auto task = std::ranges::find_if(list, [&](const Record& r) { return r.number == number; });
    const auto row = m_daily.find(number);
    // Only status 1 is paid. A second claim finds status 2 or a successor in its place and is
    // refused, and so is a claim for a task that went with the last day.
    if (task == list.end() || task->status != 1 || row == m_daily.end()) return refusal(kDailyClaim, kNotReached);
    // A first task leads to the one `kFollowUp` higher, and that one to none. With a `kFollowUp`
    // of 100, task 3 would lead to 103, and 103 to 0, which also tells the client that nothing
    // follows.
    const int next = number <= kFollowUp && m_daily.contains(number + kFollowUp) ? number + kFollowUp : 0;
    if (next > 0)
        *task = {next, 0, 0};
    else
        task->status = 2;
    bool paid = false;
    m_lobby.store().transaction([&] {
        paid = pay(player, row->second);
        if (paid) saveDaily(player, list);
    });
    if (!paid) return refusal(kDailyClaim, kNotReached);
    base::ByteArray m(base::Bytes{kMain, kDailyClaim, 1});
    m.writeI(number, 2);
    const int items = (row->second.coins > 0 ? 1 : 0) + (row->second.diamonds > 0 ? 1 : 0);
    m.writeI(items, 1);
    if (row->second.coins > 0) m.writeI(1, 1), m.writeI(static_cast<int>(row->second.coins), 4);
    if (row->second.diamonds > 0) m.writeI(2, 1), m.writeI(static_cast<int>(row->second.diamonds), 4);
    m.writeI(next, 2);
    return base::ByteArray(m.bytes());
}

base::ByteArray Missions::trophyList(int64_t player) {
    std::scoped_lock lock(m_mutex);
    base::ByteArray m(base::Bytes{kMain, kTrophyList});
    // No count is sent ahead of the records; each takes seven bytes, two for the number, one for
    // the status and four for the progress.
    for (const Record& r : trophies(player)) writeRecord(m, r);
    return base::ByteArray(m.bytes());
}

base::ByteArray Missions::claimTrophy(int64_t player, int number) {
    std::scoped_lock lock(m_mutex);
    std::vector<Record> list = trophies(player);
    const auto step = std::ranges::find_if(list, [&](const Record& r) { return r.number == number; });
    const auto row = m_trophies.find(number);
    if (step == list.end() || step->status != 1 || row == m_trophies.end()) return refusal(kTrophyClaim, kNotReached);
    const auto next = m_trophies.find(number + 1);
    const bool hasNext = row->second.serial < row->second.steps && next != m_trophies.end();
    // Progress carries over, as `advance` does not cap it for trophies. With 250 counted, a next
    // target of 200 is reached at once and a target of 500 starts open at 250.
    if (hasNext)
        *step = {next->first, step->progress >= next->second.target ? 1 : 0, step->progress};
    else
        step->status = 2;
    bool paid = false;
    m_lobby.store().transaction([&] {
        paid = pay(player, row->second);
        if (paid) saveTrophies(player, list);
    });
    if (!paid) return refusal(kTrophyClaim, kNotReached);
    base::ByteArray m(base::Bytes{kMain, kTrophyClaim});
    m.writeI(number, 2);
    m.writeI(2, 1);
    m.writeI(hasNext ? 1 : 0, 1);
    if (hasNext) writeRecord(m, *step);
    // `advance` announces a step only when it goes from open to reached, so one that starts out
    // reached has to be announced here.
    if (hasNext && step->status == 1) {
        base::ByteArray done(base::Bytes{kMain, kTrophyDone});
        done.writeI(step->number, 2);
        m_push(player, base::ByteArray(done.bytes()));
    }
    return base::ByteArray(m.bytes());
}

void Missions::spun(const Spin& spin) {
    std::scoped_lock lock(m_mutex);
    store::Players& players = m_lobby.players();
    const auto record = players.find(spin.player);
    if (!record) return;
    // Has to come before the machines are read, because a new day empties them.
    ensureDay(spin.player, true);
    const int64_t spins = number(players.value(spin.player, kSpinsKey)) + 1;
    // With `finishEvery` at 5, spins 5, 10, 15 and so on complete a task. The count is not reset
    // with the day, and the check for above zero keeps the remainder from dividing by zero.
    const bool finish = m_practice.finishEvery && *m_practice.finishEvery > 0 && spins % *m_practice.finishEvery == 0;

    std::set<int> machines;
    const std::string played = players.value(spin.player, kMachinesKey);  // the parts below look into it
    for (std::string_view g : split(played, ','))
        if (number(g) > 0) machines.insert(static_cast<int>(number(g)));
    machines.insert(spin.game);
    const int64_t stars = number(players.value(spin.player, PlayerData::kTotalStars));

    advance(
        spin.player,
        [&](int kind, int64_t& progress) {
            switch (kind) {
                case Spins:
                    progress += 1;
                    break;
                case CoinsWon:
                    progress += spin.win;
                    break;
                case BigWins:
                    progress += spin.bigWin ? 1 : 0;
                    break;
                case BonusGames:
                    progress += spin.bonus ? 1 : 0;
                    break;
                case Machines:
                    // Set and not added to, since the set holds each game once: with 4 and 9
                    // played today, another spin on 9 leaves the progress at 2.
                    progress = static_cast<int64_t>(machines.size());
                    break;
                default:
                    break;
            }
        },
        [&](int kind, int64_t& progress) {
            switch (kind) {
                case TSpins:
                    progress += 1;
                    break;
                case TCoinsWon:
                    progress += spin.win;
                    break;
                case TBigWins:
                    progress += spin.bigWin ? 1 : 0;
                    break;
                case TBonusGames:
                    progress += spin.bonus ? 1 : 0;
                    break;
                case TStars:
                    // A total kept elsewhere, so it replaces the progress. It includes the stars
                    // stored by the time this spin is reported.
                    progress = stars;
                    break;
                case TLevel:
                    progress = record->level;
                    break;
                default:
                    break;
            }
        },
        finish,
        [&] {
            // Runs inside the transaction of `advance`, so the spin count and the machines are
            // stored together with the progress they led to.
            players.setValue(spin.player, kSpinsKey, std::to_string(spins));
            std::string list;
            for (int g : machines) list += (list.empty() ? "" : ",") + std::to_string(g);
            players.setValue(spin.player, kMachinesKey, list);
        });
}

void Missions::friendsNow(int64_t player, int64_t friends) {
    std::scoped_lock lock(m_mutex);
    if (!m_lobby.players().find(player)) return;
    ensureDay(player, true);
    advance(
        player, [](int, int64_t&) {},
        [&](int kind, int64_t& progress) {
            // The highest number seen counts, so losing a friend does not take progress away.
            if (kind == TFriends) progress = std::max(progress, friends);
        },
        false, [] {});
}

bool Missions::giftSent(int64_t player, const std::function<bool()>& pay) {
    struct NotPaid {};
    std::scoped_lock lock(m_mutex);
    // For an unknown player there is nothing to count, and the result is that of the payment
    // alone; without a `pay` it is false.
    if (!m_lobby.players().find(player)) return pay && pay();
    ensureDay(player, true);
    // The payment runs inside the transaction and can only stop it by throwing. The type is local
    // to this method, so other exceptions pass through to the caller.
    try {
        advance(
            player,
            [](int kind, int64_t& progress) {
                if (kind == Gifts) progress += 1;
            },
            [](int kind, int64_t& progress) {
                if (kind == TGifts) progress += 1;
            },
            false,
            [&] {
                if (pay && !pay()) throw NotPaid{};  // the count is rolled back with it
            });
    } catch (const NotPaid&) {
        return false;
    }
    return true;
}

// Moves the day's tasks and the trophy steps on by what `daily` and `trophy` count, pushes what that completes and
// saves it all, with `alsoSave`, in one transaction. A practice `finish` completes the first of each list.
void Missions::advance(int64_t player, const Count& daily, const Count& trophy, bool finish,
                       const std::function<void()>& alsoSave) {
    store::Players& players = m_lobby.players();
    std::vector<base::ByteArray> pushes;
    // `this->` is needed because the parameter `daily` hides the method of that name.
    std::vector<Record> list = this->daily(player);
    bool finished = false;
    for (Record& task : list) {
        const auto row = m_daily.find(task.number);
        // A reached task stops counting until it is claimed, unlike a trophy step below.
        if (task.status != 0 || row == m_daily.end()) continue;
        daily(row->second.kind, task.progress);
        if (finish && !finished) task.progress = std::max(task.progress, row->second.target), finished = true;
        if (task.progress >= row->second.target) {
            task.progress = row->second.target;
            task.status = 1;
            base::ByteArray m(base::Bytes{kMain, kDailyReached});
            m.writeI(task.number, 2);
            pushes.push_back(base::ByteArray(m.bytes()));
        }
    }

    std::vector<Record> steps = trophies(player);
    int completed = 0;
    finished = false;
    for (Record& step : steps) {
        const auto row = m_trophies.find(step.number);
        // Only claimed steps are skipped. A reached one goes on counting, so that its surplus can
        // pass to the next step on a claim, but the status check below keeps it from being
        // announced twice.
        if (step.status == 2 || row == m_trophies.end()) continue;
        trophy(row->second.kind, step.progress);
        if (step.status != 0) continue;
        if (finish && !finished) step.progress = std::max(step.progress, row->second.target), finished = true;
        if (step.progress >= row->second.target) {
            step.status = 1;
            ++completed;
            base::ByteArray m(base::Bytes{kMain, kTrophyDone});
            m.writeI(step.number, 2);
            pushes.push_back(base::ByteArray(m.bytes()));
        }
    }
    m_lobby.store().transaction([&] {
        // Goes first, so that when it throws, as in `giftSent`, neither list has been written yet.
        alsoSave();
        saveDaily(player, list);
        saveTrophies(player, steps);
        if (completed > 0)
            players.setValue(player, PlayerData::kTrophies,
                             std::to_string(number(players.value(player, PlayerData::kTrophies)) + completed));
    });
    // Sent after the transaction, so a client is not told of progress that failed to be stored.
    for (const base::ByteArray& m : pushes) m_push(player, m);
}

void Missions::tick() {
    // A set, so a player with several connections is checked once; the push itself goes to each of
    // them.
    std::set<int64_t> online;
    for (const auto& [session, player] : m_lobby.signedIn()) online.insert(player);
    for (int64_t player : online) ensureDay(player, true);
}

int Missions::noticeMarks(int64_t player) {
    std::scoped_lock lock(m_mutex);
    ensureDay(player, false);
    auto reached = [](const std::vector<Record>& list) {
        return std::ranges::any_of(list, [](const Record& r) { return r.status == 1; });
    };
    return (reached(daily(player)) ? kNoticeDaily : 0) | (reached(trophies(player)) ? kNoticeTrophy : 0);
}

void Missions::receive(Request& request) {
    base::ByteArray body = request.payload();
    const int64_t player = request.playerId();
    // High byte first, after the main and sub bytes: 1, 44 is 300. A shorter message gives 0,
    // which no table row can have, so the claim is refused.
    auto numberAt2 = [&] { return body.length() >= 4 ? (body[2] << 8) | body[3] : 0; };
    switch (request.sub()) {
        case kTrophyList:
            request.reply(trophyList(player));
            break;
        case kTrophyClaim:
            request.reply(claimTrophy(player, numberAt2()));
            break;
        case kDailyList:
            request.reply(dailyList(player));
            break;
        case kDailyClaim:
            request.reply(claimDaily(player, numberAt2()));
            break;
        default:
            base::log::warn("lobby: missions sub {} has no answer", request.sub());
            break;
    }
}

std::shared_ptr<Missions> registerMissions(LobbyService& lobby, std::string_view daily, std::string_view trophies,
                                           Missions::Practice practice) {
    // The tables are parsed into numbers during construction, so their text need not outlive this
    // call. The handler shares ownership and keeps the missions alive.
    auto missions = std::make_shared<Missions>(lobby, daily, trophies, practice);
    lobby.handle(Missions::kMain, [missions](Request& request) { missions->receive(request); });
    return missions;
}

}  // namespace server::lobby
