#include "server/AssetHost.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "base/Log.h"

namespace server {
namespace {

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

struct AssetHost::Impl {
    httplib::Server http;
    std::thread thread;
    std::mutex logLock;
    std::filesystem::path reportLog;
    int port = 0;
    std::atomic<bool> stopping{false}, done{false};

    // The listener ends on a failed accept (a connection aborted before it was taken, a short moment out of
    // buffers), closing its socket: the host would refuse every client from then on while the rest of the server
    // went on. It listens again on its port instead, until it is stopped.
    void serve() {
        while (!http.listen_after_bind() && !stopping) {
            base::log::warn("asset host: stopped listening on port {} ({}); listening again", port,
                            std::strerror(errno));
            while (!stopping && !http.bind_to_port("127.0.0.1", port))
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (stopping) break;
        }
        done = true;
    }

    void report(const httplib::Request& request, httplib::Response& response) {
        std::string line;
        auto add = [&line](std::string_view name, std::string_view value) {
            if (!line.empty()) line += '\t';
            line += escaped(name) + "=" + escaped(value);
        };
        for (const auto& [name, value] : request.params) add(name, value);
        for (const auto& [name, file] : request.files) add(name, file.content);
        if (line.empty()) add("body", request.body);
        std::lock_guard lock(logLock);
        std::ofstream out(reportLog, std::ios::app | std::ios::binary);
        out << line << '\n';
        if (!out) {
            response.status = 500;
            return;
        }
        response.set_content("ok", "text/plain");
    }
};

AssetHost::AssetHost(AssetHostOptions options) : m(std::make_unique<Impl>()) {
    m->reportLog = options.reportLog;
    m->http.set_payload_max_length(kMaxReportBytes);
    if (std::filesystem::is_directory(options.root)) {
        for (const char* path : {kAssetPath, kSpareAssetPath}) m->http.set_mount_point(path, options.root.string());
    }
    m->http.Post(kReportPath,
                 [impl = m.get()](const httplib::Request& q, httplib::Response& r) { impl->report(q, r); });
    m->port = options.port == 0 ? m->http.bind_to_any_port("127.0.0.1") : options.port;
    if (options.port != 0 && !m->http.bind_to_port("127.0.0.1", options.port)) m->port = -1;
    if (m->port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port));
    m->thread = std::thread([impl = m.get()] { impl->serve(); });
    // Stopping before the accept loop runs would not stop it: wait for it.
    while (!m->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

AssetHost::~AssetHost() {
    // A stop that comes while the listener is set up again finds none running: it is asked until the loop ends.
    m->stopping = true;
    while (!m->done) {
        m->http.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (m->thread.joinable()) m->thread.join();
}

int AssetHost::port() const {
    return m->port;
}

}  // namespace server
