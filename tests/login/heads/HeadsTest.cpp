/*
 * Checks the rules for player pictures: which ids may be asked for, how long a saved copy serves,
 * what a full cache drops and which file names mean built-in heads. Most checks call static
 * functions with plain values; the cache test replaces the clock that the lists share and has to
 * put it back.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "login/heads/CGetPlayerHeadSprite.h"
#include "login/heads/FbHeadMgr.h"

using Login::FBHeadDownload;
using Login::FBHeadList;

TEST(Heads, OnlyPlainPictureIdsAreAsked) {
    for (const char* id : {"1234", "abc_DEF-9", "a"}) EXPECT_TRUE(FBHeadDownload::isSafeId(id)) << id;
    for (const char* id : {"", "../../etc/passwd", "12/34", "a b", "x?y=1", "id\n", "é1", "a.png", "%2e%2e"})
        EXPECT_FALSE(FBHeadDownload::isSafeId(id)) << id;

    // An unsafe id asks for nothing and leaves no record.
    Login::FbHeadMgr::reset();
    Login::FbHeadMgr::_instance().GetFbHead("../x");
    EXPECT_EQ(Login::FbHeadMgr::_instance().list().size(), 0u);
}

TEST(Heads, ASavedPictureServesForTwelveHours) {
    // One hour in ticks of 100 ns: 3600 s * 10,000,000.
    constexpr int64_t hour = 36'000'000'000;
    const int64_t now = 1'000'000 * hour;
    struct Case {
        int64_t age;
        bool used;
    };
    // The copy's time is now minus the age, so age 0 is a copy saved this instant and a negative
    // age one from the future. Both are refused.
    for (const Case c :
         {Case{11 * hour, true}, Case{13 * hour, false}, Case{25 * hour, false}, Case{0, false}, Case{-hour, false}})
        EXPECT_EQ(FBHeadDownload::savedCopyUsable(now - c.age, now), c.used) << c.age / hour;
}

TEST(Heads, AFullCacheDropsThePictureReadLongestAgo) {
    int64_t clock = 0;
    // Each reading is one higher than the last, so no two pictures share a time. The lambda refers
    // to a local variable and must be removed before the test ends.
    FBHeadList::setClock([&clock] { return ++clock; });
    FBHeadList list;
    auto sprite = std::make_shared<engine::gfx::Sprite>();
    for (int i = 0; i < 100; ++i) list.AddHead(sprite, std::to_string(i));
    EXPECT_TRUE(list.GetHead("0"));  // Read now: no longer the oldest.
    list.checkMaxCount();
    EXPECT_EQ(list.size(), 99u);
    EXPECT_TRUE(list.GetHead("0"));
    EXPECT_FALSE(list.GetHead("1"));
    list.checkMaxCount();  // Below 100: nothing goes.
    EXPECT_EQ(list.size(), 99u);
    FBHeadList::setClock(nullptr);
}

TEST(Heads, BuiltInHeadsAreNamedByAByte) {
    struct Case {
        const char* file;
        int number;  // -1: not a built-in head
    };
    for (const Case c : {Case{"photo_0.png", 0}, Case{"photo_255.png", 255}, Case{"photo_300.png", -1},
                         Case{"photo_-1.png", -1}, Case{"icon_3.png", -1}, Case{"photo_x.png", -1}}) {
        const auto n = Login::CGetPlayerHeadSprite::headNumberOf(c.file);
        EXPECT_EQ(n ? int(*n) : -1, c.number) << c.file;
    }
}
