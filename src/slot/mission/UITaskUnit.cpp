/*
 * Builds the mission panel from the table row of the current level and star, and runs its bars
 * after a spin. init fills up to two tips and bars and then the limits, and it has to come first
 * because it sets m_iTotalMission, the number of bar ends to wait for. startRunTaskBar hands out
 * the new values and TaskBarRunEnd counts the ends. After the last one runBarEndCallback tells the
 * owner and marks the spin as ended on the blackboard, with a delay if the mission is completed.
 */
#include "slot/mission/UITaskUnit.h"

#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/Hooks.h"
#include "slot/mission/UITaskBar.h"
#include "slot/mission/UITaskLimitTip.h"
#include "slot/mission/UITaskPrompt.h"
#include "slot/mission/UITaskTip.h"

namespace slot {

namespace {

// Looked up anew on each call, because the level and the next star can change in between. Callers
// test the result for null.
const ReadFile::CMapMissionData* missionRow() {
    return core::CGameDataMgr::getMapMission(LobbyMap::CGameMissionInfo::_instance()._iCurrentLevel(),
                                             LobbyMap::CGameMissionInfo::_instance()._iNextStar());
}

void setActive(engine::Component* c, bool on) {
    if (c) c->object().setActive(on);
}

// Reads "type,value", so "1,500" gives 1 and 500. Text that does not fit gives nullopt, and the
// caller skips that entry.
std::optional<std::pair<int32_t, int32_t>> parseLimit(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        const std::string a = text.substr(0, comma);
        const std::string b = text.substr(comma + 1);
        const int type = std::stoi(a, &used);
        // stoi stops at the first character it cannot use and would take "5x" as 5. Comparing the
        // used length with the whole length refuses such text, and also a second comma, which ends
        // up in b.
        if (used != a.size()) return std::nullopt;
        const int value = std::stoi(b, &used);
        if (used != b.size()) return std::nullopt;
        return std::pair{type, value};
    } catch (const std::exception&) {
        // stoi throws when a part is empty, is not a number or does not fit an int.
        return std::nullopt;
    }
}

}  // namespace

void UITaskUnit::describe(engine::Type<UITaskUnit>& type) {
    type.field("m_aryMissionTip", &UITaskUnit::m_aryMissionTip)
        .field("m_aryTaskBar", &UITaskUnit::m_aryTaskBar)
        .field("m_aryTaskLimit", &UITaskUnit::m_aryTaskLimit)
        .field("m_imageGameMachineMode", &UITaskUnit::m_imageGameMachineMode)
        .field("m_imageBg", &UITaskUnit::m_imageBg)
        .field("m_animatorMissionCompeled", &UITaskUnit::m_animatorMissionCompeled)
        .field("m_TaskPrompt", &UITaskUnit::m_TaskPrompt)
        .field("m_imgMissionFrame", &UITaskUnit::m_imgMissionFrame)
        .field("m_canvasGruop", &UITaskUnit::m_canvasGruop);
}

// As with tip and limit below, an index out of range and an unset entry both give null, so callers
// need to test only the pointer.
UITaskBar* UITaskUnit::bar(int index) const {
    return index >= 0 && size_t(index) < m_aryTaskBar.size() ? m_aryTaskBar[size_t(index)].get() : nullptr;
}
UITaskTip* UITaskUnit::tip(int index) const {
    return index >= 0 && size_t(index) < m_aryMissionTip.size() ? m_aryMissionTip[size_t(index)].get() : nullptr;
}
UITaskLimitTip* UITaskUnit::limit(int index) const {
    return index >= 0 && size_t(index) < m_aryTaskLimit.size() ? m_aryTaskLimit[size_t(index)].get() : nullptr;
}

