#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/festival/CFestivalActivitesDataMgr.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace activities {

/// A festival's banner ("preLobbyEventBanner" + event index): takes the oldest activity without a banner, counts
/// its time down and closes when it runs out. Go inside a machine asks whether to return to the lobby once the spin
/// is over. Closing it asks the map for the activity's gift button.
class CAbstractLobbyEventBanner : public ui::CGenerallyDialogView {
public:
    static void describe(engine::Type<CAbstractLobbyEventBanner>& type);
    static constexpr int kLeaveGameMessage = 2011;

    void onClick(engine::Button* pressed);
    const CFestivalActivitesDataMgr::ActivityPtr& activity() const { return m_activteData; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::Button> m_btnGo;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGenerator;
    CFestivalActivitesDataMgr::ActivityPtr m_activteData;
};

class CEasterBannerView : public CAbstractLobbyEventBanner {
public:
    static void describe(engine::Type<CEasterBannerView>& type);
};

class CValentineDayBannerView : public CAbstractLobbyEventBanner {
public:
    static void describe(engine::Type<CValentineDayBannerView>& type);
};

/// A festival's gift button on the map: takes the oldest activity without a button, glows, counts down, and on a
/// press asks for the oldest activity's prizes and goes.
class CAbstractButtonMgr : public engine::Component {
public:
    static void describe(engine::Type<CAbstractButtonMgr>& type);
    static constexpr float kGlowAlpha = 1.4f;
    static constexpr float kGlowSeconds = 0.5f;

    void onClick();
    const CFestivalActivitesDataMgr::ActivityPtr& activity() const { return m_activteData; }
    bool glowing() const { return m_tweenAni.active(); }

protected:
    virtual void setInitImage() = 0;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::Button> m_btnClick;
    engine::Ref<engine::Image> m_imageBtn;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGeneratorTime;
    engine::AssetRef<engine::gfx::Material> m_materialShine;
    CFestivalActivitesDataMgr::ActivityPtr m_activteData;
    engine::Tween m_tweenAni;

private:
    void glowOn();
    void glowOff();
    void removeSelf();
};

/// The Easter gift: one of its first three pictures at random.
class CEasterButtonMgr : public CAbstractButtonMgr {
public:
    static void describe(engine::Type<CEasterButtonMgr>& type);
    /// For tests: the source of the picture's index (0 to 2); none restores the default.
    static void setRandomSource(std::function<int()> source);

protected:
    void setInitImage() override;

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpriteButton;
};

class CFestivalButtonMgr : public CAbstractButtonMgr {
public:
    static void describe(engine::Type<CFestivalButtonMgr>& type);

protected:
    void setInitImage() override {}
};

}  // namespace activities
