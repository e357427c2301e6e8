// The count of a spin's win into the wallet, frame by frame: what has left the win counter is in the wallet at every
// step, the wallet ends on its final value, and a curve that goes back makes the wallet jump there at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/Curve.h"
#include "slot/core/CWinCountUp.h"

namespace {

constexpr uint32_t kWallet = 1000;
constexpr int32_t kWin = 600;

struct Step {
    uint32_t wallet;
    int32_t shown;
};

/// Counts `kWin` into `kWallet` with `brush` as the count's curve, noting the wallet and the shown win each frame.
std::pair<std::vector<Step>, int> countUp(const engine::Curve& brush) {
    uint32_t wallet = kWallet;
    int32_t win = kWin;
    int counted = 0;
    const engine::Curve flash = engine::Curve::linear(0, 0, 1, 1);
    slot::CWinCountUp up({[&] { return wallet; }, [&](uint32_t money) { wallet = money; }, [] { return nullptr; },
                          [&] { ++counted; }, nullptr},
                         flash, brush, win);
    up.start();
    std::vector<Step> steps;
    for (int frame = 0; frame < 60; ++frame) {
        up.tick();
        steps.push_back({wallet, win});
    }
    return {steps, counted};
}

}  // namespace

TEST(WinCountUp, WhatLeavesTheCounterIsInTheWalletAtEveryStep) {
    const auto [steps, counted] = countUp(engine::Curve::linear(0, 0, 1, 1));
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(steps.back().wallet, kWallet + kWin);
    EXPECT_EQ(steps.back().shown, 0);
    int rising = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].wallet + uint32_t(steps[i].shown), kWallet + kWin) << "frame " << i;
        if (i > 0 && steps[i].wallet > steps[i - 1].wallet) ++rising;
    }
    EXPECT_GT(rising, 10) << "the wallet rises over the count, not in one jump";
}

TEST(WinCountUp, ACurveThatGoesBackEndsTheCountAtOnce) {
    const engine::Curve back({{0, 0, 0, 0}, {0.5f, 0.8f, 0, 0}, {0.6f, 0.3f, 0, 0}, {1, 1, 0, 0}});
    const auto [steps, counted] = countUp(back);
    EXPECT_EQ(counted, 1);
    size_t jump = 0;
    while (jump < steps.size() && steps[jump].wallet != kWallet + kWin) ++jump;
    ASSERT_LT(jump, steps.size());
    ASSERT_GT(jump, 0u);
    EXPECT_GT(steps[jump - 1].shown, 0) << "counting had gone part of the way";
    for (size_t i = jump; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].wallet, kWallet + kWin) << "frame " << i;
        EXPECT_EQ(steps[i].shown, 0) << "frame " << i;
    }
}
