/*
 * Makes a machine's two ranking pages trade places: one scales in while the other scales out, and
 * the caller hears back once, after both are done. InitView collects the pages and has to run
 * before the rest, since SetData, leaderboardOpen and swap work from that list.
 */
#include "lobby/machine/RankView.h"

#include "engine/scene/Type.h"
#include "lobby/machine/RankPages.h"

namespace Lobby {

void RankView::describe(engine::Type<RankView>& type) {
    type.field("m_goRankPages", &RankView::m_goRankPages);
}

void RankView::InitView() {
    m_rankPages.clear();
    for (const engine::Ref<engine::Object>& object : m_goRankPages) {
        IRankPage* found = object ? object->getComponent<IRankPage>() : nullptr;
        // A missing page is stored as null, so that the list positions keep matching RankType.
        m_rankPages.push_back(found);
        if (found) found->InitView();
    }
}

IRankPage* RankView::page(RankType type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_rankPages.size() ? m_rankPages[index] : nullptr;
}

void RankView::SetData(const MachineRankMgr::Ranks* ranks) {
    for (IRankPage* each : m_rankPages)
        if (each) each->SetRankData(ranks);
}

bool RankView::leaderboardOpen() const {
    auto* board = dynamic_cast<RankPage*>(page(RankType::LEADERBOARD));
    return board && board->isOpen();
}

void RankView::swap(RankType in, RankType out, std::function<void()> endCallback) {
    IRankPage* opening = page(in);
    IRankPage* closing = page(out);
    if (!endCallback) {
        if (opening) opening->SetPageState(true);
        if (closing) closing->SetPageState(false);
        return;
    }
    m_endCallback = std::move(endCallback);
    // One count for each side. A missing page takes its step at once, so with neither page there
    // the callback still runs, inside this call.
    m_iAniCount = 2;
    engine::Ref<RankView> self(this);
    auto step = [self] {
        if (!self || --self->m_iAniCount > 0) return;
        // Taken out of the member before the call, so that a callback which starts another swap
        // does not lose the new callback.
        std::function<void()> done = std::move(self->m_endCallback);
        self->m_endCallback = nullptr;
        if (done) done();
    };
    if (opening) {
        opening->Open(step);
    } else {
        step();
    }
    if (closing) {
        closing->Close(step);
    } else {
        step();
    }
}

void RankView::OpenView(std::function<void()> endCallback) {
    swap(RankType::LEADERBOARD, RankType::WINNER_PLATFORM, std::move(endCallback));
}

void RankView::CloseView(std::function<void()> endCallback) {
    swap(RankType::WINNER_PLATFORM, RankType::LEADERBOARD, std::move(endCallback));
}

}  // namespace Lobby
