/*
 * Turns one status byte into a lamp picture and a line of text. setLastOnlineTime picks the lamp
 * through show, which also keeps the state that isOnline reads, and takes its text from
 * getLastOnlineTime. That last method is static and works without a component.
 */
#include "social/profile/CPublicOnlineShow.h"

#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Social {

namespace {
constexpr int kMessageOnline = 1128;
constexpr int kMessageDaysAgo = 1129;
constexpr int kMessageLongAgo = 1132;
constexpr int kMostDays = 30;
}  // namespace

void CPublicOnlineShow::describe(engine::Type<CPublicOnlineShow>& type) {
    type.field("m_arySpriteOnline", &CPublicOnlineShow::m_arySpriteOnline)
        .field("m_imgOnline", &CPublicOnlineShow::m_imgOnline)
        .field("m_textLastTime", &CPublicOnlineShow::m_textLastTime);
}

void CPublicOnlineShow::Awake() {
    show(E_ONLINE::OFFLINE);
}

void CPublicOnlineShow::show(E_ONLINE online) {
    m_eOnline = online;
    const size_t index = static_cast<size_t>(online);
    if (m_imgOnline && index < m_arySpriteOnline.size()) m_imgOnline->setSprite(m_arySpriteOnline[index].shared());
}

void CPublicOnlineShow::setLastOnlineTime(uint8_t status) {
    show(status == kOnlineStatus ? E_ONLINE::ONLINE : E_ONLINE::OFFLINE);
    if (m_textLastTime) m_textLastTime->setText(getLastOnlineTime(status == 0 ? 1 : status));
}

// 255 gives message 1128, 30 gives 1129 with "30", and 31 to 254 give 1132. Zero is raised to 1
// here as well, since callers can come without setLastOnlineTime.
std::string CPublicOnlineShow::getLastOnlineTime(uint8_t status) {
    if (status == kOnlineStatus) return core::CMessageLibrary::GetSystemMsg(kMessageOnline);
    const int days = status == 0 ? 1 : status;
    if (days > kMostDays) return core::CMessageLibrary::GetSystemMsg(kMessageLongAgo);
    return core::CMessageLibrary::GetSystemMsg(kMessageDaysAgo, std::to_string(days), false);
}

}  // namespace Social
