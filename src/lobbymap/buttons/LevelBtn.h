#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "lobbymap/mount/MapObject.h"

namespace engine {
class Animator;
}
namespace UITools {
class UIModifiedCharGenerator;
}

namespace LobbyMap {

class MapBlock;

/// The logo part of a level button: the game's logo, shown on flag levels only.
class LevelLogo : public engine::Component {
public:
    static void describe(engine::Type<LevelLogo>& type);
    void SetLogoSprite(const std::shared_ptr<engine::gfx::Sprite>& sprite, bool newest);
    void SetStatus(int32_t level, ELevelType type, ELevelState status);
    void Close() { object().setActive(false); }
    void Open(bool bLogoImage);
    void ShowStarsInfo(bool show, const std::string& text);

private:
    engine::Ref<engine::Image> m_imgLogo;
    engine::Ref<engine::Image> m_imgUnLockLogo;
    engine::Ref<engine::Image> m_imgAniUnLockLogo;
    engine::Ref<engine::Image> m_imgAniLogoFrame;
    engine::Ref<engine::Image> m_imgLogoFrame;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteArrayFrame;  // 0 newest, 1 any other
    ELevelType m_CurrentType = ELevelType::GENERAL;
    ELevelState m_CurrentStatus = ELevelState::LOCK;
    int32_t m_iLevelIndex = 0;
};

/// The flag of a flag level and its opening animation.
class FlagState : public engine::Component {
public:
    static void describe(engine::Type<FlagState>& type);
    static constexpr const char* kOpening = "Big_level_off";
    /// Without `first` the standing flag shows; with it the opening plays and `done` runs at its end.
    void Show(bool first, std::function<void()> done);
    void AniClose();  // the opening's end, called by its clip
    bool playing() const { return m_bPlaying; }

private:
    engine::Ref<engine::Object> m_objFlag;
    engine::Ref<engine::Animator> m_objAni;
    std::function<void()> m_AniClose;
    bool m_bPlaying = false;
};

/// One pooled level button on the wheel: plate, number, stars, state images, lock, the bouncing marker of the
/// newest level, the logo of flag levels and a friend's head. A click (or a call of `ClickLevelBtn`) presses the
/// level on the map root.
class LevelBtn : public MapObject, public engine::IPointerClickHandler {
public:
    static void describe(engine::Type<LevelBtn>& type);

    static constexpr float kMarkerRestY = 52.5f;
    static constexpr float kMarkerTopY = 67.5f;
    static constexpr float kBounce = 10.0f;
    static constexpr float kBounceSeconds = 0.3f;

    void InitAndShow(int32_t level, int32_t slot, MapObjectsData* data, MapBlock& block, engine::Transform* logo);
    void Relocate(MapBlock& block, engine::Transform* logo);
    void Show();
    void SetLevelState(ELevelState state);
    void SetState();
    void SetLevelType(ELevelType type);
    void ShowStars();
    /// The game logo of the level, or the lock look again for a finished level.
    void ShowLogo();
    void ShowSocialState();
    void UpdateFriend();
    bool IsLevelNewest() const;
    void SetLockEnable(bool on);
    void LogoBack() { HiddeSocialAnimation(false); }
    void HiddeSocialAnimation(bool clear);
    void ClickLevelBtn();
    void OnPointerClick(engine::PointerEventData& event) override;

    int32_t iGameLevel = -1;
    int32_t iIndexOnMap = -1;

    const std::vector<engine::Ref<engine::Object>>& _State();
    const std::vector<engine::Ref<engine::Object>>& components() const { return m_objComponents; }

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float kLockShakeSeconds = 0.3f;
    static constexpr int kLockShakeVibrato = 14;
    void shakeLock();
    ELevelState state() const;
    ELevelType type() const;
    void lockedView(ELevelState state);
    void showLook();
    void newestMark();
    void showImage(size_t k, bool on);
    std::shared_ptr<engine::gfx::Sprite> plate(bool flag, size_t index) const;

    engine::Ref<engine::Image> m_GenMain;
    engine::Ref<engine::Image> m_FlagMain;
    engine::Ref<engine::Object> m_GenObj;
    engine::Ref<engine::Object> m_FlagOgj;
    std::vector<engine::Ref<engine::Image>> m_GenStar;
    std::vector<engine::Ref<engine::Image>> m_FlagStar;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprStarGroup;  // 0 empty flag, 1 empty general, 2 earned
    std::vector<engine::Ref<engine::Object>> m_State;
    std::vector<engine::Ref<engine::Object>> m_objComponents;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteNormal;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteFlag;
    engine::Ref<LevelLogo> m_LevelLogo;
    engine::Ref<engine::Object> m_objFriend;
    engine::Ref<engine::Object> m_GenLock;
    engine::Ref<engine::Object> m_FlagLock;
    engine::Tween m_lockShake;  // the lock's shake after a press on a level that is not open
    std::vector<engine::Ref<UITools::UIModifiedCharGenerator>> m_UILevelNoGroup;
    engine::Ref<FlagState> m_Flag;
    engine::Tween tt;
};

/// The logo of a level button takes clicks for its button.
class LogoBtn : public engine::Component, public engine::IPointerClickHandler {
public:
    static void describe(engine::Type<LogoBtn>& type);
    void OnPointerClick(engine::PointerEventData& event) override;

private:
    engine::Ref<LevelBtn> m_LevelBtn;
};

}  // namespace LobbyMap
