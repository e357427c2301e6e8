// The newest player as the practice server keeps it in a home, changed between two runs of the client.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "server/store/Players.h"
#include "server/store/Store.h"

namespace journey {

/// Loads the home's newest player record, lets `change` edit it and saves it; fails the test when there is none.
/// The practice server must not be running.
inline void changeNewestPlayer(const std::filesystem::path& home,
                               const std::function<void(server::store::PlayerRecord&)>& change) {
    server::store::Store store(home / "data" / "server" / server::store::Store::kFileName);
    const auto row = store.queryOne("SELECT MAX(id) FROM players");
    ASSERT_TRUE(row && !row->isNull(0)) << "no player kept yet";
    server::store::Players players(store);
    auto record = players.find(row->integer(0));
    ASSERT_TRUE(record);
    change(*record);
    players.save(*record);
}

}  // namespace journey
