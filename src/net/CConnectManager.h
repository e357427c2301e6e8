#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Clock.h"
#include "base/OrderedMap.h"
#include "net/CDispatcherManager.h"
#include "net/CService.h"
#include "net/GroupRelay.h"
#include "net/ISocket.h"
#include "net/SyncEvent.h"

namespace net {

/// A payload that the server marked as deferred (0xFE), with its service.
struct QueueDataInfo {
    int ServiceID = 0;
    base::ByteArray Data;
};

/// How a transport is set up: the gateways to try and the seed of the first pick.
struct TransportOptions {
    std::vector<CDispatcherAddr> gateways;  // Empty: the built-in list.
    uint64_t seed = 0;
    GroupRelay::SocketFactory farPlayerSocket;  // Connections to far players' gateways; none: TCP.
};

/// The client's one connection to a gateway. The network thread steps the state machine (`onRun`, every 20 ms):
/// connect attempts, time-outs, keep-alives, reconnects and socket reads. The engine thread handles the received
/// frames (`onFixedUpdate`), sends application data and joins and leaves services. What happens is reported through
/// the events; the service registry turns them into calls on the engine thread.
class CConnectManager {
public:
    enum class State {
        CONNECT_START = 0,
        CONNECT_WAIT_CONNECT = 1,
        CONNECT_CONNECT_SUCCESS = 2,
        CONNECT_WAIT_SUCCESS = 3,
        RECONNECT_START = 4,
        RECONNECT_WAIT_CONNECT = 5,
        RECONNECT_CONNECT_SUCCESS = 6,
        RECONNECT_WAIT_SUCCESS = 7,
        ONLINE = 8,
        OFFLINE = 9,
        CONNECT_FIRST_UDP = 10,  // Reserved, never entered.
        CONNECT_WAIT_UDP = 11,   // Reserved, never entered.
    };

    static constexpr int SERVICE_MAIN = 25'000;
    static constexpr int MailService = 252;
    static constexpr int SocilBankService = 253;
    static constexpr int ChatService = 902;
    static constexpr int MAX_CONNECT_ERROR_TIMES = 5;
    /// The end of a connect phase whose attempts were all used up: no gateway was ever reached.
    static constexpr const char* kConnectFailed = "TCP連線失敗";
    /// Whether the main family is spread over several services.
    static std::atomic<bool> isEnableMultiServer;
    /// Offsets of the extra main-family services; element 0 is the lobby, replaced by the lobby number of the login
    /// reply and kept for the rest of the process.
    static std::array<std::atomic<int>, 4> extraServiceNumbers;
    /// The player's basic data has arrived; gates the joins of the extra services.
    static std::atomic<bool> m_bRcvBasicInfo;

    // Times of the state machine, in ms.
    static constexpr int kConnectWait = 5'000;
    static constexpr int kConnectReplyWait = 6'000;
    static constexpr int kReconnectReplyWait = 12'000;
    static constexpr int kKeepAliveInterval = 5'000;
    static constexpr int kSilenceBeforeReconnect = 15'000;

    /// `socket` none: a TCP `CSocket` on `clock`.
    CConnectManager(const base::Clock& clock, TransportOptions options, std::unique_ptr<ISocket> socket = nullptr);
    ~CConnectManager();
    CConnectManager(const CConnectManager&) = delete;
    CConnectManager& operator=(const CConnectManager&) = delete;

    /// Empties the service table and starts a new connect phase.
    void connect();
    /// Ends the connection: empties the service table, sends the logout command, closes the socket.
    void disConnect(const std::string& msg);
    /// Closes the socket for good; later steps do nothing.
    void release();
    /// One step of the state machine (network thread). False when released or when the step failed.
    bool doUpdate() { return onRun(); }
    bool onRun();
    /// Handles every queued frame, oldest first (engine thread). An error ends the call; later frames stay queued.
    void onFixedUpdate();

    bool isConnected() const { return getState() == State::ONLINE; }
    bool canSend() const;
    void setState(State s);
    State getState() const;

