#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "server/games/Dealer.h"

namespace server::games {

/// A bonus as the server deals it: the whole packet [19, type, bet, win, the game's own bytes] and what it pays.
struct BonusDeal {
    uint32_t win = 0;
    std::vector<uint8_t> packet;
};

/// How the practice server deals each bonus type whose mini-game exists. Every mini-game has one file here that
/// adds its type (`addDiceDeal` ...); `registerBonusDeals` lists them, one line each.
class BonusDeals {
public:
    using Deal = std::function<BonusDeal(int32_t bet, std::mt19937_64& random)>;

    void add(int type, Deal deal) { m_deals[type] = std::move(deal); }
    bool has(int type) const { return m_deals.count(type) != 0; }
    bool empty() const { return m_deals.empty(); }
    /// The dealt types, in type order.
    std::vector<int> types() const;
    /// A bonus of `type`; none when that type is not dealt.
    std::optional<BonusDeal> deal(int type, int32_t bet, std::mt19937_64& random) const;
    /// A bonus of a type chosen evenly among the dealt ones; none when there are none.
    std::optional<BonusDeal> dealAny(int32_t bet, std::mt19937_64& random) const;
    /// The bonus of a spin whose board starts one, at the spin's bet: of the `forced` type when one is set (a type
    /// that is not dealt comes as a packet of its head alone, paying nothing), else of any dealt type; none when
    /// nothing is forced and no type is dealt.
    std::optional<BonusDeal> dealForSpin(std::optional<int> forced, int64_t bet, std::mt19937_64& random) const;
    /// The same, added to the spin's deal: its pay and its packet. A deal that holds a bonus already takes this one as
    /// a later bonus game of the spin.
    void addToSpin(server::games::Deal& deal, std::optional<int> forced, int64_t bet, std::mt19937_64& random) const;

private:
    std::map<int, Deal> m_deals;
};

/// Every bonus type the server deals.
BonusDeals standardBonusDeals();

// One per mini-game, each in its own file.
void addDiceDeal(BonusDeals& deals);          // type 1
void addColorBallDeal(BonusDeals& deals);     // type 2
void addCardHighLowDeal(BonusDeals& deals);   // type 3
void addPenguinSlideDeal(BonusDeals& deals);  // type 4
void addBoardWalkDeal(BonusDeals& deals);     // type 5
void addCupsDeal(BonusDeals& deals);          // type 6
void addShootingDeal(BonusDeals& deals);      // type 7

/// The highest running score a dealt board walk ends on.
inline constexpr int kMaxWalkScore = 200;
/// A board walk: board, steps and win; its running score is at most `kMaxWalkScore`.
BonusDeal dealBoardWalk(int32_t bet, std::mt19937_64& random);

/// A dealer whose game starts bonus games: it keeps the bonus deals its constructor takes (none, by default).
template <class Self>
class BonusDealerOf : public DealerOf<Self> {
public:
    explicit BonusDealerOf(BonusDeals bonuses = {}) : m_bonuses(std::move(bonuses)) {}

protected:
    BonusDeals m_bonuses;
};

}  // namespace server::games
