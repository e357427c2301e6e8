/*
 * Scans the packer's output once, at construction, for the machines on offer, the machine of each
 * map level and the VIP rooms; the later calls only read those tables. `choose` draws a machine
 * from the visit counts its caller keeps, and `wish` turns a machine number into two callbacks for
 * the random player. A machine with a map level gets both a press and a drag callback, any other a
 * press callback alone. The callbacks look at the live scene each time they run, so one wish
 * serves the whole way through several screens.
 */
#include "MachineChoice.h"

#include <fstream>
#include <string>

#include <fmt/format.h>

#include "base/NumberParse.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "lobbymap/buttons/LevelBtn.h"
#include "lobbymap/wheel/SectorController.h"

namespace soak {

namespace {

constexpr std::string_view kScenePrefix = "gameservice";  // a game's scene bundle: this and the machine in 3 digits
// Levels count from 1 and pages from 0: levels 1 to 6 give page 0, level 7 gives (7 - 1) / 6 =
// page 1.
constexpr int kLevelsPerPage = 6;
constexpr float kPageDrag = 320;  // reference pixels: a drag of the map that turns it a page or more

/// The first two tab-separated columns of each line of a packed table, as numbers.
std::vector<std::pair<int, int>> firstColumns(const std::filesystem::path& table) {
    std::vector<std::pair<int, int>> rows;
    // A table that can't be opened yields no rows; without map levels every machine is then sought
    // through machine mode.
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find('\t');
        if (first == std::string::npos) continue;
        const size_t second = line.find('\t', first + 1);
        const auto a = base::parseInt32(line.substr(0, first));
        // With no second tab the second column runs to the end of the line, as `substr` takes npos
        // for "the rest".
        const auto b =
            base::parseInt32(line.substr(first + 1, second == std::string::npos ? second : second - first - 1));
        if (a && b) rows.emplace_back(*a, *b);
    }
    return rows;
}

bool named(const engine::Object& object, std::string_view name) {
    return object.name() == name;
}

}  // namespace

MachineChoice::MachineChoice(const std::filesystem::path& packed) {
    const auto host = packed / "host";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(host / "Android", ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kScenePrefix)) continue;
        if (const auto machine = base::parseInt32(name.substr(kScenePrefix.size()))) m_machines.push_back(*machine);
    }
    // Directory order is unspecified; sorting lets the same random state and visits draw the same
    // machine.
    std::sort(m_machines.begin(), m_machines.end());
    for (const auto& [level, machine] : firstColumns(host / "readMaplevel.ver")) {
        m_machineOfLevel[level] = machine;
        // `emplace` keeps the entry already there, so this is the machine's first row in the
        // table, not necessarily its lowest level.
        m_firstLevel.emplace(machine, level);
    }
    for (const auto& [order, machine] : firstColumns(host / "readGemLobby.ver")) m_vipRooms.insert(machine);
}

int MachineChoice::choose(const std::map<int, int>& visits, std::mt19937_64& random) const {
    std::vector<int> least;
    int fewest = 0;
    for (const int machine : m_machines) {
        const auto it = visits.find(machine);
        const int count = it == visits.end() ? 0 : it->second;
        // A lower count discards the machines gathered so far: with counts 2, 1, 1 the list goes
        // from the first machine to the second, then gains the third.
        if (least.empty() || count < fewest) least.clear(), fewest = count;
        if (count == fewest) least.push_back(machine);
    }
    if (least.empty()) return 0;
    return least[std::uniform_int_distribution<size_t>(0, least.size() - 1)(random)];
}

Monkey::Wish MachineChoice::wish(int machine) const {
    Monkey::Wish wish;
    const auto first = m_firstLevel.find(machine);
    if (first != m_firstLevel.end()) {
        // On the map: back from machine mode, the map turned to the machine's page, one of its levels, then Play.
        const int page = (first->second - 1) / kLevelsPerPage;
        // The callback reads `m_machineOfLevel` through `this`, so this object must outlive the
        // wish.
        wish.press = [this, machine](const std::vector<engine::Object*>& pressables) {
            std::vector<engine::Object*> out;
            engine::World* world = engine::World::current();
            const bool machineMode = world && world->find("prelobbymachinemode");
            for (engine::Object* object : pressables) {
                const bool missionPlay =
                    named(*object, "BtnPlay") && object->path().find("Machine") == std::string::npos;
                if (missionPlay || (machineMode && named(*object, "BtnMap"))) out.push_back(object);
            }
            if (!world || machineMode) return out;
            // Level buttons are searched for in the world, not among `pressables`;
            // `Monkey::actOnWish` drops those off screen or covered.
            for (LobbyMap::LevelBtn* button : world->findObjectsOfType<LobbyMap::LevelBtn>()) {
                const auto level = m_machineOfLevel.find(button->iGameLevel);
                if (level != m_machineOfLevel.end() && level->second == machine) out.push_back(&button->object());
            }
            return out;
        };
        wish.drag = [page](const engine::Object& object) -> std::optional<glm::vec2> {
            const LobbyMap::SectorController* wheel = LobbyMap::SectorController::_Instance();
            if (!wheel || !object.getComponent<LobbyMap::UserControllSensor>()) return std::nullopt;
            const int at = wheel->_iCurrentMapIndex();
            // Once the page is right there is no drag, which would turn the map away from it
            // again.
            if (at == page) return std::nullopt;
            return glm::vec2(at < page ? -kPageDrag : kPageDrag, 0);  // a drag to the left turns to later pages
        };
        return wish;
    }
    // Through machine mode, and its VIP list for a VIP room.
    const bool vip = m_vipRooms.contains(machine);
    // Machine 16 gives "Machine016/Card/BtnPlay", matched below anywhere in an object's path.
    const std::string card = fmt::format("Machine{:03d}/Card/BtnPlay", machine);
    wish.press = [vip, card](const std::vector<engine::Object*>& pressables) {
        std::vector<engine::Object*> out;
        for (engine::Object* object : pressables) {
            if (named(*object, "BtnMachines") || (vip && named(*object, "BtnVip")) ||
                object->path().find(card) != std::string::npos)
                out.push_back(object);
        }
        return out;
    };
    return wish;
}

}  // namespace soak
