/*
 * Declares a goal entry whose text and icon can be set separately, and whose owner can wait for
 * the icon before animating it.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Text.h"

namespace engine {
class Text;
class Transform;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace slot {

class CUILoadMissionIcon;

/// A labelled mission icon: one goal entry of the mission-target panel.
class CMissionInfo : public engine::Component {
public:
    static void describe(engine::Type<CMissionInfo>& type);

    void SetIcon(const std::string& sLoadIcon);
    void SetMissionText(const std::string& s);
    // Holds one action: a new call replaces the previous one, and an empty function turns the
    // notice off.
    void AddLoadMissionIconEnd(std::function<void()> action) { m_onLoadIconEnd = std::move(action); }
    // Null when there is no loader.
    std::shared_ptr<engine::gfx::Sprite> _IconSprite() const;
    engine::Transform* _GetLoadMissionIconTransform() const;

protected:
    void Start() override;

private:
    void listen();

    // Set once the loader has its listener and not cleared again, so later SetIcon calls add none.
    bool m_bListening = false;
    engine::Ref<CUILoadMissionIcon> m_loadMissionIcon;
    engine::Ref<engine::Text> m_textInfo;
    std::function<void()> m_onLoadIconEnd;
};

}  // namespace slot
