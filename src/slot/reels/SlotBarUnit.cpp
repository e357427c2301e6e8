/*
 * Moves one reel as a state machine stepped by Update: a step lowers CurrentHead, wrap turns a row
 * of travel into a rotation of the symbol indexes, and layout places the images from the head. The
 * images keep their order in the column; their sprites change instead. setEndIconsSpriteIndex
 * queues the landing symbols, and during SLOWDOWN wrap feeds them in at the top until the queue is
 * used up and the reel touches down. The queue therefore has to be set before the slowdown starts,
 * and Awake has to size the index list before symbols are set.
 */
#include "slot/reels/SlotBarUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "slot/reels/ReelRandom.h"

namespace slot {

void SlotBarUnit::SlotBarPropertyFormat::describe(engine::Type<SlotBarPropertyFormat>& type) {
    type.field("SpeedUp", &SlotBarPropertyFormat::SpeedUp)
        .field("ShockStopSpeed", &SlotBarPropertyFormat::ShockStopSpeed)
        .field("ShcokPower", &SlotBarPropertyFormat::ShcokPower)
        .field("MaxSpeed", &SlotBarPropertyFormat::MaxSpeed)
        .field("AutoStopTick", &SlotBarPropertyFormat::AutoStopTick);
}

void SlotBarUnit::describe(engine::Type<SlotBarUnit>& type) {
    type.field("Icons", &SlotBarUnit::Icons)
        .field("PropertyFormat", &SlotBarUnit::PropertyFormat)
        .field("m_SprIconGroup", &SlotBarUnit::m_SprIconGroup)
        .field("m_SprTurboIconGroup", &SlotBarUnit::m_SprTurboIconGroup)
        .field("UnitIndex", &SlotBarUnit::UnitIndex)
        .field("canRepeatIcon", &SlotBarUnit::canRepeatIcon)
        .field("isTurbo", &SlotBarUnit::isTurbo);
}

void SlotBarUnit::Awake() {
    IconSpriteIndexs.assign(Icons.size(), 0);
    if (!Icons.empty() && Icons[0]) SpriteHeight = Icons[0]->transform().rect().size.y;
    HalfHeight = SpriteHeight / 2;
    BasePositions.clear();
    // A missing image gets a zero entry so that BasePositions keeps the same indexes as Icons.
    for (auto& icon : Icons) BasePositions.push_back(icon ? icon->transform().localPosition() : glm::vec3(0));
}

void SlotBarUnit::SpriteSpace(float gap) {
    Space = gap;
    SpriteHeight += gap;
    HalfHeight += gap / 2;
    layout();
    // Retaken after layout, because the gap has moved the rows. A height of 100 with a gap of 20
    // gives a pitch of 120 and a half of 60.
    for (size_t i = 0; i < Icons.size() && i < BasePositions.size(); ++i)
        if (Icons[i]) BasePositions[i] = Icons[i]->transform().localPosition();
}

void SlotBarUnit::setIconKindCount(int MinIndex, int KindCount) {
    IconKindMin = MinIndex;
    IconKindMax = MinIndex + KindCount;
}

void SlotBarUnit::setBarProperty(const SlotBarPropertyFormat* record) {
    if (record) PropertyFormat = *record;
}

void SlotBarUnit::setUnitEnable(bool flag) {
    object().setActive(flag);
}

void SlotBarUnit::setCenterSpriteActive(bool flag) {
    if (Icons.size() > 1 && Icons[1]) Icons[1]->setEnabled(flag);
}

// The cap of 64 redraws ends the loop even if the same symbol keeps coming, so a repeat can still
// be returned.
int SlotBarUnit::getIconIndexByRange(int LastIndex) {
    int symbol = reelRandomRange(IconKindMin, IconKindMax);
    // The range holds two symbols or more unless repeats are allowed: draw again until it differs.
    for (int tries = 0; !canRepeatIcon && symbol == LastIndex && tries < 64; ++tries)
        symbol = reelRandomRange(IconKindMin, IconKindMax);
    return symbol;
}

void SlotBarUnit::showIcon(int i, bool turbo) {
    if (i < 0 || i >= static_cast<int>(Icons.size()) || !Icons[i]) return;
    const auto& group = turbo ? m_SprTurboIconGroup : m_SprIconGroup;
    const int symbol = IconSpriteIndexs[i];
    // A symbol outside the group leaves the previous sprite on the image.
    if (symbol >= 0 && symbol < static_cast<int>(group.size())) Icons[i]->setSprite(group[symbol].shared());
}

void SlotBarUnit::setInitIconsSpriteIndex(int symbol) {
    // Puts the symbol in row 1 between two fillers. With fewer than three images the list is too
    // long for the overload, which then changes nothing.
    setInitIconsSpriteIndex({getIconIndexByRange(symbol), symbol, getIconIndexByRange(symbol)});
}

void SlotBarUnit::setInitIconsSpriteIndex(const std::vector<int>& symbols) {
    const size_t count = Icons.size();
    if (symbols.size() > count) return;
    const bool full = symbols.size() == count;
    for (size_t i = 0; i < count; ++i) {
        if (i < symbols.size())
            IconSpriteIndexs[i] = symbols[i];
        else
            IconSpriteIndexs[i] =
                symbols.empty() ? reelRandomRange(IconKindMin, IconKindMax) : getIconIndexByRange(symbols.back());
        showIcon(static_cast<int>(i), false);
    }
    // A list shorter than the column rests half a row low: at pitch 100 the rows stand at 50, -50
    // and -150, so the first two straddle the centre.
    CurrentHead = full ? 0 : -HalfHeight;
    layout();
}

// The number of symbols that means a staggered landing: 2 for three images, 3 for five, 3 for
// four.
int SlotBarUnit::centreLength() const {
    const int count = static_cast<int>(Icons.size());
    return count % 2 == 1 ? (count + 1) / 2 : count - 1;
}

void SlotBarUnit::setEndIconsSpriteIndex(const std::vector<int>& symbols) {
    m_bEnd = true;
    EndIconIndexs.clear();
    const int count = static_cast<int>(Icons.size());
    const int length = static_cast<int>(symbols.size());
    // An empty list leaves the queue empty, so the slowdown touches down on its first step.
    if (length == 0) return;
    IsOpenStaggered = length == centreLength();
    if (IsOpenStaggered) {
        int last = symbols.back();
        // Fillers go in first and so end at the bottom. With three images and symbols {4, 7} the
        // queue is filler, 7, 4, and the column reads 4, 7, filler from the top.
        for (int i = 0; i < count - length; ++i) EndIconIndexs.push_back(last = getIconIndexByRange(last));
        for (int i = length; i-- > 0;) EndIconIndexs.push_back(symbols[i]);
        return;
    }
    if (length == count) {
        EndIconIndexs = symbols;
        return;
    }
    // One symbol centred between fillers; each filler differs from its neighbour towards the symbol.
    const int half = (count - length) / 2;
    std::vector<int> above, below;
    for (int i = 0, last = symbols[0]; i < half; ++i) above.push_back(last = getIconIndexByRange(last));
    for (int i = 0, last = symbols[0]; i < half; ++i) below.push_back(last = getIconIndexByRange(last));
    // The upper fillers were drawn from the symbol outwards, hence the reversal. Symbol 5 with
    // above {2, 8} and below {3, 1} reads 8, 2, 5, 3, 1 and is fed as 1, 3, 5, 2, 8.
    std::vector<int> topDown(above.rbegin(), above.rend());
    topDown.push_back(symbols[0]);
    topDown.insert(topDown.end(), below.begin(), below.end());
    EndIconIndexs.assign(topDown.rbegin(), topDown.rend());  // Fed bottom first: the last one fed ends on top.
}

void SlotBarUnit::run() {
    // Holds back the automatic stop until setEndIconsSpriteIndex is called again, so the result
    // has to be set after run.
    m_bEnd = false;
    if (State == BarType::IDLE) State = BarType::SPEEDUP;
}

void SlotBarUnit::stop() {
    // A stop during SPEEDUP skips RUN: CanStopCallBack is not raised, and the reel coasts at the
    // speed it has reached.
    if (State == BarType::SPEEDUP || State == BarType::RUN) State = BarType::SLOWDOWN;
}

void SlotBarUnit::reset() {
    State = BarType::IDLE;
    StopDegree = 0;
    CurrentSpeed = 1;
    EndIndex = 0;
}

void SlotBarUnit::raise(const AniEndCallBack& cb) const {
    // A copy: the callback may set another in its place while it runs.
    const AniEndCallBack call = cb;
    if (UnitIndex != -1 && call) call(UnitIndex);
}

void SlotBarUnit::wrap() {
    // One call wraps at most one row, so a step must not exceed the pitch. At pitch 100, a head of
    // -30 moved by 90 is at -120 and wraps to -20, where the old top row continues as row 1
    // without a jump.
    if (CurrentHead > -HalfHeight || IconSpriteIndexs.empty()) return;
    const int previousTop = IconSpriteIndexs[0];
    std::rotate(IconSpriteIndexs.rbegin(), IconSpriteIndexs.rbegin() + 1, IconSpriteIndexs.rend());
    bool turbo = false;
    if (State == BarType::SLOWDOWN) {
        if (EndIndex < static_cast<int>(EndIconIndexs.size())) IconSpriteIndexs[0] = EndIconIndexs[EndIndex++];
    } else {
        IconSpriteIndexs[0] = getIconIndexByRange(previousTop);
        turbo = State == BarType::RUN && isTurbo;
    }
    for (int i = 0; i < static_cast<int>(Icons.size()); ++i) showIcon(i, turbo);
    CurrentHead += SpriteHeight;
}

void SlotBarUnit::layout() {
    for (size_t i = 0; i < Icons.size(); ++i) {
        if (!Icons[i]) continue;
        const float x = i < BasePositions.size() ? BasePositions[i].x : 0.0f;
        // Row 1 sits at the head, row 0 one pitch above it, and later rows below.
        Icons[i]->transform().setLocalPosition({x, CurrentHead + SpriteHeight * (1.0f - float(i)), 0});
    }
}

void SlotBarUnit::Update() {
    switch (State) {
        case BarType::IDLE:
            return;
        case BarType::SPEEDUP:
            // Speed grows by a factor per update: from 1 at 1.5, the twelfth update passes 90 and
            // is capped there.
            CurrentSpeed *= PropertyFormat.SpeedUp;
            if (CurrentSpeed > PropertyFormat.MaxSpeed) {
                CurrentSpeed = PropertyFormat.MaxSpeed;
                m_iTicokCount = 0;
                State = BarType::RUN;
                raise(CanStopCallBack);
            }
            CurrentHead -= CurrentSpeed;
            wrap();
            layout();
            return;
        case BarType::RUN:
            CurrentSpeed = PropertyFormat.MaxSpeed;
            CurrentHead -= CurrentSpeed;
            // Both conditions are needed: enough updates in RUN and a result set. The state
            // changes before wrap, so a row wrapped in this same update already takes its symbol
            // from the queue.
            if (++m_iTicokCount >= PropertyFormat.AutoStopTick && m_bEnd) State = BarType::SLOWDOWN;
            wrap();
            layout();
            return;
        case BarType::SLOWDOWN:
            CurrentHead -= CurrentSpeed;
            wrap();
            layout();
            if (EndIndex >= static_cast<int>(EndIconIndexs.size())) {
                raise(TouchGroundCallBack);
                State = BarType::SHOCK;
            }
            return;
        case BarType::SHOCK:
            CurrentSpeed *= PropertyFormat.ShockStopSpeed;
            // CurrentSpeed now serves as the amplitude of a damped swing around the rest position,
            // half a row lower when staggered. From 90 at a factor of 0.5 it drops below 1 on the
            // seventh update.
            CurrentHead = -CurrentSpeed * std::cos(StopDegree) - (IsOpenStaggered ? HalfHeight : 0.0f);
            StopDegree += PropertyFormat.ShcokPower;
            layout();
            if (CurrentSpeed < 1) State = BarType::STOP;
            return;
        case BarType::STOP:
            // The state is cleared before the callback, so the callback can call run to start the
            // next spin.
            State = BarType::IDLE;
            CurrentSpeed = 1;
            StopDegree = 0;
            EndIndex = 0;
            raise(CallBack);
            return;
    }
}

}  // namespace slot
