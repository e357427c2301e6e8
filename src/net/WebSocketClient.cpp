/*
 * A web-socket client that does all its work inside `poll`, on the caller's thread and without
 * locks. Each asynchronous step starts the next: resolve, connect, TLS if wanted, the HTTP
 * upgrade, then a loop that reads frames. Complete messages wait in `messages` for `receive`, and
 * outgoing frames wait in `writes`, sent one at a time. Failed and Closed are final states, and
 * the first one reached keeps its error text.
 */
#include "net/WebSocketClient.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <random>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "base/Hash.h"
#include "base/Hex.h"

namespace net {

using asio::ip::tcp;
using base::Bytes;

namespace {

// The web-socket standard fixes this text. The server appends the same one to the key, so any
// change here makes every handshake fail.
constexpr const char* kAcceptSuffix = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr size_t kMaxHandshakeBytes = 16 * 1024;

enum Opcode : uint8_t { kContinuation = 0, kText = 1, kBinary = 2, kClose = 8, kPing = 9, kPong = 10 };

std::string lower(std::string text) {
    // The parameter is unsigned because `tolower` is undefined for negative values, which a plain
    // `char` can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The value of header `name` (lower case) in a response head, trimmed; empty when absent.
std::string header(const std::string& head, const std::string& name) {
    // The search starts at the first line break, which skips the status line. A header is found
    // only if a line break follows it, so the caller must leave one at the end of `head`.
    size_t at = 0;
    while ((at = head.find("\r\n", at)) != std::string::npos) {
        at += 2;
        const size_t colon = head.find(':', at), end = head.find("\r\n", at);
        if (colon == std::string::npos || end == std::string::npos || colon > end) continue;
        if (lower(head.substr(at, colon - at)) != name) continue;
        std::string value = head.substr(colon + 1, end - colon - 1);
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t") + 1);
        return value;
    }
    return {};
}

}  // namespace

// The server proves that it understood the upgrade by returning this value, the Base64 text of the
// SHA-1 over key and suffix.
std::string WebSocketClient::acceptFor(const std::string& key) {
    return base::toBase64(base::sha1(key + kAcceptSuffix));
}

// Pending handlers hold a shared pointer to this state, so it stays alive until they have run,
// even if the client object is already gone.
struct WebSocketClient::Impl : std::enable_shared_from_this<Impl> {
    Impl(std::string h, int p, bool secure)
        : host(std::move(h)), port(p), resolver(io), socket(io), random(std::random_device{}()) {
        if (!secure) return;
        tlsContext.emplace(asio::ssl::context::tls_client);
        tlsContext->set_default_verify_paths();
        tlsContext->set_verify_mode(asio::ssl::verify_peer);
        // The TLS stream only refers to `socket` and is built from `tlsContext`; both are declared
        // before it and therefore outlive it.
        tls.emplace(socket, *tlsContext);
        tls->set_verify_callback(asio::ssl::host_name_verification(host));
        // Names the host in the TLS greeting, so that a server with several names can choose the
        // matching certificate, which the callback above then checks against `host`.
        SSL_set_tlsext_host_name(tls->native_handle(), host.c_str());
    }

    asio::io_context io;
    std::string host;
    int port;
    tcp::resolver resolver;
    tcp::socket socket;
    std::optional<asio::ssl::context> tlsContext;
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
    std::mt19937 random;

    Status status = Status::Connecting;
    std::string error;
    std::string key;
    std::string head;  // The handshake's answer as it arrives.
    Bytes incoming;    // Received and not yet taken apart into frames.
    std::array<uint8_t, 16 * 1024> chunk{};
    Bytes fragments;  // The message being assembled from its frames.
    std::deque<Bytes> messages;
    // A deque, because adding frames at the back must not move the front one while it is being
    // written.
    std::deque<Bytes> writes;
    bool writing = false;

    template <class F>
    void withStream(F&& f) {
        if (tls)
            f(*tls);
        else
            f(socket);
    }

    void fail(std::string why) {
        // Keeps the first outcome: operations aborted by `shut` come back with errors of their
        // own, which must not replace it.
        if (status == Status::Failed || status == Status::Closed) return;
        status = Status::Failed;
        error = std::move(why);
        shut();
    }

    void shut() {
        asio::error_code ignored;
        resolver.cancel();
        socket.close(ignored);
    }

    // Kept out of the constructor because `shared_from_this` works only once a shared pointer owns
    // the object.
    void start() {
        auto self = shared_from_this();
        resolver.async_resolve(
            host, std::to_string(port), [self](const asio::error_code& ec, tcp::resolver::results_type results) {
                if (ec) return self->fail("cannot resolve: " + ec.message());
                asio::async_connect(self->socket, results, [self](const asio::error_code& e, const tcp::endpoint&) {
                    if (e) return self->fail("cannot connect: " + e.message());
                    self->secure();
                });
            });
    }

