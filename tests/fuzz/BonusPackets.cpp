// Bonus packets [19, type, bet, win, the game's bytes] as the server sends them, read by every mini-game's rules.
#include <random>

#include "FuzzTarget.h"
#include "bonus/01/rules/DiceRules.h"
#include "bonus/02/rules/ColorRules.h"
#include "bonus/03/rules/CardRules.h"
#include "bonus/04/rules/PenguinData.h"
#include "bonus/05/rules/CRichData.h"
#include "bonus/06/rules/CupGameData.h"
#include "bonus/07/rules/ShootGameData.h"
#include "bonus/common/rules/BonusPacket.h"

namespace {

constexpr int kBoardWalkWheel = 7;  // the step wheel's segments
constexpr int kEnoughTurns = 1000;  // more than any packet holds

}  // namespace

// One input goes to each game's rules whatever its type byte says, so bytes meant for one game are
// also read as another's. The bet, the win and the game's bytes are worked out once and shared.
MARLOWEN_FUZZ_TARGET(bonus_packets) {
    const Bonus::BonusPacket packet(data);
    const int32_t bet = packet.bet();
    const int32_t win = packet.serverWin();
    // A subspan that starts past the end is undefined behaviour, so a packet with no game bytes
    // gets an empty span instead.
    const auto own = packet.dataSize() ? data.subspan(Bonus::BonusPacket::kDataAt) : std::span<const uint8_t>();
    (void)packet.type();
    (void)Bonus01::DiceRules::wonTurns(packet.dataByte(0));
    (void)Bonus01::DiceRules::score(bet, packet.dataByte(0));
    (void)Bonus02::ColorRules::finalStake(bet, win);
    (void)Bonus02::ColorRules::maxHits(bet);
    (void)Bonus03::CardRules::rightCalls(packet.dataByte(0));

    BonusGame04::CPenguinData penguin;
    penguin.unpackData(data);
    // The cap ends the loop even if the data keeps promising another turn.
    for (int turn = 0; turn < kEnoughTurns && penguin.hasNextTurn(); ++turn) {
        if (penguin.isOddsLevelUp()) {
            penguin.levelUp();
        } else {
            penguin.addScoreByRule();
        }
        penguin.minusPengineLife();
    }
    (void)penguin.checkScore();

    BonusGame05::CRichData walk;
    walk.unpackData(data);
    (void)walk.testData();
    // The condition itself takes the turn, so the body stays empty; the walk ends at the first
    // result of zero or less.
    for (int turn = 0; turn < kEnoughTurns && walk.takeNextTurn(kBoardWalkWheel, 30) > 0; ++turn) {
    }
    (void)BonusGame05::playedScore(data, kBoardWalkWheel);

    Bonus06::CupGameData cups;
    cups.unpackData(bet, win, own);
    // The fixed seed gives an input the same draws on each run, so a finding can be replayed.
    std::mt19937_64 random(1);
    for (int round = 0; round < kEnoughTurns && cups.bHasNextRound(); ++round) {
        (void)cups.getSelectedCupOddsResult(round % Bonus06::CupGameData::CUP_NUM, random);
        cups.addRoundReard();
        cups.nextRound();
    }

    Bonus07::ShootGameData shooting;
    shooting.ParseData(bet, win, own);
    (void)shooting.resultData();
}
