#pragma once
#include <optional>
#include <span>
#include <vector>

#include "base/Event.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "slot/reels/CBarUnit.h"

namespace slot {

/// A set of classic reels, left to right: it builds their cells when it wakes, ticks them every frame, starts them
/// together or staggered, and raises `m_funFinish` once as many reels have come to rest as it holds.
class CBarManager : public engine::Component {
public:
    static void describe(engine::Type<CBarManager>& type);

    /// Raised once every reel of the set has stopped.
    base::Event<> m_funFinish;
    /// Raised at the end of the wake step.
    base::Event<> m_ReadyCallBack;

    std::vector<engine::Ref<CBarUnit>> m_listBarUnit;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySprite;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_aryBlurSprite;
    int m_iDelayPlay = 3;  // Frames between reel starts of a staggered start.
    bool m_bAutoAdjust = false;

    /// Starts every reel with its result not yet given.
    void BarStartRun();
    /// The same, reel k stopping by itself `firstTick` + k × `moreTick` frames after its start once it has its result.
    void startStaggered(int firstTick, int moreTick);
    /// Gives each reel its result from a board held reel by reel, `rows` cells a reel from the top.
    void stopOnBoard(std::span<const int> board, int rows);
    /// Shows a board held reel by reel on the reels at once.
    void assignBoard(std::span<const int> board, int rows);
    /// Copies the targets (reel 0's rows top to bottom, then reel 1's ...) into the reels' result arrays when given;
    /// type 0 starts the reels one after another from the next frame, any other type all at once.
    void play(int iType, const std::vector<int>* aryITarget = nullptr);
    void stopLine(int index);
    void allStop();
    void setRandom();
    /// Each reel calls this when it has come to rest; derived sets count only the reels they started.
    virtual void onBarStop();
    const std::vector<std::vector<int>>& lineTargets() const { return m_listLineTarget; }

protected:
    virtual void OnWake();
    virtual void OnFrame();
    void Awake() override { OnWake(); }
    void Update() override { OnFrame(); }

    std::vector<std::vector<int>> m_listLineTarget;
    bool m_bTargetFlag = false;
    int m_iDoneCount = 0;

private:
    std::vector<std::vector<int>> boardTargets(std::span<const int> board, int rows) const;

    int m_iAnimateType = 0;
    int m_iTargetIndex = 0;
    int m_iTickTime = 0;
};

}  // namespace slot
