/*
 * Takes a pay line through drawing, waiting, fading and badge removal, separately for the left and
 * the right reading side. init gives both drawers their points and registers the end callbacks.
 * showLine then starts a line, the drawer's show callback leads to startFade, doFadeOut follows
 * after the wait, and the drawer's fade callback leads to hideHeads. Both sides run the same code,
 * with side choosing the members to work on. Until init has succeeded, showLine does nothing, and
 * the end pictures fade only while Update keeps running.
 */
#include "games/029/CRewardLine.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace {

// The default end points by line: left head, left tail, right head, right tail.
constexpr std::array<std::array<glm::vec2, 4>, GameService029::kLines> kEnds{{
    {{{-442, 3}, {425, 3}, {437, 3}, {-431, 3}}},
    {{{-442, 153}, {425, 151}, {437, 153}, {-431, 153}}},
    {{{-442, -145}, {425, -148}, {437, -145}, {-431, -145}}},
    {{{-442, 213}, {428, 201}, {437, 213}, {-433, 205}}},
    {{{-442, -205}, {427, -198}, {437, -210}, {-433, -195}}},
    {{{-442, 182}, {427, 176}, {437, 182}, {-433, 179}}},
    {{{-442, -177}, {425, -171}, {437, -177}, {-433, -172}}},
    {{{-442, 123}, {425, -122}, {437, -120}, {-433, 128}}},
    {{{-442, -116}, {425, 125}, {437, 126}, {-433, -120}}},
    {{{-442, 95}, {427, 102}, {437, 92}, {-433, 105}}},
    {{{-442, -86}, {427, -98}, {437, -86}, {-433, -94}}},
    {{{-442, 64}, {426, 53}, {437, 64}, {-433, 57}}},
    {{{-442, 33}, {425, 27}, {437, 33}, {-432, 31}}},
    {{{-442, -26}, {425, -23}, {437, -26}, {-433, -22}}},
    {{{-442, -57}, {425, -50}, {437, -57}, {-433, -50}}},
}};

