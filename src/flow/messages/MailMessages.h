#pragma once
#include "base/ByteArray.h"

namespace flow {

/// Main 252: the mailbox. Always handled.
struct MailMessages {
    static constexpr int kMailCount = 0;
    static constexpr int kMailList = 1;
    static constexpr int kClaim = 5;
    static constexpr int kPosts = 11;

    static bool onRevMail(const base::ByteArray& message);
};

}  // namespace flow
