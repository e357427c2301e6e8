/*
 * Turns the SDK's answer text into a `DravikLoginResult`; malformed JSON gives a default result
 * instead of an exception.
 */
#include "login/sdk/DravikLoginResult.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/NumberParse.h"

namespace Login {
namespace {

// A missing key and a null both give empty text. The number 2 and the string "2" both give "2";
// other kinds give their JSON form, such as "true".
std::string textOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return it->dump();
}

}  // namespace

DravikLoginResult UnpackLoginResponse(std::string_view response) {
    DravikLoginResult result;
    // The `false` turns parse exceptions off: bad input gives a discarded value, which fails the
    // object test.
    const nlohmann::json object = nlohmann::json::parse(response, nullptr, false);
    if (!object.is_object()) {
        base::log::warn("Dravik: the login answer is no JSON object");
        return result;
    }
    std::string type = textOf(object, "login_type");
    if (type.empty()) type = "0";
    if (const auto number = base::parseInt32(type)) {
        // The range is checked before the cast, so 7 leaves `NONE` and ends with error 4.
        if (*number >= 1 && *number <= 3) result.login_type = static_cast<LoginType>(*number);
    }
    result.uid = textOf(object, "uid");
    result.pid = textOf(object, "pid");
    result.token = textOf(object, "access_token");
    if (result.login_type == LoginType::NONE) result.errorcode = DravikLoginResult::kErrorNoLoginType;
    return result;
}

}  // namespace Login
