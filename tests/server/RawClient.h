#pragma once
#include <chrono>
#include <optional>

#include <asio.hpp>

#include "base/ByteArray.h"

// A blocking client that speaks frames by hand, for the gateway's own rules.
class RawClient {
public:
    explicit RawClient(int port) : m_socket(m_io) {
        m_socket.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
        m_socket.set_option(asio::ip::tcp::no_delay(true));
    }

    void send(const base::Bytes& body) {
        base::Bytes frame{uint8_t(body.size() >> 16), uint8_t(body.size() >> 8), uint8_t(body.size())};
        frame.insert(frame.end(), body.begin(), body.end());
        sendRaw(frame);
    }
    void sendRaw(const base::Bytes& bytes) {
        asio::error_code ignored;
        asio::write(m_socket, asio::buffer(bytes), ignored);
    }

    /// The next frame body, or none when nothing came within `wait` or the line closed.
    std::optional<base::Bytes> receive(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        uint8_t header[3];
        if (!readExactly(header, 3, wait)) return std::nullopt;
        base::Bytes body(header[0] << 16 | header[1] << 8 | header[2]);
        if (!readExactly(body.data(), body.size(), wait)) return std::nullopt;
        return body;
    }
    /// Whether the gateway closed the line within `wait` (frames before the close are skipped).
    bool closedByPeer(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < until) {
            if (m_closed) return true;
            receive(std::chrono::milliseconds(50));
        }
        return m_closed;
    }

    /// Connects and returns the serial number and random value of the reply, as sent.
    base::Bytes hello(std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
        send({112, 0, 60, 0, 0, 0, 0, 0, 0});
        auto reply = receive(wait);
        return reply && reply->size() == 9 && (*reply)[0] == 112 ? base::Bytes(reply->begin() + 1, reply->end())
                                                                 : base::Bytes{};
    }

private:
    bool readExactly(uint8_t* into, size_t n, std::chrono::milliseconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        size_t got = 0;
        m_socket.non_blocking(true);
        while (got < n) {
            asio::error_code ec;
            got += m_socket.read_some(asio::buffer(into + got, n - got), ec);
            if (ec == asio::error::would_block) {
                if (std::chrono::steady_clock::now() > until) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else if (ec) {
                m_closed = true;
                return false;
            }
        }
        return true;
    }

    asio::io_context m_io;
    asio::ip::tcp::socket m_socket;
    bool m_closed = false;
};

// Frames as the lobby's tests write them by hand: a join, a data frame with its send number, and the payload of a
// received data frame (empty when none came).
namespace frames {
inline base::Bytes join(int service) {
    return {31, uint8_t(service >> 8), uint8_t(service), 0, 0, 0, 60};
}
inline base::Bytes data(int service, int number, base::Bytes payload) {
    base::Bytes frame{30, uint8_t(service >> 8), uint8_t(service), uint8_t(number >> 8), uint8_t(number)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}
inline base::Bytes payloadOf(const std::optional<base::Bytes>& frame) {
    return frame && frame->size() >= 5 ? base::Bytes(frame->begin() + 5, frame->end()) : base::Bytes{};
}
}  // namespace frames
