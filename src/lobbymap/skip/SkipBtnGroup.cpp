/*
 * Drives a button panel with counts and a count-down. Show places the panel and calls Countdown,
 * which splits iCurrentTime into hours, minutes and seconds; Update then lowers these second by
 * second and redraws them. When the time is up, endCountdown gives the ticket button back.
 * SetNumOfDiamondsAndFriends works apart from the clock: it sets whether buttons are interactable,
 * while the count-down sets whether the ticket button is enabled.
 */
#include "lobbymap/skip/SkipBtnGroup.h"

#include <fmt/format.h>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace LobbyMap {

namespace {

constexpr float kWideSpread = 65.0f;  // the ticket button's two pictures, apart for a two-digit friends count
constexpr float kNarrowSpread = 50.0f;
constexpr int32_t kManyFriends = 9;

void moveX(engine::Transform* rect, float x) {
    if (!rect) return;
    glm::vec2 at = rect->anchoredPosition();
    at.x = x;
    rect->setAnchoredPosition(at);
}

}  // namespace

void SkipBtnGroup::describe(engine::Type<SkipBtnGroup>& type) {
    type.field("m_DiamondBtn", &SkipBtnGroup::m_DiamondBtn)
        .field("m_TicketBtn", &SkipBtnGroup::m_TicketBtn)
        .field("m_TimeLimitedBtn", &SkipBtnGroup::m_TimeLimitedBtn)
        .field("m_NumDiamonds", &SkipBtnGroup::m_NumDiamonds)
        .field("m_NumFriends", &SkipBtnGroup::m_NumFriends)
        .field("m_LimitedTime", &SkipBtnGroup::m_LimitedTime)
        .field("m_rtfBy", &SkipBtnGroup::m_rtfBy)
        .field("m_rtfFriend", &SkipBtnGroup::m_rtfFriend)
        .field("m_rtfSelf", &SkipBtnGroup::m_rtfSelf)
        .field("iCurrentTime", &SkipBtnGroup::iCurrentTime);
}

std::string SkipBtnGroup::formatTime(int32_t hours, int32_t minutes, int32_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void SkipBtnGroup::Show(engine::Component* /*host*/, engine::Transform* parent, glm::vec2 offset, bool /*work*/) {
    bCountDown = false;
    engine::Transform& self = m_rtfSelf ? *m_rtfSelf : object().transform();
    if (parent) self.object().setParent(&parent->object(), false);
    // Scale and position are relative to the parent, so they are set after the reparenting.
    self.setLocalScale(glm::vec3(1.0f));
    self.setAnchoredPosition(offset);
    Countdown();
}

void SkipBtnGroup::Countdown() {
    if (iCurrentTime <= 0) {
        endCountdown();
        return;
    }
    // Each start loads the whole of iCurrentTime; while the count runs, Update changes only the
    // split fields and stores 0 here at the end.
    ConvertToTime(iCurrentTime);
    showTime();
    if (m_TimeLimitedBtn) m_TimeLimitedBtn->setActive(true);
    if (m_TicketBtn) m_TicketBtn->setEnabled(false);
    bCountDown = true;
}

void SkipBtnGroup::endCountdown() {
    if (m_TimeLimitedBtn) m_TimeLimitedBtn->setActive(false);
    if (m_TicketBtn) m_TicketBtn->setEnabled(true);
}

void SkipBtnGroup::SetNumOfDiamondsAndFriends(int32_t diamonds, int32_t tickets, int32_t friends, bool work) {
    bool ticketsUsable = false;
    if (m_TicketBtn && m_NumFriends) {
        m_TicketBtn->setInteractable(work && friends > 0);
        m_NumFriends->ShowWords(fmt::format("{}/{}", tickets, friends));
        const float spread = friends > kManyFriends ? kWideSpread : kNarrowSpread;
        moveX(m_rtfBy.get(), -spread);
        moveX(m_rtfFriend.get(), spread);
        // The ticket button needs just one friend to react, but tickets block the diamond button
        // only when they cover every friend: with work true, 3 tickets for 5 friends leave both
        // usable if there are diamonds.
        ticketsUsable = work && friends > 0 && tickets >= friends;
    }
    if (m_DiamondBtn && m_NumDiamonds) {
        m_DiamondBtn->setInteractable(work && !ticketsUsable && diamonds > 0);
        m_NumDiamonds->ShowWords(std::to_string(diamonds));
    }
}

void SkipBtnGroup::ConvertToTime(int64_t seconds) {
    m_iHours = static_cast<int32_t>(seconds / 3600);
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds.
    m_iMinutes = static_cast<int32_t>(seconds / 60 - m_iHours * 60);
    m_iSeconds = static_cast<int32_t>(seconds % 60);
}

void SkipBtnGroup::SetCurrentTime(int64_t seconds) {
    ConvertToTime(seconds);
    showTime();
}

void SkipBtnGroup::showTime() {
    if (m_LimitedTime) m_LimitedTime->ShowWords(formatTime(m_iHours, m_iMinutes, m_iSeconds));
}

void SkipBtnGroup::Update() {
    if (!bCountDown) return;
    fTime += object().world().clock().deltaTime();
    if (fTime <= 1.0f) return;
    // Subtracting keeps the fraction for the next second. A frame takes off at most one second, so
    // after a long frame the display catches up over the following ones.
    fTime -= 1.0f;
    // The borrow runs upwards from the seconds: 01:00:00 becomes 00:59:59. The count ends when the
    // hours fall below zero, one tick after 00:00:00.
    if (--m_iSeconds < 0) {
        m_iSeconds = 59;
        if (--m_iMinutes < 0) {
            m_iMinutes = 59;
            if (--m_iHours < 0) {
                m_iHours = 0;
                m_iMinutes = 0;
                m_iSeconds = 0;
                iCurrentTime = 0;
                bCountDown = false;
                endCountdown();
            }
        }
    }
    showTime();
}

}  // namespace LobbyMap
