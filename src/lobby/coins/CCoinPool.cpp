/*
 * Keeps coins cloned from a template and lends them out in shared arrays, one per request. A lent
 * array is on the used list, and Update steps the coins found there, so a coin moves only between
 * getFreeCoin and freeUnUseCoin.
 */
#include "lobby/coins/CCoinPool.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/coins/CCoinMove.h"

namespace Lobby {

void CCoinPool::describe(engine::Type<CCoinPool>& type) {
    type.required("m_templateCoin", &CCoinPool::m_templateCoin);
}

void CCoinPool::checkFreeCoinNum(int n) {
    engine::Object* prototype = m_templateCoin.get();
    if (!prototype) return;
    // Tops up to n free coins, not by n: with 12 free and n = 15 it clones 3.
    while (m_iCoinFree < n) {
        engine::Object& made = object().world().clone(*prototype, &object());
        CCoinMove* coin = made.getComponent<CCoinMove>();
        if (!coin) {
            base::log::write(base::LogType::Error, "CCoinPool: the coin prototype has no CCoinMove");
            object().world().destroy(made);
            // Giving up here matters: the free count would not grow, and the loop would never end.
            return;
        }
        coin->init();
        made.setActive(false);
        m_listFreeCoinMove.emplace_back(coin);
        ++m_iCoinCount;
        ++m_iCoinFree;
    }
}

CoinArray CCoinPool::getFreeCoin(int n) {
    checkFreeCoinNum(n);
    auto coins = std::make_shared<std::vector<engine::Ref<CCoinMove>>>();
    for (int i = 0; i < n && !m_listFreeCoinMove.empty(); ++i) {
        engine::Ref<CCoinMove> coin = m_listFreeCoinMove.front();
        m_listFreeCoinMove.pop_front();
        --m_iCoinFree;
        if (!coin) continue;
        coin->object().setActive(true);
        // An earlier task may have left the coin faded.
        coin->setCoinAlpha(1);
        ++m_iCoinUserd;
        coins->push_back(coin);
    }
    m_listUsedCoinMove.push_back(coins);
    return coins;
}

// Call it once per array; a second call would list the same coins as free twice.
void CCoinPool::freeUnUseCoin(const CoinArray& coins) {
    if (!coins) return;
    for (const engine::Ref<CCoinMove>& coin : *coins) {
        if (!coin) continue;
        coin->object().setActive(false);
        m_listFreeCoinMove.push_back(coin);
        ++m_iCoinFree;
        --m_iCoinUserd;
    }
    std::erase(m_listUsedCoinMove, coins);
}

void CCoinPool::Update() {
    // The copy also keeps each array alive while its coins are stepped.
    const std::vector<CoinArray> used = m_listUsedCoinMove;  // a coin's end may free its array
    for (const CoinArray& coins : used)
        for (const engine::Ref<CCoinMove>& coin : *coins)
            if (CCoinMove* c = coin.get()) c->updateCoin();
}

}  // namespace Lobby
