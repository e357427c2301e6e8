#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "net/ServiceConqueror.h"
#include "testkit/LogCapture.h"

// A scripted peer in place of the TCP socket, and a registry driven on a stepped clock.
namespace rig {

using base::Bytes;

class FakeSocket final : public net::ISocket {
public:
    enum class Outcome { Connect, Fail, Hang };

    explicit FakeSocket(const base::Clock& clock) : m_clock(clock) {}

    base::TimePoint getLastRecvTime() const override { return lastRecv; }
    int getRcvConnectResult() const override { return result; }
    void release() override { connected = false; }
    void closeSocket() override {
        connected = false;
        ++closes;
    }
    bool isConnected() override { return connected; }
    net::Endpoint getIPEndPoint() override { return endpoint; }
    void connect(const net::CDispatcherAddr& address, std::string_view) override {
        attempts.push_back(address._sKey());
        result = -1;
        if (outcome == Outcome::Connect) {
            connected = true, result = 1, lastRecv = m_clock.now();
        } else if (outcome == Outcome::Fail) {
            result = 0;
        }
    }
    void send(const base::ByteArray& data) override {
        if (connected) sent.push_back(data.bytes());
    }
    void onSocketRev() override {}
    std::optional<base::ByteArray> getQueue() override {
        if (queue.empty()) return std::nullopt;
        base::ByteArray frame(queue.front());
        queue.pop_front();
        return frame;
    }
    void clearQueue() override { queue.clear(); }

    /// A frame from the server; counts as life.
    void deliver(Bytes frame) {
        queue.push_back(std::move(frame));
        lastRecv = m_clock.now();
    }
    /// Sent frames whose command is `command`, in order.
    std::vector<Bytes> sentWith(uint8_t command) const {
        std::vector<Bytes> out;
        for (const Bytes& f : sent)
            if (!f.empty() && f[0] == command) out.push_back(f);
        return out;
    }

    Outcome outcome = Outcome::Connect;
    bool connected = false;
    int closes = 0;
    int result = -1;
    net::Endpoint endpoint;
    base::TimePoint lastRecv;
    std::vector<std::string> attempts;
    std::vector<Bytes> sent;
    std::deque<Bytes> queue;

private:
    const base::Clock& m_clock;
};

/// A user that writes down every call.
class RecordingUser final : public net::ServiceUser {
public:
    void receive(const base::ByteArray& data) override { received.push_back(data.bytes()); }
    void distroiedACK(const std::string& reason) override { destroyed.push_back(reason); }
    void startReconnect() override { ++starts; }
    void endReconnect() override { ++ends; }
    std::vector<Bytes> received;
    std::vector<std::string> destroyed;
    int starts = 0, ends = 0;
};

class Rig : public net::MainControler {
public:
    using State = net::CConnectManager::State;

    explicit Rig(std::vector<net::CDispatcherAddr> gateways = {{"10.0.0.1", 13200}, {"10.0.0.2", 13200}}) {
        net::CConnectManager::extraServiceNumbers[0] = 1;
        net::CConnectManager::isEnableMultiServer = true;
        auto fake = std::make_unique<FakeSocket>(clock);
        socket = fake.get();
        net::TransportOptions options{std::move(gateways), 7, [this] {
                                          auto far = std::make_shared<FakeSocket>(clock);
                                          farSockets.push_back(far);
                                          return far;
                                      }};
        registry = std::make_unique<net::ServiceConqueror>(*this, clock, std::move(options), std::move(fake));
    }

    void terminatedAck(const std::string& s) override {
        ends.push_back(s);
        order.push_back("terminatedAck");
    }
    void connectionAck() override { ++acks; }

    /// `ms` of network steps of 20 ms, with the engine tick every 100 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 20) {
            clock.advance(base::Millis(20));
            registry->doUpdate();
            if (++steps % 5 == 0) registry->graphicThreadTick();
        }
    }
    net::CConnectManager& connection() { return *registry->connection(); }
    State state() { return connection().getState(); }

    /// Connects, answers the connect request with serial 0x01020304 and random 0x0A0B0C0D, and ticks.
    void goOnline() {
        registry->activate();
        run(100);
        socket->deliver({112, 1, 2, 3, 4, 0x0A, 0x0B, 0x0C, 0x0D});
        run(100);
    }
    /// Joins the lobby service 25001 the way the login reply does, with a user for the main family.
    std::shared_ptr<RecordingUser> logIn() {
        auto user = std::make_shared<RecordingUser>();
        registry->addService(user, net::CConnectManager::SERVICE_MAIN);
        socket->deliver({30, 0x61, 0xA8, 0, 1, 1, 1, 1, 0, 1});
        run(100);
        return user;
    }

    testkit::LogCapture logs;  // The transport warns of every join and loss; the tests read their effects.
    base::ManualClock clock;
    FakeSocket* socket = nullptr;
    std::vector<std::shared_ptr<FakeSocket>> farSockets;  // Made for far players, in order.
    std::unique_ptr<net::ServiceConqueror> registry;
    std::vector<std::string> ends, order;
    int acks = 0;
    int steps = 0;
};

}  // namespace rig
