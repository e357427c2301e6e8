/*
 * Carries a lotto draw from the player's request to the record the screen plays. `buckleLottery`
 * and `buckleDiamond` lower the player's counter and send the request; the reply comes in through
 * `SnedToLotto` to `receiveLottoPacket`. There it is checked in full before any of it is kept,
 * then goes to the draw hook, or to the refused hook if it can't be played. The cost and the
 * ticket of the last accepted reply are kept for the next again draw.
 */
#include "activities/lotto/CLotto.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "core/player/CPlayerMgr.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/MainService.h"

namespace Lobby {

namespace {
// Byte positions in a reply, counted from its first byte: main and sub number come at 0 and 1, and
// the draw's own fields start after the result.
constexpr int kKindAt = 2;
constexpr int kResultAt = 3;
constexpr int kFieldsAt = 4;
constexpr int kTicketKind = 1;
constexpr int kAgainKind = 2;
constexpr int kShortest = 4;  // 251, 2, kind, result
constexpr uint32_t kShuffleSeed = 0x107;
}  // namespace

CLotto::CLotto(DrawHook drawHook, CloseHook closeHook, AskCloseHook askCloseHook, RefusedHook refusedHook)
    : m_delegateRunAnumation(std::move(drawHook)),
      m_closeHook(std::move(closeHook)),
      m_askCloseHook(std::move(askCloseHook)),
      m_refusedHook(std::move(refusedHook)),
      m_random(kShuffleSeed) {  // a source of its own, so that the game's seeded draws stay as they were
    m_lotto = this;
}

CLotto::~CLotto() {
    // Cleared only if this model is still the open one, so that destroying an old model doesn't
    // detach a newer one.
    if (m_lotto == this) m_lotto = nullptr;
}

bool CLotto::AskClose() {
    if (!m_lotto || !m_lotto->m_askCloseHook) return true;
    return m_lotto->m_askCloseHook();
}

void CLotto::Close() {
    if (m_lotto && m_lotto->m_closeHook) m_lotto->m_closeHook();
}

void CLotto::SnedToLotto(const base::ByteArray& byteArrData) {
    if (m_lotto) m_lotto->receiveLottoPacket(byteArrData);
}

uint16_t CLotto::_iLotteryTicket() {
    return core::CPlayerMgr::instance()._iLotteryTicket();
}
void CLotto::_iLotteryTicket(uint16_t tickets) {
    core::CPlayerMgr::instance().set_iLotteryTicket(tickets);
}
uint32_t CLotto::_iGamePoint() {
    return core::CPlayerMgr::instance()._iGamePoint();
}
void CLotto::_iGamePoint(uint32_t diamonds) {
    core::CPlayerMgr::instance().set_iGamePoint(diamonds);
}

void CLotto::receiveLottoPacket(const base::ByteArray& byteArrData) {
    // A reply too short to hold a kind counts as kind 0, so the refused hook is told it wasn't an
    // again draw.
    const int kind = byteArrData.length() > kKindAt ? byteArrData[kKindAt] : 0;
    // A reply that cannot be read ends the draw as a refusal would: the machine stops and the buttons and the home
    // button are free again.
    const auto refuse = [&](const char* why) {
        base::log::warn("lotto: a reply {} ends the draw unplayed", why);
        if (m_refusedHook) m_refusedHook(kind == kAgainKind);
    };
    if (byteArrData.length() < kShortest) return refuse("cut short");
    if (byteArrData[kResultAt] == 0) {
        if (kind == kAgainKind) {
            base::ByteArray reader(byteArrData.bytes());
            // The reader works on its own `ByteArray` and starts at the result byte, which
            // `ShowErrorMsg` therefore reads first.
            reader.setPosition(kResultAt);
            flow::MainService::ShowErrorMsg(reader, 3);
        }
        if (m_refusedHook) m_refusedHook(kind == kAgainKind);
        return;
    }
    if (kind != kTicketKind && kind != kAgainKind) return refuse("of no known kind");
    // Coins (4), the ticket, the ticket before on an again draw, the drawn numbers and the again cost (3); the
    // draw's number may be left out.
    const int whole = kFieldsAt + 4 + PERSONAL_BALL_COUNT * (kind == kAgainKind ? 2 : 1) + WINNING_BALL_COUNT + 3;
    if (byteArrData.length() < whole) return refuse("cut short");
    base::ByteArray reader(byteArrData.bytes());
    reader.setPosition(kFieldsAt);
    LottoData data;
    data._iMoney = static_cast<uint32_t>(reader.readUInt(4));
    for (int& n : data._iArrPersonalNumbers) n = reader.readUnsignedByte();
    if (kind == kAgainKind) {
        // The earlier ticket in the reply is read past, so that the drawn numbers are read from
        // the right place. The record takes the earlier ticket from the last accepted reply
        // instead.
        for (int i = 0; i < PERSONAL_BALL_COUNT; ++i) reader.readUnsignedByte();
        data._iArrPersonalNumbersLastTime = m_lottodataLastTime._iArrPersonalNumbers;
        data._bAngain = true;
    }
    for (int& n : data._iArrWinningNumbers) n = reader.readUnsignedByte();
    data._iNeedSpendDiamond = static_cast<uint32_t>(reader.readUInt(3));
    data._sLotteryNumber = reader.readString();
    const auto outside = [](int n) { return n < 0 || n > HIGHEST_BALL; };
    // Checked before the members change: a refused reply leaves the again cost and the last record
    // as they were.
    if (std::ranges::any_of(data._iArrPersonalNumbers, outside) ||
        std::ranges::any_of(data._iArrWinningNumbers, outside))
        return refuse("with a ball past the highest");
    m_iNeedSpendDiamond = data._iNeedSpendDiamond;
    // Shuffled before the record is stored, so `lastRecord` and the draw hook hold the same order.
    upset(data._iArrWinningNumbers, m_random);
    m_lottodataLastTime = data;
    if (m_delegateRunAnumation) m_delegateRunAnumation(data);
}

// Picks from a copy, since the array is overwritten on the way. Shortened to three numbers, 1 2 3:
// picking index 0 puts 1 in the last place and leaves 2 3; picking index 1 puts 3 in the middle; 2
// is left for the first place, giving 2 3 1.
void CLotto::upset(std::array<int, WINNING_BALL_COUNT>& numbers, std::mt19937& random) {
    std::vector<int> list(numbers.begin(), numbers.end());
    while (!list.empty()) {
        std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
        const size_t i = pick(random);
        numbers[list.size() - 1] = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool CLotto::buckleLottery() {
    const uint16_t tickets = _iLotteryTicket();
    if (tickets == 0) return false;
    // The ticket comes off when the request is sent, not when the reply arrives.
    _iLotteryTicket(static_cast<uint16_t>(tickets - 1));
    sendLottoPacket(ELottoPacketType::START);
    return true;
}

bool CLotto::buckleDiamond() {
    const uint32_t diamonds = _iGamePoint();
    // This test also keeps the unsigned subtraction below from wrapping round, as 5 - 8 would.
    if (diamonds < m_iNeedSpendDiamond) return false;
    _iGamePoint(diamonds - m_iNeedSpendDiamond);
    sendLottoPacket(ELottoPacketType::ANGAIN);
    return true;
}

void CLotto::doDestroy() {
    // The flag lets the closing message go out once, however often this is called. With the static
    // pointer cleared, later replies are dropped.
    if (!m_bDestroyed) sendLottoPacket(ELottoPacketType::END);
    m_bDestroyed = true;
    if (m_lotto == this) m_lotto = nullptr;
}

void CLotto::sendLottoPacket(ELottoPacketType type) {
    // The kinds sent differ from the enum's values, so a cast won't do: `START` (0) goes out as 1,
    // `END` (1) as 0 and `ANGAIN` (2) as 2.
    const uint8_t kind = type == ELottoPacketType::START ? 1 : type == ELottoPacketType::ANGAIN ? 2 : 0;
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kSub, kind});
}

// Plays a given record on the screen without touching the last record or the again cost.
void CLotto::setLottoData(const LottoData& data) const {
    if (m_delegateRunAnumation) m_delegateRunAnumation(data);
}

}  // namespace Lobby