    /// Sends application data on a service; main-family numbers are routed by the payload's main number. True only
    /// when the frame went to the socket; during a reconnect the frame waits in the history for the resume.
    bool send(int serviceId, const base::ByteArray& data);
    bool mainSend(const base::ByteArray& data) { return send(SERVICE_MAIN, data); }
    void joinService(int serviceId);
    void exitService(int serviceId);
    void sendLogOutPacket();
    static bool isMultiService(int serviceID);
    /// The physical service of a main-family message, by its main number.
    static int routeMainFamily(uint8_t mainNumber);
    void checkAndAddMultiServer();
    /// The send record of the lobby service, which a reconnect names, when it is joined.
    std::shared_ptr<CService> GetReconnectService() const;
    /// Handles one received frame body.
    void handPacket(base::ByteArray frame);
    /// Raises `m_funRev` for every deferred payload (0xFE), oldest first, when it has a listener.
    void DequeueQueueDataInfo();
    void ProcessQueueData(const QueueDataInfo& Info) { m_funRev.raise(Info.ServiceID, Info.Data); }
    /// Sends `data` to every far player of the service's group `群組名稱` (see `GroupRelay`).
    void Send_Group(int serviceId, const std::string& 群組名稱, const base::ByteArray& data, bool 是否保證送達);

    bool hasService(int serviceId) const;
    std::vector<int> serviceNumbers() const;
    uint32_t serialNumber() const { return static_cast<uint32_t>(m_SerialNumber.load()); }
    CDispatcherManager& dispatcherManager() { return m_dispatcherManager; }
    ISocket& socket() { return *m_tcpSocket; }
    /// The send record of a joined service, or none.
    std::shared_ptr<CService> findService(int serviceId) const;

    SyncEvent<std::string> m_funLog;
    SyncEvent<std::string> m_funErrorMsg;
    SyncEvent<int, std::string> m_funDisService;
    SyncEvent<int, base::ByteArray> m_funRev;
    SyncEvent<> m_funFinishRecnt;
    SyncEvent<uint8_t, std::string> m_funExitGame;
    SyncEvent<std::string> m_funSystem;
    std::function<bool(const QueueDataInfo&)> OnQueueDataCallback;

    const int lifeCycle = 60'000;  // ms: life of a silent line and of a reconnect.

private:
    void step(State state);
    void end(const std::string& text);
    void log(const std::string& text) { m_funLog.raise(text); }
    bool elapsed(const std::atomic<int64_t>& since, int ms) const;
    void stamp(std::atomic<int64_t>& field) const;
    void sendCommand(std::initializer_list<base::Bytes> parts);
    void sendJoin(int serviceId, int receiveNumber);
    void onDisconnctService(int serviceID, const std::string& msg);
    void handServiceData(base::ByteArray& frame);
    void handResume(base::ByteArray& frame);
    void handConnectReply(base::ByteArray& frame);
    void handReconnectReply();
    void releaseHeldFrames();
    void connectFarPlayer();

    const base::Clock& m_clock;
    mutable std::mutex L_State;
    State currentState = State::OFFLINE;
    CDispatcherManager m_dispatcherManager;
    std::shared_ptr<ISocket> m_tcpSocket;  // Shared with far players on the client's own gateway.
    GroupRelay m_relay;
    mutable std::recursive_mutex L_ServiceingList;
    base::OrderedMap<int, std::shared_ptr<CService>> serviceList;  // In order of joining.
    std::atomic<int64_t> recordTime{0};
    std::atomic<int64_t> reconnectTime{0};
    const base::Bytes UDP_IP = base::Bytes(6, 0);
    std::atomic<int32_t> m_SerialNumber{0};
    mutable std::mutex m_serialLock;  // Guards the two 4-byte values below.
    base::Bytes SerialNumber_bt = base::Bytes(4, 0);
    base::Bytes serverRandom_bt = base::Bytes(4, 0);
    bool NEED_UPDATE_SERVER = false;
    std::atomic<int> connectError{0};
    std::string m_triedGateways;  // The gateways of the current connect phase, "HOST:PORT, ...": the network thread's.
    std::optional<base::ByteArray> m_ConnectFirstData;
    int m_i總重連服務數 = 0;  // Engine thread only, like the resume counter.
    int m_i重連接收數 = 0;
    std::atomic<bool> isStopThread{false};
    std::mutex m_queueLock;
    std::deque<QueueDataInfo> m_QueueDataInfo;
};

}  // namespace net
