/*
 * Holds the bonus wheel's data for one turn and carries messages between the server and the
 * dialog. A wheel reply is unpacked into m_wheel, which registerView hands to the dialog, so the
 * reply has to be read before the dialog registers for its places to appear. The dialog's spin and
 * leave callbacks come back here and send the requests. A successful spin reply turns the diamond
 * wheel only when the server's amount equals the one worked out from m_wheel. The wheel is dropped
 * together with the dialog in unRegisterView.
 */
#include "activities/wheel/CWheelGameMgr.h"

#include <utility>

#include "activities/wheel/CSpecialBonusRoulette.h"
#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/MainService.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace activities {

namespace {
// Places start after three leading bytes and take five bytes each, one for the type and four for
// the amount: place 2 starts at 3 + 5 * 2 = 13.
constexpr int kItemsAt = 3;
constexpr int kItemBytes = 5;
}  // namespace

int CNomelWheelData::getDiamondWheelMoney(int index) const {
    if (index < 0 || index >= static_cast<int>(m_listDataItem.size())) return 0;
    return m_listDataItem[index].m_iVaule * m_iDiamoneWheelOdds;
}

CWheelGameMgr& CWheelGameMgr::Instance() {
    // Uses new directly because std::make_unique cannot reach the private constructor.
    if (!s_instance) s_instance.reset(new CWheelGameMgr());
    return *s_instance;
}

// References taken from Instance() dangle after this. The next call builds a manager with the same
// random seed, so the draws repeat from the start.
void CWheelGameMgr::resetForTests() {
    s_instance.reset();
}

CWheelGameMgr::CWheelGameMgr() : m_iListMoneyReward(fullPool()) {}

std::vector<int> CWheelGameMgr::fullPool() {
    return {500,  600,  800,  900,  1000,  1100,  1200,  1300,  1400,
            1500, 2000, 3000, 5000, 10000, 15000, 30000, 50000, 100000};
}

int CWheelGameMgr::getRadomValue(std::vector<int>& pool) {
    if (pool.empty()) return 0;
    // Both bounds are inclusive, hence size - 1; the empty check above keeps that from wrapping
    // round to a huge index.
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    const size_t at = pick(m_random);
    const int value = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    return value;
}

void CWheelGameMgr::initWheelData(const base::ByteArray& message) {
    // A wheel that cannot be read opens nothing. The server has paid its prize with the reply, so the counts are
    // asked again; the reading's error goes on to be logged.
    try {
        readWheelData(message);
    } catch (...) {
        m_wheel.reset();
        ui::UILoading::Cancel();
        flow::CClientToServer::sendToServer255();
        throw;
    }
}

// The wheel is built in a local and stored in m_wheel as the last step, so an exception halfway
// leaves no wheel rather than a partly filled one.
void CWheelGameMgr::readWheelData(const base::ByteArray& message) {
    m_wheel.reset();
    m_btAryWheelData = base::ByteArray(message.bytes());
    // Each reply draws its missing places from a full pool: a long run never finds it empty.
    m_iListMoneyReward = fullPool();
    auto wheel = std::make_shared<CNomelWheelData>();
    base::ByteArray& reader = m_btAryWheelData;
    reader.setPosition(kItemsAt);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        CWheelItemData item;
        if (kItemBytes * i < reader.length() - kItemsAt) {
            const int type = reader.readUnsignedByte();
            // A type byte other than 2 counts as gold coins.
            item.m_eItemType =
                type == static_cast<int>(EWheelItemType::DIAMOND) ? EWheelItemType::DIAMOND : EWheelItemType::GLOD_COIN;
            item.m_iVaule = static_cast<int>(reader.readUInt(4));
        } else {
            // Drawn values leave the pool, so two filled-in places of one wheel never share an
            // amount; they keep the default coin type.
            item.m_iVaule = getRadomValue(m_iListMoneyReward);
        }
        wheel->m_listDataItem.push_back(item);
    }
    // Cost, odds and text follow the places, and each read moves the position, so these lines must
    // stay in this order.
    wheel->m_iDiamondWheelCost = static_cast<int>(reader.readUInt(3));
    wheel->m_iDiamoneWheelOdds = reader.readUnsignedByte();
    const std::string text = reader.readStringByLength();
    // "a,b,c" gives "a" and "b", and the rest is ignored. Without a comma the first field takes
    // the whole text and the second stays empty.
    const size_t comma = text.find(',');
    wheel->m_sSpecalCostFormServer = text.substr(0, comma);
    if (comma != std::string::npos) {
        const std::string rest = text.substr(comma + 1);
        wheel->m_sBanerNameFormServer = rest.substr(0, rest.find(','));
    }
    m_wheel = std::move(wheel);
}

