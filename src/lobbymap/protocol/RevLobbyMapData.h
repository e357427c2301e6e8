#pragma once
#include <cstdint>
#include <span>

#include "base/ByteArray.h"

namespace LobbyMap {

/// Reads the replies and pushes of main message 11. Static scratch values hold what the message being read said.
class RevLobbyMapData {
public:
    /// The reader of every main-11 message; always true, so the main service never parks one.
    static bool onRevLobbyMapData(std::span<const uint8_t> message);
    static void Clear();

    static inline uint32_t m_iLevelIndex = 0;
    static inline int32_t m_iNumStars = 0;
    static inline int32_t m_iTargetWork = 0;
    static inline int32_t m_iCurrentWork = 0;
    static inline uint8_t m_byteMissionCount = 0;
    /// A level press waits for its mission: the next mission-known action opens the enter dialog.
    static inline bool m_bShowMissionDlg = false;

    /// A refused or unreadable answer to a level press: the press's overlay, gate and map lock are let go.
    static void releasePress();

private:
    static void missionReply(base::ByteArray& bytes, std::span<const uint8_t> message);
    static void NormalMissionFeedBack(base::ByteArray& bytes);
    static void MissionComplete(base::ByteArray& bytes);
    static void enterReply(base::ByteArray& bytes, std::span<const uint8_t> message);
    static void progress(base::ByteArray& bytes);
    static void failure(base::ByteArray& bytes);
    static void pass(base::ByteArray& bytes);
    static void stars(base::ByteArray& bytes);
    static void reportEnterFailure(std::span<const uint8_t> message);
};

}  // namespace LobbyMap
