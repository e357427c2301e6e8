/*
 * Runs a small loopback server whose accept thread hands each connection to a thread of its own in
 * serve, which reads one request, notes its path, calls the handler and writes the answer. The
 * mutex guards the arrivals, the release flag and the list of connection threads, while the atomic
 * stop flag is checked between short polls. Shutdown sets that flag first, then wakes stalled
 * answers, then joins the threads.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace testkit {
namespace {

// A send may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL turns a
// closed peer into an error, where SIGPIPE would end the test process; the remaining bytes are
// then dropped.
void sendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        data.remove_prefix(static_cast<size_t>(n));
    }
}

std::string lower(std::string text) {
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TestHttpServer::TestHttpServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroed, so the port is 0 and the system picks a free one; getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 16) != 0)
        throw std::runtime_error("test server cannot listen");
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] {
        while (!m_stop) {
            // The 20 ms limit lets the loop notice the stop flag even when no client connects.
            pollfd p{m_listener, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(m_mutex);
            m_connections.emplace_back([this, fd] { serve(fd); });
        }
    });
}

// The order matters. With the stop flag set before the wake-up, a stalled answer skips the rest of
// its body. The accept thread is joined before the connections because it alone adds to their
// list, so the loop over them needs no lock.
TestHttpServer::~TestHttpServer() {
    m_stop = true;
    {
        std::lock_guard lock(m_mutex);
        m_release = true;
    }
    m_released.notify_all();
    m_acceptor.join();
    for (auto& connection : m_connections) connection.join();
    ::close(m_listener);
}

std::vector<std::string> TestHttpServer::arrivals() const {
    std::lock_guard lock(m_mutex);
    return m_arrivals;
}

// The flag stays set, so answers that would stall later go straight on. Setting it under the lock
// keeps a waiter from missing the notification between its check and its sleep.
void TestHttpServer::release() {
    {
        std::lock_guard lock(m_mutex);
        m_release = true;
    }
    m_released.notify_all();
}

void TestHttpServer::waitForRelease() {
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, [this] { return m_release; });
}

// Owns the descriptor and closes it on every way out.
void TestHttpServer::serve(int fd) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    Request request;
    size_t bodyLength = 0;
    while (!m_stop) {
        if (headerEnd == std::string::npos) {
            // Searches all the data so far, since the blank line may be split between two reads.
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                size_t lineEnd = data.find("\r\n");
                std::string first = data.substr(0, lineEnd);
                // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, so the path starts at 4
                // and has 10 - 3 - 1 = 6 characters.
                size_t space1 = first.find(' '), space2 = first.find(' ', space1 + 1);
                request.method = first.substr(0, space1);
                request.path = first.substr(space1 + 1, space2 - space1 - 1);
                size_t at = lineEnd + 2;
                while (at < headerEnd) {
                    size_t end = data.find("\r\n", at);
                    std::string line = data.substr(at, end - at);
                    size_t colon = line.find(':');
                    std::string value = line.substr(colon + 1);
                    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
                    request.headers[lower(line.substr(0, colon))] = value;
                    at = end + 2;
                }
                // Without this header the body length stays 0 and the request ends at the blank
                // line.
                if (auto it = request.headers.find("content-length"); it != request.headers.end())
                    bodyLength = std::stoul(it->second);
            }
        }
        // The 4 skips the blank line's "\r\n\r\n"; the body may arrive in later reads.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ::close(fd);
            return;
        }
        data.append(buffer, static_cast<size_t>(n));
        if (data[0] < 'A' || data[0] > 'Z') {  // Not HTTP (a TLS hello, say): hang up.
            ::close(fd);
            return;
        }
    }
    if (m_stop) {
        ::close(fd);
        return;
    }
    request.body = data.substr(headerEnd + 4, bodyLength);
    {
        std::lock_guard lock(m_mutex);
        // Noted before the handler runs, so a test can see a request whose answer is still held
        // back.
        m_arrivals.push_back(request.path);
    }
    Response response = m_handler(request);
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " X\r\nContent-Type: " + response.contentType +
                       "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    sendAll(fd, head);
    // The header already announced the full length, so the client keeps waiting for the missing
    // part.
    if (response.stallAfter) {
        sendAll(fd, std::string_view(response.body).substr(0, *response.stallAfter));
        waitForRelease();
        if (!m_stop) sendAll(fd, std::string_view(response.body).substr(*response.stallAfter));
    } else {
        sendAll(fd, response.body);
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace testkit
