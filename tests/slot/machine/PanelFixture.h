#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/scene/World.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/IWinEffect.h"

namespace slottest {

/// Templates built from JSON text, resolved by name.
class Shelf : public engine::AssetResolver {
public:
    std::shared_ptr<engine::Template> add(const std::string& name, const std::string& json);
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override;

private:
    std::map<std::string, std::shared_ptr<engine::Template>> m_templates;
};

/// A distinct picture for every name, so that a test can tell which one a cell shows.
class SpriteLibrary : public engine::AssetResolver {
public:
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override;

private:
    std::map<std::string, std::shared_ptr<engine::gfx::Sprite>> m_sprites;
};

/// A win pop-up that ends at once and remembers its amounts; a machine template names it "slottest::InstantWin".
class InstantWin : public engine::Component, public slot::IWinEffect {
public:
    static void describe(engine::Type<InstantWin>&) {}
    void showEarnMoney(int64_t money, base::Callback<> done, float) override {
        amounts.push_back(money);
        done();
    }
    std::vector<int64_t> amounts;
};

/// A stepped world with a standard control panel made from small templates: a button block, a total bet, a win
/// counter, an info button, a free-spin tip and a two-bar task panel. Game 3 in machine mode with bets
/// 500, 100, 2500 and step 100 unless a test changes the tables or the mission context before `makePanel`.
class PanelTest : public ::testing::Test {
protected:
    PanelTest();
    ~PanelTest() override;

    slot::CGameControlMgr& makePanel();
    void frames(int n);
    /// The machine's service answers its login (the fixture's panel starts so); `Destroy` of the game's user undoes it.
    static void answerGameLogin();
    /// Runs frames until the spin has ended (at most `limit` frames).
    void finishSpin(int limit = 200);
    /// The result of a spin as the server sends it, with the wallet after it and its win.
public:
    static base::ByteArray result(uint32_t finalMoney, uint32_t win);

protected:
    uint32_t coins() const;
    void setCoins(uint32_t coins);
    std::string winText() const;
    std::string betText() const;

    engine::World world;
    Shelf shelf;
    slot::CGameControlMgr* panel = nullptr;
    int exits = 0;  // the toolbar's way back to the lobby
    std::vector<std::string> reports;
};

}  // namespace slottest