void UITaskUnit::init(Action _CompleteBarCallback, bool getMission) {
    m_eventRunBarEndCallback = std::move(_CompleteBarCallback);
    m_bGetMission = getMission;
    m_iTotalMission = 0;
    // refreshMissionLimit sets these two again only for a bet limit. Without clearing them here,
    // the smallest bet of an earlier mission would stay in force.
    LobbyMap::CGameMissionInfo::_instance().set_bTaskIsSatisfyBet(false);
    LobbyMap::CGameMissionInfo::_instance().set_iSatisfyBetVaule(-1);
    // Both places are hidden first, so that a mission with one goal leaves no second one from
    // before.
    for (int i = 0; i < 2; ++i) {
        setActive(tip(i), false);
        setActive(bar(i), false);
    }
    setActive(m_imageGameMachineMode.get(), false);
    if (m_animatorMissionCompeled) m_animatorMissionCompeled->setActive(false);
    const auto* row = m_bGetMission ? missionRow() : nullptr;
    // A level without a mission row runs no mission.
    if (!row) m_bGetMission = false;
    // Without a mission the machine mode image is shown in place of the mission frame, and
    // m_iTotalMission stays 0, so a later run ends at once.
    if (!m_bGetMission) {
        setActive(m_imageGameMachineMode.get(), true);
        setActive(m_imgMissionFrame.get(), false);
        return;
    }
    const auto messages = row->_listMissionMsgIdx();
    const auto args = row->_listMissionMsgArg();
    // Tips follow the message list and bars the icon list, each cut off at two. A message without
    // an argument gets an empty one.
    for (size_t i = 0; i < messages.size() && i < 2; ++i) {
        auto* t = tip(int(i));
        if (!t) continue;
        // The tip itself is switched on so that it can be updated, while reset keeps its frame
        // hidden until a tap.
        t->object().setActive(true);
        t->reset();
        t->setMissionTip(
            core::CMessageLibrary::GetSystemMsg(int32_t(messages[i]), i < args.size() ? args[i] : "", false));
    }
    const auto icons = row->_listIcon();
    // The number of icons, not of goals, decides how many bars are shown and how many ends are
    // awaited.
    m_iTotalMission = int32_t(std::min<size_t>(icons.size(), 2));
    engine::Ref<UITaskUnit> self(this);
    for (int i = 0; i < m_iTotalMission; ++i) {
        auto* b = bar(i);
        if (!b) continue;
        b->object().setActive(true);
        // Stops a run that is still under way before the new mission's values are set further
        // down.
        b->reset();
        b->setLoadIcon(icons[size_t(i)]);
        b->AddDelegateBarRunEnd(base::Callback<>::member(this, &UITaskUnit::TaskBarRunEnd));
        b->AddEventClickBtnCallback([self](engine::Object* go) {
            if (self) self->onClickTaskBarCallback(go);
        });
        // Two bars stand at equal distances left and right of the middle, a single one in the
        // middle.
        b->transform().setLocalPosition({m_iTotalMission == 2 ? (i == 0 ? -kBarSpacing : kBarSpacing) : 0.0f, 0, 0});
    }
    // Goals can be missing or fewer than the icons; a bar without one keeps its look after reset.
    if (const auto* goals = LobbyMap::CGameMissionInfo::_instance().getLevelMissionInfo()) {
        for (int i = 0; i < m_iTotalMission && size_t(i) < goals->size(); ++i) {
            if (auto* b = bar(i))
                b->setBarPercent((*goals)[size_t(i)].m_iMissionValue, (*goals)[size_t(i)].m_iMissionTarget);
        }
    }
    refreshMissionLimit();
}

void UITaskUnit::startRunTaskBar() {
    // Has to be cleared before the loop, because a bar with an unchanged value raises its end
    // inside RunBarVaule and is counted there.
    m_RunBarEndCallbackCount = 0;
    // With no bars there is no end event to wait for, so the spin is finished directly.
    if (m_iTotalMission == 0) {
        runBarEndCallback();
        return;
    }
    const auto* goals = LobbyMap::CGameMissionInfo::_instance().getLevelMissionInfo();
    for (int i = 0; i < m_iTotalMission; ++i) {
        auto* b = bar(i);
        // A bar without a goal (or without its view) has nothing to run and ends at once.
        if (!b || !goals || size_t(i) >= goals->size()) {
            TaskBarRunEnd();
            continue;
        }
        b->RunBarVaule((*goals)[size_t(i)].m_iMissionValue);
    }
}

void UITaskUnit::TaskBarRunEnd() {
    ++m_RunBarEndCallbackCount;
    // With two bars the first end makes the count 1 and returns, and the second makes it 2 and
    // goes on.
    if (m_RunBarEndCallbackCount != m_iTotalMission) return;
    bool allFull = m_iTotalMission > 0;
    // The mission counts as full only if each of its bars exists and has reached its target; one
    // missing bar is enough to prevent it.
    for (int i = 0; i < m_iTotalMission; ++i) {
        if (!bar(i) || !bar(i)->_RunBar100Percent()) allFull = false;
    }
    // A completion recorded earlier is enough here, even if the bars are not full now.
    if (m_bMissionCompleted || allFull) {
        m_bMissionCompleted = true;
        if (m_animatorMissionCompeled) m_animatorMissionCompeled->setActive(true);
        // Replaces an end still waiting from an earlier run, so that the two do not both report.
        m_delayedEnd.cancel();
        m_delayedEnd = invoke([this] { runBarEndCallback(); }, kCompletedDelay);
        return;
    }
    runBarEndCallback();
}

