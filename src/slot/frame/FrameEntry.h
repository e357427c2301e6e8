#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/frame/CSlotGame.h"
#include "slot/frame/ViewLink.h"
#include "slot/game/SlotGameEntry.h"
#include "slot/panel/CGameControlMgr.h"

namespace ISlot {

/// The entry object of a game on the model-and-view frame: it makes the game's model and the frame over the scene's
/// view, hands the view the panel and the win display, starts the frame on the first login board (a second one, a
/// rejoin of the service, leaves the machine as it stands), and runs each spin through it: the reels, the reward,
/// the server's bonus game on the view's call and the reward after it, then ready for the next spin. A game derives
/// its entry from it and names the view's field in its scene (`viewField`).
template <class Model, class View, class InitData, class SpinData, class RewardData>
class FrameEntry : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<FrameEntry>& type) { type.template base<slot::SlotGameEntry>(); }

    View* view() const { return m_view.get(); }
    const Model* model() const { return m_model.get(); }
    bool gameInit() const { return m_bGameInit; }

protected:
    using Game = CSlotGame<InitData, SpinData, RewardData>;

    /// The view's field as the derived entry `Self` registers it under the scene's name.
    template <class Self>
    static constexpr engine::Ref<View> Self::* viewField() {
        return static_cast<engine::Ref<View> Self::*>(&FrameEntry::m_view);
    }

    /// Makes the view from its template under `parent` (scale 1, local position 0), for a game whose scene holds the
    /// view as a template; before the entry wakes.
    void makeView(const engine::Object& prefab, engine::Object* parent) {
        engine::Object& go = world().clone(prefab, parent, false);
        engine::placeUnder(go, parent);
        go.setActive(true);
        m_view = go.getComponent<View>();
    }

    /// Once the shared bundles are in, just before the frame starts on the login board.
    virtual void onFrameStart() {}
    /// The bonus game's reward has been shown: by default the machine gets ready for the next spin.
    virtual void onBonusRewardShown() { onTurnOver(); }

    void Awake() override {
        m_model = std::make_shared<Model>();
        m_link = std::make_shared<ViewLink<View, InitData, SpinData, RewardData>>(m_view);
        m_game = std::make_shared<Game>(m_model, m_link);
        engine::Ref<FrameEntry> self(this);
        m_game->setPlayerGetBonusCallBack([self] {
            if (!self) return;
            if (auto* core = self->m_GameControlStructure.get()) core->c2sBonusResult();
        });
    }

    void onPanel(slot::CGameControlMgr& panel) override {
        if (View* v = view()) v->setEntry(*this);
        if (m_link) m_link->setCGameControlMgr(&panel.object());
    }
    void onWinEffect(engine::Object* go) override {
        if (m_link) m_link->setWinEffect(go);
    }
    void onInitialBoard(const base::ByteArray& data) override {
        if (m_bHasInitData) return;
        m_btAryInitData = data;
        m_bHasInitData = true;
        startFrame();
    }
    void onSpinStart() override {
        if (View* v = view()) v->onSpinClick();
    }
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override {
        if (!m_game) return;
        engine::Ref<FrameEntry> self(this);
        m_game->spinSlotGame(head, data, m_iBet, [self] {
            if (self) self->onSpinStop();
        });
    }
    void onBonusOver(int32_t win) override {
        engine::Ref<FrameEntry> self(this);
        m_game->showBonusReward(win, [self] {
            if (self) self->onBonusRewardShown();
        });
    }

    /// The reels have stopped (or the bonus's reward has been shown again): the spin's reward, then the turn's end.
    void onSpinStop() {
        engine::Ref<FrameEntry> self(this);
        m_game->showGameReward([self] {
            if (self) self->onTurnOver();
        });
    }
    void onTurnOver() { m_game->readyGameToStart(); }

    ViewLink<View, InitData, SpinData, RewardData>* link() const { return m_link.get(); }

private:
    void startFrame() {
        if (!m_game || !m_bHasInitData || m_bGameInit) return;
        m_bGameInit = true;
        onFrameStart();
        engine::Ref<FrameEntry> self(this);
        m_game->initSlotGame(m_btAryInitData, [self](std::vector<int32_t> bets) {
            // The shared entry sends the request itself once the reels have started: only the bet is kept.
            if (self) self->m_iBet = bets.empty() ? 0 : bets.front();
        });
    }

    engine::Ref<View> m_view;
    std::shared_ptr<Model> m_model;
    std::shared_ptr<ViewLink<View, InitData, SpinData, RewardData>> m_link;
    std::shared_ptr<Game> m_game;
    base::ByteArray m_btAryInitData;
    bool m_bHasInitData = false;
    bool m_bGameInit = false;
    int32_t m_iBet = 0;
};

}  // namespace ISlot
