#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/timers/CTimeLapse.h"

namespace Social {

/// One cached record with the time since it was made (the engine's real time, not scaled).
template <class T>
struct CProfileData {
    explicit CProfileData(std::shared_ptr<T> data) : m_data(std::move(data)) {}
    std::shared_ptr<T> m_data;
    core::CTimeLapse m_timeLapse;
};

/// A per-player cache whose entries are useful for `UPDATE_TIME` seconds after they were made; a stale entry stays
/// until it is replaced or removed, and is still shown by `getClickPlayerData`.
template <class T>
class CProfileDataMgr {
public:
    static constexpr float UPDATE_TIME = 300.0f;

    /// A new entry (age 0) under id, replacing any of that id.
    void addItem(const std::string& id, std::shared_ptr<T> item) {
        m_dictionaryData.insert_or_assign(id, CProfileData<T>(std::move(item)));
    }
    void removeItem(const std::string& id) { m_dictionaryData.erase(id); }
    /// An entry exists and is younger than `UPDATE_TIME`.
    bool isUsefulData(const std::string& id) const {
        auto it = m_dictionaryData.find(id);
        return it != m_dictionaryData.end() && !it->second.m_timeLapse.isTimeLapse(UPDATE_TIME);
    }
    std::shared_ptr<T> getUsefulData(const std::string& id) const { return isUsefulData(id) ? get(id) : nullptr; }
    /// The record of id whatever its age; none when absent.
    std::shared_ptr<T> get(const std::string& id) const {
        auto it = m_dictionaryData.find(id);
        return it == m_dictionaryData.end() ? nullptr : it->second.m_data;
    }
    std::shared_ptr<T> getClickPlayerData() const { return get(m_sClickPlayerID); }

    std::string m_sClickPlayerID;

private:
    std::map<std::string, CProfileData<T>> m_dictionaryData;
};

}  // namespace Social
