#pragma once
#include <vector>

#include "activities/banners/BannerDataFormat.h"
#include "activities/banners/BannerView.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Object;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace activities {

/// The lobby's button of the permanent banner: hidden while there is none; it shows a timed banner's countdown, or an
/// effect for a like invitation, and opens the banner dialog on it (not while the map turns).
class BannerPermanentButton : public engine::Component {
public:
    static void describe(engine::Type<BannerPermanentButton>& type);

    void updataData(BannerPtr banner);
    void openBanner();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> m_btnOpen;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uichargeneratorTimeLeft;
    engine::Ref<engine::Object> m_goEffects;
    std::vector<BannerButtonSprite> m_buttonSpriteArr;
};

}  // namespace activities
