#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Callback.h"

namespace engine::platform {

/// Which waiting request starts first when all transfer slots are busy.
enum class LoadPriority { Lowest, Low, Normal, High };

/// The fields of a form post, sent in the order added.
struct WebForm {
    enum class Encoding { Multipart, UrlEncoded };
    struct Field {
        std::string name, value;
    };
    struct File {  // Multipart only.
        std::string name, fileName, contentType;
        std::vector<uint8_t> bytes;
    };

    Encoding encoding = Encoding::Multipart;
    std::vector<Field> fields;
    std::vector<File> files;

    WebForm& add(std::string name, std::string value) {
        fields.push_back({std::move(name), std::move(value)});
        return *this;
    }
};

struct WebOptions {
    LoadPriority priority = LoadPriority::Normal;
    /// A transfer that moves no byte for this long fails with "stalled"; 0 waits for ever.
    double stallSeconds = 30;
    /// Plain http to a host other than loopback. Off: only https leaves the machine.
    bool allowPlainHttp = false;
    /// A longer answer fails rather than filling memory.
    size_t maxBytes = size_t{512} << 20;
};

/// One request of the web loader. The loader's worker fills it; `WebLoader::poll` on the engine thread publishes the
/// result, so `isDone` turns true on a frame after the one that asked, and the result does not change after that.
/// Read everything on the engine thread; `progress` may be read anywhere.
class WebRequest {
public:
    const std::string& url() const { return m_url; }
    bool isDone() const { return m_done; }
    /// Download progress from 0 to 1; 1 once done successfully.
    float progress() const { return m_progress.load(); }
    /// Empty on success. Set once done.
    const std::string& error() const { return m_error; }
    bool ok() const { return m_done && m_error.empty(); }
    /// The HTTP status (0 for files and for failures before an answer).
    long status() const { return m_status; }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    std::string text() const { return std::string(m_bytes.begin(), m_bytes.end()); }

    /// Stops the transfer; it ends with the error "cancelled" at the next poll. No effect once done.
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }
    /// Called by the poll that publishes the result (at once when already done).
    void whenDone(base::Callback<> callback);

    WebRequest(std::string url, WebOptions options) : m_url(std::move(url)), m_options(options) {}
    /// A request that is already done with `error` and no bytes: what a caller hands on in place of a result it
    /// refuses (a file that fails its checksum, a name it will not fetch).
    static std::shared_ptr<WebRequest> failed(std::string url, std::string error);

private:
    friend class WebLoader;
    friend struct WebTransfer;

    // Worker side: the result waits here until the engine thread publishes it.
    void finish(std::vector<uint8_t> bytes, std::string error, long status);
    bool finished();
    bool publish();
    // The loader ended before publishing: drops the callbacks (and with them any hold they have on this request).
    void abandon();

    std::string m_url;
    WebOptions m_options;
    std::shared_ptr<const WebForm> m_form;
    uint64_t m_sequence = 0;

    std::atomic<float> m_progress{0};
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_done{false};

    std::mutex m_mutex;  // Guards the pending result.
    bool m_finished = false;
    std::vector<uint8_t> m_pendingBytes;
    std::string m_pendingError;
    long m_pendingStatus = 0;

    // Engine side, after publishing.
    std::vector<uint8_t> m_bytes;
    std::string m_error;
    long m_status = 0;
    std::vector<base::Callback<>> m_callbacks;
};

/// Fetches addresses on a worker thread: "file:///absolute/path", "packed://name" (a packed file, see PackedFiles),
/// and http and https with certificates checked (plain http only to loopback unless a request allows it). Results
/// are published by `poll`, which the main loop calls once a frame on the engine thread.
class WebLoader {
public:
    struct Config {
        int maxTransfers = 4;  // at the same time; the rest wait by priority
        std::string userAgent = "marlowen";
    };
    WebLoader();
    explicit WebLoader(Config config);
    ~WebLoader();  // Ends open transfers; their requests never turn done and their callbacks are dropped uncalled.
    WebLoader(const WebLoader&) = delete;
    WebLoader& operator=(const WebLoader&) = delete;

    std::shared_ptr<WebRequest> get(std::string url, WebOptions options = {});
    /// A form post to an http or https address.
    std::shared_ptr<WebRequest> post(std::string url, WebForm form, WebOptions options = {});

    /// Publishes finished requests and calls their callbacks. Engine thread.
    void poll();
    /// Waits until every transfer asked so far has its answer, or `limit` has passed. Stepped time uses it so that
    /// a download costs no frames, which makes a driven run the same however busy the machine is.
    void waitForTransfers(std::chrono::milliseconds limit);
    /// Requests not yet published.
    size_t pending() const { return m_inFlight.size(); }

    /// Whether an http address may be fetched without `allowPlainHttp`: its host is localhost, 127.x.x.x or ::1.
    static bool isLoopbackAddress(std::string_view url);

private:
    struct Worker;
    std::shared_ptr<WebRequest> start(std::shared_ptr<WebRequest> request);

    std::unique_ptr<Worker> m_worker;
    std::vector<std::shared_ptr<WebRequest>> m_inFlight;
    uint64_t m_nextSequence = 1;
};

}  // namespace engine::platform
