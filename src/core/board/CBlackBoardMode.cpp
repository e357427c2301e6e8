/*
 * Keeps statuses by key and tells subscribers of each set, and separately runs wait groups that
 * fire when their last awaited object completes. Statuses and groups live in the lazily made
 * board, while the subscriber list is a static of its own. Both paths call out only after their
 * own changes are done, so a callback may use the board again.
 */
#include "core/board/CBlackBoardMode.h"

#include <algorithm>

#include "base/Log.h"

namespace core {

namespace {

template <class... Args>
void callGuarded(const base::Callback<Args...>& callback, Args... args) {
    // One callback's exception is logged and the rest still run; only types derived from
    // `std::exception` are caught.
    try {
        callback(args...);
    } catch (const std::exception& e) {
        base::log::exception(e, "status board");
    }
}

}  // namespace

std::vector<CBlackBoardMode::DelegateStatusUpdate>& CBlackBoardMode::subscribers() {
    static std::vector<DelegateStatusUpdate> list;
    return list;
}

std::unique_ptr<CBlackBoardMode>& CBlackBoardMode::instanceSlot() {
    static std::unique_ptr<CBlackBoardMode> board;
    return board;
}

CBlackBoardMode& CBlackBoardMode::_Instance() {
    auto& board = instanceSlot();
    if (!board) board = std::make_unique<CBlackBoardMode>();
    return *board;
}

void CBlackBoardMode::doDestroy() {
    // The list is not part of the board object, so resetting the board alone would leave the
    // subscribers in place.
    subscribers().clear();
    instanceSlot().reset();
}

bool CBlackBoardMode::getObjectStatusCOMPLETED(std::span<const BoardKey> keys) {
    return std::ranges::all_of(keys,
                               [](const BoardKey& key) { return getObjectStatus(key) == ERecordStatus::COMPLETED; });
}

void CBlackBoardMode::addDelegateThis(DelegateStatusUpdate callback) {
    if (!callback) return;
    removeDelegateThis(callback);
    subscribers().push_back(std::move(callback));
}

void CBlackBoardMode::removeDelegateThis(const DelegateStatusUpdate& callback) {
    std::erase(subscribers(), callback);
}

void CBlackBoardMode::setObjectStatusThis(BoardKey key, ERecordStatus status) {
    m_dictionaryBlackBoard.set(key, status);
    auto& list = subscribers();
    std::erase_if(list, [](const DelegateStatusUpdate& callback) { return !callback.alive(); });
    // Callbacks may subscribe or unsubscribe while running, which would invalidate iterators into
    // the live list. One added during the round is first told at the next set.
    const std::vector<DelegateStatusUpdate> snapshot = list;
    for (const DelegateStatusUpdate& callback : snapshot) callGuarded(callback, key);
}

ERecordStatus CBlackBoardMode::getObjectStatusThis(BoardKey key) const {
    const ERecordStatus* status = m_dictionaryBlackBoard.get(key);
    // A key that was never set and one stored as NONE read the same.
    return status ? *status : ERecordStatus::NONE;
}

bool CBlackBoardMode::removeObjectThis(BoardKey key) {
    return m_dictionaryBlackBoard.erase(key);
}

void CBlackBoardMode::Register(BoardKey key, const void* awaited, DelegateStatusUpdate callback) {
    auto& groups = _Instance().m_dictionaryEventRegister;
    if (myRecorder* group = groups.get(key)) {
        if (!callback) return;
        group->m_listWaitingObjects.push_back(awaited);
        group->listDelegate.push_back(std::move(callback));
        return;
    }
    myRecorder group;
    group.m_listWaitingObjects.push_back(awaited);
    if (callback) group.listDelegate.push_back(std::move(callback));
    groups.set(key, std::move(group));
}

void CBlackBoardMode::UnRegister(BoardKey key) {
    _Instance().m_dictionaryEventRegister.erase(key);
}

void CBlackBoardMode::Complete(BoardKey key, const void* awaited) {
    auto& groups = _Instance().m_dictionaryEventRegister;
    myRecorder* group = groups.get(key);
    if (!group) return;
    auto& waiting = group->m_listWaitingObjects;
    // Only one entry goes per call, so an object registered twice with callbacks must complete
    // twice before the group can fire.
    if (auto it = std::ranges::find(waiting, awaited); it != waiting.end()) waiting.erase(it);
    if (!waiting.empty()) return;
    // The group goes before its callbacks run, so a callback may register the key anew.
    const std::vector<DelegateStatusUpdate> callbacks = std::move(group->listDelegate);
    // `group` and `waiting` point into the erased entry, so neither may be used from here on.
    groups.erase(key);
    for (const DelegateStatusUpdate& callback : callbacks) callGuarded(callback, key);
}

}  // namespace core
