#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/OrderedMap.h"

namespace flow {

/// The services the server has announced as available (main message 13): the gate of the extra main-family
/// services, and which slot games can be entered. Numbers are full service numbers (25000 + n). One per login:
/// `DoDestory` is the per-login reset. Engine thread.
class GameServiceStatusList {
public:
    static constexpr int kMailService = 25'000 + 252;
    static constexpr int kSocialService = 25'000 + 253;
    static constexpr int kChatService = 25'000 + 902;

    /// The service that main number `_protocol` needs announced, or 0 when it is never held back.
    static int GatedService(int _protocol);
    /// Whether a message of that main number may go out: 12, 18, 19 and 253 need 25253, 242 needs 25902, 252 needs
    /// 25252; every other main number is always ready.
    static bool IsProtocolServiceReady(int _protocol);
    /// Whether 25000 + `serviceNo` is announced.
    static bool IsGameServiceReady(int serviceNo);
    /// Whether the service of game number `iNo` (from the machine table) is announced.
    static bool IsGameNoReady(int iNo);

    static void AddGameService(int iGameService);
    static void RemoveGameService(int iGameService);
    /// Tells the change listeners, in order of registration.
    static void RefreshService();
    /// Each listener is held once; adding it again moves it to the end.
    static void AddServiceEvent(base::Callback<> callback);
    static void RemoveServiceEvent(const base::Callback<>& callback);
    /// The next use starts with no service and no listener.
    static void DoDestory();

    /// The announced numbers, in order of announcement.
    static std::vector<int> services();

private:
    static GameServiceStatusList& _instance();
    static bool contains(int service);

    base::OrderedMap<std::string, int> m_dictGameServeice;
    base::Event<> m_onEventChange;
    static inline std::unique_ptr<GameServiceStatusList> m_gameServiceList;
};

}  // namespace flow
