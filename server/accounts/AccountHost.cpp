#include "server/accounts/AccountHost.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "base/Hash.h"
#include "base/Log.h"

namespace server::accounts {
namespace {

using nlohmann::json;

// A missing key and a value that is not a string both come back as empty text. The JSON body
// {"uid": 5} therefore reaches /account/guest as an empty uid, which asks for a new guest.
std::string text(const json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A refusal is still an HTTP 200; the caller tells it by "ok". `NameTaken`, for example, becomes
// {"ok": false, "error": 3}.
json answer(const Result<Grant>& result) {
    if (const auto* refusal = std::get_if<Refusal>(&result))
        return {{"ok", false}, {"error", static_cast<int>(*refusal)}};
    const Grant& g = std::get<Grant>(result);
    return {{"ok", true},
            {"login_type", static_cast<int>(g.account.type)},
            {"uid", g.account.uid},
            {"pid", g.account.pid},
            {"access_token", g.accessToken},
            {"remember_key", g.rememberKey},
            {"social_id", g.account.socialId}};
}

// Highest byte first, as PNG and the zlib trailer need: 0x00000102 is written as 00 00 01 02.
void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data. IHDR has 13 data
// bytes, so its length is 13 and its CRC runs over 17. `type` must point to at least four
// characters.
void chunk(std::string& png, const char* type, const std::string& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    put32(png, base::crc32(body));
}

bool digitsOnly(std::string_view id) {
    if (id.empty() || id.size() > 20) return false;
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string headPicturePng(uint32_t seed, int size) {
    // Seven seed bits per channel keep each one between 80 and 207, darker than the ground and the
    // figure. Seed 0x010203 gives r 83, g 82, b 81.
    const uint8_t r = 80 + (seed & 0x7F), g = 80 + ((seed >> 8) & 0x7F), b = 80 + ((seed >> 16) & 0x7F);
    std::string raw;  // Filter byte 0, then RGBA per pixel, row by row.
    const float c = (size - 1) / 2.0f, radius = size * 0.46f;
    for (int y = 0; y < size; ++y) {
        raw += '\0';
        for (int x = 0; x < size; ++x) {
            const float dx = x - c, dy = y - c;
            const bool inside = dx * dx + dy * dy <= radius * radius;
            // The head is a disc a little above the centre; the shoulders are a larger disc low in
            // the picture, cut off flat at the top. At size 160 the head has radius 28.8, centred
            // 16 above the middle, and the shoulders start 28.8 below it.
            const bool face = (dx * dx + (dy + size * 0.1f) * (dy + size * 0.1f)) <= (size * 0.18f) * (size * 0.18f);
            const bool body = dy > size * 0.18f &&
                              dx * dx + (dy - size * 0.45f) * (dy - size * 0.45f) <= (size * 0.32f) * (size * 0.32f);
            if (inside && (face || body)) {
                raw += {static_cast<char>(250), static_cast<char>(246), static_cast<char>(236), static_cast<char>(255)};
            } else if (inside) {
                raw += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), static_cast<char>(255)};
            } else {
                raw += {static_cast<char>(238), static_cast<char>(232), static_cast<char>(220), static_cast<char>(255)};
            }
        }
    }
    // A zlib stream of stored blocks: no compression needed for a picture this small.
    std::string z{0x78, 0x01};
    // A stored block holds at most 65535 bytes, since its length has 16 bits. Size 160 gives 160 *
    // 641 = 102560 raw bytes, so blocks of 65535 and 37025. The `at == 0` case still writes one
    // final block when there are no pixels.
    for (size_t at = 0; at < raw.size() || at == 0;) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        z += static_cast<char>(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, unlike the big-endian
        // numbers elsewhere in the file.
        z += {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8), static_cast<char>(~n & 0xFF),
              static_cast<char>((~n >> 8) & 0xFF)};
        z.append(raw, at, n);
        at += n;
        if (last) break;
    }
    // The Adler-32 checksum that ends a zlib stream, taken over the uncompressed bytes; the second
    // sum goes into the high half.
    uint32_t a = 1, bsum = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        bsum = (bsum + a) % 65521;
    }
    put32(z, (bsum << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    put32(header, static_cast<uint32_t>(size));
    put32(header, static_cast<uint32_t>(size));
    header += {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter, no interlace.
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

struct AccountHost::Impl {
    Accounts& accounts;
    httplib::Server http;
    std::thread thread;
    int port = 0;

    explicit Impl(Accounts& a) : accounts(a) {}

    void post(const char* path, std::function<json(const json&)> work) {
        http.Post(path, [work = std::move(work)](const httplib::Request& q, httplib::Response& r) {
            // A form post (what the client's web loader sends), or a JSON object.
            json body = json::object();
            for (const auto& [name, value] : q.params) body[name] = value;
            for (const auto& [name, file] : q.files) body[name] = file.content;
            // Without form fields the body must be JSON. With exceptions turned off, a parse error
            // yields a discarded value, which is no object and so ends in the 400 below.
            if (q.params.empty() && q.files.empty()) body = json::parse(q.body, nullptr, false);
            if (!body.is_object()) {
                r.status = 400;
                return;
            }
            try {
                // `dump` belongs inside the try as well: it throws on text that is not valid
                // UTF-8, such as a name echoed by /social/login.
                r.set_content(work(body).dump(), "application/json");
            } catch (const std::exception& e) {
                base::log::error("accounts: a call failed: {}", e.what());
                r.status = 500;
            }
        });
    }
};

AccountHost::AccountHost(Accounts& accounts, int port) : m(std::make_unique<Impl>(accounts)) {
    m->http.set_payload_max_length(kMaxBodyBytes);
    // The routes keep a reference to the caller's `Accounts`, so it must outlive this host.
    // httplib runs them on worker threads, so calls into it may overlap.
    Accounts& a = accounts;
    m->post("/account/register",
            [&a](const json& b) { return answer(a.registerMaker(text(b, "name"), text(b, "password"))); });
    m->post("/account/signin", [&a](const json& b) { return answer(a.signIn(text(b, "name"), text(b, "password"))); });
    m->post("/account/guest", [&a](const json& b) { return answer(a.playNow(text(b, "uid"), text(b, "key"))); });
    m->post("/account/social",
            [&a](const json& b) { return answer(a.socialSignIn(text(b, "social_id"), text(b, "social_token"))); });
    m->post("/account/resume", [&a](const json& b) { return answer(a.resume(text(b, "uid"), text(b, "key"))); });
    m->post("/account/forget", [&a](const json& b) {
        // The answer is the same whether or not a key was removed.
        a.forget(text(b, "uid"), text(b, "key"));
        return json{{"ok", true}};
    });
    m->post("/account/bind", [&a](const json& b) {
        const std::string uid = text(b, "uid"), token = text(b, "access_token");
        // A social id decides the kind of binding; when a request carries both sets of fields,
        // name and password are ignored.
        if (!text(b, "social_id").empty())
            return answer(a.bindSocial(uid, token, text(b, "social_id"), text(b, "social_token")));
        return answer(a.bindMaker(uid, token, text(b, "name"), text(b, "password")));
    });
    m->post("/social/login", [&a](const json& b) {
        std::string name = text(b, "name");
        // The limit counts bytes: 40 pass, 41 fall back to the default name.
        if (name.empty() || name.size() > 40) name = "Test Player";
        const SocialProfile p = a.makeSocialProfile(name);
        return json{{"ok", true}, {"id", p.id}, {"token", p.token}, {"name", p.name}};
    });
    m->http.Get(R"(/social/([^/]+)/picture)", [&a](const httplib::Request& q, httplib::Response& r) {
        const std::string id = q.matches[1];
        if (!digitsOnly(id) || !a.socialProfile(id)) {
            r.status = 404;
            return;
        }
        int size = 160;
        // `atoi` gives 0 for text that is no number, which the clamp lifts to 16; 1000 becomes
        // 512. Height is not read, as the picture is square.
        if (q.has_param("width")) size = std::clamp(std::atoi(q.get_param_value("width").c_str()), 16, 512);
        r.set_content(headPicturePng(base::crc32(id), size), "image/png");
    });
    m->port = port == 0 ? m->http.bind_to_any_port("127.0.0.1") : port;
    if (port != 0 && !m->http.bind_to_port("127.0.0.1", port)) m->port = -1;
    // Thrown before the thread starts, so no joinable thread is left behind in `Impl`.
    if (m->port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    // Binding comes first, so the port is known by now. The thread holds a plain pointer to
    // `Impl`, which the destructor keeps alive until the join.
    m->thread = std::thread([impl = m.get()] { impl->http.listen_after_bind(); });
    while (!m->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

AccountHost::~AccountHost() {
    // `stop` makes `listen_after_bind` return; without it the join would wait forever.
    m->http.stop();
    if (m->thread.joinable()) m->thread.join();
}

int AccountHost::port() const {
    return m->port;
}

}  // namespace server::accounts
