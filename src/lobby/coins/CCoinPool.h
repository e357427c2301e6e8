#pragma once
#include <list>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/coins/CCoinMission.h"

namespace Lobby {

/// The coins of one coin layer, made from an inactive prototype under the pool's object and never destroyed while
/// the layer lives. Hands out arrays of coins and steps every coin in use once a frame, in the order handed out.
class CCoinPool : public engine::Component {
public:
    static void describe(engine::Type<CCoinPool>& type);

    /// Makes coins until `n` are free.
    void checkFreeCoinNum(int n);
    void preCreateCoin(int n) { checkFreeCoinNum(n); }
    /// `n` free coins, active with alpha 1, recorded as in use.
    CoinArray getFreeCoin(int n);
    /// The coins of an array go back to the free list; nothing for none.
    void freeUnUseCoin(const CoinArray& coins);

    int coinCount() const { return m_iCoinCount; }
    int freeCount() const { return m_iCoinFree; }
    int usedCount() const { return m_iCoinUserd; }

protected:
    void Update() override;

private:
    engine::Ref<engine::Object> m_templateCoin;
    int m_iCoinCount = 0;
    int m_iCoinFree = 0;
    int m_iCoinUserd = 0;
    std::list<engine::Ref<CCoinMove>> m_listFreeCoinMove;
    std::vector<CoinArray> m_listUsedCoinMove;
};

}  // namespace Lobby
