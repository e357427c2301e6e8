#pragma once
#include "engine/scene/TypeFwd.h"
#include "lobby/notice/ANoticeView.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace core {
class ResourceLibrary;
}

namespace Lobby {

/// The sliding notice banner: it slides in from the right edge of its holder by its own width, waits five seconds
/// and slides back out; a tap sends it out quickly. It freezes while the scene changes. Its pictures come from its
/// resource library, registered as "Notice".
class NoticeView : public ANoticeView {
public:
    enum class EMoveStatus { NONE = 0, LEFT = 1, WAIT = 2, RIGHT = 3, FAST_RIGHT = 4 };

    static constexpr float MIN_SIZE_X = 330;
    static constexpr float MAN_SIZE_X = 1280;
    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float FAST_MOVE_TIME = 0.1f;
    static constexpr float WAIT_TIME = 5.0f;
    static constexpr float WIN_WAIT_TIME = 3.0f;  // not used
    static constexpr const char* CALSS_NAME = "Notice";
    static constexpr const char* SPRITE_TYPE1_BG = "sys_tipbg";
    static constexpr const char* SPRITE_TYPE2_BG = "sys_tipbg1";
    static constexpr const char* SPRITE_TYPE1_MESSAGE = "sys_tipw";
    static constexpr const char* SPRITE_TYPE2_MESSAGE = "sys_tipw1";
    static constexpr const char* SPRITE_TYPE1_DEFAULT_AVATAR = "sys_tipbg3";

    static void describe(engine::Type<NoticeView>& type);

    void runActive(const NotificationLogger::Data& data) override;
    void onClick();
    EMoveStatus status() const { return m_eMoveStatus; }
    bool idle() const { return m_bMoveEnd; }

    // Test hooks without a player's way to them.
    void testShow1();
    void testFriend();
    void testDailyCompleted();
    void testBigWin();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void setMoveStatus(EMoveStatus status);
    void format(const NotificationLogger::Data& data);
    void placeX(float x);
    float bannerX() const;
    std::shared_ptr<engine::gfx::Sprite> picture(const char* name) const;

    EMoveStatus m_eMoveStatus = EMoveStatus::NONE;
    float m_fWaitTime = WAIT_TIME;
    float m_fMoveMin = 0, m_fMoveMax = 0;
    float m_fExecutionTime = 0;
    bool m_bMoveEnd = true;
    bool m_bPause = false;

    engine::Ref<core::ResourceLibrary> m_resourcelibrary;
    engine::Ref<engine::Transform> m_recttransformMain;
    engine::Ref<engine::Button> m_btnBg;
    engine::Ref<engine::Text> m_textMessage;
    engine::Ref<engine::Image> m_imgBg;
    engine::Ref<engine::Transform> m_recttransformTitile;
    engine::Ref<engine::Image> m_imgTitile;
    engine::Ref<engine::Image> m_imgHead;
};

}  // namespace Lobby
