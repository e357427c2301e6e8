#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "base/Callback.h"
#include "base/OrderedMap.h"

namespace core {

enum class ERecordStatus { NONE = -1, WAITING = 0, COMPLETED = 1 };

/// The application's keys on the status board. 5 and 11 are reserved.
enum class ERecordObject {
    LOBBY_TOOLBAR = 0,               // COMPLETED: the toolbar is on the lobby canvas
    LOBBY_LOGIN_INFO = 1,            // COMPLETED: the map has the player's highest stage and stars
    LOBBY_MAP_BUNDLE = 2,            // COMPLETED: the map bundle has loaded
    LOBBY_MAP_SET = 3,               // COMPLETED: the map has set itself up
    WAIT_GAME_END_GOBACK_LOBBY = 4,  // WAITING: a banner asks to leave the game for the lobby
    GAME_CONTROL_TASK_COUNTDOWN = 6,
    ASK_GAME_CONTROL_SPIN_CLICK = 7,  // the spin button spins only while this is not WAITING
    GAME_CONTROL_SPIN_CLICK_TRIGGER = 8,
    GAME_CONTROL_SPIN_LONG_PRESSURE_TRIGGER = 9,
    GameOnceSpinEnd = 10,
};

/// A key of the board: a value of an enumeration (equal to the same value of the same enumeration only) or an object
/// (equal to that same object only).
class BoardKey {
public:
    template <class E>
        requires std::is_enum_v<E>
    BoardKey(E value)  // NOLINT: keys read as the values they stand for.
        : m_type(typeid(E)), m_value(static_cast<int64_t>(value)) {}
    explicit BoardKey(const void* object) : m_type(typeid(const void*)), m_value(reinterpret_cast<intptr_t>(object)) {}

    friend bool operator==(const BoardKey&, const BoardKey&) = default;
    std::type_index type() const { return m_type; }
    int64_t value() const { return m_value; }

private:
    std::type_index m_type;
    int64_t m_value;
};

/// The process-wide status board on which components that wait for one another meet. Any component sets the status
/// of a key, and every set (changed or not) is told to every subscriber, which then reads what it cares about. Wait
/// groups run their callbacks once, when the last awaited object of a key has completed. Engine thread.
class CBlackBoardMode {
public:
    using DelegateStatusUpdate = base::Callback<BoardKey>;

    /// The board, made on first use.
    static CBlackBoardMode& _Instance();
    /// Drops the board with its statuses, wait groups and subscribers; the next use starts empty.
    static void doDestroy();

    static void addDelegate(DelegateStatusUpdate callback) { _Instance().addDelegateThis(std::move(callback)); }
    static void removeDelegate(const DelegateStatusUpdate& callback) { _Instance().removeDelegateThis(callback); }
    static void setObjectStatus(BoardKey key, ERecordStatus status) { _Instance().setObjectStatusThis(key, status); }
    static ERecordStatus getObjectStatus(BoardKey key) { return _Instance().getObjectStatusThis(key); }
    /// Whether every key reads COMPLETED (true for none).
    static bool getObjectStatusCOMPLETED(std::span<const BoardKey> keys);
    static bool getObjectStatusCOMPLETED(std::initializer_list<BoardKey> keys) {
        return getObjectStatusCOMPLETED(std::span<const BoardKey>(keys.begin(), keys.size()));
    }
    static bool removeObject(BoardKey key) { return _Instance().removeObjectThis(key); }

    /// Adds `awaited` (and `callback`) to the wait group of `key`. A new group always records the awaited object; an
    /// existing one records it only together with a callback.
    static void Register(BoardKey key, const void* awaited, DelegateStatusUpdate callback = {});
    /// Drops the group without running its callbacks.
    static void UnRegister(BoardKey key);
    /// Takes the first entry that is `awaited` off the group; when none are left, runs its callbacks once with the
    /// key and drops the group.
    static void Complete(BoardKey key, const void* awaited);

    /// Subscribes the callback, moving one already subscribed (same owner and handler) to the end.
    void addDelegateThis(DelegateStatusUpdate callback);
    void removeDelegateThis(const DelegateStatusUpdate& callback);
    /// Stores the status (a new key too, NONE included), then calls the subscribers in force now with the key.
    void setObjectStatusThis(BoardKey key, ERecordStatus status);
    ERecordStatus getObjectStatusThis(BoardKey key) const;
    bool removeObjectThis(BoardKey key);

private:
    struct myRecorder {
        std::vector<const void*> m_listWaitingObjects;
        std::vector<DelegateStatusUpdate> listDelegate;
    };
    struct KeyHash {
        size_t operator()(const BoardKey& key) const {
            return std::hash<int64_t>()(key.value()) ^ (key.type().hash_code() << 1);
        }
    };

    static std::vector<DelegateStatusUpdate>& subscribers();
    static std::unique_ptr<CBlackBoardMode>& instanceSlot();

    base::OrderedMap<BoardKey, ERecordStatus, KeyHash> m_dictionaryBlackBoard;
    base::OrderedMap<BoardKey, myRecorder, KeyHash> m_dictionaryEventRegister;
};

}  // namespace core
