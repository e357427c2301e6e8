/*
 * Drives one notice banner through a small state machine: slide left into view, wait, slide back
 * to x = 0, then hide and tell the queue. runActive lays the banner out before starting the slide,
 * because the slide distance is the banner's width. Update advances the current state each frame,
 * and setMoveStatus resets the progress whenever a state begins. A click cuts the sequence short
 * with a faster slide back.
 */
#include "lobby/notice/NoticeView.h"

#include <algorithm>

#include "core/messages/CMessageLibrary.h"
#include "core/resources/ResourceLibrary.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/effects/CPublicUseResource.h"

namespace Lobby {

namespace {
using Type = NotificationLogger::E_PUSH_TYPE;
constexpr float kFontSize = 25;
constexpr float kHeight = 76;
// With anchors on the parent's corners these are insets: 82 left, 7 bottom, 7 right, 38 top. The
// text is thus 89 narrower than its parent.
constexpr glm::vec2 kTextOffsetMin{82, 7}, kTextOffsetMax{-7, -38};
constexpr glm::vec2 kTitleOffsetMin{75, 40}, kTitleOffsetMax{0, -4};
constexpr int kTestFriendMessage = 1121;
constexpr int kTestDailyMessage = 1115;
constexpr int kTestAchievementMessage = 1216;

struct Look {
    glm::vec2 headAt;
    float headSize;
    const char* background;
    const char* title;
};
// Congratulation has its own look; every other type shares the second one.
Look lookOf(Type type) {
    if (type == Type::Congratulation)
        return {{8, 0}, 60, NoticeView::SPRITE_TYPE2_BG, NoticeView::SPRITE_TYPE2_MESSAGE};
    return {{6, 0}, 68, NoticeView::SPRITE_TYPE1_BG, NoticeView::SPRITE_TYPE1_MESSAGE};
}
}  // namespace

void NoticeView::describe(engine::Type<NoticeView>& type) {
    type.field("m_resourcelibrary", &NoticeView::m_resourcelibrary)
        .required("m_recttransformMain", &NoticeView::m_recttransformMain)
        .field("m_btnBg", &NoticeView::m_btnBg)
        .required("m_textMessage", &NoticeView::m_textMessage)
        .field("m_imgBg", &NoticeView::m_imgBg)
        .field("m_recttransformTitile", &NoticeView::m_recttransformTitile)
        .field("m_imgTitile", &NoticeView::m_imgTitile)
        .field("m_imgHead", &NoticeView::m_imgHead)
        .method("onClick", &NoticeView::onClick);
}

void NoticeView::Start() {
    // The pictures are registered before setView, since a notice started there already looks them
    // up in format.
    if (core::ResourceLibrary* library = m_resourcelibrary.get())
        core::ResourceManager::getInstance().AddResourceLibrary(CALSS_NAME, *library);
    NotificationLogger::_instance().setView(this);
    if (engine::Button* bg = m_btnBg.get())
        bg->onClick().addListener(base::Callback<>::member(this, &NoticeView::onClick));
    // Hidden unless the queue has just started a notice (it waits while the scene changes).
    if (m_bMoveEnd) object().setActive(false);
    if (engine::Image* head = m_imgHead.get()) head->object().setActive(true);
}

void NoticeView::OnDestroy() {
    if (NotificationLogger::exists()) NotificationLogger::_instance().destroyView();
}

std::shared_ptr<engine::gfx::Sprite> NoticeView::picture(const char* name) const {
    return core::ResourceManager::getInstance().Get<engine::gfx::Sprite>(CALSS_NAME, name);
}

// Without a banner transform the position reads as 0 and placeX does nothing, so the states still
// run on time alone.
float NoticeView::bannerX() const {
    return m_recttransformMain ? m_recttransformMain->anchoredPosition().x : 0;
}

void NoticeView::placeX(float x) {
    if (engine::Transform* main = m_recttransformMain.get()) main->setAnchoredPosition({x, main->anchoredPosition().y});
}

void NoticeView::runActive(const NotificationLogger::Data& data) {
    object().setActive(true);
    format(data);
    setMoveStatus(EMoveStatus::LEFT);
}

void NoticeView::format(const NotificationLogger::Data& data) {
    m_fWaitTime = WAIT_TIME;
    const Look look = lookOf(data.m_eType);
    engine::Text* text = m_textMessage.get();
    if (text) {
        text->setFontSize(kFontSize);
        engine::Transform& t = text->object().transform();
        t.setAnchorMin({0, 0});
        t.setAnchorMax({1, 1});
        t.setOffsetMin(kTextOffsetMin);
        t.setOffsetMax(kTextOffsetMax);
        text->setText(data.m_sMainMessage);
    }
    if (engine::Transform* title = m_recttransformTitile.get()) {
        title->setOffsetMin(kTitleOffsetMin);
        title->setOffsetMax(kTitleOffsetMax);
    }
    if (engine::Image* head = m_imgHead.get()) {
        head->object().transform().setAnchoredPosition(look.headAt);
        head->object().transform().setSizeDelta({look.headSize, look.headSize});
        std::shared_ptr<engine::gfx::Sprite> sprite = data.m_spriteHead;
        if (!sprite)
            sprite = data.m_eType == Type::MSG ? picture(SPRITE_TYPE1_DEFAULT_AVATAR)
                                               : ui::CPublicUseResource::getDefaultHead();
        head->setSprite(sprite);
    }
    if (engine::Image* bg = m_imgBg.get()) bg->setSprite(picture(look.background));
    if (engine::Image* title = m_imgTitile.get()) {
        title->setSprite(picture(look.title));
        // Must follow setSprite, as the native size comes from the sprite just set.
        title->setNativeSize();
    }
    engine::Transform* main = m_recttransformMain.get();
    if (!main) return;
    const float textWidth = text ? text->object().transform().rect().size.x : 0;
    // Chrome is the banner width the text does not use, measured after the offsets above are set.
    // If the text sits directly in a 400 wide banner, it is 311 wide and chrome is 89; a preferred
    // width of 300 then asks for 389, before clamping. Without a text, chrome is the whole width,
    // so the banner keeps its size within the limits.
    const float chrome = main->rect().size.x - textWidth;
    const float preferred = text ? text->preferredWidth() : 0;
    main->setSizeDelta({std::clamp(preferred + chrome, MIN_SIZE_X, MAN_SIZE_X), kHeight});
}

// Every slide starts from the banner's present x, so a change of state in mid-slide causes no
// jump. At x = 0 and width 400, LEFT runs from 0 to -400; a click at -100 then runs from -100 back
// to 0. NONE also clears m_bMoveEnd, which lets the next Update do the hiding.
void NoticeView::setMoveStatus(EMoveStatus status) {
    m_eMoveStatus = status;
    m_fExecutionTime = 0;
    m_bMoveEnd = false;
    const float x = bannerX();
    switch (status) {
        case EMoveStatus::LEFT: {
            const float width = m_recttransformMain ? m_recttransformMain->rect().size.x : 0;
            m_fMoveMin = x;
            m_fMoveMax = x - width;
            break;
        }
        case EMoveStatus::RIGHT:
        case EMoveStatus::FAST_RIGHT:
            m_fMoveMin = x;
            m_fMoveMax = 0;
            break;
        default:
            break;
    }
}

void NoticeView::Update() {
    if (m_bMoveEnd) return;
    // No time is added while the scene changes, so a slide or wait resumes where it stopped.
    if (ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::CHANGING) {
        m_bPause = true;
        return;
    }
    m_bPause = false;
    const float dt = world().clock().deltaTime();
    bool ended = false;
    // Here m_fExecutionTime is the fraction of the slide done: a 0.1 s frame adds 0.2 to a 0.5 s
    // slide. On reaching 1 the banner is put exactly on the end point, so a long frame cannot
    // overshoot.
    auto slide = [&](float seconds) {
        m_fExecutionTime += dt / seconds;
        if (m_fExecutionTime >= 1) {
            placeX(m_fMoveMax);
            ended = true;
            return;
        }
        placeX(m_fMoveMin + (m_fMoveMax - m_fMoveMin) * m_fExecutionTime);
    };
    switch (m_eMoveStatus) {
        case EMoveStatus::LEFT:
        case EMoveStatus::RIGHT:
            slide(MOVE_TIME);
            break;
        case EMoveStatus::FAST_RIGHT:
            slide(FAST_MOVE_TIME);
            break;
        case EMoveStatus::WAIT:
            // In this state m_fExecutionTime counts seconds, not a fraction.
            m_fExecutionTime += dt;
            ended = m_fExecutionTime >= m_fWaitTime;
            break;
        case EMoveStatus::NONE:
            // closeActive comes last because the queue may start the next notice from it; hiding
            // the object or setting m_bMoveEnd afterwards would stop that new notice.
            m_bMoveEnd = true;
            object().setActive(false);
            closeActive();
            return;
    }
    if (!ended) return;
    switch (m_eMoveStatus) {
        case EMoveStatus::LEFT:
            setMoveStatus(EMoveStatus::WAIT);
            break;
        case EMoveStatus::WAIT:
            setMoveStatus(EMoveStatus::RIGHT);
            break;
        // Both ways of sliding right end here.
        default:
            setMoveStatus(EMoveStatus::NONE);
            break;
    }
}

// Ignored once the banner is on its fast way out, since restarting that slide would give it the
// full duration again over the remaining distance.
void NoticeView::onClick() {
    if (m_bMoveEnd || m_eMoveStatus == EMoveStatus::FAST_RIGHT || m_eMoveStatus == EMoveStatus::NONE) return;
    setMoveStatus(EMoveStatus::FAST_RIGHT);
}

void NoticeView::testShow1() {
    NotificationLogger::_instance().addWaitQueueData(
        {core::CMessageLibrary::GetSystemMsg(kTestAchievementMessage), Type::MSG, picture(SPRITE_TYPE1_DEFAULT_AVATAR)},
        Type::MSG);
}

// Passes no head, so format's fallback for MSG supplies the avatar.
void NoticeView::testFriend() {
    NotificationLogger::_instance().addData(
        {core::CMessageLibrary::GetSystemMsg(kTestFriendMessage), Type::MSG, nullptr}, Type::MSG);
}

void NoticeView::testDailyCompleted() {
    NotificationLogger::_instance().addWaitQueueData(
        {core::CMessageLibrary::GetSystemMsg(kTestDailyMessage), Type::MSG, picture(SPRITE_TYPE1_DEFAULT_AVATAR)},
        Type::MSG);
}

void NoticeView::testBigWin() {
    NotificationLogger::_instance().addData(
        {"testBigWin", Type::Congratulation, ui::CPublicUseResource::getDefaultHead()}, Type::Congratulation);
}

}  // namespace Lobby
