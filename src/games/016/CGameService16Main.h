#pragma once
#include <cstdint>
#include <memory>

#include "base/ByteArray.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/016/CGameService016Model.h"
#include "games/016/DollPlate.h"
#include "slot/game/SlotGameEntry.h"

namespace GameService016 {

/// Game 016's entry object: the 6 × 6 plate of nesting dolls on the model-and-view frame. The server sends every
/// plate of the spin; the model plays them out, the plate (`m_DollPlate`) shows them step by
/// step, and every bonus doll that closes plays one of the server's bonus games before the cascade goes on.
class CGameService16Main : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<CGameService16Main>& type);
    static const slot::SlotGameInfo& description();
    const slot::SlotGameInfo& info() const override { return description(); }

    DollPlate* plate() const { return m_DollPlate.get(); }
    const CGameService016Model* model() const { return m_model.get(); }

protected:
    void onPanel(slot::CGameControlMgr& panel) override;
    void onWinEffect(engine::Object* go) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onSpinStart() override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;

private:
    void Awake() override;
    void onSpinStop();

    engine::Ref<DollPlate> m_DollPlate;
    std::shared_ptr<SlotGame> m_SlotGame;
    std::shared_ptr<SlotView> m_SlotView;
    std::shared_ptr<CGameService016Model> m_model;
    bool m_bGameInit = false;
};

}  // namespace GameService016
