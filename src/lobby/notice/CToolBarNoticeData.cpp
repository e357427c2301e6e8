/*
 * Holds each big-win record until its head picture arrives through a listener, then removes it
 * from the list and hands it to the notice queue. Built-in heads are matched by number and social
 * ones by account id, so init must have registered both listeners before a record can leave the
 * list. A newly unlocked head takes a separate path, with its own listener and the number kept in
 * m_iNewHead.
 */
#include "lobby/notice/CToolBarNoticeData.h"

#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CPlayerIconList.h"

namespace Lobby {

namespace {
using PushType = NotificationLogger::E_PUSH_TYPE;
constexpr size_t kIdFrom = 2;  // the account is the login type's digit, a separator, then the id
}  // namespace

CToolBarNoticeData& CToolBarNoticeData::_instacne() {
    static CToolBarNoticeData* instance = new CToolBarNoticeData;  // kept for the process
    return *instance;
}

void CToolBarNoticeData::init() {
    m_listNoticeData.clear();
    core::Hooks& h = core::hooks();
    if (!m_socialListener)
        m_socialListener = base::Callback<core::SpritePtr, std::string>(
            m_lifetime, [this](core::SpritePtr sprite, std::string id) { onSocialHead(sprite, id); });
    h.watchSocialHeads(m_socialListener);
    // The old listener is dropped before it is replaced, so a repeated init does not leave two
    // registered.
    if (m_headListener) h.unwatchBuiltInHeads(m_headListener);
    m_headListener = base::Callback<core::SpritePtr, uint8_t>(
        m_lifetime, [this](core::SpritePtr sprite, uint8_t headNo) { onHead(sprite, headNo); });
    h.watchBuiltInHeads(m_headListener);
}

// Only a Facebook account with head byte 0 waits for a social picture; with head byte 4 it waits
// for built-in head 4.
bool CToolBarNoticeData::wantsSocialPicture(const STR_NOTICE_DATA& record) {
    return record.m_eLoginType == Login::LoginType::FB && record.m_byteHead == 0;
}

void CToolBarNoticeData::addBigWinNotiveData(const std::string& text, const std::string& account, PushType type,
                                             const std::vector<uint8_t>& head) {
    if (!core::CGameMgr::_instacne()._sysSettingMgr()._BigWinPush() || account.empty()) return;
    STR_NOTICE_DATA record;
    record.m_sMsg = text;
    const char first = account.front();
    // For "1@abc" the type is 1 and the id "abc". A first character that is not a digit gives type
    // 0, and an account of two characters or fewer an empty id.
    record.m_eLoginType = static_cast<Login::LoginType>(first >= '0' && first <= '9' ? first - '0' : 0);
    record.m_sID = account.size() > kIdFrom ? account.substr(kIdFrom) : std::string();
    record.m_byteHead = head.empty() ? 0 : head.front();
    record.m_ePushType = type;
    // Stored before the request, so a picture delivered during the call still finds its record.
    m_listNoticeData.push_back(record);
    if (wantsSocialPicture(record)) {
        core::hooks().getSocialHead(record.m_sID);
        return;
    }
    core::hooks().getBuiltInHead(record.m_byteHead);
}

void CToolBarNoticeData::post(const STR_NOTICE_DATA& record, const core::SpritePtr& sprite) {
    NotificationLogger::_instance().addData({record.m_sMsg, record.m_ePushType, sprite, {}}, PushType::Congratulation);
}

void CToolBarNoticeData::onHead(const core::SpritePtr& sprite, uint8_t headNo) {
    // Walking backwards keeps the lower indices valid after an erase. With heads 3, 5, 3 and
    // picture 3 arriving, index 2 is posted, then index 0. The record is copied because the erase
    // would invalidate a reference.
    for (size_t i = m_listNoticeData.size(); i-- > 0;) {
        const STR_NOTICE_DATA record = m_listNoticeData[i];
        if (record.m_byteHead != headNo || wantsSocialPicture(record)) continue;
        m_listNoticeData.erase(m_listNoticeData.begin() + static_cast<std::ptrdiff_t>(i));
        post(record, sprite);
    }
}

void CToolBarNoticeData::onSocialHead(const core::SpritePtr& sprite, const std::string& id) {
    for (size_t i = m_listNoticeData.size(); i-- > 0;) {
        const STR_NOTICE_DATA record = m_listNoticeData[i];
        if (record.m_sID != id || record.m_eLoginType != Login::LoginType::FB) continue;
        m_listNoticeData.erase(m_listNoticeData.begin() + static_cast<std::ptrdiff_t>(i));
        post(record, sprite);
    }
}

void CToolBarNoticeData::checkGetNewHeadAndShow() {
    const auto& icons = core::CGameDataMgr::instance().m_playIconList;
    if (!icons) return;
    const int stars = core::CPlayerMgr::instance()._ushortTotalStars();
    for (const auto& [number, icon] : icons->getIconList()) {
        // The total must equal the unlock count exactly, and the first match ends the search.
        if (icon._iUnlockStar() != stars) continue;
        m_iNewHead = number;
        if (m_newHeadListener) core::hooks().unwatchBuiltInHeads(m_newHeadListener);
        m_newHeadListener = base::Callback<core::SpritePtr, uint8_t>(
            m_lifetime, [this](core::SpritePtr sprite, uint8_t headNo) { onNewHead(sprite, headNo); });
        core::hooks().watchBuiltInHeads(m_newHeadListener);
        core::hooks().getBuiltInHead(number);
        return;
    }
}

// Other heads arrive here too and are ignored. Afterwards -1 matches no uint8_t number.
void CToolBarNoticeData::onNewHead(const core::SpritePtr& sprite, uint8_t headNo) {
    if (headNo != m_iNewHead) return;
    core::hooks().unwatchBuiltInHeads(m_newHeadListener);
    m_iNewHead = -1;
    NotificationLogger::_instance().addData(
        {core::CMessageLibrary::GetSystemMsg(kNewHeadMessage), PushType::Congratulation, sprite, {}}, PushType::MSG);
}

}  // namespace Lobby
