/*
 * Carries out web requests on a worker thread and hands their results to the engine thread. A
 * request is numbered and queued by `start`, taken by the worker's loop, and then read from a file
 * or the packed files, or run as a curl transfer. Each of these ends in `finish`, which parks the
 * result under the request's mutex until `poll` publishes it and runs the callbacks. Cancelling
 * just sets a flag that the worker looks at on its rounds. The worker must be gone before the
 * loader drops the requests that are still open.
 */
#include "engine/platform/WebLoader.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "base/Log.h"
#include "engine/platform/PackedFiles.h"

namespace engine::platform {
namespace {

using Clock = std::chrono::steady_clock;
// The longest sleep of the worker's loop, and so about how late it notices a cancel or a stall,
// neither of which wakes it.
constexpr int kPollMilliseconds = 50;
// A long because curl_easy_setopt is variadic and reads this option as a long.
constexpr long kMaxRedirects = 5;
constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackedScheme = "packed://";

void initialiseCurl() {
    // curl's global set-up is for the whole process, so all loaders share one call; a second
    // loader built meanwhile waits here until it has finished.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only `text` is folded, so `prefix` must be in lower case, as the scheme constants are.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

struct UrlParts {
    std::string scheme, host;
};

// Splits the address with curl's own parser, so the host that is checked is read the way curl
// reads it for the transfer. There is no value for a malformed address, one without a scheme, or a
// scheme this curl does not support. The host comes back in lower case, which `isLoopbackHost`
// relies on.
std::optional<UrlParts> parseUrl(std::string_view url) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<UrlParts> parts;
    if (curl_url_set(handle, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK) {
        char *scheme = nullptr, *host = nullptr;
        if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            parts = UrlParts{scheme, host};
            std::transform(parts->host.begin(), parts->host.end(), parts->host.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        }
        // The strings from curl_url_get are ours to free; a part that was not obtained is still
        // null, which curl_free accepts.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(handle);
    return parts;
}

bool isLoopbackHost(std::string host) {
    if (host == "localhost") return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::failed(std::string url, std::string error) {
    auto request = std::make_shared<WebRequest>(std::move(url), WebOptions{});
    request->m_finished = true;
    // An empty error means success to `ok`, so a text takes its place.
    request->m_error = error.empty() ? std::string("failed") : std::move(error);
    request->m_done = true;
    return request;
}

void WebRequest::whenDone(base::Callback<> callback) {
    if (m_done) {
        callback();
        return;
    }
    m_callbacks.push_back(std::move(callback));
}

void WebRequest::finish(std::vector<uint8_t> bytes, std::string error, long status) {
    std::lock_guard lock(m_mutex);
    // The first result wins; a later one is dropped.
    if (m_finished) return;
    m_finished = true;
    m_pendingBytes = std::move(bytes);
    m_pendingError = std::move(error);
    m_pendingStatus = status;
}

void WebRequest::abandon() {
    {
        std::lock_guard lock(m_mutex);
        m_pendingBytes = {};
    }
    // Taken out of the member first: destroying a callback can run code that reaches this request
    // again, and that code then finds an empty list.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
}

bool WebRequest::finished() {
    std::lock_guard lock(m_mutex);
    return m_finished;
}

bool WebRequest::publish() {
    {
        std::lock_guard lock(m_mutex);
        if (!m_finished) return false;
        m_bytes = std::move(m_pendingBytes);
        m_error = std::move(m_pendingError);
        m_status = m_pendingStatus;
    }
    if (m_error.empty()) m_progress = 1.0f;
    m_done = true;
    // The result is in place and the mutex released by now, so a callback may read the request or
    // call `whenDone`, which runs its argument at once instead of growing the list being walked.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& callback : callbacks) {
        // A standard exception from one callback is logged and the remaining callbacks still run.
        try {
            callback();
        } catch (const std::exception& e) {
            base::log::exception(e, "web request " + m_url);
        }
    }
    return true;
}

// One transfer in curl's hands. Lives on the worker thread only.
struct WebTransfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    // The url-encoded form. curl keeps a pointer to these bytes without copying them, so they must
    // live as long as the transfer.
    std::string body;
    std::vector<uint8_t> received;
    std::string failure;  // our own reason to stop: stalled, too large, cancelled
    Clock::time_point lastActivity = Clock::now();
    curl_off_t lastCount = 0;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the mime form.
    ~WebTransfer() {
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
    }

    // Collects the answer. Returning fewer bytes than were offered makes curl abort, and `failure`
    // then supplies the error text. With a limit of 100 and 90 bytes held, a chunk of 10 is
    // accepted and one of 20 stops the transfer.
    static size_t onData(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<WebTransfer*>(self);
        const size_t n = size * count;
        if (transfer->received.size() + n > transfer->request->m_options.maxBytes) {
            transfer->failure = "answer larger than the limit";
            return 0;
        }
        transfer->received.insert(transfer->received.end(), data, data + n);
        transfer->lastActivity = Clock::now();
        return n;
    }

    // Called by curl during the transfer, also when no data moves. Upload counts as activity too,
    // so a long post does not look stalled while its body is still going out. A nonzero return
    // makes curl abort.
    static int onProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t upNow) {
        auto* transfer = static_cast<WebTransfer*>(self);
        if (downNow + upNow != transfer->lastCount) {
            transfer->lastCount = downNow + upNow;
            transfer->lastActivity = Clock::now();
        }
        // Held below 1 because `publish` sets 1 on success: 50 of 200 bytes give 0.25, all 200
        // give 0.999. An unknown total is 0 and leaves the progress as it was.
        if (downTotal > 0) transfer->request->m_progress = std::min(0.999f, static_cast<float>(downNow) / downTotal);
        if (!transfer->request->cancelled()) return 0;
        transfer->failure = "cancelled";
        return 1;
    }

    // The clock starts when the transfer is built, so connecting counts as silence. A limit of 0
    // or less turns the check off.
    bool stalled(Clock::time_point now) const {
        double limit = request->m_options.stallSeconds;
        return limit > 0 && std::chrono::duration<double>(now - lastActivity).count() > limit;
    }

    // Sets up the easy handle; an error text when the request cannot be made.
    std::string setUp(const std::string& userAgent) {
        const WebOptions& options = request->m_options;
        auto parts = parseUrl(request->url());
        if (!parts || (parts->scheme != "http" && parts->scheme != "https"))
            return "unsupported address: " + request->url();
        // Tested before a handle exists, so a refused address causes no network traffic.
        if (parts->scheme == "http" && !options.allowPlainHttp && !isLoopbackHost(parts->host))
            return "plain http is refused for " + parts->host + " (use https)";
        easy = curl_easy_init();
        if (!easy) return "cannot start a transfer";
        curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // Keeps curl from using signals for its timeouts; signals belong to the whole process,
        // which has other threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // curl applies this to each redirect, which the test above does not see. Without
        // `allowPlainHttp`, a plain loopback address can therefore be redirected to https but not
        // to another http address.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, options.allowPlainHttp ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::onData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // curl calls the progress function only while this option is 0.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebTransfer::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        if (request->m_form) setUpForm(*request->m_form);
        return {};
    }

    // Builds the body in the form's encoding. Url-encoded fields "a" = "1 2" and "b" = "3" become
    // "a=1%202&b=3"; files are left out there and sent in the multipart branch.
    void setUpForm(const WebForm& form) {
        if (form.encoding == WebForm::Encoding::UrlEncoded) {
            for (const auto& field : form.fields) {
                if (!body.empty()) body += '&';
                body += escape(field.name) + "=" + escape(field.value);
            }
            // The explicit size keeps curl from measuring the body with strlen.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
            return;
        }
        // curl copies the names and data of the parts, so the form need not outlive this call,
        // unlike `body`.
        mime = curl_mime_init(easy);
        for (const auto& field : form.fields) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        for (const auto& file : form.files) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, file.name.c_str());
            curl_mime_filename(part, file.fileName.c_str());
            if (!file.contentType.empty()) curl_mime_type(part, file.contentType.c_str());
            curl_mime_data(part, reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
    }

    // Needs the easy handle, so it runs after curl_easy_init. For an empty text the length is 0,
    // which tells curl to use strlen; that gives 0 again and so an empty result.
    std::string escape(const std::string& text) {
        char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
        std::string out = escaped ? escaped : "";
        curl_free(escaped);
        return out;
    }

    // Picks the error in order of precision: our own reason first, since curl knows such a stop
    // only as a general abort or write error, then curl's text, then an HTTP status of 400 or
    // more. The received bytes are handed on in every case, so a 404 ends with the error "HTTP
    // 404" and the server's page in `bytes`.
    void complete(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        if (!failure.empty())
            error = failure;
        else if (code != CURLE_OK)
            error = errorText[0] ? errorText : curl_easy_strerror(code);
        else if (status >= 400)
            error = "HTTP " + std::to_string(status);
        request->finish(std::move(received), std::move(error), status);
    }
};

// Owns the thread and curl's multi handle. Callers share `waiting` and `stopping` with it under
// the mutex; `active` and its transfers are touched by the thread alone until it has been joined.
struct WebLoader::Worker {
    Config config;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::shared_ptr<WebRequest>> waiting;  // guarded by mutex
    bool stopping = false;                             // guarded by mutex
    std::map<CURL*, std::unique_ptr<WebTransfer>> active;
    std::thread thread;

