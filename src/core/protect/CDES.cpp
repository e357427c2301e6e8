#include "core/protect/CDES.h"

#include <mutex>

#include "base/Des.h"
#include "base/Hex.h"
#include "core/protect/ProtectionKeys.h"

namespace core {

namespace {

// The key and IV are set on the engine thread while file writers may be ciphering on theirs, so every use takes a
// copy under the lock.
struct Keys {
    std::mutex lock;
    std::string key = ProtectionKeys{}.desKey;
    std::string iv = ProtectionKeys{}.desIv;
};

Keys& keys() {
    static Keys instance;
    return instance;
}

struct KeyPair {
    std::string key, iv;
};

KeyPair current() {
    Keys& k = keys();
    const std::lock_guard hold(k.lock);
    return {k.key, k.iv};
}

}  // namespace

std::optional<std::string> CDES::DES(DESType type, std::string_view key, std::string_view iv, std::string_view bytes) {
    const auto out = type == DESType::Encrypt
                         ? base::desCbcEncrypt(base::asBytes(bytes), base::asBytes(key), base::asBytes(iv))
                         : base::desCbcDecrypt(base::asBytes(bytes), base::asBytes(key), base::asBytes(iv));
    if (!out) return std::nullopt;
    return std::string(base::asText(*out));
}

std::optional<std::string> CDES::TryEncryptDES(std::string_view text, std::string_view key, std::string_view iv) {
    const auto cipher = DES(DESType::Encrypt, key, iv, text);
    if (!cipher) return std::nullopt;
    return base::toHex(base::asBytes(*cipher), true);
}

std::optional<std::string> CDES::TryEncryptDES(std::string_view text) {
    const KeyPair k = current();
    return TryEncryptDES(text, k.key, k.iv);
}

std::string CDES::EncryptDES(std::string_view text, std::string_view key, std::string_view iv) {
    auto hex = TryEncryptDES(text, key, iv);
    return hex ? std::move(*hex) : std::string(text);
}

std::string CDES::EncryptDES(std::string_view text) {
    const KeyPair k = current();
    return EncryptDES(text, k.key, k.iv);
}

std::string CDES::DecryptDES(std::string_view hex, std::string_view key, std::string_view iv) {
    if (hex.empty()) return {};
    const auto bytes = base::fromHex(hex.substr(0, hex.size() & ~size_t{1}));
    if (!bytes) return std::string(hex);
    const auto plain = DES(DESType::Decrypt, key, iv, base::asText(*bytes));
    return plain ? *plain : std::string(hex);
}

std::string CDES::DecryptDES(std::string_view hex) {
    const KeyPair k = current();
    return DecryptDES(hex, k.key, k.iv);
}

void CDES::SetKey(std::string key) {
    const std::lock_guard hold(keys().lock);
    keys().key = std::move(key);
}
void CDES::SetIV(std::string iv) {
    const std::lock_guard hold(keys().lock);
    keys().iv = std::move(iv);
}
std::string CDES::key() {
    return current().key;
}
std::string CDES::iv() {
    return current().iv;
}

}  // namespace core
