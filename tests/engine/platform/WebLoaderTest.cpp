/*
 * Runs WebLoader against a local TestHttpServer, temporary files and the packed folder, so no test
 * needs an outside network. A request comes back unfinished and is published as done when poll is
 * called, which framesUntilDone does the way a main loop would. The stalling paths of answer hold
 * a transfer open until the server is released, letting tests look at progress, cancelling, queue
 * order and the loader's destruction at a known moment. Tests with several requests poll the one
 * loader for each in turn.
 */
#include "engine/platform/WebLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TestHttpServer.h"
#include "engine/platform/PackedFiles.h"

namespace {

using engine::platform::LoadPriority;
using engine::platform::WebForm;
using engine::platform::WebLoader;
using engine::platform::WebOptions;
using engine::platform::WebRequest;
using testkit::TestHttpServer;

// Polls as the main loop would, a frame at a time, until the request is done or the time is up.
int framesUntilDone(WebLoader& loader, const WebRequest& request, double seconds = 5) {
    // A steady clock, so a change of the system time cannot shorten or stretch the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int frames = 0;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        loader.poll();
        ++frames;
    }
    // 0 means the request was done before the first poll and -1 that the time ran out. Tests
    // therefore ask for more than 0 where a poll must have finished it, and for at least 0 where
    // polling for another request may already have done so.
    return request.isDone() ? frames : -1;
}

// The path selects the behaviour. Stalling paths announce 1000 bytes and send 500 before waiting;
// a path not listed gets itself back as the body.
TestHttpServer::Response answer(const TestHttpServer::Request& request) {
    if (request.path == "/hello") return {200, "hi there"};
    if (request.path == "/missing") return {404, "no such page"};
    if (request.path == "/echo") return {200, request.headers.at("content-type") + "\n" + request.body};
    if (request.path == "/big") return {200, std::string(4096, 'x')};
    if (request.path.starts_with("/stall")) return {200, std::string(1000, 'y'), "text/plain", 500};
    return {200, request.path};
}

// Members are destroyed in reverse order, so the loader goes first, while the server it may still
// be talking to exists.
struct WebLoaderTest : ::testing::Test {
    TestHttpServer server{answer};
    WebLoader loader;
};

TEST(WebRequest, AFailedStandInIsDoneAtOnceWithItsErrorAndNoBytes) {
    auto request = WebRequest::failed("http://127.0.0.1/x", "CRC differs");
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->ok());
    EXPECT_EQ(request->error(), "CRC differs");
    EXPECT_TRUE(request->bytes().empty());
    bool called = false;
    // No loader polls this request, so the callback has to run inside whenDone itself.
    request->whenDone([&called] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(WebLoaderTest, AnswerArrivesOnALaterFrame) {
    auto request = loader.get(server.url("/hello"));
    // Even a quick local answer must not show as done before a poll, so callers can attach
    // callbacks first.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(loader.pending(), 1u);
    ASSERT_GT(framesUntilDone(loader, *request), 0);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "hi there");
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(loader.pending(), 0u);

    int calls = 0;
    auto second = loader.get(server.url("/hello"));
    second->whenDone([&] { ++calls; });
    framesUntilDone(loader, *second);
    EXPECT_EQ(calls, 1);
    second->whenDone([&] { ++calls; });  // already done: at once
    EXPECT_EQ(calls, 2);
}

TEST_F(WebLoaderTest, FailuresCarryTheirReason) {
    auto missing = loader.get(server.url("/missing"));
    // Plain http is accepted for loopback hosts only, so this is refused by its address.
    auto foreign = loader.get("http://example.com/VersionAndroid.ver");
    auto scheme = loader.get("ftp://127.0.0.1/file");
    // The answer has 4096 bytes, well above the limit of 1000.
    auto big = loader.get(server.url("/big"), WebOptions{.maxBytes = 1000});
    // https to a server that speaks no TLS fails: nothing falls back to plain text.
    auto secure = loader.get("https://127.0.0.1:" + std::to_string(server.port()) + "/hello");
    for (auto* r : {missing.get(), foreign.get(), scheme.get(), big.get(), secure.get()})
        ASSERT_GE(framesUntilDone(loader, *r), 0);
    EXPECT_FALSE(secure->error().empty());
    EXPECT_EQ(secure->text(), "");
    // An HTTP error status makes the request fail but keeps the status and the body readable.
    EXPECT_EQ(missing->error(), "HTTP 404");
    EXPECT_EQ(missing->status(), 404);
    EXPECT_EQ(missing->text(), "no such page");
    EXPECT_NE(foreign->error().find("plain http is refused"), std::string::npos) << foreign->error();
    EXPECT_NE(scheme->error().find("unsupported address"), std::string::npos) << scheme->error();
    EXPECT_EQ(big->error(), "answer larger than the limit");
    EXPECT_FALSE(big->ok());
}

