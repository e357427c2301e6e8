/*
 * Turns a path into a loader address, starts one web request for it and hands the finished
 * request's content to the caller's callback. The four reads differ only in how they convert that
 * content; all of them go through StartDownloadAsyn. A failed request calls back too, with its
 * error text beside whatever content it holds, so a callback has to look at the error before it
 * uses the data.
 */
#include "assets/files/CWWWIO.h"

#include <algorithm>

#include "assets/files/CIO.h"
#include "engine/app/App.h"
#include "engine/gfx/Texture.h"

namespace KestIO {

namespace {

using engine::platform::WebRequest;
using RequestPtr = std::shared_ptr<WebRequest>;

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Returns a reference to the pointer itself, so that SetLoader can assign through it.
engine::platform::WebLoader*& configuredLoader() {
    static engine::platform::WebLoader* loader = nullptr;
    return loader;
}

std::string_view trimWhiteSpace(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // Another character is certain to exist here, so both searches succeed: for " a b\n" the first
    // is 1 and the last 3, which keeps 3 - 1 + 1 = 3 characters.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

CWWWIO& CWWWIO::GetInstance() {
    static CWWWIO m_wwwIo;
    return m_wwwIo;
}

void CWWWIO::SetLoader(engine::platform::WebLoader* loader) {
    configuredLoader() = loader;
}

// A loader that was set wins over the running game's. It is held as a plain pointer, so it must
// outlive its use here; setting null goes back to the game's.
engine::platform::WebLoader& CWWWIO::Loader() {
    if (configuredLoader()) return *configuredLoader();
    if (auto* app = engine::App::current()) return app->web();
    static engine::platform::WebLoader fallback;  // Tools without a game loop poll nothing: only tests get here.
    return fallback;
}

std::string CWWWIO::LoaderAddress(std::string_view address) {
    std::string text(address);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.find("://") != std::string::npos) return text;
    std::string package = IoSpecification::STREAM_ASSETS_PATH();
    if (!package.empty()) {
        if (!package.ends_with('/')) package += '/';
        if (text.starts_with(package)) return "packed://" + text.substr(package.size());
    }
    if (text.starts_with('/')) return "file://" + text;
    return text;
}

std::string CWWWIO::TrimText(std::string_view text) {
    // White space goes first and only once, so a space that follows a leading U+FEFF stays in the
    // result.
    text = trimWhiteSpace(text);
    while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
    return std::string(text);
}

void CWWWIO::StartDownloadAsyn(std::string_view address,
                               base::Callback<const std::shared_ptr<engine::platform::WebRequest>&> callbackWWW,
                               engine::platform::LoadPriority priority) {
    if (!callbackWWW) return;
    RequestPtr request = Loader().get(LoaderAddress(address), {.priority = priority});
    request->whenDone([request, callbackWWW] { callbackWWW(request); });
}

void CWWWIO::ReadFileAsyn(std::string_view name, std::string_view folder, IoSpecification::callbackString callback) {
    if (!callback) return;
    // The name is copied into the callback because the caller's view may be gone by the later
    // frame.
    StartDownloadAsyn(CIO::PathCombine(name, folder), [name = std::string(name), callback](const RequestPtr& r) {
        callback(TrimText(r->text()), name, r->error());
    });
}

void CWWWIO::ReadFileToArrAsyn(std::string_view name, std::string_view folder,
                               IoSpecification::callbackStringArr callback) {
    if (!callback) return;
    StartDownloadAsyn(CIO::PathCombine(name, folder), [name = std::string(name), callback](const RequestPtr& r) {
        const std::string text = r->text();
        std::string_view rest = trimWhiteSpace(text);
        std::vector<std::string> lines;
        // An empty text gives one empty line, not an empty list. Only the line feed is cut, so
        // "a\r\nb" gives "a\r" and "b".
        for (;;) {
            const auto end = rest.find('\n');
            lines.emplace_back(rest.substr(0, end));
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        callback(lines, name, r->error());
    });
}

void CWWWIO::ReadFileToBytesAsyn(std::string_view name, std::string_view folder,
                                 IoSpecification::callbackByteArr callback) {
    if (!callback) return;
    StartDownloadAsyn(CIO::PathCombine(name, folder), [name = std::string(name), callback](const RequestPtr& r) {
        callback(r->bytes(), name, r->error());
    });
}

void CWWWIO::ReadFileToTextureAsyn(std::string_view name, std::string_view folder,
                                   IoSpecification::callbackStringTexture callback) {
    if (!callback) return;
    StartDownloadAsyn(CIO::PathCombine(name, folder), [name = std::string(name), callback](const RequestPtr& r) {
        std::string error = r->error();
        std::shared_ptr<engine::gfx::Texture> texture;
        // Decoding writes its failure into the same error text, so the callback hears of a failed
        // load and of a bad picture in one place.
        if (error.empty()) texture = engine::gfx::Texture::decode(r->bytes(), name, &error);
        callback(texture, name, error);
    });
}

}  // namespace KestIO