    explicit Worker(Config c) : config(std::move(c)) {
        initialiseCurl();
        multi = curl_multi_init();
        // Started last, because `run` uses the multi handle and the queue straight away.
        thread = std::thread([this] { run(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Ends a sleep in curl_multi_poll so that the join does not wait for the timeout. After
        // the join no other thread uses curl's handles, and each easy handle leaves the multi
        // handle before it is destroyed.
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
        active.clear();
        curl_multi_cleanup(multi);
    }

    void submit(std::shared_ptr<WebRequest> request) {
        {
            std::lock_guard lock(mutex);
            waiting.push_back(std::move(request));
        }
        // May be called from another thread. If the worker is not sleeping at this moment, its
        // next poll returns at once, so the new request is not left waiting.
        curl_multi_wakeup(multi);
    }

    static bool isLocal(const WebRequest& request) {
        return startsWithIgnoringCase(request.url(), kFileScheme) ||
               startsWithIgnoringCase(request.url(), kPackedScheme);
    }

    // Takes cancelled and local requests, and remote ones while slots are free, best priority first.
    std::vector<std::shared_ptr<WebRequest>> take(bool& stop) {
        std::lock_guard lock(mutex);
        stop = stopping;
        // Equal priorities keep the order of asking through the sequence number.
        std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) {
            if (a->m_options.priority != b->m_options.priority) return a->m_options.priority > b->m_options.priority;
            return a->m_sequence < b->m_sequence;
        });
        std::vector<std::shared_ptr<WebRequest>> taken;
        size_t slots =
            active.size() < static_cast<size_t>(config.maxTransfers) ? config.maxTransfers - active.size() : 0;
        std::erase_if(waiting, [&](const std::shared_ptr<WebRequest>& request) {
            bool now = request->cancelled() || isLocal(*request) || slots > 0;
            if (!now) return false;
            // Cancelled and local requests use no slot. With 4 transfers allowed and 3 running
            // there is one slot: of a High request, a Normal one and a file, the High one and the
            // file are taken and the Normal one stays.
            if (!request->cancelled() && !isLocal(*request)) --slots;
            taken.push_back(request);
            return true;
        });
        return taken;
    }

    // Asked at the end of a round, when finished transfers may have freed slots since `take`
    // counted them.
    bool canStartMore() {
        std::lock_guard lock(mutex);
        return !waiting.empty() && active.size() < static_cast<size_t>(config.maxTransfers);
    }

    void serveLocal(WebRequest& request) {
        if (request.m_form) return request.finish({}, "a form post needs an http or https address", 0);
        std::optional<std::vector<uint8_t>> bytes;
        std::string_view url = request.url();
        if (startsWithIgnoringCase(url, kPackedScheme)) {
            if (!PackedFiles::initialised()) return request.finish({}, "packed files are not set up", 0);
            bytes = PackedFiles::readAll(url.substr(kPackedScheme.size()));
        } else {
            std::filesystem::path path(url.substr(kFileScheme.size()));
            if (!path.is_absolute()) return request.finish({}, "a file address needs an absolute path", 0);
            bytes = readFileBytes(path);
        }
        if (!bytes) return request.finish({}, "cannot read " + request.url(), 0);
        if (bytes->size() > request.m_options.maxBytes) return request.finish({}, "answer larger than the limit", 0);
        request.finish(std::move(*bytes), {}, 0);
    }

    // Starts a remote transfer. On failure the request is finished here and the local `transfer`
    // frees its handles; on success `active` owns it. The object stays at one heap address
    // throughout, as curl holds pointers to it.
    void begin(std::shared_ptr<WebRequest> request) {
        auto transfer = std::make_unique<WebTransfer>();
        transfer->request = request;
        if (std::string error = transfer->setUp(config.userAgent); !error.empty())
            return request->finish({}, std::move(error), 0);
        if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK)
            return request->finish({}, "cannot start a transfer", 0);
        CURL* easy = transfer->easy;
        active.emplace(easy, std::move(transfer));
    }

