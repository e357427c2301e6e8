#pragma once
#include <functional>
#include <string>

namespace Login {

/// The native account SDK's one static entry point and its way back. The SDK registers its entry (`install`); the
/// program calls it with a method name and one text, and the SDK answers by method name on the bridge's scene
/// object (`answer`), on the engine thread.
class DravikNative {
public:
    /// The SDK's entry class, as the bridge names it.
    static constexpr const char* kEntryClass = "com.dravik.sdk.DravikSDK";
    /// The bridge's scene object, which the SDK answers.
    static constexpr const char* kBridgeObject = "DravikSDKBridge";

    using Entry = std::function<void(const std::string& method, const std::string& argument)>;
    static void install(Entry entry);
    static bool installed();
    /// Calls the SDK; false when no SDK is installed.
    static bool callStatic(const std::string& method, const std::string& argument);
    /// An answer of the SDK to the bridge's object; dropped (logged) when the object does not exist.
    static void answer(const std::string& method, const std::string& text);
};

}  // namespace Login