void CWheelGameMgr::openWheel(std::function<void()> closeEvent) {
    ui::DialogViewSetUp::openLobbyWheelGame(ui::EDialogType::WHEEL_DIALOG, std::move(closeEvent));
}

CSpecialBonusRoulette* CWheelGameMgr::view() const {
    return m_SpecialBonusRoulette.get();
}

// The callbacks go in first, then the places, and the opening comes last, so the dialog is set up
// before it starts to show. A null view only clears the reference.
void CWheelGameMgr::registerView(CSpecialBonusRoulette* view) {
    m_SpecialBonusRoulette = view;
    if (!view) return;
    view->initView([] { CWheelGameMgr::Instance().onDiamondSpin(); },
                   [] { CWheelGameMgr::Instance().onDiamondExit(); });
    if (m_wheel) view->initWheelItemData(m_wheel);
    view->showWheelGameOpen();
}

void CWheelGameMgr::unRegisterView() {
    m_SpecialBonusRoulette = {};
    m_wheel.reset();
}

void CWheelGameMgr::onDiamondSpin() {
    // Too few diamonds: nothing goes out and the buttons stay as they are (there is no store to send the player to).
    if (!m_wheel || core::CPlayerMgr::instance()._iGamePoint() < static_cast<uint32_t>(m_wheel->m_iDiamondWheelCost))
        return;
    send251();
}

// The loading display raised here is taken down by setDiamondSpinData when the reply comes.
void CWheelGameMgr::send251() {
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kDiamondSpin});
    ui::UILoading::ShowSimple();
}

void CWheelGameMgr::onDiamondExit() {
    ui::UIMsgBox::Show(
        core::CMessageLibrary::GetSystemMsg(kLeaveQuestion), {}, [] { CWheelGameMgr::Instance().sendExitMsg(); },
        [] { CWheelGameMgr::Instance().enableDiamondWheel(); }, ui::EMsgBoxType::MsgBoxType_OkCancel);
}

void CWheelGameMgr::enableDiamondWheel() {
    if (CSpecialBonusRoulette* v = view()) v->reOpenBtns();
}

// The dialog closes at once, without waiting for an answer to the leave message.
void CWheelGameMgr::sendExitMsg() {
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kLeave});
    if (CSpecialBonusRoulette* v = view()) v->showWheelGameClose();
}

void CWheelGameMgr::setDiamondSpinData(const base::ByteArray& message) {
    ui::UILoading::Cancel();
    base::ByteArray reader(message.bytes());
    reader.setPosition(2);
    // Byte 2 is the result: 1 means the spin was accepted, and otherwise a three-byte system
    // message number follows.
    if (reader.readUnsignedByte() == 1) {
        m_btAryDiamondWheelData = base::ByteArray(message.bytes());
        unpackDiamondResultData();
        return;
    }
    const int number = static_cast<int>(reader.readUInt(3));
    if (number == kSilentRefusal) return;
    const auto reopen = [] { CWheelGameMgr::Instance().enableDiamondWheel(); };
    // Both callbacks are the same, so the buttons come back whichever way the box is answered.
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(number), {}, reopen, reopen);
}

void CWheelGameMgr::unpackDiamondResultData() {
    base::ByteArray& reader = m_btAryDiamondWheelData;
    // Cleared before reading, so a failed read does not leave the previous spin's index behind.
    m_resultIndex = -1;
    reader.setPosition(4);
    const auto amount = static_cast<int64_t>(reader.readUInt(4));
    const int index = reader.readUnsignedByte();
    m_resultIndex = index;
    // A place the wheel does not have counts as a figure that does not match: reported, and nothing turns.
    const int64_t mine = m_wheel && index < ITEM_COUNT ? m_wheel->getDiamondWheelMoney(index) : -1;
    // With a normal amount of 500 and odds of 3 the server must send 1500. The amount is an
    // unsigned four-byte value widened to 64 bits, so it can never equal the -1 that marks a
    // missing wheel or place.
    if (m_wheel && index < ITEM_COUNT && amount == mine) {
        if (CSpecialBonusRoulette* v = view()) v->spinDiamondWheel(index);
        return;
    }
    flow::MainService::sendScoreErrorToGoogle(
        "鑽石輪盤封包比對錯誤!! C : " + std::to_string(mine) + " ,S : " + std::to_string(amount), "CWheelGameMgr");
}

}  // namespace activities
