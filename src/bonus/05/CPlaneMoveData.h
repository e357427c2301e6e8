#pragma once
#include <vector>

#include <glm/vec2.hpp>

namespace BonusGame05 {

/// The screen position of every cell, in cell order, and the cell the plane stands on.
class CPlaneMoveData {
public:
    explicit CPlaneMoveData(std::vector<glm::vec2> path) : v2PlanePath(std::move(path)) {}

    /// The positions from the plane's cell to `target`, both included, after which the plane stands on `target`. A
    /// target behind the plane or off the path gives no path and leaves the plane where it is.
    std::vector<glm::vec2> getMovePath(int target) {
        if (target < iPlaneLocateIndex || target >= static_cast<int>(v2PlanePath.size())) return {};
        std::vector<glm::vec2> path(v2PlanePath.begin() + iPlaneLocateIndex, v2PlanePath.begin() + target + 1);
        iPlaneLocateIndex = target;
        return path;
    }
    int planeIndex() const { return iPlaneLocateIndex; }

private:
    std::vector<glm::vec2> v2PlanePath;
    int iPlaneLocateIndex = 0;
};

}  // namespace BonusGame05
