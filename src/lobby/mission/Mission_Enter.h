#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "lobby/mission/MissionSlots.h"
#include "ui/dialog/AbstractDialog.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

class CLobbyMissionCanvas;

/// A level's enter dialog: the level, the player's stars on it, one tab per star tier with that tier's goals and
/// their progress, rewards and limits, and Play, which asks the server to enter the level's game at the tier chosen.
class Mission_Enter : public ui::AbstractDialog {
public:
    static void describe(engine::Type<Mission_Enter>& type);
    static constexpr int kTiers = 3;

    /// Fills the dialog for the current level.
    void Init();
    void Play();
    /// Tab `t` (0 the one-star tier): nothing beyond the tier the player has reached.
    void ChangeLevel(int32_t t);
    void delegateSetMissionIcon(core::SpritePtr sprite, std::string name);

    void load() override {}
    void run() override;
    void close() override;
    void destroyImmediate() override { close(); }
    bool canBeForcedOff() override { return true; }

    int32_t toggleIndex() const { return m_iToggleIndex; }

protected:
    void Start() override;

private:
    int32_t stars() const;
    void SetStarRow();
    void FillPage(int32_t k);
    void showGoals(int32_t level, int32_t stars, int32_t k);
    void showRewards(int32_t level, int32_t k);
    void showLimits(int32_t level, int32_t stars, int32_t k);
    void onToggle(int32_t index, bool selected);
    void subscribeIcons();
    void unsubscribeIcons();
    CLobbyMissionCanvas* parent();

    int32_t m_iToggleIndex = -1;
    engine::Ref<engine::Image> m_ImgBg;
    std::vector<engine::Ref<engine::Image>> m_imgTitleGroup;
    std::vector<engine::Ref<engine::Image>> m_Stars;
    std::vector<engine::Ref<engine::Toggle>> m_aryToggle;
    engine::Ref<engine::Button> BtnPlay;
    engine::Ref<engine::Object> goAllStars;
    engine::Ref<engine::Object> goComplete;
    std::vector<engine::Ref<MissionGoal>> m_AryGoal;
    std::vector<engine::Ref<Mission_Reward>> m_AryReward;
    std::vector<engine::Ref<Mission_Limit>> m_AryLimit;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprBGGroup;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprBgTitle;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprBgGoal;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprStar;
    engine::Ref<engine::Transform> m_DlgWindow;
    std::vector<engine::Ref<engine::Transform>> m_TogglePar;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiLevel;
    bool m_bListening = false;
    bool m_bIconsSubscribed = false;
};

/// The locked-level notice: the level's game logo, greyed, with a condition text.
class Mission_Logo : public engine::Component {
public:
    static void describe(engine::Type<Mission_Logo>& type);
    /// "l " and the level; the logo greyed when locked.
    void Init(int32_t level, engine::Object* parent, bool locked);

private:
    engine::Ref<engine::Image> imgLogo;
    engine::Ref<UITools::UIModifiedCharGenerator> scriptLevel;
    engine::AssetRef<engine::gfx::Material> m_LockMaterial;
};

class Mission_UnlockNormal : public ui::AbstractDialog {
public:
    static void describe(engine::Type<Mission_UnlockNormal>& type);
    void Init(int32_t level, const std::string& content);
    /// Its close control: the close sound, then the manager closes it.
    void OnClickClose();

    void load() override {}
    void run() override;
    void close() override;
    void destroyImmediate() override { close(); }

private:
    CLobbyMissionCanvas* parent();

    engine::Ref<Mission_Logo> scriptLogo;
    engine::Ref<engine::Text> txtCondition;
    engine::Ref<engine::Object> m_goDlgWindow;
    engine::Ref<engine::Transform> m_DlgWindow;
};

}  // namespace Lobby
