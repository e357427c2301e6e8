#pragma once
#include "base/ByteArray.h"

namespace flow {

/// Main 10, the local player's data: the full record (the answer to the lobby's [10, 0], or pushed at login),
/// changed fields pushed at any time, and the results of nickname and head changes. Always handled.
struct PlayerDataMessages {
    static constexpr int kRecord = 0;
    static constexpr int kChangedFields = 1;
    static constexpr int kNicknameResult = 8;
    static constexpr int kHeadResult = 16;

    /// The login's route field: this tutorial level runs the patch step before the lobby.
    static constexpr int kRunPatchStep = 500;

    static bool onPlayerLoginData(const base::ByteArray& message);

private:
    static void onRecord(const base::ByteArray& message);
    static void onChangedFields(const base::ByteArray& message);
    static void applyField(int field, base::ByteArray& reader);
    static void onNicknameResult(const base::ByteArray& message);
    static void onHeadResult(const base::ByteArray& message);
};

}  // namespace flow
