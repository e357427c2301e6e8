#pragma once
#include <cstdint>

#include "engine/scene/TypeFwd.h"
#include "lobbymap/buildings/BManager.h"
#include "lobbymap/buildings/BuildingLogo.h"

namespace LobbyMap {

/// The map's landmark buildings drawn by sprite renderers, on the scene object "Building", where the wheel controller
/// and the map root find it. The map root fits its scale to the screen.
class BuildingManager : public BManager<BuildingLogo> {
public:
    static void describe(engine::Type<BuildingManager>& type);

    void SetScreenSizeData(int32_t page, float upperBound) override;
    void StartLogoIndex(int32_t page);
    void InitScale(float scale, float screenRate, float posOffsetScale);

    float m_Scale = 1.8f;

protected:
    void Start() override;
};

/// The same buildings drawn by interface images, in canvas units.
class BuildingManager2D : public BManager<BuildingLogo2D> {
public:
    static void describe(engine::Type<BuildingManager2D>& type);

    void SetScreenSizeData(int32_t /*page*/, float /*upperBound*/) override {}

protected:
    void Start() override;
};

}  // namespace LobbyMap
