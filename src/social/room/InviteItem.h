/*
 * Declares the row view that joins the recycling position of ListRow with a fixed-width set of
 * player slots, which the scrolling list fills through SetInfo and then marks through
 * ResetSelectState.
 */
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/InvitePlayerItem.h"
#include "social/room/ListRow.h"

namespace Social {

/// One row of the invitation list: three players side by side.
class InviteItem : public engine::Component, public ListRow {
public:
    // PackInfo breaks rows by this number, and a null entry in a Row means a place without a
    // player.
    static constexpr size_t kPerRow = 3;
    using Row = std::array<std::shared_ptr<InvitedPlayerInfo>, kPerRow>;
    static void describe(engine::Type<InviteItem>& type);

    void Init();
    void SetBeSelected(const InvitePlayerItem::MarkCall& callback);
    void SetInfo(const Row& row);
    // Passing nullopt clears the mark on each bound place.
    void ResetSelectState(const std::optional<std::string>& id);
    const std::vector<engine::Ref<InvitePlayerItem>>& places() const { return m_AryInvitePlayerItem; }

private:
    std::vector<engine::Ref<InvitePlayerItem>> m_AryInvitePlayerItem;
};

}  // namespace Social
