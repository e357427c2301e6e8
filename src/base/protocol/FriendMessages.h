#pragma once
#include <cstdint>

// Main message 12 on the social service (25000 + 253): friends, profiles and the own play history, as the client's
// friends manager and the practice server speak it. Byte 1 is one of these subs. Requests: accept, invite and remove
// with an id (a text with its count), the suggestions and the own history with nothing more, a profile with the id as
// raw UTF-16LE. Answers and pushes carry the same sub; changes, friends, invited and inviting come unasked.
namespace base::protocol::friends {

inline constexpr uint8_t kMain = 12;

inline constexpr uint8_t kAccept = 1;
inline constexpr uint8_t kInvite = 2;
inline constexpr uint8_t kRemove = 3;
inline constexpr uint8_t kRemovedByOther = 4;
inline constexpr uint8_t kGift = 6;
inline constexpr uint8_t kChanges = 9;
inline constexpr uint8_t kSuggestions = 10;
inline constexpr uint8_t kFriends = 11;
inline constexpr uint8_t kInvited = 12;
inline constexpr uint8_t kInviting = 13;
inline constexpr uint8_t kProfiles = 15;
inline constexpr uint8_t kHistory = 16;

}  // namespace base::protocol::friends
