#pragma once
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "Monkey.h"

namespace soak {

/// Which machine the random player is after, and the way there: the least visited of the machines whose scene the
/// packed content offers, reached by its level buttons when the map has levels of it (turning the map to their
/// page), else through machine mode (its VIP list for a VIP room).
class MachineChoice {
public:
    /// Reads the machines on offer and the map's levels from the packer's output.
    explicit MachineChoice(const std::filesystem::path& packed);

    const std::vector<int>& machines() const { return m_machines; }
    bool vipRoom(int machine) const { return m_vipRooms.contains(machine); }
    /// The machine to go after next: one of those visited least, drawn at random. 0 when none is on offer.
    int choose(const std::map<int, int>& visits, std::mt19937_64& random) const;
    /// What the player presses and drags more often while after `machine`.
    Monkey::Wish wish(int machine) const;

private:
    std::vector<int> m_machines;          // machine numbers whose game scene is offered
    std::map<int, int> m_machineOfLevel;  // map level: its machine
    std::map<int, int> m_firstLevel;      // machine: its first map level
    std::set<int> m_vipRooms;
};

}  // namespace soak
