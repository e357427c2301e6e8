#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "base/ByteArray.h"

namespace Lobby {

/// The lotto's model while the lotto dialog is open: the draw requests of main 251, sub 2, the replies read into
/// draw records for the screen, and the tickets and diamonds a draw takes off the player's counters. The screen
/// makes it when it wakes and drops it when it goes (`doDestroy` tells the server the lotto closed); the main
/// service and the toolbar reach it through the static hooks, which do nothing while no lotto is open. Engine
/// thread.
class CLotto {
public:
    static constexpr int AWARD_COUNT = 6;
    static constexpr int WINNING_BALL_COUNT = 6;
    static constexpr int PERSONAL_BALL_COUNT = 6;
    static constexpr int HIGHEST_BALL = 99;             // balls are numbered 0 to 99
    static constexpr const char* CALSS_NAME = "Lotto";  // the key of the screen's resource library
    static constexpr uint32_t BALL_6_MONEY = 100'000'000, BALL_5_MONEY = 10'000'000, BALL_4_MONEY = 1'000'000,
                              BALL_3_MONEY = 250'000, BALL_2_MONEY = 100'000, BALL_1_MONEY = 50'000, BALL_0_MONEY = 0;
    /// The prize table shown to the player, by matched numbers 0 to 6; the coins paid are the server's figure.
    static constexpr std::array<uint32_t, 7> kPrizeMoney{BALL_0_MONEY, BALL_1_MONEY, BALL_2_MONEY, BALL_3_MONEY,
                                                         BALL_4_MONEY, BALL_5_MONEY, BALL_6_MONEY};
    static constexpr std::array<const char*, 7> kPrizeLabels{"0 number match",  "1 number match",  "2 numbers match",
                                                             "3 numbers match", "4 numbers match", "5 numbers match",
                                                             "6 numbers match"};
    static constexpr int kMainNumber = 251;
    static constexpr int kSub = 2;

    enum class ELottoPacketType { START = 0, END = 1, ANGAIN = 2 };

    /// One draw as the server answered it; copied whenever it is passed.
    struct LottoData {
        bool _bAngain = false;
        std::array<int, PERSONAL_BALL_COUNT> _iArrPersonalNumbers{};
        std::array<int, PERSONAL_BALL_COUNT> _iArrPersonalNumbersLastTime{};  // again draw: the draw before's
        std::array<int, WINNING_BALL_COUNT> _iArrWinningNumbers{};            // in the order the screen draws them
        std::string _sLotteryNumber;
        uint32_t _iNeedSpendDiamond = 0;
        uint32_t _iMoney = 0;
    };

    using DrawHook = std::function<void(LottoData)>;
    using CloseHook = std::function<void()>;
    using AskCloseHook = std::function<bool()>;
    /// A refused draw (true: the again draw), after its message when it has one.
    using RefusedHook = std::function<void(bool)>;

    /// The new model becomes the open lotto's.
    CLotto(DrawHook drawHook, CloseHook closeHook, AskCloseHook askCloseHook, RefusedHook refusedHook = {});
    ~CLotto();
    CLotto(const CLotto&) = delete;
    CLotto& operator=(const CLotto&) = delete;

    static CLotto* _Instance() { return m_lotto; }
    static bool isShowLotto() { return m_lotto != nullptr; }
    /// The open lotto's answer to a request to close it; true when none is open.
    static bool AskClose();
    /// Runs the open lotto's close hook (the screen decides whether to ask first).
    static void Close();
    /// Every [251, 2] reply, whole; dropped while no lotto is open.
    static void SnedToLotto(const base::ByteArray& byteArrData);

    void receiveLottoPacket(const base::ByteArray& byteArrData);
    /// Spends a ticket on a draw: false, and nothing sent, when the player has none.
    bool buckleLottery();
    /// Spends the again draw's diamonds: false, and nothing sent, when the player has fewer.
    bool buckleDiamond();
    /// Tells the server the lotto closed and stops being the open lotto.
    void doDestroy();
    void sendLottoPacket(ELottoPacketType type);
    void setLottoData(const LottoData& data) const;

    uint32_t _iNeedSpendDiamond() const { return m_iNeedSpendDiamond; }
    static uint16_t _iLotteryTicket();
    static void _iLotteryTicket(uint16_t tickets);
    static uint32_t _iGamePoint();
    static void _iGamePoint(uint32_t diamonds);
    const LottoData& lastRecord() const { return m_lottodataLastTime; }

    /// Refills the array from its last place to its first in random order: a permutation of what it held.
    static void upset(std::array<int, WINNING_BALL_COUNT>& numbers, std::mt19937& random);

private:
    static inline CLotto* m_lotto = nullptr;
    uint32_t m_iNeedSpendDiamond = 0;
    DrawHook m_delegateRunAnumation;
    CloseHook m_closeHook;
    AskCloseHook m_askCloseHook;
    RefusedHook m_refusedHook;
    LottoData m_lottodataLastTime;
    bool m_bDestroyed = false;
    std::mt19937 m_random;  // its own: the draw order must not move any other random sequence
};

}  // namespace Lobby
