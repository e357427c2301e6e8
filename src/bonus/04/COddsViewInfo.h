#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace BonusGame04 {

/// The geometry of the odds lane and what each label shows. The labels move along a straight path from a far point
/// to a near point; one pass of that path is a lap of length D, and a label's distance runs from -D (far end) to 0
/// (near end). Scales grow toward the near end; each label lies tilted back by the path's slope.
class COddsViewInfo : public engine::Component {
public:
    struct SOddsViewInfo {
        SOddsViewInfo() = default;
        SOddsViewInfo(float distance, int index, glm::vec3 position, glm::vec3 rotation, float scale)
            : fDistance(distance),
              iViewInfoIndex(index),
              v3Position(position),
              v3Rotation(rotation),
              v3Scale(scale, scale, 1) {}
        float fDistance = 0;
        int iViewInfoIndex = 0;  // The table index the label shows.
        glm::vec3 v3Position{0}, v3Rotation{0}, v3Scale{0};
    };

    static void describe(engine::Type<COddsViewInfo>& type);

    /// Derives the geometry for N labels, then gives label i the entry at distance -D × i / N with a random index.
    void createOddsViewInfo(int _iOddsLength, int _iViewInfoLength);
    void initViewData(int _iOddsLength, int _iViewInfoLength);
    SOddsViewInfo newOddsViewInfoByDistance(float _fDistance) const;
    glm::vec3 getPositionByDistance(float _fDistance) const;
    glm::vec3 getRotation() const { return {m_fAngle, 0, 0}; }
    float getScaleByDistance(float _fDistance) const;
    /// A copy of a label's entry; all zero outside 0..N-1.
    SOddsViewInfo getOddsViewInfo(int _iViewIndex) const;

    /// Moves every label for the distance run so far, renewing at most one label a call.
    void setOddsViewByExternalDistance(float _fExternalDistance);
    /// Renews the label after the one renewed last: the result in the last lap for the result label, else random.
    void setViewInfoIndexByExternalDistance(float _fExternalDistance);
    void setOddsViewByDistance(int _iOddsIndex, float _fDistance);
    void setOddsViewInfo(int _iOddsIndex, int _iViewInfoIndex);
    int getRadomResult() const;
    bool isLastTurn(float _fNowExternalDistance) const {
        return _fNowExternalDistance >= m_fStopDistance - m_fStarEndDistance;
    }
    float getOneTurnDistance() const { return m_fStarEndDistance; }
    int oddsLength() const { return m_iOddsLength; }

    // Per slide (written by the lane).
    float m_fStopDistance = 0;
    int m_iResultTargetOdds = 3;
    int m_iResultInfoIndex = 0;
    int m_iRound = 0;
    int m_iLevel = 0;
    float m_fPreExternalDistance = 0;
    int m_iNowOddsUpIndex = 0;
    void resetViewInfoCount() {
        m_fPreExternalDistance = 0;
        m_iNowOddsUpIndex = 0;
    }

private:
    glm::vec3 m_v3StartPos{0};
    glm::vec3 m_v3EndPos{0};
    float m_fStartScale = 0.3f;
    float m_fEndScale = 1.0f;

    int m_iOddsLength = 0;
    glm::vec3 m_v3DeltaPos{0};
    float m_fStarEndDistance = 0;
    float m_fDeltaScale = 0;
    float m_fUnitDistance = 0;
    float m_fAngle = 65;
    std::vector<SOddsViewInfo> m_sAryOddsViewInfo;
};

}  // namespace BonusGame04
