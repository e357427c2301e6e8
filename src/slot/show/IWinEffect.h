#pragma once
#include <cstdint>

#include "base/Callback.h"

namespace slot {

/// A win display of a machine: shows an amount, then calls back once it has closed.
class IWinEffect {
public:
    virtual ~IWinEffect() = default;
    /// Shows `_iMoney` over `_fDuration` seconds; 0 or less calls `_action` at once.
    virtual void showEarnMoney(int64_t _iMoney, base::Callback<> _action, float _fDuration) = 0;
};

/// A win display that also counts combos and shows a you-win total.
class IComboWinEffect : public IWinEffect {
public:
    virtual IComboWinEffect& setCombo(int _iCombo) = 0;
    virtual void showYouWin(int64_t _iWinScore, base::Callback<> _uaEndCallback) = 0;
};

}  // namespace slot
