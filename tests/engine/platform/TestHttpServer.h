#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

/// A tiny HTTP/1.1 server on 127.0.0.1 for loader tests: one request per connection, answered by a handler on the
/// connection's own thread. A handler may hold its answer until `release` or until the server stops.
class TestHttpServer {
public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // names in lower case
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        /// Sends the headers (with the full length) and this many body bytes, then waits for release or stop.
        std::optional<size_t> stallAfter;
    };
    using Handler = std::function<Response(const Request&)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer();

    int port() const { return m_port; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    /// Paths in the order their requests arrived.
    std::vector<std::string> arrivals() const;
    /// Lets stalled answers go on.
    void release();

private:
    void serve(int fd);
    void waitForRelease();

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::vector<std::string> m_arrivals;
    std::vector<std::thread> m_connections;
};

}  // namespace testkit
