#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

/// The level-open effect inside a machine: a new level unlocked, or the next star tier of the level, then the next
/// mission. It reports its end once per show.
class CGameUnlockLevelEffect : public engine::Component {
public:
    static void describe(engine::Type<CGameUnlockLevelEffect>& type);

    void AddEventAniationEndCallback(std::function<void()> action) { m_eventEndAni = std::move(action); }
    void showUnlockLevel(int iLevel);
    void showLevelMission(int iLevel, int iStar);
    /// Fades both groups out over 4 s, then the live level mission removes the effect.
    void Close();
    /// The end of a group's animation (clip events and the groups' end notifiers call it).
    void onAnimationEnd();

private:
    void Start() override;
    void OnDestroy() override { m_sequence.kill(); }
    engine::Tween fade(engine::CanvasGroup* group, float to, float seconds);

    engine::Ref<engine::CanvasGroup> m_unlockLevelAni, m_level;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charSmallLevelNumOn, m_charSmallLevelNumOff,
        m_charsLevelPlayedNumOn;
    std::vector<engine::Ref<engine::Image>> m_aryStarLv;
    engine::AssetRef<engine::gfx::Sprite> m_spritStar;
    bool m_bRunAnimationEnd = true;
    engine::Sequence m_sequence;
    std::function<void()> m_eventEndAni;
};

/// Moves a transform back and forth between two offsets, one second each way at speed 1.
class CLerpMove : public engine::Component {
public:
    enum class E_MOVE_MODE { VERTICAL = 0, HORIZONTAL = 1 };
    static void describe(engine::Type<CLerpMove>& type);

private:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Object> m_transTarger;
    E_MOVE_MODE m_eMoveType = E_MOVE_MODE::VERTICAL;
    float m_fSpeed = 1;
    float m_fMiniMum = -5;
    float m_fMaximum = 5;
    float m_fLerpSpeed = 0;
    float m_fMoveDistance = 0;
    glm::vec3 m_vect3Pos{0};
};

/// Scrolls its image's texture sideways with time.
class UVSpeed01 : public engine::Component {
public:
    static void describe(engine::Type<UVSpeed01>& type);

private:
    void Update() override;
    float scrollSpeed = -1.5f;
    float offset = 0;
};

/// Switches an animator on or off (for templates' animations and buttons).
class COdder : public engine::Component {
public:
    static void describe(engine::Type<COdder>& type);
    void turnOnOddsRun();
    void turnOffOddsRun();

private:
    engine::Ref<engine::Component> m_aniOdds;
};

/// Named sets of sprites, one registry a process.
class UISpriteMgr {
public:
    static UISpriteMgr& Instance();
    /// Registers a set; refused (null) when two sprites share a name or the set exists.
    UISpriteMgr* SetUpAtlas(const std::string& _strAtlasName,
                            const std::vector<std::shared_ptr<engine::gfx::Sprite>>& _sprGroup);
    void DistoryAtlas(const std::string& _strAtlasName) { m_dicAtlasTable.erase(_strAtlasName); }
    std::shared_ptr<engine::gfx::Sprite> getSprite(const std::string& _strAtlasName,
                                                   const std::string& _strSpriteName) const;

private:
    std::map<std::string, std::map<std::string, std::shared_ptr<engine::gfx::Sprite>>> m_dicAtlasTable;
};

/// Sorts a game's background pictures under the holders "BackBg" and "Bg" beside it.
class BgCreator : public engine::Component {
public:
    static void describe(engine::Type<BgCreator>& type);
    void SetOtherBg(const std::string& sTransName, int _iIndex);
    static int _iCurrentGameNo();

private:
    void Awake() override;

    std::vector<engine::Ref<engine::Image>> BackBg, FrontBg, OtherBg;
    engine::Ref<engine::Object> m_BackBg, m_FrontBg;
    std::vector<engine::Ref<engine::Object>> m_tBack, m_tFront;
};

}  // namespace slot

namespace ui {
class CGenerallyDialogView;
}

namespace slot {

/// The machines' title pictures, each named so that it ends with its game number in at least two digits.
class CUnlockMahcineSpriteMgr : public engine::Component {
public:
    static void describe(engine::Type<CUnlockMahcineSpriteMgr>& type);
    std::shared_ptr<engine::gfx::Sprite> GetGameTitleSprite(int _iGameNo) const;

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spGameTitle;
};

/// The unlock-machine dialog's content: the logo and title of the machine of the next level, shown once its logo
/// has arrived from the asset host (or failed to: the dialog then shows without it, so it can still close).
class CUnlockMahcineAni : public engine::Component {
public:
    static void describe(engine::Type<CUnlockMahcineAni>& type);
    static void setLevelIndex(int iLevel) { m_iLevel = iLevel; }
    static int levelIndex() { return m_iLevel; }
    /// The logo's file: service part in two digits and game in three (game 5 on service part 5 gives
    /// icon_sphoto_05_005.png).
    static std::string logoFile(int servicePart, int game);
    bool shown() const { return m_bShown; }
    const std::string& logo() const { return m_spriteInfo; }
    /// A picture download failed; when it was the logo, the dialog shows without it.
    void onPictureFailed(const std::string& name);

private:
    void Start() override;
    void OnDestroy() override;
    void loadLogo();
    void onLogo(std::shared_ptr<engine::gfx::Sprite> sprite);
    void show();

    engine::Ref<engine::Image> m_imageLogo, m_imageLogoEffect, m_imageLogoMask;
    engine::Ref<engine::Object> m_transBody;
    // The dialog's view, which shows the window once the logo is there: named by type, so that a reference to the
    // dialog's root finds the view and not the root's first component.
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGenerator;
    engine::Ref<engine::Image> m_imageGameTitle;
    engine::Ref<CUnlockMahcineSpriteMgr> m_MahcineSpriteMgr;
    static inline int m_iLevel = 1;
    std::string m_spriteInfo;
    bool m_bShown = false;
};

}  // namespace slot
