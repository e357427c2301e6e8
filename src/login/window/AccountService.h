#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Login {

/// The account service over http: one form post per call, answered by a JSON object. Engine thread; the answer
/// comes on a later frame.
class AccountService {
public:
    /// The service's base address ("http://127.0.0.1:PORT"); empty means there is none.
    static void setAddress(std::string address);
    static const std::string& address();

    /// The answer, or an object {"ok": false, "error": kUnreachable} when the service could not be reached or answered
    /// no JSON object.
    using Answer = std::function<void(const nlohmann::json&)>;
    static constexpr int kUnreachable = 100;

    static void post(const std::string& path, const std::map<std::string, std::string>& fields, Answer answer);
};

}  // namespace Login
