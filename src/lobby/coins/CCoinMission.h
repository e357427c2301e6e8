#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Ref.h"

namespace Lobby {

class CCoinMove;
/// Coins handed out together by a pool.
using CoinArray = std::shared_ptr<std::vector<engine::Ref<CCoinMove>>>;

/// The join of the coin wash and the diamond wash of one lobby reward: the caller hears once both have shown.
struct CWashInfoMission {
    std::function<void()> uaWashAniCallback;        // both washes' shown parts have ended
    std::function<void()> uaWashCoinClearCallback;  // kept for callers; nothing runs it
    int iShowWashAniCount = 2;                      // washes whose shown part has not ended
};
using WashMissionPtr = std::shared_ptr<CWashInfoMission>;

/// One flight task: the coins of one reward or one win, with its counts and where they burst from.
class CCoinMission {
public:
    using createV2Action = std::function<glm::vec2(int)>;
    using ShowCallback = std::function<void(const WashMissionPtr&)>;

    bool bFirstCollect = false;  // the in-game layer: no coin of this task has been collected yet
    bool bCoinFade = false;      // the in-game layer: the task's coins were faded
    bool bCollecting = false;    // the in-game layer: a count-in is flying the task's coins to the counter
    int iMoveCount = 0;          // coins not yet finished
    int iShowCount = 0;          // coins whose burst has not ended
    int iFallCount = 0;          // extra coins that drop off (in-game only)
    int iMissionCoinNum = 0;     // coins of the task, without the drop-off ones
    int iOutCount = 0;           // coins dropped out early (in-game)
    uint32_t iUpdateMoney = 0;   // coins added to the counter per arriving coin
    uint32_t iTargetMoney = 0;   // the counter's value after this task
    CoinArray aryMissionCoin;
    ShowCallback uaShowCallback;  // every coin's burst has ended
    WashMissionPtr washMission;
    glm::vec2 targetPosition{0};  // the burst point in the layer's local space
    createV2Action getMisPosAction;
    glm::vec4 rectStartRange{0};  // x, y, width, height around the burst point

    /// The burst offset of coin `index`; (0, 0) without an offset rule.
    glm::vec2 getMidPosition(int index) const { return getMisPosAction ? getMisPosAction(index) : glm::vec2(0); }
    int iEmissionCoinNum() const { return iFallCount + iMissionCoinNum; }
};
using CoinMissionPtr = std::shared_ptr<CCoinMission>;

}  // namespace Lobby
