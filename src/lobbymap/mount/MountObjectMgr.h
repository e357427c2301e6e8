#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/MapObjectsData.h"

namespace LobbyMap {

class LevelBtn;
class MapObject;

/// Places the level buttons and decorations of the current map page and its neighbours on the wheel's blocks,
/// moves them when a block wraps to the other side of the wheel and parks decorations in their map's holder when
/// their block leaves. On "ScrolledMap", beside the wheel.
class MountObjectMgr : public engine::Component {
public:
    static void describe(engine::Type<MountObjectMgr>& type);

    static MountObjectMgr* Instance();

    // Forwarded to the level buttons.
    void UpdateStars();
    bool OpenLevelBtn(int32_t level, std::function<void()> onOpen, std::function<void()> onEnd);
    void LogoBack(int32_t button);
    void Show(int32_t level);
    void ResetTicketStatus(int32_t level, int32_t stars);
    void Refresh();
    void UpdateSocialStatus(int32_t level, bool enough, int32_t map);

    void ArrangeObjectsInMap(int32_t currentMap);
    void ShowLevelBtnsAndDecorations(int32_t cell, int32_t block);
    /// Empties a block: type 0 takes buttons and decorations off, any other type decorations only.
    void HideBtnsOnOneBlock(engine::Transform& block, int32_t type);
    void HideDescorationsInCurrentMap();
    void HideAll();
    engine::Transform* GetRTFByMapObjectData(int32_t map, const MapObjectsData* record);
    bool IsInMaxMapRnage(int32_t map);

    std::vector<engine::Ref<engine::Transform>>& ObjectGroups();
    std::vector<engine::Ref<engine::Transform>>& SmallMapGroups();
    std::vector<engine::Ref<LevelBtn>>& LevelBtns();
    int32_t iNumMaxLevels() const { return m_iNumMaxLevels; }
    int32_t iNumMinLevels() const { return m_iNumMinLevels; }
    engine::Transform* LevelsBackUp();
    const std::shared_ptr<engine::gfx::Sprite>& DefaultSprite() const { return m_DefaultSprite.shared(); }
    engine::Transform* rtfGiftBuffer() const { return m_rtfGiftBuffer.get(); }
    void set_rtfGiftBuffer(engine::Transform* buffer) { m_rtfGiftBuffer = buffer; }

    /// The map slot of map page m in the per-map buffers.
    int32_t mapSlot(int32_t m) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Transform* holderOf(int32_t map);
    void parkDecorations(engine::Object& child);

    std::vector<engine::Ref<LevelBtn>> m_LevelBtn;
    int32_t m_iNumMaxLevels = 15;
    int32_t m_iNumMinLevels = 6;
    engine::Ref<engine::Transform> m_LevelsBackUp;
    engine::AssetRef<engine::gfx::Sprite> m_DefaultSprite;
    engine::Ref<engine::Object> m_templateBtnAnimation;  // an inactive object cloned for the unlock animation
    engine::Ref<engine::Object> m_templateSocial;
    engine::Ref<engine::Transform> m_rtfBtnAnimation;
    engine::Ref<engine::Transform> m_rtfGiftBuffer;
    std::vector<engine::Ref<engine::Transform>> m_ObjectGroups;
    std::vector<engine::Ref<engine::Transform>> m_SmallMapGroups;
    std::array<int32_t, 3> m_iArryCheckOffset{0, -1, 1};
    static inline engine::Ref<MountObjectMgr> m_Instance;
};

/// Shows and parks the decorations of map pages on the wheel's blocks.
class DecorationMgr {
public:
    static DecorationMgr& Instance();
    static void DoDestroy();

    void ShowAllDescoration(int32_t map, int32_t start, int32_t cell, int32_t block);
    void ShowDecorationsInOneBlock(int32_t block, int32_t position, MapObjectsData* record,
                                   const std::vector<engine::Ref<MapObject>>* list);
    void HideAll();
};

}  // namespace LobbyMap
