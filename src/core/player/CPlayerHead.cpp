#include "core/player/CPlayerHead.h"

#include "core/player/CPlayerData.h"

namespace Public {

CPlayerHead::CPlayerHead(std::shared_ptr<CPlayerData> record) : m_playerData(std::move(record)) {}

CPlayerHead::~CPlayerHead() {
    unwatchBuiltIn();
    unwatchSocial();
}

void CPlayerHead::unwatchBuiltIn() {
    if (!m_bWatchingBuiltIn) return;
    m_bWatchingBuiltIn = false;
    core::hooks().unwatchBuiltInHeads(builtInListener());
}

void CPlayerHead::unwatchSocial() {
    if (!m_bWatchingSocial) return;
    m_bWatchingSocial = false;
    core::hooks().unwatchSocialHeads(socialListener());
}

base::Callback<core::SpritePtr, uint8_t> CPlayerHead::builtInListener() {
    return base::Callback<core::SpritePtr, uint8_t>::member(this, &CPlayerHead::onBuiltInHead);
}

base::Callback<core::SpritePtr, std::string> CPlayerHead::socialListener() {
    return base::Callback<core::SpritePtr, std::string>::member(this, &CPlayerHead::onSocialHead);
}

const core::SpritePtr& CPlayerHead::_spriteHead() {
    if (!m_spriteHead) m_spriteHead = core::hooks().defaultHead();
    return m_spriteHead;
}

void CPlayerHead::getHeadDownload() {
    if (m_bLoadPlayerHead || !m_playerData) return;
    m_bLoadPlayerHead = true;
    const auto& account = m_playerData->_account();
    if (!account || !account->_bFacebookLogin() || m_playerData->_iHeadNo != 0) {
        m_bWatchingBuiltIn = true;
        core::hooks().watchBuiltInHeads(builtInListener());
        core::hooks().getBuiltInHead(m_playerData->_iHeadNo);
    } else {
        m_bWatchingSocial = true;
        core::hooks().watchSocialHeads(socialListener());
        core::hooks().getSocialHead(account->_sPictureID());
    }
}

void CPlayerHead::AddEventLoadingHeadEnd(base::Callback<> listener) {
    m_onEventLoadingHeadEnd.remove(listener);
    m_onEventLoadingHeadEnd.add(std::move(listener));
}

void CPlayerHead::onBuiltInHead(core::SpritePtr sprite, uint8_t headNo) {
    m_bLoadPlayerHead = false;
    if (!m_playerData || m_playerData->_iHeadNo != headNo) return;
    m_spriteHead = std::move(sprite);
    unwatchBuiltIn();
    callbackHeadLoadingEnd();
}

void CPlayerHead::onSocialHead(core::SpritePtr sprite, std::string pictureId) {
    m_bLoadPlayerHead = false;
    if (!m_playerData || !m_playerData->_account() || m_playerData->_account()->_sPictureID() != pictureId) return;
    m_spriteHead = std::move(sprite);
    unwatchSocial();
    callbackHeadLoadingEnd();
}

}  // namespace Public