void UITaskUnit::runBarEndCallback() {
    // An end reached directly also drops a delayed one, which would otherwise call the owner a
    // second time.
    m_delayedEnd.cancel();
    if (m_eventRunBarEndCallback) {
        // The copy keeps the callback alive during the call, since it may call init, which
        // replaces the member.
        auto action = m_eventRunBarEndCallback;
        action();
    }
    // Set after the callback, and also when there is none, so the end of the spin is recorded
    // either way.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::GameOnceSpinEnd, core::ERecordStatus::COMPLETED);
}

void UITaskUnit::startCountdown() {
    // Starting needs a mission, whereas stopping is passed on without that condition.
    if (!m_bGetMission) return;
    for (int i = 0; i < 2; ++i) {
        if (auto* l = limit(i)) l->StartTaskCountdown();
    }
}

void UITaskUnit::StopTaskCountdown() {
    for (int i = 0; i < 2; ++i) {
        if (auto* l = limit(i)) l->StopTaskCountdown();
    }
}

// Takes each limit's type and first value from the table row, then prefers the current value from
// the mission info while a mission runs. With "2,30" in the row and a current entry of type 2
// holding 12, the panel shows 12.
void UITaskUnit::refreshMissionLimit() {
    const auto* row = missionRow();
    if (!row) return;
    const auto* limits = LobbyMap::CGameMissionInfo::_instance().getMissionLimitData();
    const auto texts = row->_listMissionLimit();
    for (size_t i = 0; i < texts.size() && i < 2; ++i) {
        auto parsed = parseLimit(texts[i]);
        if (!parsed) continue;
        auto [type, value] = *parsed;
        setActive(limit(int(i)), true);
        if (m_bGetMission) {
            // A missing list becomes an empty vector, so the loop does not run and the table's
            // value stays.
            for (const auto& l : limits ? *limits : std::vector<LobbyMap::CGameMissionInfo::CMissionLimitData>{}) {
                if (l.m_iLimitType == type) {
                    value = l._iLimitVaule;
                    break;
                }
            }
        }
        // The type, not the position in the list, chooses the place that is filled: spins go to
        // place 1 and the bet to place 0.
        if (type == int(ETaskLimitType::GameRound)) {
            if (auto* l = limit(1)) l->setTypeValue(ETaskLimitType::GameRound, value, 1);
        } else if (type == int(ETaskLimitType::SatisfyBet)) {
            if (auto* l = limit(0)) l->setTypeValue(ETaskLimitType::SatisfyBet, value, 0);
            // Hands the smallest bet to the shared mission info, using the same value that is
            // displayed.
            LobbyMap::CGameMissionInfo::_instance().set_bTaskIsSatisfyBet(true);
            LobbyMap::CGameMissionInfo::_instance().set_iSatisfyBetVaule(value);
        }
    }
}

void UITaskUnit::setShowBG(bool bShow) {
    setActive(m_imageBg.get(), bShow);
}

engine::Transform* UITaskUnit::GetTaskBarTransform(int index) const {
    auto* b = bar(index);
    return b ? &b->transform() : nullptr;
}

// Can be called repeatedly with the same flag, because the prompt ignores a start while playing
// and a stop while idle.
void UITaskUnit::showTaskPrompt(bool _bFlag) {
    if (!m_TaskPrompt) return;
    if (_bFlag) {
        m_TaskPrompt->playTaskPrompt();
    } else {
        m_TaskPrompt->stopTaskPrompt();
    }
}

void UITaskUnit::CloseCompledtedAni() {
    if (m_animatorMissionCompeled) m_animatorMissionCompeled->setActive(false);
}

void UITaskUnit::onClickTaskBarCallback(engine::Object* go) {
    // The tapped object is compared with the bars' own objects to find its index; an object that
    // belongs to neither is ignored.
    const bool first = bar(0) && go == &bar(0)->object();
    const bool second = bar(1) && go == &bar(1)->object();
    if (!first && !second) return;
    UITaskTip* open = tip(first ? 0 : 1);
    UITaskTip* other = tip(first ? 1 : 0);
    // The tapped bar's tip toggles, so a second tap closes it, but a tap during its slide has no
    // effect.
    if (open) open->SwitchTip();
    if (other) {
        // At most one tip is meant to stay open, so the other is closed, which does nothing if it
        // is closed already. It also becomes the first of its siblings, so the tapped tip comes
        // after it if they share a parent.
        other->OpenTip(false);
        other->object().setSiblingIndex(0);
    }
}

}  // namespace slot
