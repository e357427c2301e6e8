#pragma once
#include <vector>

#include "base/ByteArray.h"

namespace flow {

class MainService;

/// Main 13: the server's count-down to a shutdown, the services it announces and withdraws, the end of the login
/// and a new day. Always handled.
struct ServiceListMessages {
    static constexpr int kCountdown = 0;
    static constexpr int kInformation = 1;
    static constexpr int kAnnounce = 2;
    static constexpr int kWithdraw = 3;
    static constexpr int kEndOfLogin = 4;
    static constexpr int kNewDay = 5;

    /// `service` keeps the open count-down box's text.
    static bool onRevGameStateList(MainService& service, const base::ByteArray& message);

private:
    static void onCountdown(MainService& service, const base::ByteArray& message);
    static std::vector<int> readServices(const base::ByteArray& message);
    static void onAnnounce(const base::ByteArray& message);
    static void onWithdraw(const base::ByteArray& message);
    static void onEndOfLogin(const base::ByteArray& message);
};

}  // namespace flow
