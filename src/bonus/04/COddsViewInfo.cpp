/*
 * Works out where the labels of a looping lane stand for a given distance run, and which table
 * index each one shows. `createOddsViewInfo` derives the path and fills the entries;
 * `setOddsViewByExternalDistance` then takes the growing total distance, moves the entries and
 * renews an index as its label passes the near end. The last renewed label and the distance
 * already accounted for belong to one slide, so both have to be reset before the distance starts
 * again from 0.
 */
#include "bonus/04/COddsViewInfo.h"

#include <cmath>
#include <random>

#include <glm/geometric.hpp>

#include "bonus/04/rules/PenguinData.h"
#include "engine/scene/Type.h"
#include "slot/reels/ReelRandom.h"

namespace BonusGame04 {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void COddsViewInfo::describe(engine::Type<COddsViewInfo>& type) {
    type.field("m_v3StartPos", &COddsViewInfo::m_v3StartPos)
        .field("m_v3EndPos", &COddsViewInfo::m_v3EndPos)
        .field("m_fStartScale", &COddsViewInfo::m_fStartScale)
        .field("m_fEndScale", &COddsViewInfo::m_fEndScale);
}

void COddsViewInfo::initViewData(int _iOddsLength, int _iViewInfoLength) {
    (void)_iViewInfoLength;
    m_iOddsLength = std::max(_iOddsLength, 0);
    m_v3DeltaPos = m_v3EndPos - m_v3StartPos;
    m_fStarEndDistance = glm::length(m_v3DeltaPos);
    m_fDeltaScale = std::fabs(m_fEndScale - m_fStartScale);
    m_fUnitDistance = m_iOddsLength > 0 ? m_fStarEndDistance / m_iOddsLength : 0;
    // The angle lies between the path and straight down: a path of (0, -3, -4) has length 5, and
    // acos(3 / 5) is about 53.1 degrees. The clamp keeps a rounding error from turning acos into
    // NaN. A path without length keeps the angle it had.
    if (m_fStarEndDistance > 0)
        m_fAngle = std::acos(std::clamp(-m_v3DeltaPos.y / m_fStarEndDistance, -1.0f, 1.0f)) * kDegreesPerRadian;
    resetViewInfoCount();
}

void COddsViewInfo::createOddsViewInfo(int _iOddsLength, int _iViewInfoLength) {
    initViewData(_iOddsLength, _iViewInfoLength);
    m_sAryOddsViewInfo.clear();
    for (int i = 0; i < m_iOddsLength; ++i) {
        SOddsViewInfo info = newOddsViewInfoByDistance(-m_fStarEndDistance * i / m_iOddsLength);
        info.iViewInfoIndex = getRadomResult();
        m_sAryOddsViewInfo.push_back(info);
    }
}

glm::vec3 COddsViewInfo::getPositionByDistance(float _fDistance) const {
    if (m_fStarEndDistance == 0) return glm::vec3(0);
    return m_v3EndPos + m_v3DeltaPos * (_fDistance / m_fStarEndDistance);
}

float COddsViewInfo::getScaleByDistance(float _fDistance) const {
    const float t = m_fStarEndDistance == 0 ? 0 : _fDistance / m_fStarEndDistance;
    return m_fStartScale + t * m_fDeltaScale;
}

COddsViewInfo::SOddsViewInfo COddsViewInfo::newOddsViewInfoByDistance(float _fDistance) const {
    return {_fDistance, 0, getPositionByDistance(_fDistance), getRotation(), getScaleByDistance(_fDistance)};
}

COddsViewInfo::SOddsViewInfo COddsViewInfo::getOddsViewInfo(int _iViewIndex) const {
    if (_iViewIndex < 0 || _iViewIndex >= static_cast<int>(m_sAryOddsViewInfo.size())) return {};
    return m_sAryOddsViewInfo[_iViewIndex];
}

void COddsViewInfo::setOddsViewByDistance(int _iOddsIndex, float _fDistance) {
    if (_iOddsIndex < 0 || _iOddsIndex >= static_cast<int>(m_sAryOddsViewInfo.size())) return;
    SOddsViewInfo info = newOddsViewInfoByDistance(_fDistance);
    // The fresh entry carries index 0, so the old index is copied over; without this every move
    // would change what the label shows.
    info.iViewInfoIndex = m_sAryOddsViewInfo[_iOddsIndex].iViewInfoIndex;
    m_sAryOddsViewInfo[_iOddsIndex] = info;
}

void COddsViewInfo::setOddsViewInfo(int _iOddsIndex, int _iViewInfoIndex) {
    if (_iOddsIndex < 0 || _iOddsIndex >= static_cast<int>(m_sAryOddsViewInfo.size())) return;
    m_sAryOddsViewInfo[_iOddsIndex].iViewInfoIndex = _iViewInfoIndex;
}

void COddsViewInfo::setOddsViewByExternalDistance(float _fExternalDistance) {
    if (m_iOddsLength <= 0 || m_fStarEndDistance <= 0) return;
    // Label k passes the near end once the distance exceeds k × D / N, and the k-th renewal falls
    // due at the same moment, so a label changes its picture as it jumps to the far end. Adding
    // one unit, not storing the distance itself, keeps the remainder and lets later calls catch up
    // after a long step.
    if (_fExternalDistance - m_fPreExternalDistance > m_fUnitDistance) {
        setViewInfoIndexByExternalDistance(_fExternalDistance);
        m_fPreExternalDistance += m_fUnitDistance;
    }
    const float lap = std::fmod(_fExternalDistance, m_fStarEndDistance);
    for (int i = 0; i < m_iOddsLength; ++i) {
        const float a = lap - m_fStarEndDistance * i / m_iOddsLength;
        // Wraps into (-D, 0]. With D = 100, N = 4 and 130 run, lap is 30: label 0 goes from 30 to
        // -70, label 1 from 5 to -95, and labels 2 and 3 stay at -20 and -45.
        setOddsViewByDistance(i, a > 0 ? a - m_fStarEndDistance : a);
    }
}

void COddsViewInfo::setViewInfoIndexByExternalDistance(float _fExternalDistance) {
    if (m_iOddsLength <= 0) return;
    m_iNowOddsUpIndex = (m_iNowOddsUpIndex + 1) % m_iOddsLength;
    // Both tests are needed: the target label also comes round in earlier laps, where it shows a
    // random index like the others.
    const bool result = isLastTurn(_fExternalDistance) && m_iNowOddsUpIndex == m_iResultTargetOdds;
    setOddsViewInfo(m_iNowOddsUpIndex, result ? m_iResultInfoIndex : getRadomResult());
}

int COddsViewInfo::getRadomResult() const {
    const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(slot::reelRandom());
    return randomTableIndex(r, m_iLevel, m_iRound);
}

}  // namespace BonusGame04
