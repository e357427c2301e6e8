/*
 * Turns the sprite groups of the map pages into resting positions and moves two logo components
 * between them as the player changes page. One index says which logo stands; the other logo is
 * always 1 minus that index. Page data is computed on demand and handed to a logo before it is
 * placed or dragged. Drags feed both logos opposite fractions, while the move calls send them
 * opposite ways and leave the index alone, so the caller swaps it separately.
 */
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "lobbymap/buildings/BuildingData.h"
#include "lobbymap/buildings/IBuildingManager.h"

namespace LobbyMap {

/// The landmark buildings of the map pages: two logos (the components of the manager's first two children) take
/// turns, one standing for the page on show, the other waiting, faded out, for the page the player turns to. T is
/// the logo kind. Positions are the logos' local positions, in world units.
template <class T>
class BManager : public engine::Component, public IBuildingManager {
public:
    static void describe(engine::Type<BManager>& type) {
        type.field("BuildingSprite", &BManager::BuildingSprite)
            .field("m_fCenterPostion", &BManager::m_fCenterPostion)
            .field("RightBound", &BManager::RightBound)
            .field("UpperBound", &BManager::UpperBound)
            .field("LeftBound", &BManager::LeftBound)
            .field("Scale", &BManager::Scale)
            .field("ScreenRate", &BManager::ScreenRate)
            .field("m_fPosOffsetScale", &BManager::m_fPosOffsetScale);
    }

    static constexpr float RB = 8.9f;
    static constexpr float LB = -4.5f;
    static constexpr float kPixelToUnit = 0.01388f;  // a sprite's pivot in pixels to world units
    static constexpr float kCenterShift = 3.18f;
    static constexpr float kRightWait = 5.0f;  // odd pages' buildings wait this far right of their centre
    static constexpr float kLeftWait = 0.3f;   // even pages' buildings wait here
    static constexpr float kTopRise = 1.8f;    // the standing height over the upper bound, in sprite heights

    // IBuildingManager.
    void SwapLogo(int32_t /*page*/) override {
        // Flips the roles and also places both logos again at once; SwapIndex flips the roles
        // without touching their positions.
        m_iCurrentBuildingIndex = 1 - m_iCurrentBuildingIndex;
        SetBuildingLogoPosition();
    }
    void InitCurrentLogo(int32_t page) override {
        InitBuildingLogoPosition(page);
        // Has to follow the data set-up and precede the placing, which reads it. Page 5 gives
        // index 1, and logo 1 is the one that was just given page 5. Pages count from 0; a
        // negative odd page would give -1, which names no logo.
        m_iCurrentBuildingIndex = page % 2;
        SetBuildingLogoPosition();
        if (T* logo = logoAt(m_iCurrentBuildingIndex)) logo->SetColorful(true);
    }
    void SetInitPageIndex(int32_t page) override { m_iCurrentBuildingIndex = page % 2; }
    void InitBuildingLogoPosition(int32_t page) override {
        const int32_t n = pages();
        if (n == 0) return;
        for (int32_t i = 0; i < 2; ++i) {
            if (T* logo = logoAt(i)) {
                // Even pages go to logo 0 and odd ones to logo 1: with 8 pages, page 5 gives them
                // pages 4 and 5. The remainder wraps past the end: with 3 pages, page 2 gives them
                // pages 2 and 0.
                logo->SetData(BuildData()[static_cast<size_t>((2 * (page / 2) + i) % n)]);
                logo->Startup(i);
            }
        }
    }
    void ToolAssignedBuildingLogoPosition(int32_t page) override {
        const int32_t n = pages();
        if (n == 0) return;
        for (int32_t i = 0; i < 2; ++i) {
            if (T* logo = logoAt(i)) {
                logo->SetColorful(true);
                // Here logo 0 takes the page itself, odd or even, and logo 1 the next one. The
                // current index is not changed.
                logo->SetData(BuildData()[static_cast<size_t>((page + i) % n)]);
                logo->Startup(i);
            }
        }
    }
    void SetBuildingLogoPosition() override {
        if (pages() == 0) return;
        // The standing logo gets 0 and the waiting one 1: with index 1, logo 0 receives 1 and logo
        // 1 receives 0.
        for (int32_t i = 0; i < 2; ++i)
            if (T* logo = logoAt(i)) logo->Startup((m_iCurrentBuildingIndex + i) % 2);
    }
    void SetCurrentPos(float fraction, int32_t page) override {
        const int32_t n = pages();
        // The sign picks the neighbour, so zero has no direction and leaves everything as it is.
        if (fraction == 0.0f || n == 0) return;
        T* waiting = logoAt(1 - m_iCurrentBuildingIndex);
        if (fraction < 0.0f) {
            fraction = -fraction;
            // A negative fraction turns to the previous page. At page 4 with -0.3 the waiting logo
            // takes page 3, the standing one is dragged by 0.3 and the waiting one by 0.7. At the
            // first or last page there is no neighbour and the waiting logo keeps its data.
            if (waiting && page > 0 && page - 1 < n) waiting->SetData(BuildData()[static_cast<size_t>(page - 1)]);
        } else if (waiting && page >= 0 && page < n - 1) {
            waiting->SetData(BuildData()[static_cast<size_t>(page + 1)]);
        }
        if (T* standing = logoAt(m_iCurrentBuildingIndex)) standing->DragTarget(fraction);
        if (waiting) waiting->DragTarget(1.0f - fraction);
    }
    void MoveDown(bool colourful) override {
        if (T* standing = logoAt(m_iCurrentBuildingIndex)) standing->MoveDown();
        if (T* waiting = logoAt(1 - m_iCurrentBuildingIndex)) {
            waiting->MoveUp();
            waiting->SetColorful(colourful);
        }
    }
    void MoveUp() override {
        if (T* standing = logoAt(m_iCurrentBuildingIndex)) standing->MoveUp();
        if (T* waiting = logoAt(1 - m_iCurrentBuildingIndex)) waiting->MoveDown();
    }
    void SwapIndex() override { m_iCurrentBuildingIndex = 1 - m_iCurrentBuildingIndex; }
    void Moving() override {
        if (T* standing = logoAt(m_iCurrentBuildingIndex)) standing->Moving();
        if (T* waiting = logoAt(1 - m_iCurrentBuildingIndex)) waiting->Moving();
    }

