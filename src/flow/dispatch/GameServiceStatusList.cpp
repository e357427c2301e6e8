/*
 * Holds the announced service numbers and their change listeners in one shared instance, built on
 * first use. Queries turn a main number, service offset or game number into a full service number
 * and look up its decimal text. Adding or removing a number notifies nobody; listeners hear of it
 * when RefreshService runs, so several changes can share one notice.
 */
#include "flow/dispatch/GameServiceStatusList.h"

#include "core/tables/CGameDataMgr.h"

namespace flow {

namespace {
constexpr int kMainService = 25'000;
}  // namespace

GameServiceStatusList& GameServiceStatusList::_instance() {
    // A mere query also builds the instance, so every function works right after a reset.
    if (!m_gameServiceList) m_gameServiceList = std::make_unique<GameServiceStatusList>();
    return *m_gameServiceList;
}

int GameServiceStatusList::GatedService(int _protocol) {
    switch (_protocol) {
        case 12:
        case 18:
        case 19:
        case 253:
            return kSocialService;
        case 242:
            return kChatService;
        case 252:
            return kMailService;
        default:
            return 0;
    }
}

bool GameServiceStatusList::contains(int service) {
    return _instance().m_dictGameServeice.contains(std::to_string(service));
}

bool GameServiceStatusList::IsProtocolServiceReady(int _protocol) {
    const int service = GatedService(_protocol);
    // Zero passes without a lookup: main number 10 is ready even with an empty list, while 253
    // needs 25253 in it.
    return service == 0 || contains(service);
}

bool GameServiceStatusList::IsGameServiceReady(int serviceNo) {
    return contains(kMainService + serviceNo);
}

bool GameServiceStatusList::IsGameNoReady(int iNo) {
    // The table's number is looked up as it stands, without adding 25000.
    return contains(core::CGameDataMgr::getGameNoToServiceNo(iNo));
}

void GameServiceStatusList::AddGameService(int iGameService) {
    _instance().m_dictGameServeice.emplace(std::to_string(iGameService), iGameService);
}

void GameServiceStatusList::RemoveGameService(int iGameService) {
    _instance().m_dictGameServeice.erase(std::to_string(iGameService));
}

void GameServiceStatusList::RefreshService() {
    _instance().m_onEventChange.raise();
}

void GameServiceStatusList::AddServiceEvent(base::Callback<> callback) {
    auto& event = _instance().m_onEventChange;
    // Removal must come first, while the callback is still intact; the next line moves it away.
    event.remove(callback);
    event.add(std::move(callback));
}

void GameServiceStatusList::RemoveServiceEvent(const base::Callback<>& callback) {
    _instance().m_onEventChange.remove(callback);
}

void GameServiceStatusList::DoDestory() {
    // Listeners go with the numbers, so they must register again to hear later changes.
    m_gameServiceList.reset();
}

std::vector<int> GameServiceStatusList::services() {
    std::vector<int> numbers;
    for (const auto& [key, number] : _instance().m_dictGameServeice) numbers.push_back(number);
    return numbers;
}

}  // namespace flow
