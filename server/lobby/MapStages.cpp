/*
 * Serves the map's messages and keeps each player's mission state as named values in the player
 * store, so the object itself holds just the mission table and its listeners. `mission` offers a
 * tier and `enter` marks it as in play. `progress` then counts spins toward its goals and, once
 * they are met, calls `pass`, which records the stars, may raise the stage and queues the tier's
 * rewards. `deliverReward` later pays that queue from its front, one entry per request.
 */
#include "server/lobby/MapStages.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/Log.h"
#include "server/lobby/PlayerData.h"

namespace server::lobby {

namespace {

constexpr uint8_t kStages = 11;
constexpr uint8_t kMission = 1;
constexpr uint8_t kEnter = 2;
constexpr uint8_t kProgress = 3;
constexpr uint8_t kPass = 5;
constexpr uint8_t kMapStars = 10;
constexpr uint8_t kGuide = 20;
constexpr int kGuideMost = 500;

const std::string kPlaying = "map.playing";  // the level whose mission is played, 0 for none
const std::string kTier = "map.tier";        // its star tier, 1 to 3
const std::string kWaiting = "map.rewards";  // the passed missions whose rewards wait: "level_tier" joined by ";"
constexpr uint8_t kPlayerData = 10;
constexpr uint8_t kChanged = 1;
constexpr uint8_t kFieldWaitingRewards = 12;
constexpr int kMessageNoReward = 1200;
constexpr uint8_t kCoinCode = 1;  // on the wire: 2 diamonds, any other code coins
constexpr uint8_t kDiamondCode = 2;

std::string levelKey(int level) {
    return "map.level." + std::to_string(level);
}
// The key carries the goal's position and not its level, so one set of counts serves whichever
// mission is in play and has to be cleared when the mission changes.
std::string workKey(int goal) {
    return "map.work." + std::to_string(goal);
}

// Empty parts in the middle are kept, so paired lists stay aligned, but an empty last part is
// dropped: "a;;b" gives three parts, "a;" gives one and empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Reads the leading digits and ignores what follows, so "12\r" from a line ending is 12. Text that
// is no number, or is too large for an int, gives 0.
int number(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

void put(base::ByteArray& m, int value, int bytes) {
    m.writeI(value, bytes);
}

void putLittle(base::ByteArray& m, int32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) m.writeByte((value >> (8 * i)) & 0xff);
}

}  // namespace

std::map<std::string, MapStages::Mission> MapStages::readMissions(std::string_view table) {
    std::map<std::string, Mission> missions;
    for (const std::string& line : split(std::string(table), '\n')) {
        const std::vector<std::string> f = split(line, '\t');
        // Used are columns 0 level, 1 star tier, 4 limits, 5 rewards, 7 goal kinds and 8 their
        // arguments. As `split` drops an empty last part, a row that ends right after its eighth
        // tab is skipped as well.
        if (f.size() < 9) continue;
        Mission mission;
        const std::vector<std::string> kinds = split(f[7], ';');
        const std::vector<std::string> args = split(f[8], ';');
        // Kinds and arguments pair by position, and a kind without an argument gets target 0,
        // which the first spin reaches: "4002;4001" with "20" gives 20 spins and 0 coins.
        for (size_t i = 0; i < kinds.size(); ++i)
            mission.goals.push_back({static_cast<uint32_t>(number(kinds[i])), i < args.size() ? number(args[i]) : 0});
        for (const std::string& reward : split(f[5], ';')) {
            const std::vector<std::string> pair = split(reward, ',');
            if (pair.size() == 2) mission.rewards.push_back({number(pair[0]), number(pair[1])});
        }
        for (const std::string& limit : split(f[4], ';')) {
            const std::vector<std::string> pair = split(limit, ',');
            if (pair.size() == 2) mission.limits.push_back({static_cast<uint8_t>(number(pair[0])), number(pair[1])});
        }
        // The key is the table's own text while `missionOf` builds it from plain numbers, so "07"
        // would not be found for level 7. A repeated level and tier replaces the earlier row.
        missions[f[0] + "_" + f[1]] = std::move(mission);
    }
    return missions;
}

const MapStages::Mission* MapStages::missionOf(int level, int starLevel) const {
    auto found = m_missions.find(std::to_string(level) + "_" + std::to_string(starLevel));
    return found == m_missions.end() ? nullptr : &found->second;
}

int MapStages::named(int64_t player, const std::string& key) {
    return number(m_lobby.players().value(player, key));
}

void MapStages::setNamed(int64_t player, const std::string& key, int value) {
    m_lobby.players().setValue(player, key, std::to_string(value));
}

int MapStages::stars(int64_t player, int level) {
    return std::clamp(named(player, levelKey(level)), 0, kMaxStars);
}

// Stage 8 looks at level 7, whose map starts at (7 - 1) / 6 * 6 + 1 = 7, while stage 7 still shows
// levels 1 to 6. Stars 3, 3, 2, 0, 0, 0 on those give 233. The clamp in `stars` keeps each level
// to one decimal digit.
int MapStages::starNumber(int64_t player, int stage) {
    const int level = std::max(stage - 1, 1);
    const int first = (level - 1) / kLevelsPerMap * kLevelsPerMap + 1;
    int number = 0;
    for (int i = kLevelsPerMap - 1; i >= 0; --i) number = number * 10 + stars(player, first + i);
    return number;
}

void MapStages::receive(Request& request) {
    base::ByteArray body = request.payload();
    body.setPosition(2);
    const auto player = request.player();
    if (!player) return;
    switch (request.sub()) {
        case kMission:
            mission(request, static_cast<int>(body.readUInt(2)));
            return;
        case kEnter: {
            // Read in a statement of its own, because C++ does not fix the order in which
            // arguments are evaluated and the tier follows the level in the message.
            const int level = static_cast<int>(body.readUInt(2));
            enter(request, level, body.readUnsignedByte());
            return;
        }
        case kMapStars:
            mapStars(request, static_cast<int>(body.readUInt(2)));
            return;
        case kGuide: {
            store::PlayerRecord record = *player;
            record.guide = std::clamp(static_cast<int>(body.readUInt(2)), 0, kGuideMost);
            m_lobby.players().save(record);
            return;
        }
        default:
            return;
    }
}

void MapStages::mission(Request& request, int level) {
    const int stage = request.player()->level;
    if (level < 1 || level > std::min(stage, kLevels)) {
        base::ByteArray refusal(base::Bytes{kStages, kMission, 0});
        put(refusal, kMessageNotLoaded, 3);
        request.reply(refusal);
        return;
    }
    const int earned = stars(request.playerId(), level);
    base::ByteArray m(base::Bytes{kStages, kMission});
    if (earned >= kMaxStars) {
        m.writeByte(2);
        put(m, level, 2);
        m.writeByte(earned);
        request.reply(m);
        return;
    }
    m.writeByte(1);
    put(m, level, 2);
    m.writeByte(earned);
    // The tier on offer is one above the stars held, so one star offers tier 2. Without a row the
    // answer still goes out, with zero goals and zero limits.
    const Mission* row = missionOf(level, earned + 1);
    // The goals' counts belong to the mission in play: its level at the tier this answer offers.
    const bool playing = named(request.playerId(), kPlaying) == level && named(request.playerId(), kTier) == earned + 1;
    const size_t goals = row ? row->goals.size() : 0;
    m.writeByte(static_cast<int>(goals));
    for (size_t i = 0; i < goals; ++i) {
        put(m, row->goals[i].target, 3);
        put(m, playing ? named(request.playerId(), workKey(static_cast<int>(i))) : 0, 3);
        putLittle(m, 0, 2);  // no timed missions: nothing in a machine counts them down
        putLittle(m, 0, 2);
    }
    const size_t limits = row ? row->limits.size() : 0;
    m.writeByte(static_cast<int>(limits));
    for (size_t i = 0; i < limits; ++i) {
        m.writeByte(row->limits[i].type);
        putLittle(m, row->limits[i].value, 4);
    }
    request.reply(m);
}

void MapStages::enter(Request& request, int level, int tier) {
    const int stage = request.player()->level;
    // The stars held bound the tier: none opens tier 1 alone, one opens tiers 1 and 2.
    const int earned = level >= 1 ? stars(request.playerId(), level) : 0;
    // A tier opens once the stars below it are won; the three-star tier stays open for replays.
    const bool open =
        level >= 1 && level <= std::min(stage, kLevels) && tier >= 1 && tier <= kMaxStars && tier - 1 <= earned;
    if (!open) {
        base::ByteArray refusal(base::Bytes{kStages, kEnter, 0});
        put(refusal, kMessageNotLoaded, 3);
        request.reply(refusal);
        return;
    }
    // Coming back to the mission in play goes on from its counts, which the client was told and shows; another
    // level or tier starts its goals from nothing.
    const bool resumes = named(request.playerId(), kPlaying) == level && named(request.playerId(), kTier) == tier;
    if (!resumes) {
        setNamed(request.playerId(), kPlaying, level);
        setNamed(request.playerId(), kTier, tier);
        // The counts are shared between missions by position. If they were not cleared, 15 spins
        // counted for the last mission's first goal would carry over to this one's.
        const Mission* row = missionOf(level, tier);
        for (size_t i = 0; i < (row ? row->goals.size() : 0); ++i)
            setNamed(request.playerId(), workKey(static_cast<int>(i)), 0);
    }
    base::ByteArray consent(base::Bytes{kStages, kEnter, 1});
    put(consent, level, 2);
    request.reply(consent);
    // Runs after the reply, for a resumed mission as well as a new one.
    for (const auto& listener : m_entered) listener(request.client().session());
}

void MapStages::mapStars(Request& request, int first) {
    int digits = 0;
    for (int i = kLevelsPerMap - 1; i >= 0; --i) digits = digits * 10 + stars(request.playerId(), first + i);
    base::ByteArray m(base::Bytes{kStages, kMapStars});
    put(m, first, 2);
    put(m, digits, 3);
    request.reply(m);
}

void MapStages::progress(int64_t player, int64_t bet, int64_t win, bool bigWin) {
    const int level = named(player, kPlaying);
    const int tier = named(player, kTier);
    const Mission* row = level > 0 ? missionOf(level, tier) : nullptr;
    if (!row || row->goals.empty()) return;
    base::ByteArray m(base::Bytes{kStages, kProgress});
    put(m, level, 2);
    m.writeByte(static_cast<int>(row->goals.size()));
    bool done = true;
    for (size_t i = 0; i < row->goals.size(); ++i) {
        const Goal& goal = row->goals[i];
        const std::string key = workKey(static_cast<int>(i));
        int64_t value = named(player, key);
        if (goal.kind == kGoalSpins) value += 1;
        if (goal.kind == kGoalCoins) value += win;
        if (goal.kind == kGoalBigWins && bigWin) value += 1;
        // A single spin has to reach the target, so the best win is kept and not a sum: wins of
        // 3000 and then 2000 leave 3000.
        if (goal.kind == kGoalOneSpin) value = std::max<int64_t>(value, win);
        // Capping keeps the stored count within an int, whatever the 64-bit sum was: 900 of 1000
        // coins plus a win of 250 is stored as 1000 and counts as reached.
        value = std::min<int64_t>(value, goal.target);
        setNamed(player, key, static_cast<int>(value));
        // A goal of any other kind keeps its count, so while that is below the target the mission
        // stays open.
        done = done && value >= goal.target;
        put(m, goal.target, 3);
        put(m, static_cast<int>(value), 3);
    }
    m.writeByte(0);
    (void)bet;
    // Sent before `pass`, so the client gets the full counts ahead of the message that ends the
    // mission.
    for (uint32_t session : m_lobby.sessionsOf(player)) m_lobby.push(session, m);
    if (done) pass(player, level, tier);
}

void MapStages::pass(int64_t player, int level, int tier) {
    const int earned = std::max(stars(player, level), tier);
    setNamed(player, levelKey(level), earned);
    // From here spins count for nothing until the next consent, and entering the same tier again
    // starts from zero because the stored level no longer matches.
    setNamed(player, kPlaying, 0);
    setNamed(player, std::string(PlayerData::kTotalStars), named(player, std::string(PlayerData::kTotalStars)) + 1);
    base::ByteArray passed(base::Bytes{kStages, kPass});
    put(passed, level, 2);
    passed.writeByte(earned);
    auto record = m_lobby.players().find(player);
    // The stage rises only when the level passed is the player's current one, and not beyond
    // `kLevels`. Replaying an earlier level can bring rewards but no new stage.
    const bool rises = record && level == record->level && record->level < kLevels;
    if (rises) {
        record->level += 1;
        m_lobby.players().save(*record);
    }
    // Uses the stage after the rise. Passing level 6 at stage 6 gives stage 7, and `starNumber`
    // steps back to level 6, so the map just finished is the one stored.
    setNamed(player, std::string(PlayerData::kMapStars), starNumber(player, record ? record->level : level));
    const base::ByteArray stage = PlayerData::levelChange(record ? record->level : level);
    // The tier's rewards wait until the client asks for them.
    std::vector<std::string> waiting = waitingRewards(player);
    const Mission* row = missionOf(level, tier);
    // Added at the end because `deliverReward` takes from the front. Passing the same tier again
    // adds its key again, one entry for each pass.
    if (row && !row->rewards.empty()) waiting.push_back(std::to_string(level) + "_" + std::to_string(tier));
    std::string joined;
    for (const std::string& key : waiting) joined += (joined.empty() ? "" : ";") + key;
    m_lobby.players().setValue(player, kWaiting, joined);
    base::ByteArray rewards(base::Bytes{kPlayerData, kChanged, 1, kFieldWaitingRewards});
    // The count travels in one byte, so 300 waiting rewards are shown as 255 while the stored list
    // keeps them all.
    rewards.writeByte(static_cast<int>(std::min<size_t>(waiting.size(), 255)));
    for (uint32_t session : m_lobby.sessionsOf(player)) {
        m_lobby.push(session, passed);
        if (rises) m_lobby.push(session, stage);
        if (row && !row->rewards.empty()) m_lobby.push(session, rewards);
    }
    if (rises)
        for (const auto& listener : m_stageRise) listener(player, record->level - 1, record->level);
}

std::vector<std::string> MapStages::waitingRewards(int64_t player) {
    std::vector<std::string> keys;
    for (const std::string& key : split(m_lobby.players().value(player, kWaiting), ';'))
        if (!key.empty()) keys.push_back(key);
    return keys;
}

void MapStages::deliverReward(Request& request) {
    const int64_t player = request.playerId();
    std::vector<std::string> waiting = waitingRewards(player);
    const std::vector<std::string> parts = waiting.empty() ? std::vector<std::string>{} : split(waiting.front(), '_');
    const Mission* row = parts.size() == 2 ? missionOf(number(parts[0]), number(parts[1])) : nullptr;
    if (!row) {
        if (!waiting.empty()) waiting.erase(waiting.begin());
        base::ByteArray refusal(base::Bytes{kRewardsMain, kWaitingReward, 0});
        put(refusal, kMessageNoReward, 3);
        request.reply(refusal);
        return;
    }
    // The shortened list is stored only in the transaction below, so the return for a missing
    // record leaves the reward waiting.
    waiting.erase(waiting.begin());
    std::string joined;
    for (const std::string& key : waiting) joined += (joined.empty() ? "" : ";") + key;
    auto record = m_lobby.players().find(player);
    if (!record) return;
    for (const Reward& reward : row->rewards) {
        // Kind 2 goes to diamonds and any other kind to coins. The answer maps kinds the same way
        // and has to stay in step with this.
        if (reward.kind == kDiamondCode)
            record->diamonds += reward.amount;
        else
            record->coins += reward.amount;
    }
    // Paid and taken off the waiting list in one write, before the answer.
    m_lobby.store().transaction([&] {
        m_lobby.players().save(*record);
        m_lobby.players().setValue(player, kWaiting, joined);
    });
    base::ByteArray m(base::Bytes{kRewardsMain, kWaitingReward, kMissionPassReward});
    m.writeByte(static_cast<int>(row->rewards.size()));
    for (const Reward& reward : row->rewards) {
        m.writeByte(reward.kind == kDiamondCode ? kDiamondCode : kCoinCode);
        put(m, static_cast<int>(reward.amount), 4);
    }
    put(m, 0, 3);
    m.writeS("", true);
    m.writeByte(static_cast<int>(std::min<size_t>(waiting.size(), 255)));
    request.reply(m);
}

std::shared_ptr<MapStages> registerMapStages(LobbyService& lobby, const std::filesystem::path& tables) {
    std::ifstream file(tables / "readMapmission.ver");
    std::stringstream text;
    text << file.rdbuf();
    // A missing file gives empty text and so no missions. The handlers are still registered and
    // answer with missions that have no goals.
    auto stages = std::make_shared<MapStages>(lobby, MapStages::readMissions(text.str()));
    if (!file) base::log::warn("map stages: no mission table in {}", tables.string());
    // The handler shares ownership, so the stages live as long as it does, even if the caller
    // drops the returned pointer. The lobby is held by reference and must outlive them.
    lobby.handle(kStages, [stages](Request& request) { stages->receive(request); });
    lobby.handle(MapStages::kRewardsMain, MapStages::kWaitingReward,
                 [stages](Request& request) { stages->deliverReward(request); });
    return stages;
}

}  // namespace server::lobby
