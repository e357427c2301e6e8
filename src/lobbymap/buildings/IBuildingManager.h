#pragma once
#include <cstdint>

namespace LobbyMap {

struct BuildingData;

/// What the landmark buildings beside the wheel do as it turns; the wheel controller drives them through it.
class IBuildingManager {
public:
    virtual ~IBuildingManager() = default;
    /// The drag: `fraction` of a page turned (negative towards the previous page) on page `page`.
    virtual void SetCurrentPos(float fraction, int32_t page) = 0;
    /// The drag passed the page limit: the standing logo sinks, the waiting one rises with the given colour.
    virtual void MoveDown(bool colourful) = 0;
    /// The drag fell short: the standing logo rises back, the waiting one sinks.
    virtual void MoveUp() = 0;
    virtual void SwapIndex() = 0;
    /// One frame of the movements started by `MoveDown` and `MoveUp`.
    virtual void Moving() = 0;
    virtual void SetBuildingLogoPosition() = 0;
    virtual void InitBuildingLogoPosition(int32_t page) = 0;
    virtual void SetScreenSizeData(int32_t page, float upperBound) = 0;
    virtual void SetInitPageIndex(int32_t page) = 0;
    virtual void InitCurrentLogo(int32_t page) = 0;
    virtual void SwapLogo(int32_t page) = 0;
    virtual void ToolAssignedBuildingLogoPosition(int32_t page) = 0;
};

/// One of the two logos a building manager moves.
class IBuildingLogo {
public:
    virtual ~IBuildingLogo() = default;
    virtual void SetData(const BuildingData& data) = 0;
    virtual void DragTarget(float fraction) = 0;
    virtual void MoveUp() = 0;
    virtual void Moving() = 0;
    virtual void MoveDown() = 0;
    /// Places the logo at its standing position (0) or its waiting position (1).
    virtual void Startup(int32_t position) = 0;
    virtual void SetColorful(bool colourful) = 0;
};

}  // namespace LobbyMap
