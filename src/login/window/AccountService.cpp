/*
 * Sends forms by HTTP POST to a base address kept in one function-local static, which setAddress
 * has to fill before post can reach anything. A failed request and a reply that is no JSON object
 * both become the same refusal object, so callers need a single error path.
 */
#include "login/window/AccountService.h"

#include <memory>

#include "assets/files/CWWWIO.h"
#include "base/Log.h"
#include "engine/platform/WebLoader.h"

namespace Login {
namespace {

std::string& baseAddress() {
    static std::string address;
    return address;
}

}  // namespace

void AccountService::setAddress(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    baseAddress() = std::move(address);
}

const std::string& AccountService::address() {
    return baseAddress();
}

void AccountService::post(const std::string& path, const std::map<std::string, std::string>& fields, Answer answer) {
    auto unreachable = [] { return nlohmann::json{{"ok", false}, {"error", kUnreachable}}; };
    if (baseAddress().empty()) {
        base::log::warn("account service: no address");
        answer(unreachable());
        return;
    }
    engine::platform::WebForm form;
    form.encoding = engine::platform::WebForm::Encoding::UrlEncoded;
    for (const auto& [name, value] : fields) form.add(name, value);
    engine::platform::WebOptions options;
    options.stallSeconds = 10;
    options.maxBytes = 64 * 1024;
    auto request = KestIO::CWWWIO::Loader().post(baseAddress() + path, std::move(form), options);
    // Held weakly, since a strong reference in the request's own callback would keep the request
    // alive.
    const std::weak_ptr<engine::platform::WebRequest> weak = request;
    request->whenDone([weak, path, answer = std::move(answer), unreachable] {
        const auto request = weak.lock();
        if (!request) return;
        if (!request->ok()) {
            base::log::warn("account service: {} failed: {}", path, request->error());
            answer(unreachable());
            return;
        }
        // With exceptions off, malformed text parses to a discarded value, which is no object
        // either.
        const nlohmann::json body = nlohmann::json::parse(request->text(), nullptr, false);
        answer(body.is_object() ? body : unreachable());
    });
}

}  // namespace Login
