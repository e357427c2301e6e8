#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/player/CFriendInfo.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Social {

class COtherPlayerButtonMgr;
class CPublicOnlineShow;

/// The info panel of a profile, the own or another player's: head with its VIP frame, nickname, id or online
/// state, the base figures, and the friend buttons or the own head and nickname buttons. It draws from one bound
/// record and keeps nothing else.
class CPlayerProfileMgr : public engine::Component {
public:
    static constexpr int MAX_FRIEND_FACEBOOK = 100;
    static constexpr int MAX_FRIEND_NOROMAL = 20;
    static constexpr int kMessagePlayerId = 1221;
    enum class E_BASE_TEXT_TYPE { LV, ONLINE, MONEY, DIAMOND, LOTO, FRIENDS, STARS, ACHIEVEMENTS, LIKE };

    static void describe(engine::Type<CPlayerProfileMgr>& type);

    /// Binds the panel to a record and draws it.
    void setProFileInfo(const std::shared_ptr<Public::CFriendInfo>& record);
    /// Redraws from the bound record; nothing while none is bound.
    void RefreshUI();
    void setShowNickName(const std::string& name);

    /// The friend-count text: the count capped at 100, "/", the limit (100 for a social-network account, else 20).
    static std::string friendsText(uint32_t friends, bool socialAccount);
    /// The frame of a VIP level: the last one beyond the list; none for an empty list.
    static size_t frameIndex(int vipLevel, size_t frames);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void setText(E_BASE_TEXT_TYPE kind, const std::string& text);
    void onHeadLoaded();
    void onHead();
    void onNickName();
    bool boundIsOwn() const;

    engine::Ref<engine::Image> m_imageHead;
    std::vector<engine::Ref<engine::Text>> m_aryText;
    engine::Ref<CPublicOnlineShow> m_onlineShow;
    engine::Ref<COtherPlayerButtonMgr> m_buttonMgr;
    engine::Ref<engine::Text> m_textPlayerId;
    engine::Ref<engine::Text> m_textNickName;
    engine::Ref<engine::Object> m_imageSystem;
    engine::Ref<engine::Button> m_btnHead;
    engine::Ref<engine::Button> m_btnModifyNickName;
    engine::Ref<engine::Image> m_imgHeadFrame;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpriteHeadFrame;
    std::shared_ptr<Public::CFriendInfo> m_friendInfo;
    bool m_bOwnButtonsWired = false;
};

}  // namespace Social