    /// The pages' building data, computed when read while empty.
    std::vector<BuildingData>& BuildData() {
        // Stays empty only when there are no sprite groups; the callers check for zero pages
        // because they divide by the count.
        if (m_BuildData.empty()) computeData();
        return m_BuildData;
    }
    /// Recomputes the data and takes the logos of the first two children again.
    void ComputeLocation() {
        m_BuildData.clear();
        computeData();
        takeLogos();
    }
    T* logoAt(int32_t i) {
        // Lets the logos be used before Awake or Start has run. One found logo is enough to stop
        // the search.
        if (!m_BuildingLogo[0] && !m_BuildingLogo[1]) takeLogos();
        return i == 0 || i == 1 ? m_BuildingLogo[static_cast<size_t>(i)].get() : nullptr;
    }
    int32_t currentIndex() const { return m_iCurrentBuildingIndex; }
    int32_t pages() { return static_cast<int32_t>(BuildData().size()); }

    std::vector<BuildingLogoGroup> BuildingSprite = std::vector<BuildingLogoGroup>(3);
    std::vector<float> m_fCenterPostion;
    float RightBound = 8.896f;
    float UpperBound = -5.0f;
    float LeftBound = -4.56f;
    float ConvertToScreenSpace = 100.0f;
    float Scale = 1.78f;
    float ScreenRate = 1.25f;
    float CenterBound = 6.0f;
    float m_fPosOffsetScale = 1.0f;

protected:
    void Awake() override {
        if (!BuildingSprite.empty()) ComputeLocation();
    }
    void Start() override {
        takeLogos();
        for (size_t i = 0; i < 2; ++i)
            if (engine::Object* child = object().child(i)) child->transform().setLocalScale({Scale, Scale, 1.0f});
    }

    void takeLogos() {
        for (size_t i = 0; i < 2; ++i) {
            engine::Object* child = object().child(i);
            // A missing child or component leaves an empty reference, which is why users of logoAt
            // test for null.
            m_BuildingLogo[i] = child ? child->getComponent<T>() : nullptr;
        }
    }

    void computeData() {
        m_BuildData.clear();
        // The three bounds are overwritten during the computation, so values loaded into them do
        // not reach the positions; UpperBound is only read.
        LeftBound = kLeftWait;
        for (size_t i = 0; i < BuildingSprite.size(); ++i) {
            const BuildingLogoGroup& group = BuildingSprite[i];
            // A page without an entry counts as 0, giving a centre of 3.18 and a right waiting
            // place of 8.18.
            CenterBound = (i < m_fCenterPostion.size() ? m_fCenterPostion[i] : 0.0f) + kCenterShift;
            RightBound = CenterBound + kRightWait;
            BuildingData data;
            glm::vec2 p(0.0f);
            float top = 0.0f;
            const engine::gfx::Sprite* first = group.m_sprite.empty() ? nullptr : group.m_sprite.front().get();
            if (first) {
                // Assuming a pivot of 0.5 across a 200 pixel wide sprite, p.x is 100 * 0.01388 =
                // 1.388, and a centre of 3.18 puts the logo at x = 1.792 when the offset scale is
                // 1.
                p = first->pivot * first->pixelSize() * kPixelToUnit;
                top = first->localBounds().max.y;
                for (const auto& sprite : group.m_sprite) data.m_Sprite.push_back(sprite.shared());
                // Offsets beyond the number of sprites are dropped; with fewer offsets than
                // sprites the list stays shorter, so it must not be indexed by sprite unchecked.
                const size_t offsets = std::min(group.m_sprite.size(), group.m_v2Offset.size());
                data.m_v2Offset.assign(group.m_v2Offset.begin(), group.m_v2Offset.begin() + offsets);
            }
            // With UpperBound -5 and a sprite top of 2, the standing height is -5 + 1.8 * 2 =
            // -1.4.
            data.TopPos = {m_fPosOffsetScale * (CenterBound - p.x), UpperBound + kTopRise * top, 0.0f};
            data.ButtomPos = {i % 2 == 1 ? RightBound : LeftBound, UpperBound - p.y, 0.0f};
            // Added even for a group without sprites, so that an index into the data stays equal
            // to the page number.
            m_BuildData.push_back(std::move(data));
        }
    }

    std::vector<BuildingData> m_BuildData;
    std::array<engine::Ref<T>, 2> m_BuildingLogo;
    int32_t m_iCurrentBuildingIndex = 0;
};

}  // namespace LobbyMap
