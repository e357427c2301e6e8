/*
 * Runs the gamble between the win presentation and the settlement, and supplies the entry's fixed
 * data and login decoding. When the win animation ends, the controller either settles at once or
 * hands the win to RateMgr. From then on server messages go to RateMgr, which reports each new
 * stake and the final amounts through two callbacks, and the settlement follows the second.
 */
#include "games/032/GameService032Main.h"

#include "engine/scene/Type.h"
#include "games/032/rules/Messages.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService032 {

// ---- The controller ----

void GameService032Controller::describe(engine::Type<GameService032Controller>& type) {
    type.base<GameCommon::MvcController<Frame032>>()
        .field("m_SoundMgr", &GameService032Controller::m_SoundMgr)
        .field("m_RateMgr", &GameService032Controller::m_RateMgr);
}

void GameService032Controller::onInitial(slot::CGameControlMgr& panel) {
    if (auto* v = view()) v->SetSoundMgr(m_SoundMgr.get());
    if (RateMgr* rate = m_RateMgr.get()) {
        rate->Initial(panel._iBetMoney(), m_SoundMgr.get());
        // The callbacks hold a Ref and test it, so a call that comes after the controller is gone
        // does nothing.
        engine::Ref<GameService032Controller> self(this);
        rate->m_RateGameOver = [self](int32_t money, int32_t win) {
            if (self) self->RateGameOver(money, win);
        };
        rate->m_RateFixMoney = [self](int32_t money) {
            if (self) self->FixRateScore(money);
        };
    }
}

void GameService032Controller::PlayWinAniOver() {
    // The gamble is offered unless the panel runs auto spin now (a spin whose auto spin was stopped meanwhile offers
    // it too).
    slot::CGameControlMgr* p = panel();
    const int64_t win = p ? p->iWinMoney() : 0;
    const int64_t bet = p ? p->_iBetMoney() : 0;
    // The win must be below 100 times the bet: at a bet of 50, a win of 4999 is offered and one of
    // 5000 is settled. Without a panel both amounts are 0 and the round settles directly.
    if (p && m_RateMgr && !p->_bAutoSpin() && win > 0 && win < 100 * bet) {
        // No settlement here: it waits until RateMgr reports the end through RateGameOver, so that
        // the round is settled once.
        m_RateMgr->ChooseRate(int32_t(win), int32_t(bet));
        return;
    }
    SettleScore();
}

void GameService032Controller::onGameMessage(const base::ByteArray& data) {
    // The empty test has to come before `data[0]`, which holds the message number.
    if (data.empty() || !m_RateMgr) return;
    switch (data[0]) {
        case kMsgRateEnd:
            m_RateMgr->ReceiveFinalMoney(data);
            return;
        case kMsgRateBig:
        case kMsgRateSmall:
            m_RateMgr->ReceiveResult(data);
            return;
        default:
            return;
    }
}

void GameService032Controller::InitVideoUrl(const Videos& videos) {
    if (m_RateMgr) m_RateMgr->InitVideoUrl(videos);
}

void GameService032Controller::FixRateScore(int32_t money) {
    if (slot::CGameControlMgr* p = panel()) p->fixTotalWin(money);
}

void GameService032Controller::RateGameOver(int32_t finalMoney, int32_t finalWin) {
    // The data gets the server's final figures before the settlement begins.
    data().CheckServerMoney(uint32_t(finalMoney), uint32_t(finalWin));
    SettleScore();
}

// ---- The entry ----

void GameService032Main::describe(engine::Type<GameService032Main>& type) {
    type.base<GameCommon::MvcVideoEntry<GameService032Controller, GameService032Main>>();
}

const slot::SlotGameInfo& GameService032Main::info() const {
    static const slot::SlotGameInfo info{.gameNo = 32,
                                         .errorTrace = "gameService032\\GameData\\ParseMission",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin};
    return info;
}

ResultData GameService032Main::decodeLogin(const base::ByteArray& data) const {
    // The namespace is needed: the bare name would find this member, not the rules' function.
    return ResultData{GameService032::decodeLogin(data.bytes())};
}

}  // namespace GameService032
