#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace net {

/// A list of handlers that may be raised on one thread while another adds or removes. Raising calls the list in
/// force when it starts. Handlers are identified by the id that `add` returns.
template <class... Args>
class SyncEvent {
public:
    using Handler = std::function<void(Args...)>;

    int add(Handler handler) {
        std::lock_guard lock(m_mutex);
        auto next = std::make_shared<List>(m_list ? *m_list : List{});
        next->emplace_back(++m_nextId, std::move(handler));
        m_list = std::move(next);
        return m_nextId;
    }
    void remove(int id) {
        std::lock_guard lock(m_mutex);
        if (!m_list) return;
        auto next = std::make_shared<List>(*m_list);
        std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
        m_list = std::move(next);
    }
    bool empty() const {
        std::lock_guard lock(m_mutex);
        return !m_list || m_list->empty();
    }
    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot = m_list;
        }
        if (!snapshot) return;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

private:
    using List = std::vector<std::pair<int, Handler>>;
    mutable std::mutex m_mutex;
    std::shared_ptr<const List> m_list;
    int m_nextId = 0;
};

}  // namespace net
