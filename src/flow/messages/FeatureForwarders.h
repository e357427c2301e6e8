#pragma once
#include "base/ByteArray.h"

namespace flow {

/// Main numbers whose whole message goes to one feature, which reads its sub numbers itself.
struct FeatureForwarders {
    static bool onRevStageData(const base::ByteArray& message);     // [11]: the receiver's answer
    static bool onRevFriendsInfo(const base::ByteArray& message);   // [12]: the receiver's answer
    static bool onRevLobbyMachine(const base::ByteArray& message);  // [17]
    static bool onRevSocialSystem(const base::ByteArray& message);  // [18]: the panel, then a machine's gift check
    static bool onRevPatchSystem(const base::ByteArray& message);   // [19]
    static bool onRevChat(const base::ByteArray& message);          // [242]: false while there is no chat data
};

}  // namespace flow
