#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "games/003/rules/RoundData.h"

namespace GameService003 {

enum class ENormalGameState {
    NO_ACTION = 0,
    START = 1,
    ROLLING = 2,
    SET_DATA = 3,
    STOP = 4,
    COUNTING = 5,
    SHOW_LINE = 6,
    INTO_BONUS = 7,
    WASH_SCORE = 8
};

/// One spin of game 003, frame by frame: the reels start once the result is in (wild reels first), land 0.1 s
/// apart or together when stopped, each paying combination is shown and counted in from the last evaluated to the
/// first, three bonus symbols start the bonus, and a win of 30 times the bet shows the big win before the count-up.
class NormalGame : public engine::Component {
public:
    static void describe(engine::Type<NormalGame>& type);

    static constexpr float kWildLead = 0.5f;     // Wild reels land before the others start.
    static constexpr float kReelGap = 0.1f;      // Between reel starts, and between reel landings.
    static constexpr float kStopShows = 0.5f;    // After the last start, the stop button may show ...
    static constexpr float kStopHides = 1.5f;    // ... until the reels land by themselves.
    static constexpr float kSettle = 0.5f;       // All reels at rest, before the wins.
    static constexpr float kLineGap = 0.2f;      // After a combination's display, before the next.
    static constexpr float kLineSeconds = 1.5f;  // Asked of the win display per combination.
    static constexpr float kBonusWait = 2.0f;    // Bonus symbols shown, then the bonus request.
    static constexpr float kAutoPause = 0.5f;    // Under auto spin, a win stays a moment before the count-up.

    void Init();
    void initNormalGame();
    void startGame();
    void OnClickStop();
    void OnWashScoreEnd();
    void onSlotShoc(int column);
    void onBonusOver(int32_t total);

    ENormalGameState state() const { return m_eNormalGaneState; }

private:
    void Update() override;
    void setSetData();
    void stepSetData();
    void stepRolling();
    void stepStop();
    void stepCounting();
    void stepShowLine();
    void setIntoBonus();
    void setWashScore();
    bool reelsIdle(const std::vector<int>& columns) const;
    engine::Task closeLineLater(std::vector<int> cells);
    engine::Task bonusLater();
    void trigger(engine::Animator* animator);

    ENormalGameState m_eNormalGaneState = ENormalGameState::NO_ACTION;
    float m_fTimer = 0;
    int m_iIndex = 0;
    std::vector<int> m_listNormalBar, m_listWildBar;
    std::optional<RoundData> m_RoundData;
    int scoreLineNumber = 0;
    bool m_bHasBonus = false, m_bHasWildLine = false, m_bHasShowLine = false, m_bCanAddScore = true;
    bool m_bOpenStop = false, m_bWillOpenStop = true, m_bIsCheckedAuto = false, m_bFinishWashPoint = false;
    bool m_bManual = false, m_bStopWanted = false, m_bRollingPaused = false;
    bool m_bTest = false;

    engine::AssetRef<engine::Template> m_templateFGAni, m_templateBGAni, m_templateBackGround;
    engine::Ref<engine::Object> m_tfFG, m_tfBG, m_tfBackGound;
    engine::Ref<engine::Animator> m_aniFG, m_aniBG;
};

}  // namespace GameService003
