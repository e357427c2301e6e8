/*
 * Keeps a connection to a gateway and runs several numbered services over it. onRun moves a state
 * machine through connecting, online and reconnecting and reads the socket; onFixedUpdate takes
 * the received frames from the queue and handPacket acts on them. The two meet at the WAIT_SUCCESS
 * states, which a reply handled by handPacket moves on and a timeout in step sends back.
 * serviceList, guarded by L_ServiceingList, holds each service's numbering, send history and held
 * frames, from which a reconnect resumes. State, serial bytes and deferred data have locks of
 * their own.
 */
#include "net/CConnectManager.h"

#include <cstdio>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/ServiceHardSocket.h"
#include "net/CSocket.h"

namespace net {

using base::ByteArray;
using base::Bytes;
using State = CConnectManager::State;

namespace {

// Transport commands.
constexpr uint8_t kGatewayList = 8;
constexpr uint8_t kServiceData = 30;
constexpr uint8_t kJoin = 31;
constexpr uint8_t kLeave = 32;
constexpr uint8_t kLogout = 33;
constexpr uint8_t kResume = 34;
constexpr uint8_t kEnd = 35;
// The log lines quote commands by number (31, 34, 112, 113), so changing a value here means
// changing those texts too.
constexpr uint8_t kConnect = 112;
constexpr uint8_t kReconnect = 113;
constexpr uint8_t kGatewayAdded = 202;
constexpr uint8_t kGatewayRemoved = 203;
constexpr uint8_t kKeepAlive = 255;

// Markers of the transport in the first byte of a service data payload.
constexpr uint8_t kRelayMarker = 0xFF;
constexpr uint8_t kDeferredMarker = 0xFE;

// Service numbers, receive numbers and seconds all travel in two bytes, so a value above 65535
// does not fit.
Bytes two(int value) {
    return base::ServiceHardSocket::intto2Bytes(value);
}

}  // namespace

std::atomic<bool> CConnectManager::isEnableMultiServer{true};
// Offsets added to SERVICE_MAIN, shared by all managers. The order matters, as routeMainFamily
// picks by index; entry 0 is the lobby, which the login reply may replace.
std::array<std::atomic<int>, 4> CConnectManager::extraServiceNumbers{1, MailService, SocilBankService, ChatService};
// Holds checkAndAddMultiServer back until it is set; each new manager clears it.
std::atomic<bool> CConnectManager::m_bRcvBasicInfo{false};

// Sockets given in the options or as an argument take the place of CSocket. The fallback factory
// keeps a reference to the clock, which therefore has to outlive this object.
CConnectManager::CConnectManager(const base::Clock& clock, TransportOptions options, std::unique_ptr<ISocket> socket)
    : m_clock(clock),
      m_dispatcherManager(std::move(options.gateways), options.seed),
      m_tcpSocket(socket ? std::move(socket) : std::make_unique<CSocket>(clock)),
      m_relay(clock, options.farPlayerSocket ? std::move(options.farPlayerSocket) : GroupRelay::SocketFactory([&clock] {
                  return std::make_shared<CSocket>(clock);
              }),
              m_funLog) {
    m_bRcvBasicInfo = false;
}

CConnectManager::~CConnectManager() = default;

void CConnectManager::setState(State s) {
    std::lock_guard lock(L_State);
    currentState = s;
}

State CConnectManager::getState() const {
    std::lock_guard lock(L_State);
    return currentState;
}

// Relies on the order of the enum: the states from CONNECT_START to CONNECT_WAIT_SUCCESS must stay
// together. It is false during a reconnect, although send still accepts frames then.
bool CConnectManager::canSend() const {
    const State s = getState();
    return s == State::ONLINE || (s >= State::CONNECT_START && s <= State::CONNECT_WAIT_SUCCESS);
}

// Stores the clock's raw tick count. elapsed and the idle check compare such counts with
// milliseconds, so the clock has to tick in milliseconds.
void CConnectManager::stamp(std::atomic<int64_t>& field) const {
    field = m_clock.now().time_since_epoch().count();
}

// The limit itself does not count as elapsed: with 5000, a difference of 5000 is false and 5001 is
// true.
bool CConnectManager::elapsed(const std::atomic<int64_t>& since, int ms) const {
    return m_clock.now().time_since_epoch().count() - since.load() > ms;
}

// Opens nothing itself; the next onRun does. The old services are dropped without a leave command,
// and the zeroed counter makes the coming attempt number 1, which also clears the list of gateways
// tried.
void CConnectManager::connect() {
    {
        std::lock_guard lock(L_ServiceingList);
        serviceList.clear();
    }
    connectError = 0;
    setState(State::CONNECT_START);
}

void CConnectManager::disConnect(const std::string&) {
    {
        std::lock_guard lock(L_ServiceingList);
        serviceList.clear();
    }
    // Sent while the socket is still open. OFFLINE follows before the closing, so that a later
    // step does not take the closed socket for a lost line and reconnect.
    sendLogOutPacket();
    setState(State::OFFLINE);
    if (m_tcpSocket) {
        m_tcpSocket->closeSocket();
        m_tcpSocket->clearQueue();
    }
    std::lock_guard lock(m_queueLock);
    m_QueueDataInfo.clear();
}

void CConnectManager::release() {
    isStopThread = true;
    if (m_tcpSocket) m_tcpSocket->release();
}

// Listeners hear the reason before the connection is torn down, while state and services are still
// those of the failure.
void CConnectManager::end(const std::string& text) {
    m_funErrorMsg.raise(text);
    disConnect(text);
}

// Returns false once release has been called, and also when a step throws; an exception by itself
// leaves the state where it was.
bool CConnectManager::onRun() {
    if (isStopThread) return false;
    try {
        step(getState());
        m_tcpSocket->onSocketRev();
        connectFarPlayer();
        return true;
    } catch (const std::exception& e) {
        base::log::warn("Transport step failed: {}", e.what());
        return false;
    }
}

// Makes at most one move per call. A wait that times out returns to its START state, which closes
// the socket and draws a gateway again. The two WAIT_SUCCESS states go forward only through the
// replies in handPacket.
void CConnectManager::step(State state) {
    switch (state) {
        case State::CONNECT_START: {
            // Counted before the test: with a limit of 3, attempts 1 to 3 go ahead and the fourth
            // pass ends. A successful connect or a resumed service sets the count back to 0.
            if (++connectError > MAX_CONNECT_ERROR_TIMES) {
                // Told where the player can read it: which server did not answer.
                const std::string line =
                    fmt::format("the game server cannot be reached: {} attempts at {} had no answer",
                                MAX_CONNECT_ERROR_TIMES, m_triedGateways);
                base::log::warn("{}", line);
                std::fprintf(stderr, "marlowen: %s\n", line.c_str());  // Where the player can read it, log or none.
                return end(kConnectFailed);
            }
            m_tcpSocket->closeSocket();
            const auto gateway = m_dispatcherManager.getDispatcher_Ran();
            if (!gateway) return end("找不到沒有分流資訊");
            if (connectError == 1) m_triedGateways.clear();
            // Adds a gateway only when its key is not yet in the text, since the draw may give the
            // same one again.
            if (m_triedGateways.find(gateway->_sKey()) == std::string::npos)
                m_triedGateways += (m_triedGateways.empty() ? "" : ", ") + gateway->_sKey();
            m_tcpSocket->connect(*gateway, "CONNECT_WAIT_CONNECT");
            // One time stamp serves each wait in turn, so it is renewed on entering one.
            stamp(recordTime);
            setState(State::CONNECT_WAIT_CONNECT);
            return;
        }
        case State::CONNECT_WAIT_CONNECT:
            if (m_tcpSocket->isConnected()) return setState(State::CONNECT_CONNECT_SUCCESS);
            // A connect result of 0 counts as failed at once, without sitting out kConnectWait.
            if (m_tcpSocket->getRcvConnectResult() == 0 || elapsed(recordTime, kConnectWait)) {
                log("等待socket連線超時");
                setState(State::CONNECT_START);
            }
            return;
        case State::CONNECT_CONNECT_SUCCESS:
            // lifeCycle is kept in milliseconds and sent in whole seconds: 90500 goes out as 90.
            sendCommand({{kConnect}, two(lifeCycle / 1000), UDP_IP});
            stamp(recordTime);
            setState(State::CONNECT_WAIT_SUCCESS);
            log("建立socket連線後送出112");
            return;
        case State::CONNECT_WAIT_SUCCESS:
            if (elapsed(recordTime, kConnectReplyWait)) {
                log("等待112超時");
                setState(State::CONNECT_START);
            }
            return;
        case State::RECONNECT_START: {
            // Measured from the moment the line was lost, not from the latest attempt.
            // Reconnecting is therefore limited by total time, where connecting is limited by the
            // number of attempts.
            if (elapsed(reconnectTime, lifeCycle)) return end("等待socket重連超過存活時間");
            m_tcpSocket->closeSocket();
            const auto gateway = m_dispatcherManager.getDispatcher_Ran();
            if (!gateway) return end("找不到沒有分流資訊");
            log("socket reconnect");
            m_funSystem.raise("socket reconnect");
            m_tcpSocket->connect(*gateway, "RECONNECT_START");
            stamp(recordTime);
            setState(State::RECONNECT_WAIT_CONNECT);
            return;
        }
        case State::RECONNECT_WAIT_CONNECT:
            if (m_tcpSocket->isConnected()) return setState(State::RECONNECT_CONNECT_SUCCESS);
            if (m_tcpSocket->getRcvConnectResult() == 0 || elapsed(recordTime, kConnectWait)) {
                log("等待socket重連超時");
                setState(State::RECONNECT_START);
            }
            return;
        case State::RECONNECT_CONNECT_SUCCESS: {
            // After login the lobby takes the place of the main service in the list, so with
            // several servers the lobby is the one to name.
            const int lobby = SERVICE_MAIN + extraServiceNumbers[0];
            const int named = isEnableMultiServer ? lobby : SERVICE_MAIN;
            // Without a service to name the server cannot resume anything: end rather than wait for ever.
            if (!hasService(named)) return end("ConnectionError");
            Bytes serial, random;
            {
                // Copied under the lock that handConnectReply writes them under, and sent after it
                // is released.
                std::lock_guard lock(m_serialLock);
                serial = SerialNumber_bt;
                random = serverRandom_bt;
            }
            sendCommand({{kReconnect}, two(named), serial, random, UDP_IP});
            stamp(recordTime);
            setState(State::RECONNECT_WAIT_SUCCESS);
            log("建立socket重連後送出113");
            return;
        }
        case State::RECONNECT_WAIT_SUCCESS:
            if (elapsed(recordTime, kReconnectReplyWait)) {
                log("等待113超時");
                setState(State::RECONNECT_START);
            }
            return;
        case State::ONLINE: {
            // Time since anything was last received; frames sent do not count.
            const int64_t idle = (m_clock.now() - m_tcpSocket->getLastRecvTime()).count();
            const bool connected = m_tcpSocket->isConnected();
            if (idle <= kSilenceBeforeReconnect && connected) {
                // A healthy line sends a keep-alive at each interval and uses the same beat to ask
                // again for services that are missing from the list.
                if (elapsed(recordTime, kKeepAliveInterval)) {
                    sendCommand({{kKeepAlive}});
                    stamp(recordTime);
                    checkAndAddMultiServer();
                }
                return;
            }
            // A reconnect needs a service to resume and a session within lifeCycle; lacking
            // either, the connection ends here instead of trying.
            if (serviceNumbers().empty()) return end("沒有服務,無法重連");
            if (idle > lifeCycle) return end("閒置太久,超過存活時間");
            log(connected ? "<<開始建立重連," + std::to_string(idle) + "ms沒有存活>>" : "<<開始建立重連,Socket斷連>>");
            // Set once per lost line; RECONNECT_START checks it on each attempt.
            stamp(reconnectTime);
            setState(State::RECONNECT_START);
            return;
        }
        // These states do nothing by themselves; connect is what leads out of OFFLINE.
        case State::OFFLINE:
        case State::CONNECT_FIRST_UDP:
        case State::CONNECT_WAIT_UDP:
            return;
    }
}

// Joins the parts into one frame: {{kLeave}, two(5)} is the byte 32 followed by the two bytes of
// 5.
void CConnectManager::sendCommand(std::initializer_list<Bytes> parts) {
    ByteArray frame;
    for (const Bytes& part : parts) frame.writeBytes(part);
    m_tcpSocket->send(frame);
}

// A receive number of 0 goes with a new join; a reconnect passes the number the service expects
// next.
void CConnectManager::sendJoin(int serviceId, int receiveNumber) {
    sendCommand({{kJoin}, two(serviceId), two(receiveNumber), two(lifeCycle / 1000)});
}

void CConnectManager::sendLogOutPacket() {
    sendCommand({{kLogout}});
}

// Judged by the offsets as they stand now, so the answer for a lobby number can change after
// login.
bool CConnectManager::isMultiService(int serviceID) {
    if (serviceID == SERVICE_MAIN) return true;
    for (const auto& offset : extraServiceNumbers)
        if (serviceID == SERVICE_MAIN + offset) return true;
    return false;
}

// Chooses the service by the first byte of the message: 18 goes to the service at index 2, 252 to
// index 1, and a number not listed, such as 5, to the lobby.
int CConnectManager::routeMainFamily(uint8_t mainNumber) {
    switch (mainNumber) {
        case 0:
        case 1:
            return SERVICE_MAIN;
        case 12:
        case 18:
        case 19:
        case 253:
            return SERVICE_MAIN + extraServiceNumbers[2];
        case 242:
            return SERVICE_MAIN + extraServiceNumbers[3];
        case 252:
            return SERVICE_MAIN + extraServiceNumbers[1];
        default:
            return SERVICE_MAIN + extraServiceNumbers[0];
    }
}

// Returns a shared pointer, so the service stays alive for the caller even if it is erased
// meanwhile. Some callers already hold this lock, which is why it has to be recursive.
std::shared_ptr<CService> CConnectManager::findService(int serviceId) const {
    std::lock_guard lock(L_ServiceingList);
    const auto* found = serviceList.get(serviceId);
    return found ? *found : nullptr;
}

std::shared_ptr<CService> CConnectManager::GetReconnectService() const {
    return findService(SERVICE_MAIN + extraServiceNumbers[0]);
}

bool CConnectManager::hasService(int serviceId) const {
    return findService(serviceId) != nullptr;
}

std::vector<int> CConnectManager::serviceNumbers() const {
    std::lock_guard lock(L_ServiceingList);
    std::vector<int> numbers;
    for (const auto& [number, service] : serviceList) numbers.push_back(number);
    return numbers;
}

// Sends data to a service and tells whether it counts as sent. A number of the main family is
// replaced by the one routeMainFamily picks; empty data has no first byte to choose by and keeps
// its number.
bool CConnectManager::send(int serviceId, const ByteArray& data) {
    const State state = getState();
    if (isEnableMultiServer && isMultiService(serviceId) && !data.empty()) serviceId = routeMainFamily(data[0]);
    // Held from the numbering in addPacket to the socket, so that two senders cannot put one
    // service's frames on the line out of order.
    std::lock_guard lock(L_ServiceingList);
    const std::shared_ptr<CService> service = findService(serviceId);
    if (!service) return false;
    ByteArray frame = service->addPacket(data);
    if (state == State::ONLINE || (state >= State::CONNECT_START && state <= State::CONNECT_WAIT_SUCCESS)) {
        m_tcpSocket->send(frame);
        return true;
    }
    if (state < State::RECONNECT_START || state > State::RECONNECT_WAIT_SUCCESS) return false;
    // While the line is found again the frame still goes out, with the resume: a service already resumed holds it
    // until the whole reconnect is done, the others resend it from their history. The sender counts it as sent (a
    // chat line waits for its verdict, which takes its overlay down).
    if (state == State::RECONNECT_WAIT_SUCCESS && service->resumed) service->held.push_back(std::move(frame));
    return true;
}

// Leaves first when already a member, so that each join starts with a new CService and fresh
// numbering.
void CConnectManager::joinService(int serviceId) {
    exitService(serviceId);
    std::lock_guard lock(L_ServiceingList);
    // Another thread may have joined between the exit above and this lock.
    if (serviceList.contains(serviceId)) return;
    // Listed before the request goes out, because handServiceData drops data for a service it
    // cannot find.
    serviceList.set(serviceId, std::make_shared<CService>(serviceId, m_clock));
    sendJoin(serviceId, 0);
    base::log::warn("送加入服務[{}]", serviceId);
    log("送加入服務[" + std::to_string(serviceId) + "]");
}

// The leave command goes out only for a service that was in the list, so calling this for an
// unknown number does nothing.
void CConnectManager::exitService(int serviceId) {
    std::lock_guard lock(L_ServiceingList);
    if (!serviceList.erase(serviceId)) return;
    sendCommand({{kLeave}, two(serviceId)});
    log("送離開服務[" + std::to_string(serviceId) + "]");
}

// Runs with the keep-alive, so a service whose join was refused is asked for again at a later
// beat.
void CConnectManager::checkAndAddMultiServer() {
    if (!isEnableMultiServer || !m_bRcvBasicInfo) return;
    std::lock_guard lock(L_ServiceingList);
    for (const auto& offset : extraServiceNumbers) {
        const int number = SERVICE_MAIN + offset;
        if (!serviceList.contains(number)) joinService(number);
    }
}

// Empties the queue in one call, so several frames may be handled in the same update.
void CConnectManager::onFixedUpdate() {
    while (auto frame = m_tcpSocket->getQueue()) handPacket(std::move(*frame));
}

// The first byte is the command. Reading it leaves the position at 1, where the handlers go on
// reading.
void CConnectManager::handPacket(ByteArray frame) {
    const int command = frame.readUnsignedByte();
    switch (command) {
        case kGatewayList:
            // The list replaces the known gateways. Its records are six bytes long and cutting one
            // out does not move the frame, hence the explicit step: in a 13-byte frame they start
            // at 1 and 7.
            m_dispatcherManager.clear();
            while (frame.available() > 0) {
                ByteArray record(frame, frame.position(), 6);
                m_dispatcherManager.addDispatcher(record);
                frame.setPosition(frame.position() + 6);
            }
            return;
        case kServiceData:
            return handServiceData(frame);
        // Coming from the server, this command reports a refused join.
        case kJoin: {
            const int s = frame.readInt(2);
            const std::string text = frame.readString();
            base::log::warn("加入服務失敗{} msg:{}", s, text);
            log("加入服務失敗" + std::to_string(s));
            std::lock_guard lock(L_ServiceingList);
            // Erased before listeners are told, as onDisconnctService looks at what is left in the
            // list. A service already gone is not reported.
            if (serviceList.erase(s)) onDisconnctService(s, text);
            return;
        }
        // Coming from the server, this means the client was put out of one service; the connection
        // itself stays.
        case kLogout: {
            const int s = frame.readInt(2);
            base::log::warn("被踢出服務{}", s);
            log("被踢出服務" + std::to_string(s));
            std::lock_guard lock(L_ServiceingList);
            if (!serviceList.contains(s)) return;
            base::log::info("remove service:{}", s);
            serviceList.erase(s);
            onDisconnctService(s, "被服務踢出" + std::to_string(s));
            return;
        }
        case kResume:
            // Replies to a handshake count only while one is awaited; a late one is ignored.
            if (getState() == State::RECONNECT_WAIT_SUCCESS) handResume(frame);
            return;
        case kEnd:
            m_funExitGame.raise(0, "Server中斷服務");
            return;
        case kConnect:
            base::log::info("connectManager rev 112");
            if (getState() == State::CONNECT_WAIT_SUCCESS) handConnectReply(frame);
            return;
        case kReconnect:
            if (getState() == State::RECONNECT_WAIT_SUCCESS) handReconnectReply();
            return;
        case kGatewayAdded: {
            ByteArray record(frame, 1, 6);
            m_dispatcherManager.addDispatcher(record);
            return;
        }
        case kGatewayRemoved: {
            ByteArray record(frame, 1, 6);
            m_dispatcherManager.removeDispatcher(record);
            return;
        }
        default:
            return;
    }
}

// Layout: command in byte 0, service in 1 and 2, packet number in 3 and 4, then the payload. A
// 12-byte frame thus carries 7 bytes of payload.
void CConnectManager::handServiceData(ByteArray& frame) {
    const int s = frame.readInt(2);
    const int k = frame.readInt(2);
    ByteArray payload(frame, 5, frame.length() - 5);
    std::lock_guard lock(L_ServiceingList);
    const std::shared_ptr<CService> service = findService(s);
    if (!service) return;
    // Number 0 marks a packet outside the numbering: it is passed on and leaves recvNum alone.
    if (k == 0) return m_funRev.raise(s, payload);
    // A repeated packet or one that skips ahead is dropped and recvNum stays, so a later reconnect
    // still names the first one missing.
    if (k != service->recvNum) {
        log("封包編號錯誤!");
        return;
    }
    // Moves on to the next expected number, from 1 up to the maximum. If that were 100, 99 would
    // lead to 100 and 100 back to 1, never to 0.
    service->recvNum = k % CService::kMaxSendNumber + 1;
    const int first = payload.empty() ? -1 : payload[0];
    if (first == kRelayMarker)
        return m_relay.handle(*service, ByteArray(payload, 1, payload.length() - 1), m_SerialNumber);
    if (first == kDeferredMarker) {
        QueueDataInfo info{s, ByteArray(payload, 1, payload.length() - 1)};
        // A callback that returns true has dealt with the data; otherwise it waits for
        // DequeueQueueDataInfo.
        if (OnQueueDataCallback && OnQueueDataCallback(info)) return;
        std::lock_guard queueLock(m_queueLock);
        m_QueueDataInfo.push_back(std::move(info));
        return;
    }
    // Listeners get the login reply first, while the main service is still joined; the move to the
    // lobby comes after.
    m_funRev.raise(s, payload);
    const bool loginReply =
        payload.length() >= 3 && payload[0] == 1 && (payload[1] == 1 || payload[1] == 2) && payload[2] == 1;
    if (isEnableMultiServer && s == SERVICE_MAIN && loginReply) {
        // A shorter reply carries no lobby number and keeps the offset already set.
        if (payload.length() >= 5) extraServiceNumbers[0] = payload[4];  // The low byte of the lobby number.
        joinService(SERVICE_MAIN + extraServiceNumbers[0]);
        exitService(SERVICE_MAIN);
    }
}

// Answers for one service: sends again what getSendHistory gives for the number the server named.
// The connection is online once every service has had its answer.
void CConnectManager::handResume(ByteArray& frame) {
    const int s = frame.readInt(2);
    const int m = frame.readInt(2);
    {
        // Resending and marking as resumed share one lock with send. A frame sent meanwhile is
        // thus either in the history before it is resent or held back afterwards, not lost between
        // the two.
        std::lock_guard lock(L_ServiceingList);
        if (const std::shared_ptr<CService> service = findService(s)) {
            for (const CPacket& packet : service->getSendHistory(m)) m_tcpSocket->send(packet.buffer);
            service->resumed = true;
        }
    }
    m_funFinishRecnt.raise();
    connectError = 0;
    log("收到34,服務" + std::to_string(s));
    // With three services rejoined, the first two answers stop here and the third completes the
    // reconnect.
    if (++m_i重連接收數 != m_i總重連服務數) return;
    m_i重連接收數 = 0;
    m_i總重連服務數 = 0;
    log("完成全部重連");
    setState(State::ONLINE);
    releaseHeldFrames();
}

// Sends what send held back for services resumed early, and clears the marks for the next
// reconnect.
void CConnectManager::releaseHeldFrames() {
    std::lock_guard lock(L_ServiceingList);
    for (auto& [number, service] : serviceList) {
        for (const ByteArray& frame : service->held) m_tcpSocket->send(frame);
        service->held.clear();
        service->resumed = false;
    }
}

// The reply holds four serial bytes and then four random ones. Both are kept because a later
// reconnect has to send them back.
void CConnectManager::handConnectReply(ByteArray& frame) {
    {
        std::lock_guard lock(m_serialLock);
        for (int i = 0; i < 4; ++i) SerialNumber_bt[i] = static_cast<uint8_t>(frame.readUnsignedByte());
        for (int i = 0; i < 4; ++i) serverRandom_bt[i] = static_cast<uint8_t>(frame.readUnsignedByte());
        m_SerialNumber = base::ServiceHardSocket::bytetoInt(SerialNumber_bt[0], SerialNumber_bt[1], SerialNumber_bt[2],
                                                            SerialNumber_bt[3]);
    }
    if (NEED_UPDATE_SERVER) sendCommand({{kGatewayList}});
    // Must precede the first data, since send refuses a service that is not in the list. The state
    // is still CONNECT_WAIT_SUCCESS, which send accepts.
    joinService(SERVICE_MAIN);
    if (m_ConnectFirstData)
        mainSend(*m_ConnectFirstData);
    else
        log("空的第一包");
    // The keep-alive interval counts from here.
    stamp(recordTime);
    connectError = 0;
    log("Join Main Service");
    m_funSystem.raise("Join Main Service");
    setState(State::ONLINE);
}

// Rejoins each listed service with its next expected number and counts the requests, so that
// handResume can tell when the last answer is in.
void CConnectManager::handReconnectReply() {
    std::lock_guard lock(L_ServiceingList);
    m_i總重連服務數 = 0;
    m_i重連接收數 = 0;
    for (auto& [number, service] : serviceList) {
        service->resumed = false;  // This round's resume resends from the history, held frames included.
        service->held.clear();
        sendJoin(number, service->recvNum);
        ++m_i總重連服務數;
    }
    log("收到113,發送31,重連服務數:" + std::to_string(m_i總重連服務數));
}

// Tells listeners of a lost service, treating the main family as one. Losing mail while the lobby
// is still listed stays silent; losing the lobby is reported as SERVICE_MAIN. Callers erase the
// service first, or the lobby would still be found here.
void CConnectManager::onDisconnctService(int serviceID, const std::string& msg) {
    base::log::warn("{}-1 disconnect{}", serviceID, msg);
    if (m_funDisService.empty()) return;
    if (isEnableMultiServer && isMultiService(serviceID)) {
        base::log::warn("{}- 2 disconnect{}", serviceID, msg);
        if (GetReconnectService()) return;
        base::log::warn("{}- 3 disconnect{}", serviceID, msg);
        serviceID = SERVICE_MAIN;
    }
    m_funDisService.raise(serviceID, msg);
}

// Hands the data to the relay on behalf of a joined service; for a service not in the list it does
// nothing.
void CConnectManager::Send_Group(int serviceId, const std::string& 群組名稱, const ByteArray& data, bool 是否保證送達) {
    if (const std::shared_ptr<CService> service = findService(serviceId))
        m_relay.send(*service, 群組名稱, data, 是否保證送達, lifeCycle);
}

// Works on a copy of the list, so the lock is not held while the relay runs; the shared pointers
// keep the services alive meanwhile.
void CConnectManager::connectFarPlayer() {
    std::vector<std::shared_ptr<CService>> services;
    {
        std::lock_guard lock(L_ServiceingList);
        for (const auto& [number, service] : serviceList) services.push_back(service);
    }
    m_relay.step(services, m_tcpSocket, m_dispatcherManager.testGateway());
}

void CConnectManager::DequeueQueueDataInfo() {
    // Without a listener the data stays queued for a later call instead of being lost.
    if (m_funRev.empty()) return;
    std::deque<QueueDataInfo> pending;
    {
        std::lock_guard lock(m_queueLock);
        // Swapped out under the lock and raised after it, so a listener may cause new data to be
        // queued without blocking on m_queueLock. Such data waits for the next call.
        pending.swap(m_QueueDataInfo);
    }
    for (auto& info : pending) m_funRev.raise(info.ServiceID, info.Data);
}

}  // namespace net