TEST_F(WebLoaderTest, FormPostsInBothEncodings) {
    // In this encoding the separators inside values are escaped: "a&b=c" becomes "a%26b%3Dc", so
    // it cannot be taken for further fields. A space becomes %20, not a plus sign.
    WebForm plain{.encoding = WebForm::Encoding::UrlEncoded};
    plain.add("time", "2026/12/28 19:00:00").add("message", "a&b=c");
    auto encoded = loader.post(server.url("/echo"), plain);

    // No encoding is named, and the expectations below show that the default is multipart.
    WebForm multipart;
    multipart.add("type", "Error").add("stacktrace", "line 1\nline 2");
    multipart.files.push_back({"shot", "shot.png", "image/png", {0x89, 'P', 'N', 'G'}});
    auto parts = loader.post(server.url("/echo"), multipart);

    ASSERT_GT(framesUntilDone(loader, *encoded), 0);
    ASSERT_GE(framesUntilDone(loader, *parts), 0);
    // The first line is the content type the server received, put there by answer ahead of the
    // body.
    EXPECT_EQ(encoded->text(),
              "application/x-www-form-urlencoded\ntime=2026%2F12%2F28%2019%3A00%3A00&message=a%26b%3Dc");
    const std::string body = parts->text();
    // The boundary is not fixed by the test, so the body is searched for its parts instead of
    // compared whole.
    EXPECT_TRUE(body.starts_with("multipart/form-data; boundary=")) << body;
    EXPECT_NE(body.find("name=\"type\"\r\n\r\nError\r\n"), std::string::npos) << body;
    // Multipart values are sent as they are, so the line break inside the text stays unescaped.
    EXPECT_NE(body.find("name=\"stacktrace\"\r\n\r\nline 1\nline 2\r\n"), std::string::npos);
    EXPECT_NE(body.find("name=\"shot\"; filename=\"shot.png\"\r\nContent-Type: image/png"), std::string::npos);
}

