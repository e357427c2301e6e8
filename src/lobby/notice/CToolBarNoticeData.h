#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Lifetime.h"
#include "core/Hooks.h"
#include "core/player/LoginType.h"
#include "lobby/notice/NotificationLogger.h"

namespace Lobby {

/// Builds the notices that need a head picture first: other players' big wins and a newly unlocked head. A record
/// waits until its picture arrives, then becomes a notice. Lives for the process; its pending list empties whenever
/// the toolbar starts.
class CToolBarNoticeData {
public:
    enum class E_WIN_TYPE { BIG_WIN = 0, HUGE_WIN = 1, MEGA_WIN = 2 };  // declared, not used
    static constexpr int kNewHeadMessage = 1234;

    struct STR_NOTICE_DATA {
        std::string m_sMsg;
        std::string m_sID;
        uint8_t m_byteHead = 0;
        Login::LoginType m_eLoginType = Login::LoginType::NONE;
        NotificationLogger::E_PUSH_TYPE m_ePushType = NotificationLogger::E_PUSH_TYPE::Congratulation;
    };

    static CToolBarNoticeData& _instacne();

    void init();
    /// Another player's big win: the text, the account ("type@id"), the notice type and the head bytes.
    void addBigWinNotiveData(const std::string& text, const std::string& account, NotificationLogger::E_PUSH_TYPE type,
                             const std::vector<uint8_t>& head);
    /// Announces the head that the player's total stars have just unlocked, once its picture arrives.
    void checkGetNewHeadAndShow();

    const std::vector<STR_NOTICE_DATA>& pending() const { return m_listNoticeData; }

private:
    void onHead(const core::SpritePtr& sprite, uint8_t headNo);
    void onSocialHead(const core::SpritePtr& sprite, const std::string& id);
    void onNewHead(const core::SpritePtr& sprite, uint8_t headNo);
    static bool wantsSocialPicture(const STR_NOTICE_DATA& record);
    void post(const STR_NOTICE_DATA& record, const core::SpritePtr& sprite);

    std::vector<STR_NOTICE_DATA> m_listNoticeData;
    base::Lifetime m_lifetime;
    base::Callback<core::SpritePtr, uint8_t> m_headListener;
    base::Callback<core::SpritePtr, std::string> m_socialListener;
    base::Callback<core::SpritePtr, uint8_t> m_newHeadListener;
    int m_iNewHead = -1;
};

}  // namespace Lobby
