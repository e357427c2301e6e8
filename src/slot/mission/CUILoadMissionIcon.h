#pragma once
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace engine {
class Image;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace slot {

/// A mission icon fetched from the asset host ("missionIcon/<prefix>/<name>.png", the prefix being the name up to
/// its first "_"). Its loaded event also runs when the picture cannot be had, so that a screen waiting for its icons
/// goes on; the icon then stays hidden.
class CUILoadMissionIcon : public engine::Component {
public:
    using DelegateLoadMissionEnd = base::Callback<engine::Object*>;
    static void describe(engine::Type<CUILoadMissionIcon>& type);

    void setLoadMissionIcon(const std::string& sLoadIcon);
    void AddEventLoadMissionEnd(DelegateLoadMissionEnd _loadIconEnd) {
        m_eventLoadMissionEnd.add(std::move(_loadIconEnd));
    }
    std::shared_ptr<engine::gfx::Sprite> _GetSprit() const;
    bool loaded() const { return m_bLoaded; }

protected:
    void Start() override;
    void OnDestroy() override { unwatch(); }

private:
    void onLoadMessageIcon(const std::string& info, std::shared_ptr<engine::gfx::Sprite> sprite);
    void unwatch();

    engine::Ref<engine::Image> m_imageIcon;
    bool m_bSetNativeSize = true;
    std::string m_sIconInfo;
    bool m_bLoaded = false;
    bool m_bWatching = false;
    base::Lifetime m_watch;  // owns the download subscriptions
    base::Event<engine::Object*> m_eventLoadMissionEnd;
};

}  // namespace slot