TEST_F(WebLoaderTest, StalledTransferFailsAndCancelEndsOne) {
    auto stalled = loader.get(server.url("/stall-a"), WebOptions{.stallSeconds = 0.3});
    // Zero switches the stall limit off: this transfer is as silent as the other one but must
    // still be open after that one has failed.
    auto cancelled = loader.get(server.url("/stall-b"), WebOptions{.stallSeconds = 0});
    ASSERT_GT(framesUntilDone(loader, *stalled), 0);
    EXPECT_TRUE(stalled->error().starts_with("stalled")) << stalled->error();

    // Half the body arrived: progress shows it while the answer waits.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Nothing polls in this loop, so progress has to advance while the transfer runs,
    // independently of the request being published as done.
    while (cancelled->progress() < 0.5f && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FLOAT_EQ(cancelled->progress(), 0.5f);
    EXPECT_FALSE(cancelled->isDone());
    // Cancelling only asks for the end; the request is finished by a later poll, hence the check
    // for more than 0 frames.
    cancelled->cancel();
    ASSERT_GT(framesUntilDone(loader, *cancelled), 0);
    EXPECT_EQ(cancelled->error(), "cancelled");
}

TEST_F(WebLoaderTest, WaitingRequestsStartByPriority) {
    // A single slot makes the start order visible as the arrival order at the server.
    WebLoader single(WebLoader::Config{.maxTransfers = 1});
    auto blocker = single.get(server.url("/stall-block"), WebOptions{.stallSeconds = 0});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits until the blocker is at the server and holds the slot. Otherwise one of the requests
    // below could start ahead of it.
    while (server.arrivals().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Queued from lowest to highest, so starting them in the order asked would give the wrong
    // result.
    auto low = single.get(server.url("/low"), WebOptions{.priority = LoadPriority::Low});
    auto normal = single.get(server.url("/normal"));
    auto high = single.get(server.url("/high"), WebOptions{.priority = LoadPriority::High});
    server.release();
    for (auto* r : {blocker.get(), low.get(), normal.get(), high.get()}) ASSERT_GE(framesUntilDone(single, *r), 0);
    EXPECT_EQ(server.arrivals(), (std::vector<std::string>{"/stall-block", "/high", "/normal", "/low"}));
}

TEST(WebLoaderLocal, FileAndPackedAddresses) {
    // The process id keeps test runs at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("web-loader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "app" / "fonts");
    std::ofstream(dir / "saved.txt") << "saved";
    std::ofstream(dir / "app" / "fonts" / "a.ttf") << "font";
    std::ofstream(dir / "secret.txt") << "secret";
    engine::platform::PackedFiles::resetForTests();
    engine::platform::PackedFiles::initialise(dir / "app");

    WebLoader loader;
    auto saved = loader.get("file://" + (dir / "saved.txt").string());
    auto packed = loader.get("packed://fonts/a.ttf");
    auto escape = loader.get("packed://../secret.txt");
    // A file address needs an absolute path; this one has none after the two slashes.
    auto relative = loader.get("file://saved.txt");
    auto missing = loader.get("file://" + (dir / "none.txt").string());
    // Posting to a file address must fail although the file exists and can be read.
    auto post = loader.post("file://" + (dir / "saved.txt").string(), WebForm{});
    for (auto* r : {saved.get(), packed.get(), escape.get(), relative.get(), missing.get(), post.get()})
        ASSERT_GE(framesUntilDone(loader, *r), 0);
    EXPECT_EQ(saved->text(), "saved");
    EXPECT_EQ(saved->error(), "");
    EXPECT_EQ(packed->text(), "font");
    EXPECT_EQ(escape->error(), "cannot read packed://../secret.txt");
    EXPECT_EQ(escape->text(), "");
    EXPECT_FALSE(relative->error().empty());
    EXPECT_FALSE(missing->error().empty());
    EXPECT_FALSE(post->error().empty());
    engine::platform::PackedFiles::resetForTests();
    std::filesystem::remove_all(dir);
}

// A caller that keeps its request only in the request's own callback (as the asynchronous file reads do) must not
// keep it alive once the loader is gone without publishing it: read but not yet polled, waiting for a slot, or still
// in transfer.
TEST(WebLoaderLocal, RequestsKeptByTheirOwnCallbackDieWithTheLoader) {
    auto dir = std::filesystem::temp_directory_path() / ("web-loader-end-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "read.txt") << std::string(1000, 'r');
    TestHttpServer server(answer);

    // Weak pointers watch the requests without keeping them alive, which is what the final check
    // depends on.
    std::vector<std::weak_ptr<WebRequest>> requests;
    int calls = 0;
    {
        WebLoader loader(WebLoader::Config{.maxTransfers = 1});
        auto ask = [&](std::string url, WebOptions options = {}) {
            auto request = loader.get(std::move(url), options);
            // The callback holds the request that holds the callback, a cycle that would never
            // free itself. Running the callback or destroying the loader has to break it.
            request->whenDone([request, &calls] { ++calls; });
            requests.push_back(request);
        };
        ask("file://" + (dir / "read.txt").string());
        // Gives the file read time to finish without publishing it, as poll is never called in
        // this test. The request therefore still counts as pending.
        loader.waitForTransfers(std::chrono::milliseconds(2000));
        ask(server.url("/stall-transfer"), WebOptions{.stallSeconds = 0});
        // The stalled transfer occupies the only slot, so this one stays in the queue.
        ask(server.url("/waiting"));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.arrivals().empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(loader.pending(), 3u);
    }
    server.release();
    // Destroying the loader drops the callbacks without running them.
    EXPECT_EQ(calls, 0);
    for (size_t i = 0; i < requests.size(); ++i) EXPECT_TRUE(requests[i].expired()) << "request " << i;
    std::filesystem::remove_all(dir);
}

TEST(WebLoaderLocal, LoopbackAddresses) {
    // All of 127.x.x.x counts as loopback, host names ignore case, and IPv6 stands in brackets.
    // The host must match as a whole: "127.0.0.1.example.com" only begins like a loopback address
    // and is an ordinary name.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/a", true},
        {"http://127.5.6.7/", true},
        {"http://localhost/x", true},
        {"http://LOCALHOST:1/", true},
        {"http://[::1]:80/", true},
        {"http://128.0.0.1/", false},
        {"http://example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.evil.org/", false},
        {"not a url", false},
    };
    for (const auto& [url, loopback] : cases) EXPECT_EQ(WebLoader::isLoopbackAddress(url), loopback) << url;
}

}  // namespace
