#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Text.h"
#include "ui/anim/Animate.h"
#include "ui/effects/CEffectsSpecial.h"
#include "ui/effects/CResetParticlesTime.h"
#include "ui/effects/CSpriteAni.h"
#include "ui/effects/CToolbarUIChange.h"
#include "ui/effects/ParticleSystemWithStopCallback.h"
#include "ui/lists/CMenuItem.h"
#include "ui/lists/CScrollingMenu.h"
#include "ui/lists/UISizeFitter.h"

namespace ui {

/// The gallery's last page: the small components that a screen carries for one effect or one set-up step, two
/// lists whose items differ in height (news of any length, and a chat that keeps to its newest line), and a label
/// in the default font of texts made in code. Controls keep stable names for journeys and the drive tool.
class KitExtrasGallery : public engine::Component {
public:
    static void describe(engine::Type<KitExtrasGallery>& type);

    void PlayFade();
    void FlyCoin();
    void SwitchToolbar();
    void ReplayBurst();
    void PlayOnce();
    void AddLine();
    void ToggleLayers();
    void AddNews();
    void RemoveNews();
    void SendChat();

protected:
    void Start() override;
    void Update() override;

private:
    void report(const std::string& what);

    engine::Ref<UIAnimate::Animate> m_fade;
    engine::Ref<CSpriteAni> m_coin;
    engine::Ref<CToolbarUIChange> m_toolbar;
    engine::Ref<CResetParticlesTime> m_burst;
    engine::Ref<UITools::ParticleSystemWithStopCallback> m_once;
    engine::Ref<UITools::UISizeFitter> m_fitter;
    engine::Ref<engine::Object> m_lines;
    engine::Ref<CEffectsSpecial> m_layers;
    engine::Ref<engine::Object> m_touch;
    engine::Ref<engine::Object> m_fontLabel;
    engine::Ref<UITools::CScrollingMenu> m_news;
    engine::Ref<UITools::CScrollingMenu> m_chat;
    engine::Ref<engine::Text> m_status;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_coinFrames;

    int m_lineCount = 1;
    int m_newsCount = 0;
    int m_chatCount = 0;
    bool m_layersOn = true;
    int m_coinSteps = 0;
};

/// A hand-written frame animation of the gallery: in even steps it dims its image, then brightens it again, and
/// reports its end once paused.
class GalleryFadeAnimate : public UIAnimate::Animate {
public:
    static void describe(engine::Type<GalleryFadeAnimate>& type);

protected:
    void Reset() override;
    void DoPerFrame() override;
    void DoOnAniPause() override;

private:
    engine::Ref<engine::Graphic> m_graphic;
    float m_fStep = 0.05f;  // alpha per step
    int m_iStep = 0;
};

/// A message row whose height follows its text: a line or several, wrapped to the row's width.
class GalleryMessageItem : public UITools::CMenuItem {
public:
    static void describe(engine::Type<GalleryMessageItem>& type);
    float GetItemSize(const UITools::MenuData& objData) override;
    void updateItemView(const UITools::MenuData& objData) override;

private:
    float m_fPadding = 22;
    float m_fMinHeight = 52;
};

}  // namespace ui
