// The practice server's fault mode of bad replies: which messages it may spoil, and the three ways it spoils one.
#include <gtest/gtest.h>

#include <string_view>

#include "server/BadReplies.h"
#include "server/lobby/LobbyService.h"

namespace {

using server::BadReplies;
using server::lobby::LobbyService;

// Byte 0 is the main number, byte 1 the sub number, and the eight after them are content. Those
// eight are not all alike, so a fill with one value shows up in the checks below.
const base::Bytes kMail = {252, 3, 0, 0, 0, 7, 1, 2, 3, 4};

TEST(BadReplies, SpoilsOnlyTheLobbysNewerFamiliesOnTheirServices) {
    EXPECT_TRUE(BadReplies::inFamilies(LobbyService::kMailService, kMail));
    EXPECT_TRUE(BadReplies::inFamilies(LobbyService::kLobbyService, {251, 1}));
    EXPECT_TRUE(BadReplies::inFamilies(LobbyService::kChatService, {242, 4}));
    EXPECT_FALSE(BadReplies::inFamilies(LobbyService::kMainService, {1, 0, 1})) << "the login goes out whole";
    EXPECT_FALSE(BadReplies::inFamilies(LobbyService::kLobbyService, {2, 1})) << "the bank goes out whole";
    // The message stays whole although its service lies outside the lobby's; the number 12 belongs
    // to the machine there.
    EXPECT_FALSE(BadReplies::inFamilies(25'000 + 3, {12, 1})) << "a machine's own message 12";
    // An empty message has no main number to look up, so the answer must be false without reading
    // byte 0.
    EXPECT_FALSE(BadReplies::inFamilies(LobbyService::kLobbyService, {}));
}

TEST(BadReplies, EachSpoiltMessageKeepsItsMainNumberAndComesShortLongOrOutOfRangeInTurn) {
    BadReplies all(100, 7);
    const char* expected[] = {"short", "long", "out of range"};
    // One object serves the whole loop because the kind depends on the calls before: a fresh
    // object would begin at "short" again.
    for (const char* kind : expected) {
        SCOPED_TRACE(kind);
        base::Bytes message = kMail;
        // apply changes the message in place and returns the kind's name, or nullptr when it left
        // the message alone.
        ASSERT_STREQ(all.apply(LobbyService::kMailService, message), kind);
        ASSERT_FALSE(message.empty());
        EXPECT_EQ(message[0], kMail[0]);
        if (std::string_view(kind) == "short") EXPECT_LT(message.size(), kMail.size());
        if (std::string_view(kind) == "long") {
            EXPECT_GT(message.size(), kMail.size());
            EXPECT_LE(message.size(), kMail.size() + BadReplies::kMostExtraBytes);
        }
        if (std::string_view(kind) == "out of range") {
            ASSERT_EQ(message.size(), kMail.size());
            EXPECT_EQ(message[1], kMail[1]) << "the sub number stays";
            for (size_t i = 3; i < message.size(); ++i) EXPECT_EQ(message[i], message[2]);
            EXPECT_TRUE(message[2] == 0xFF || message[2] == 0x80 || message[2] == 0x7F);
        }
    }
    // After three calls the turn is back at "short", but cutting a one-byte message would lose its
    // main number, so it is lengthened instead.
    base::Bytes alone = {252};
    EXPECT_STREQ(all.apply(LobbyService::kMailService, alone), "long") << "a main number alone cannot be cut";

    BadReplies none(0, 7);
    base::Bytes message = kMail;
    EXPECT_EQ(none.apply(LobbyService::kMailService, message), nullptr);
    EXPECT_EQ(message, kMail);
}

}  // namespace