glm::vec3 at(glm::vec2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

void CRewardLine::describe(engine::Type<CRewardLine>& type) {
    type.required("m_LineManager_L", &CRewardLine::m_LineManager_L)
        .required("m_LineManager_R", &CRewardLine::m_LineManager_R)
        .field("m_imgLineHead_L", &CRewardLine::m_imgLineHead_L)
        .field("m_imgLineHead_R", &CRewardLine::m_imgLineHead_R)
        .field("m_fLineHeadFix", &CRewardLine::m_fLineHeadFix)
        .field("m_fLineTailFix", &CRewardLine::m_fLineTailFix)
        .field("m_fLineDisplayTime", &CRewardLine::m_fLineDisplayTime);
}

// The struct holds pointers to this object's own members, so a change made through it, such as a
// new task handle, stays in the component after the struct is gone.
CRewardLine::Side CRewardLine::side(bool fromLeft) {
    if (fromLeft)
        return {&m_LineManager_L, &m_imgLineHead_L, &m_v3AryLineHead_L, &m_v3AryLineTail_L,
                &m_imgLineTail_L, &m_fadeL,         &m_tailFadeL};
    return {&m_LineManager_R, &m_imgLineHead_R, &m_v3AryLineHead_R, &m_v3AryLineTail_R,
            &m_imgLineTail_R, &m_fadeR,         &m_tailFadeR};
}

// Badge lists, drawers and lines are checked before anything is stored. If the check fails on a
// fresh object, m_iLineLength stays 0, so built returns false and showLine ignores every index.
void CRewardLine::init(const std::vector<glm::vec3>& cells, const std::vector<std::vector<int>>& lines) {
    const int count = static_cast<int>(lines.size());
    // Badges that do not match the lines leave the display unbuilt: a fault of the scene.
    if (m_imgLineHead_L.size() != size_t(count) || m_imgLineHead_R.size() != size_t(count) || !m_LineManager_L ||
        !m_LineManager_R)
        return;
    m_iLineLength = count;
    m_v3AryLineHead_L.clear();
    m_v3AryLineTail_L.clear();
    m_v3AryLineHead_R.clear();
    m_v3AryLineTail_R.clear();
    for (int line = 0; line < count; ++line) {
        const auto& ends = kEnds[size_t(std::min(line, GameService029::kLines - 1))];
        m_v3AryLineHead_L.push_back(at(ends[0]));
        m_v3AryLineTail_L.push_back(at(ends[1]));
        m_v3AryLineHead_R.push_back(at(ends[2]));
        m_v3AryLineTail_R.push_back(at(ends[3]));
    }
    m_imgLineTail_L.clear();
    m_imgLineTail_R.clear();
    for (int line = 0; line < count; ++line) {
        std::vector<glm::vec3> through;
        // A cell index outside the cells becomes the origin instead of being dropped, so the line
        // keeps its number of points.
        for (int cell : lines[size_t(line)])
            through.push_back(cell >= 0 && size_t(cell) < cells.size() ? cells[size_t(cell)] : glm::vec3{});
        for (const bool fromLeft : {true, false}) {
            const Side s = side(fromLeft);
            std::vector<glm::vec3> points{(*s.headPoints)[size_t(line)]};
            if (fromLeft)
                points.insert(points.end(), through.begin(), through.end());
            else
                points.insert(points.end(), through.rbegin(), through.rend());
            points.push_back((*s.tailPoints)[size_t(line)]);
            if (auto& head = (*s.heads)[size_t(line)]) head->setActive(false);
            (*s.drawer)->addLine(points, 0);
            // The line index serves the drawer, the badges and the end pictures alike, so lines
            // are added in index order and a missing end picture is stored as an empty entry to
            // keep the lists aligned.
            engine::Object* end = (*s.drawer)->GetLineEndSceneObject(line);
            s.tails->emplace_back(end ? end->getComponent<engine::Image>() : nullptr);
        }
    }
    // The callbacks keep a Ref and test it before the call, so they do nothing once it is empty.
    engine::Ref<CRewardLine> self(this);
    m_LineManager_L->SetDelegateShowAllLineEnd([self] {
        if (self) self->LlineShowEnd();
    });
    m_LineManager_R->SetDelegateShowAllLineEnd([self] {
        if (self) self->RlineShowEnd();
    });
    m_LineManager_L->SetDelegateShowAllFadeOutEnd([self] {
        if (self) self->LlineFadeOutEnd();
    });
    m_LineManager_R->SetDelegateShowAllFadeOutEnd([self] {
        if (self) self->RlineFadeOutEnd();
    });
}

// Gives null both for an index out of range and for an empty badge entry.
engine::Object* CRewardLine::head(bool fromLeft, int line) const {
    const auto& heads = fromLeft ? m_imgLineHead_L : m_imgLineHead_R;
    return line >= 0 && size_t(line) < heads.size() ? heads[size_t(line)].get() : nullptr;
}

// Undoes what is left of an earlier fade before it draws, so a line can be shown again while its
// side is still waiting or fading.
void CRewardLine::showLine(bool fromLeft, int line) {
    if (line < 0 || line >= m_iLineLength) return;
    const Side s = side(fromLeft);
    // Without these two stops, a wait or end-picture fade from the previous round would go on and
    // dim the line just shown.
    s.fade->stop();
    s.tailFade->stopTween();
    if (auto& head = (*s.heads)[size_t(line)]) head->setActive(true);
    // A finished fade leaves the end picture at alpha 0, so full colour is restored here.
    if (auto& tail = (*s.tails)[size_t(line)]) tail->setColor({1, 1, 1, 1});
    (*s.drawer)->RunLineAnimation(line);
}

// The task is kept in the side's handle, which is what lets showLine cancel the wait.
void CRewardLine::startFade(bool fromLeft) {
    engine::Ref<CRewardLine> self(this);
    *side(fromLeft).fade = startTask(engine::waitThen(engine::realSeconds(m_fLineDisplayTime), [self, fromLeft] {
        if (self) self->doFadeOut(fromLeft);
    }));
}

void CRewardLine::doFadeOut(bool fromLeft) {
    const Side s = side(fromLeft);
    (*s.drawer)->FadeOut(10, 0.1f, 0.03f);
    // The captured pointer leads to a member list of the same object that owns the tween, so the
    // list lives as long as the tween does.
    auto* tails = s.tails;
    // The first value is the target and the second the start, so alpha runs from 1 down to 0. End
    // pictures not active in the scene are skipped and keep their colour.
    s.tailFade->setTargetValue(0, 1).setDurationTime(kTailFadeSeconds).setUpdateCallBack([tails](float alpha) {
        for (auto& tail : *tails)
            if (tail && tail->object().activeInHierarchy()) tail->setColor({1, 1, 1, alpha});
    });
    s.tailFade->reStartPlayTween(true);
}

// Runs from the drawer's fade callback, so the badges stay visible until the lines have faded.
void CRewardLine::hideHeads(bool fromLeft) {
    for (auto& head : *side(fromLeft).heads)
        if (head) head->setActive(false);
}

void CRewardLine::Update() {
    m_tailFadeL.UpdateTween(true);
    m_tailFadeR.UpdateTween(true);
}

// Each badge serves two lines of points: the left badge gives the head of the left reading and the
// tail of the right one, and the right badge the reverse. Only the stored lists change; lines
// already handed to the drawers keep their points.
void CRewardLine::getLinePosition() {
    const size_t count = std::min(m_imgLineHead_L.size(), m_imgLineHead_R.size());
    for (auto* list : {&m_v3AryLineHead_L, &m_v3AryLineTail_L, &m_v3AryLineHead_R, &m_v3AryLineTail_R})
        list->resize(count);
    for (size_t line = 0; line < count; ++line) {
        // A line lacking either badge is skipped and keeps whatever its four entries held.
        if (!m_imgLineHead_L[line] || !m_imgLineHead_R[line]) continue;
        const glm::vec3 left = m_imgLineHead_L[line]->transform().localPosition();
        const glm::vec3 right = m_imgLineHead_R[line]->transform().localPosition();
        // The offsets are mirrored by side: with a head offset of 10, a left badge at x -440 gives
        // a head at -430, and a right badge at 440 gives one at 430.
        m_v3AryLineHead_L[line] = left + glm::vec3{m_fLineHeadFix, 0, 0};
        m_v3AryLineTail_R[line] = left - glm::vec3{m_fLineTailFix, 0, 0};
        m_v3AryLineHead_R[line] = right - glm::vec3{m_fLineHeadFix, 0, 0};
        m_v3AryLineTail_L[line] = right + glm::vec3{m_fLineTailFix, 0, 0};
    }
}

void CRewardLine::TestL() {
    for (int line = 0; line < m_iLineLength; ++line) showLine(true, line);
}

void CRewardLine::TestR() {
    for (int line = 0; line < m_iLineLength; ++line) showLine(false, line);
}
