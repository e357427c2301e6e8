/*
 * Checks that the map iterates in insertion order: updating a value keeps its place, while erasing
 * a key and setting it again moves it to the end. Lookups must still hit the right entries after
 * an erase.
 */
#include "base/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> keys(const base::OrderedMap<std::string, int>& map) {
    std::vector<std::string> out;
    for (const auto& [key, value] : map) out.push_back(key);
    return out;
}

TEST(OrderedMap, KeepsInsertionOrderThroughUpdatesAndErasures) {
    base::OrderedMap<std::string, int> map;
    for (const char* key : {"zeta", "alpha", "mid", "beta"}) map.set(key, 1);
    map.set("alpha", 2);  // keeps its place
    // A missing key is made with 0 first, so adding 5 gives 5.
    map["new"] += 5;
    EXPECT_EQ(keys(map), (std::vector<std::string>{"zeta", "alpha", "mid", "beta", "new"}));
    EXPECT_EQ(map.at("alpha"), 2);
    EXPECT_EQ(map.at("new"), 5);

    EXPECT_TRUE(map.erase("alpha"));
    EXPECT_FALSE(map.erase("alpha"));
    // Lookups after the erased entry still find the right values.
    EXPECT_EQ(map.find("beta")->first, "beta");
    EXPECT_EQ(*map.get("new"), 5);
    map.set("alpha", 3);  // comes back at the end
    EXPECT_EQ(keys(map), (std::vector<std::string>{"zeta", "mid", "beta", "new", "alpha"}));
    EXPECT_EQ(map.get("missing"), nullptr);
    EXPECT_THROW(map.at("missing"), std::out_of_range);
    // emplace refuses a key that exists and leaves its value at 1.
    EXPECT_FALSE(map.emplace("mid", 9).second);
    EXPECT_EQ(map.at("mid"), 1);
}

}  // namespace
