/*
 * Asks the shared download manager for one named picture and shows it when the matching answer
 * arrives. Success and failure both end in onLoadMessageIcon, which compares the answer with the
 * latest requested name, drops the subscriptions and raises the end event. m_sIconInfo holds that
 * name and m_bWatching tells whether the two subscriptions are in place.
 */
#include "slot/mission/CUILoadMissionIcon.h"

#include "core/resources/CSpriteDownloadMgr.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace slot {

namespace {
constexpr const char* kIconFolder = "missionIcon/";
constexpr const char* kPictureSuffix = ".png";
}  // namespace

void CUILoadMissionIcon::describe(engine::Type<CUILoadMissionIcon>& type) {
    type.required("m_imageIcon", &CUILoadMissionIcon::m_imageIcon)
        .field("m_bSetNativeSize", &CUILoadMissionIcon::m_bSetNativeSize);
}

void CUILoadMissionIcon::Start() {
    // An answer that came before Start has already set the picture, and hiding it here would undo
    // that.
    if (m_imageIcon && !m_bLoaded) m_imageIcon->object().setActive(false);
}

std::shared_ptr<engine::gfx::Sprite> CUILoadMissionIcon::_GetSprit() const {
    return m_imageIcon ? m_imageIcon->sprite() : nullptr;
}

void CUILoadMissionIcon::setLoadMissionIcon(const std::string& sLoadIcon) {
    if (sLoadIcon.empty()) return;
    m_sIconInfo = sLoadIcon;
    m_bLoaded = false;
    auto& downloads = core::CSpriteDownloadMgr::getInstance();
    // A new request made while one is pending keeps the same subscriptions, because the callbacks
    // read m_sIconInfo when they run and not when they are created.
    if (!m_bWatching) {
        downloads.AddDelegateSpriteInfo(core::CSpriteDownloadMgr::DelegateSpriteInfo(
            m_watch, [this](core::SpritePtr sprite, std::string info) { onLoadMessageIcon(info, sprite); }));
        downloads.AddDelegateSpriteFailed(
            core::CSpriteDownloadMgr::DelegateSpriteFailed(m_watch, [this](std::string file) {
                // The failed file matches with or without its suffix, and the bare name is passed
                // on so that the check in onLoadMessageIcon succeeds.
                if (file == m_sIconInfo || file == m_sIconInfo + kPictureSuffix)
                    onLoadMessageIcon(m_sIconInfo, nullptr);
            }));
        m_bWatching = true;
    }
    // For "spin_gold" this gives "spin", so "spin_gold.png" is requested from "missionIcon/spin".
    // Without a "_" find returns npos and substr keeps the whole name.
    const std::string prefix = sLoadIcon.substr(0, sLoadIcon.find('_'));
    downloads.getSpriteDownload(sLoadIcon + kPictureSuffix, kIconFolder + prefix);
}

void CUILoadMissionIcon::onLoadMessageIcon(const std::string& info, std::shared_ptr<engine::gfx::Sprite> sprite) {
    // Answers for other pictures, or for a name that has since been replaced, are dropped here and
    // the subscriptions stay.
    if (m_sIconInfo.empty() || info != m_sIconInfo) return;
    m_bLoaded = true;
    // A picture that cannot be had still counts as loaded, so that no screen waits for it; it shows nothing.
    if (sprite && m_imageIcon) {
        m_imageIcon->object().setActive(true);
        m_imageIcon->setSprite(sprite);
        if (m_bSetNativeSize) m_imageIcon->setNativeSize();
    }
    // Done before the event, so that a listener can request another icon at once. In the reverse
    // order this call would end the new request's subscriptions.
    unwatch();
    m_eventLoadMissionEnd.raise(&object());
}

void CUILoadMissionIcon::unwatch() {
    if (!m_bWatching) return;
    m_bWatching = false;
    m_watch.renew();  // ends both subscriptions
}

}  // namespace slot
