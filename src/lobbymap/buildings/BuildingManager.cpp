/*
 * Sets the scale and bounds that the shared manager base works with, for a sprite version and a
 * canvas version of the landmarks. Both fill in their values before they call the base's Start or
 * ComputeLocation.
 */
#include "lobbymap/buildings/BuildingManager.h"

#include "engine/scene/Type.h"

namespace LobbyMap {

void BuildingManager::describe(engine::Type<BuildingManager>& type) {
    type.base<BManager<BuildingLogo>>().field("m_Scale", &BuildingManager::m_Scale);
}

void BuildingManager2D::describe(engine::Type<BuildingManager2D>& type) {
    type.base<BManager<BuildingLogo2D>>();
}

namespace {
constexpr float kCanvasRight = 640.512f;
constexpr float kCanvasUpper = -360.0f;
constexpr float kCanvasLeft = -328.32f;
}  // namespace

void BuildingManager::SetScreenSizeData(int32_t /*page*/, float upperBound) {
    UpperBound = upperBound;
    Scale = m_Scale;
    ComputeLocation();
}

void BuildingManager::StartLogoIndex(int32_t /*page*/) {
    ComputeLocation();
}

void BuildingManager::InitScale(float scale, float screenRate, float posOffsetScale) {
    m_fPosOffsetScale = posOffsetScale;
    m_Scale = scale;
    // Both copies are written: Start and SetScreenSizeData copy m_Scale over Scale, so a value put
    // only in Scale would be lost there.
    Scale = scale;
    ScreenRate = screenRate;
}

void BuildingManager::Start() {
    Scale = m_Scale;
    BManager<BuildingLogo>::Start();
}

void BuildingManager2D::Start() {
    RightBound = kCanvasRight;
    UpperBound = kCanvasUpper;
    LeftBound = kCanvasLeft;
    ConvertToScreenSpace = 1.0f;
    BManager<BuildingLogo2D>::Start();
}

}  // namespace LobbyMap
