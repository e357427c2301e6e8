#pragma once
#include "base/ByteArray.h"

namespace flow {

/// Main 2, the bank: results of diamond gifts and of coin-to-diamond transfers. Always handled.
struct BankMessages {
    static constexpr int kDiamondSendResult = 18;
    static constexpr int kTransferResult = 19;
    static constexpr int kTransferAllowance = 20;

    static bool onRevBank(const base::ByteArray& message);
};

}  // namespace flow
