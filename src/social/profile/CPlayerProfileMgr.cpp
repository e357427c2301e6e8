/*
 * Fills a profile panel from one shared record. setProFileInfo blanks the old figures, moves the
 * picture listener from the old record to the new one and ends in RefreshUI, which can be run
 * again at any time to redraw from the same record. The record's type decides between the own and
 * the other player's controls. A picture that finishes loading comes back through onHeadLoaded,
 * which redraws the head alone.
 */
#include "social/profile/CPlayerProfileMgr.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/profile/COtherPlayerButtonMgr.h"
#include "social/profile/CPublicOnlineShow.h"
#include "ui/dialog/DialogViewSetUp.h"

namespace Social {

namespace {
constexpr const char* kNothing = "-";
}

void CPlayerProfileMgr::describe(engine::Type<CPlayerProfileMgr>& type) {
    type.required("m_imageHead", &CPlayerProfileMgr::m_imageHead)
        .field("m_aryText", &CPlayerProfileMgr::m_aryText)
        .field("m_onlineShow", &CPlayerProfileMgr::m_onlineShow)
        .field("m_buttonMgr", &CPlayerProfileMgr::m_buttonMgr)
        .field("m_textPlayerId", &CPlayerProfileMgr::m_textPlayerId)
        .required("m_textNickName", &CPlayerProfileMgr::m_textNickName)
        .field("m_imageSystem", &CPlayerProfileMgr::m_imageSystem)
        .field("m_btnHead", &CPlayerProfileMgr::m_btnHead)
        .field("m_btnModifyNickName", &CPlayerProfileMgr::m_btnModifyNickName)
        .field("m_imgHeadFrame", &CPlayerProfileMgr::m_imgHeadFrame)
        .field("m_arySpriteHeadFrame", &CPlayerProfileMgr::m_arySpriteHeadFrame);
}

void CPlayerProfileMgr::Awake() {
    m_imageHead->setSprite(core::hooks().defaultHead());
}

void CPlayerProfileMgr::OnDestroy() {
    // The record is shared and can outlive the panel, so the panel must take its listener off
    // before it goes.
    if (m_friendInfo)
        m_friendInfo->RemoveLoadingHeadEnd(base::Callback<>::member(this, &CPlayerProfileMgr::onHeadLoaded));
}

// 130 friends on a social-network account read "100/100"; 12 on an ordinary one read "12/20".
std::string CPlayerProfileMgr::friendsText(uint32_t friends, bool socialAccount) {
    const uint32_t shown = std::min<uint32_t>(friends, MAX_FRIEND_FACEBOOK);
    return base::formatNumber(shown, "0") + "/" +
           std::to_string(socialAccount ? MAX_FRIEND_FACEBOOK : MAX_FRIEND_NOROMAL);
}

// With 4 frames, level 2 gives 2, level 6 gives 3 and level -1 gives 0. The 0 returned for an
// empty list is no valid index, so the caller has to check for emptiness first.
size_t CPlayerProfileMgr::frameIndex(int vipLevel, size_t frames) {
    if (frames == 0) return 0;
    return std::min<size_t>(static_cast<size_t>(std::max(vipLevel, 0)), frames - 1);
}

void CPlayerProfileMgr::setText(E_BASE_TEXT_TYPE kind, const std::string& text) {
    // The enum value is the position in m_aryText, so the order of the enumerators must match the
    // order of the texts set on the panel. A slot that is absent or empty is skipped.
    const size_t index = static_cast<size_t>(kind);
    if (index < m_aryText.size() && m_aryText[index]) m_aryText[index]->setText(text);
}

bool CPlayerProfileMgr::boundIsOwn() const {
    // Goes by the record's type, not by comparing ids; with no record bound the answer is false.
    return m_friendInfo && m_friendInfo->_eType() == Public::E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF;
}

void CPlayerProfileMgr::setProFileInfo(const std::shared_ptr<Public::CFriendInfo>& record) {
    // Runs before the null check below, so binding no record leaves dashes instead of the last
    // player's figures.
    for (auto& text : m_aryText)
        if (text) text->setText(kNothing);
    // RefreshUI does not write this slot; the online state is drawn through m_onlineShow, so a
    // dash here would stay.
    setText(E_BASE_TEXT_TYPE::ONLINE, "");
    if (m_textPlayerId) m_textPlayerId->object().setActive(false);
    const auto listener = base::Callback<>::member(this, &CPlayerProfileMgr::onHeadLoaded);
    // Without this the old record would go on calling the panel. Binding the same record again
    // removes and then adds the listener, so it is still held once.
    if (m_friendInfo) m_friendInfo->RemoveLoadingHeadEnd(listener);
    m_friendInfo = record;
    if (!m_friendInfo) return;
    m_friendInfo->AddEventLoadingHeadEnd(listener);
    m_friendInfo->getHeadDownload();
    // The flag outlasts the binding: going from the own record to another player's and back adds
    // no second listener.
    if (boundIsOwn() && !m_bOwnButtonsWired) {
        // Each acts only while the bound record is still the own one.
        m_bOwnButtonsWired = true;
        if (m_btnHead) m_btnHead->onClick().addListener(base::Callback<>::member(this, &CPlayerProfileMgr::onHead));
        if (m_btnModifyNickName)
            m_btnModifyNickName->onClick().addListener(base::Callback<>::member(this, &CPlayerProfileMgr::onNickName));
    }
    RefreshUI();
}

void CPlayerProfileMgr::onHead() {
    if (boundIsOwn()) ui::DialogViewSetUp::openPlayerHeadReplacement();
}

void CPlayerProfileMgr::onNickName() {
    if (boundIsOwn()) ui::DialogViewSetUp::openPlayerModifyNickName();
}

void CPlayerProfileMgr::RefreshUI() {
    if (!m_friendInfo) return;
    const Public::CFriendInfo& r = *m_friendInfo;
    const bool own = boundIsOwn();
    if (m_textPlayerId) m_textPlayerId->object().setActive(own);
    if (m_imageSystem) m_imageSystem->setActive(own);
    if (m_onlineShow) m_onlineShow->object().setActive(!own);
    if (m_btnModifyNickName) {
        m_btnModifyNickName->object().setActive(own);
        m_btnModifyNickName->setInteractable(own);
    }
    if (m_buttonMgr) m_buttonMgr->initData(m_friendInfo);
    if (m_textPlayerId) m_textPlayerId->setText(core::CMessageLibrary::GetSystemMsg(kMessagePlayerId, r._sID(), false));
    if (m_onlineShow) m_onlineShow->setLastOnlineTime(r._byteOnlineStatus());
    m_textNickName->setText(r._sNickName());
    if (m_buttonMgr) m_buttonMgr->initData(m_friendInfo);

    const Public::CFriendBaseData& b = r.baseData();
    setText(E_BASE_TEXT_TYPE::LV, base::formatNumber(b.m_ushortLV, "n0"));
    setText(E_BASE_TEXT_TYPE::MONEY, base::formatNumber(b.m_iMoney, "n0"));
    setText(E_BASE_TEXT_TYPE::DIAMOND, base::formatNumber(b.m_iDiamond, "n0"));
    setText(E_BASE_TEXT_TYPE::LOTO, base::formatNumber(b.m_ushortLotoery, "n0"));
    // A record without an account is treated as an ordinary one, with the limit of 20.
    setText(E_BASE_TEXT_TYPE::FRIENDS, friendsText(b.m_ushortFriends, r._account() && r._account()->_bFacebookLogin()));
    setText(E_BASE_TEXT_TYPE::STARS, base::formatNumber(b.m_ushortStars, "n0"));
    setText(E_BASE_TEXT_TYPE::ACHIEVEMENTS, base::formatNumber(b.m_ushortAchievements, "n0"));
    setText(E_BASE_TEXT_TYPE::LIKE, base::formatNumber(b.m_iLikeCount, "n0"));

    // The emptiness check is what makes the index from frameIndex valid.
    if (m_imgHeadFrame && !m_arySpriteHeadFrame.empty())
        m_imgHeadFrame->setSprite(m_arySpriteHeadFrame[frameIndex(r._VipLV(), m_arySpriteHeadFrame.size())].shared());
    // Draws the picture the record has now, then asks for the download; a later one arrives
    // through onHeadLoaded.
    m_imageHead->setSprite(m_friendInfo->_spriteHead());
    m_friendInfo->getHeadDownload();
}

void CPlayerProfileMgr::setShowNickName(const std::string& name) {
    // Changes the label only. The record keeps its name, and the next RefreshUI writes that one
    // back unless the record has been updated too.
    m_textNickName->setText(name);
}

void CPlayerProfileMgr::onHeadLoaded() {
    if (m_friendInfo) m_imageHead->setSprite(m_friendInfo->_spriteHead());
}

}  // namespace Social