    // Finishes a transfer and frees its slot. The handle must leave the multi handle before the
    // erase destroys it. A handle that is no longer in `active` is ignored.
    void end(CURL* easy, CURLcode code) {
        auto it = active.find(easy);
        if (it == active.end()) return;
        curl_multi_remove_handle(multi, easy);
        it->second->complete(code);
        active.erase(it);
    }

    void run() {
        for (;;) {
            bool stop = false;
            auto taken = take(stop);
            if (stop) return;
            for (auto& request : taken) {
                if (request->cancelled())
                    request->finish({}, "cancelled", 0);
                else if (isLocal(*request))
                    serveLocal(*request);
                else
                    begin(request);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            // `running` is reused here for the number of messages left. Removing a handle
            // invalidates its message, so `end` receives the two fields by value.
            while (CURLMsg* message = curl_multi_info_read(multi, &running))
                if (message->msg == CURLMSG_DONE) end(message->easy_handle, message->data.result);
            // Cancelled and stalled transfers end here, whatever curl is waiting for.
            const auto now = Clock::now();
            // Gathered first because `end` erases from `active`, which would break the loop over
            // it. The code passed to `end` does not show, since `failure` is set for each of
            // these.
            std::vector<CURL*> stopped;
            for (auto& [easy, transfer] : active) {
                if (transfer->request->cancelled())
                    transfer->failure = "cancelled";
                else if (transfer->stalled(now))
                    transfer->failure = "stalled: no data for " +
                                        std::to_string(static_cast<int>(transfer->request->m_options.stallSeconds)) +
                                        " s";
                if (!transfer->failure.empty()) stopped.push_back(easy);
            }
            for (CURL* easy : stopped) end(easy, CURLE_ABORTED_BY_CALLBACK);
            // A freed slot with requests waiting goes round at once; otherwise sleep until curl or a caller wakes us.
            curl_multi_poll(multi, nullptr, 0, canStartMore() ? 0 : kPollMilliseconds, nullptr);
        }
    }
};

WebLoader::WebLoader() : WebLoader(Config{}) {}
WebLoader::WebLoader(Config config) : m_worker(std::make_unique<Worker>(std::move(config))) {}
WebLoader::~WebLoader() {
    // The join comes first, so no thread still fills the requests abandoned below. It also leaves
    // `m_worker` null, which makes `start` turn away a request from a dropped callback instead of
    // adding to the list during the loop.
    m_worker.reset();
    // These never turn done: their callbacks go unheard, and a callback that holds its own request (the usual way to
    // keep one until its answer) would keep it, its bytes and whatever the callback holds for good.
    for (auto& request : m_inFlight) request->abandon();
    m_inFlight.clear();
}

std::shared_ptr<WebRequest> WebLoader::start(std::shared_ptr<WebRequest> request) {
    if (!m_worker) return request;  // asked while the loader ends (from a dropped callback): never done
    // Set before `submit`, because the worker reads the number as soon as the request is queued.
    request->m_sequence = m_nextSequence++;
    m_inFlight.push_back(request);
    m_worker->submit(request);
    return request;
}

std::shared_ptr<WebRequest> WebLoader::get(std::string url, WebOptions options) {
    return start(std::make_shared<WebRequest>(std::move(url), options));
}

std::shared_ptr<WebRequest> WebLoader::post(std::string url, WebForm form, WebOptions options) {
    auto request = std::make_shared<WebRequest>(std::move(url), options);
    // Attached before `start` for the same reason: the worker reads the form without a lock.
    request->m_form = std::make_shared<const WebForm>(std::move(form));
    return start(std::move(request));
}

void WebLoader::poll() {
    // Callbacks may start new requests: publish from a snapshot.
    auto snapshot = m_inFlight;
    // A request started by a callback joins `m_inFlight` but not the snapshot, so a later poll
    // publishes it.
    for (auto& request : snapshot) request->publish();
    std::erase_if(m_inFlight, [&](const auto& r) { return r->isDone(); });
}

// Blocks the calling thread but publishes nothing; `poll` must still run afterwards. The limit
// covers all requests together: with 100 ms, a first one that takes 80 leaves 20 for the next. A
// cancelled request is not waited for.
void WebLoader::waitForTransfers(std::chrono::milliseconds limit) {
    constexpr auto kPause = std::chrono::milliseconds(1);
    const auto end = std::chrono::steady_clock::now() + limit;
    for (const auto& request : m_inFlight) {
        while (!request->finished() && !request->cancelled() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(kPause);
    }
}

bool WebLoader::isLoopbackAddress(std::string_view url) {
    auto parts = parseUrl(url);
    return parts && isLoopbackHost(parts->host);
}

}  // namespace engine::platform