    void secure() {
        if (!tls) return handshake();
        auto self = shared_from_this();
        tls->async_handshake(asio::ssl::stream_base::client, [self](const asio::error_code& ec) {
            if (ec) return self->fail("TLS: " + ec.message());
            self->handshake();
        });
    }

    void handshake() {
        // The 16 bytes become a key of 24 Base64 characters, kept in `key` for checking the
        // answer.
        Bytes nonce(16);
        for (auto& b : nonce) b = static_cast<uint8_t>(random());
        key = base::toBase64(nonce);
        const std::string authority =
            (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" + std::to_string(port);
        const std::string request = "GET / HTTP/1.1\r\nHost: " + authority +
                                    "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key +
                                    "\r\nSec-WebSocket-Version: 13\r\n\r\n";
        writes.emplace_back(request.begin(), request.end());
        writeNext();
        readHead();
    }

    void readHead() {
        auto self = shared_from_this();
        withStream([&](auto& stream) {
            stream.async_read_some(asio::buffer(chunk), [self](const asio::error_code& ec, size_t n) {
                if (ec) return self->fail("handshake: " + ec.message());
                self->head.append(reinterpret_cast<const char*>(self->chunk.data()), n);
                const size_t end = self->head.find("\r\n\r\n");
                // The answer may arrive in any number of pieces. The size limit applies only while
                // its closing blank line is still missing.
                if (end == std::string::npos) {
                    if (self->head.size() > kMaxHandshakeBytes) return self->fail("handshake answer too long");
                    return self->readHead();
                }
                // Whatever follows the blank line is already frame data and must not be lost. With
                // the blank line found at 126, frames start at 130 and `head` keeps 128
                // characters, including the line break that `header` relies on.
                self->incoming.assign(self->head.begin() + static_cast<std::ptrdiff_t>(end + 4), self->head.end());
                self->head.resize(end + 2);
                self->checkHead();
            });
        });
    }

    void checkHead() {
        if (head.rfind("HTTP/1.1 101", 0) != 0) return fail("refused: " + head.substr(0, head.find("\r\n")));
        if (lower(header(head, "upgrade")) != "websocket") return fail("the answer is no web-socket upgrade");
        if (header(head, "sec-websocket-accept") != acceptFor(key)) return fail("the answer does not match the key");
        // Must come before the two calls below, which do nothing unless the status is Open. Frames
        // that arrived together with the answer are taken first, without waiting for another read.
        status = Status::Open;
        takeFrames();
        readFrames();
    }

    void readFrames() {
        // Ends the read loop once a close frame or an error has changed the status.
        if (status != Status::Open) return;
        auto self = shared_from_this();
        withStream([&](auto& stream) {
            stream.async_read_some(asio::buffer(chunk), [self](const asio::error_code& ec, size_t n) {
                if (ec) return self->fail(ec == asio::error::eof ? "closed without a close frame" : ec.message());
                self->incoming.insert(self->incoming.end(), self->chunk.begin(),
                                      self->chunk.begin() + static_cast<std::ptrdiff_t>(n));
                self->takeFrames();
                self->readFrames();
            });
        });
    }

    // Takes every complete frame off the front of `incoming`.
    void takeFrames() {
        // Each round starts at the front of `incoming` and removes bytes only when a whole frame
        // is there; an early return leaves a partial frame for the next read to complete.
        while (status == Status::Open && incoming.size() >= 2) {
            const bool fin = incoming[0] & 0x80;
            const uint8_t opcode = incoming[0] & 0x0F;
            const bool masked = incoming[1] & 0x80;
            uint64_t length = incoming[1] & 0x7F;
            size_t at = 2;
            // Lengths up to 125 stand in the second byte itself; 126 and 127 announce 2 or 8
            // further bytes, big-endian. The bytes 126, 1, 0 thus give 256, and `at` moves on to
            // 4.
            const size_t extra = length == 126 ? 2 : length == 127 ? 8 : 0;
            if (incoming.size() < at + extra + (masked ? 4 : 0)) return;
            if (extra) {
                length = 0;
                for (size_t i = 0; i < extra; ++i) length = length << 8 | incoming[at + i];
                at += extra;
            }
            // Tested before the payload has arrived, so an oversized frame is refused from its
            // header alone. The first comparison also keeps the sum in the second from
            // overflowing.
            if (length > kMaxMessageBytes || fragments.size() + length > kMaxMessageBytes)
                return fail("message too long");
            std::array<uint8_t, 4> mask{};
            if (masked) {
                std::copy_n(incoming.begin() + static_cast<std::ptrdiff_t>(at), 4, mask.begin());
                at += 4;
            }
            // The check above ensures that `at` is within `incoming`, so the subtraction cannot
            // wrap.
            if (incoming.size() - at < length) return;
            Bytes payload(incoming.begin() + static_cast<std::ptrdiff_t>(at),
                          incoming.begin() + static_cast<std::ptrdiff_t>(at + length));
            incoming.erase(incoming.begin(), incoming.begin() + static_cast<std::ptrdiff_t>(at + length));
            if (masked)
                for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= mask[i % 4];
            frame(fin, opcode, std::move(payload));
        }
    }

    // Control frames return early and leave `fragments` alone, because a ping may arrive between
    // two parts of a message. Text and binary frames start a message, continuations extend it, and
    // `fin` completes it.
    void frame(bool fin, uint8_t opcode, Bytes payload) {
        switch (opcode) {
            case kText:
            case kBinary:
                fragments = std::move(payload);
                break;
            case kContinuation:
                fragments.insert(fragments.end(), payload.begin(), payload.end());
                break;
            case kPing:
                return queue(kPong, payload);
            case kPong:
                return;
            case kClose:
                // Answers with the server's two-byte close code, if it sent one. The frame still
                // goes out after the status turns to Closed, since `writeNext` refuses only
                // Failed; its write handler then shuts the socket.
                queue(kClose, payload.size() >= 2 ? Bytes(payload.begin(), payload.begin() + 2) : Bytes{});
                status = Status::Closed;
                error = "closed by the server";
                return;
            default:
                return fail("unknown frame " + std::to_string(opcode));
        }
        if (fin) messages.push_back(std::move(fragments)), fragments.clear();
    }

    // Builds a single unfragmented frame, masked as the standard demands of clients. A payload of
    // 300 bytes gets the length bytes 0x80 | 126, 1 and 44, then the 4 mask bytes, then the masked
    // data.
    void queue(uint8_t opcode, std::span<const uint8_t> payload) {
        Bytes f{static_cast<uint8_t>(0x80 | opcode)};
        const size_t n = payload.size();
        if (n < 126) {
            f.push_back(static_cast<uint8_t>(0x80 | n));
        } else if (n <= 0xFFFF) {
            f.insert(f.end(), {0x80 | 126, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
        } else {
            f.push_back(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8) f.push_back(static_cast<uint8_t>(uint64_t(n) >> shift));
        }
        std::array<uint8_t, 4> mask{};
        for (auto& b : mask) b = static_cast<uint8_t>(random());
        f.insert(f.end(), mask.begin(), mask.end());
        for (size_t i = 0; i < n; ++i) f.push_back(payload[i] ^ mask[i % 4]);
        writes.push_back(std::move(f));
        writeNext();
    }

    void writeNext() {
        // One write at a time: a large frame may go out in several pieces, and a second write
        // would mix its bytes into the first.
        if (writing || writes.empty() || status == Status::Failed) return;
        writing = true;
        auto self = shared_from_this();
        withStream([&](auto& stream) {
            asio::async_write(stream, asio::buffer(writes.front()), [self](const asio::error_code& ec, size_t) {
                self->writing = false;
                if (ec) return self->fail("send: " + ec.message());
                // Removed only now, because the write was reading from this buffer until it
                // completed.
                self->writes.pop_front();
                // The closing handshake ends here, once the answer to the server's close frame and
                // everything queued before it are out.
                if (self->status == Status::Closed && self->writes.empty()) return self->shut();
                self->writeNext();
            });
        });
    }
};

WebSocketClient::WebSocketClient(std::string host, int port, bool secure)
    : m(std::make_shared<Impl>(std::move(host), port, secure)) {
    m->start();
}

WebSocketClient::~WebSocketClient() {
    close();
}

void WebSocketClient::poll() {
    // A context that has run out of work stays stopped, and `poll` would then do nothing;
    // restarting makes each call effective.
    m->io.restart();
    m->io.poll();
}

WebSocketClient::Status WebSocketClient::status() const {
    return m->status;
}

const std::string& WebSocketClient::error() const {
    return m->error;
}

bool WebSocketClient::send(std::span<const uint8_t> message) {
    if (m->status != Status::Open) return false;
    // The frame joins the queue, so true means accepted, not delivered; a later write error shows
    // up in `status` and `error`.
    m->queue(kBinary, message);
    return true;
}

std::optional<Bytes> WebSocketClient::receive() {
    // The status is not consulted: messages that arrived before the connection ended can still be
    // fetched afterwards.
    if (m->messages.empty()) return std::nullopt;
    Bytes message = std::move(m->messages.front());
    m->messages.pop_front();
    return message;
}

void WebSocketClient::close() {
    // The status changes before the sockets close, so the aborted handlers find a final state and
    // keep this error text. An earlier failure or close by the server keeps its own. No close
    // frame is sent.
    if (m->status == Status::Connecting || m->status == Status::Open) {
        m->status = Status::Closed;
        m->error = "closed";
    }
    m->shut();
    poll();  // Lets the aborted handlers finish, so that nothing waits on the sockets.
}

}  // namespace net
