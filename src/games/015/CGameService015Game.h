#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/015/CGameService015Model.h"
#include "games/015/CGameService015View.h"
#include "slot/frame/FrameEntry.h"

namespace GameService015 {

/// Game 015's entry object: the 5 × 5 sushi bar of clusters with cascades on the model-and-view frame. The server
/// sends the first board with every symbol that drops in; the model replays the cascade and checks the win, the
/// view plays it step by step, and four bonus symbols on the last board play the server's bonus game, after which
/// the spin's reward is shown again.
class CGameService015Game : public ISlot::FrameEntry<CGameService015Model, CGameService015View, CGameService015InitData,
                                                     SpinDataPtr, RewardDataPtr> {
public:
    static void describe(engine::Type<CGameService015Game>& type);
    static const slot::SlotGameInfo& description();
    const slot::SlotGameInfo& info() const override { return description(); }

protected:
    void Awake() override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    /// The whole refusal from byte 0 read as one number, of which the low 32 bits remain.
    std::optional<int32_t> refusalNumber(const base::ByteArray& data) const override;
    void onBonusRewardShown() override { onSpinStop(); }

private:
    engine::Ref<CGameService15ResourceMgr> m_resMgr;
    engine::Ref<engine::Object> m_prefebView;  // the view's template
    engine::Ref<engine::Object> m_tfCanvas;    // where the view is made
};

}  // namespace GameService015
