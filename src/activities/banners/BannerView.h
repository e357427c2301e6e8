#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "activities/banners/BannerDataFormat.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "login/protocol/IRevFbUIProcess.h"

namespace engine {
class Button;
class Object;
class RawImage;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}
namespace ui {
class CGenerallyDialogView;
}

namespace activities {

/// The look of the action button for one kind of banner: its three pictures and, in the dialog, its place.
struct BannerButtonSprite {
    EBannerDataType eType = EBannerDataType::ADVERTISING;
    engine::AssetRef<engine::gfx::Sprite> spritehHighlighted;
    engine::AssetRef<engine::gfx::Sprite> spritePressed;
    engine::AssetRef<engine::gfx::Sprite> spriteDisabled;
    glm::vec3 v3LocalPosition{0, 0, 0};
    static void describe(engine::Type<BannerButtonSprite>& type);
};

/// Gives the button the look of the banner's kind (the first look of that kind): its pictures, and its own picture
/// the highlighted one at its natural size. Returns the look applied, if any.
const BannerButtonSprite* applyBannerButtonLook(engine::Button& button, const std::vector<BannerButtonSprite>& looks,
                                                EBannerDataType type);

/// The banner dialog ("preBanner"): one banner at a time, its picture, its action button and, for a timed one, the
/// time left. Its close button shows the next ready banner in the same dialog (the body shrinks away and grows back)
/// or closes it. The back key cannot close it. The general dialog view on the same object opens and closes it.
class BannerView : public engine::Component, public Login::IRevFbUIProcess {
public:
    static constexpr float kTweenSeconds = 0.15f;
    static constexpr float kShrunk = 0.4f;
    static constexpr int kMessageCommunityAddress = 6004;
    static void describe(engine::Type<BannerView>& type);

    void readData(BannerPtr banner);
    void updataData(BannerPtr banner);
    void onClickBtn();
    void doClose();
    void openTweenAnimation();
    void RevSuccessUIProcess(bool success) override;

    const BannerPtr& shown() const { return m_bannerdata; }
    bool buttonShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void nothingLeft();
    void closeDialog();

    engine::Ref<engine::Object> m_recttransformMain;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnBuy;
    engine::Ref<engine::RawImage> m_rawimgUrl;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uichargeneratorTimeLeft;
    std::vector<BannerButtonSprite> m_buttonSpriteArr;
    engine::Ref<engine::Object> m_goFB;
    engine::Tween m_tweenanimation;
    BannerPtr m_bannerdata;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    bool m_bStarted = false;
    bool m_bClosing = false;
};

}  // namespace activities
