#include "core/protect/CDES.h"

#include "base/Des.h"
#include "base/Hex.h"
#include "core/protect/ProtectionKeys.h"

namespace core {

namespace {

struct Keys {
    std::string key = ProtectionKeys{}.desKey;
    std::string iv = ProtectionKeys{}.desIv;
};

Keys& keys() {
    static Keys instance;
    return instance;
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
    return TryEncryptDES(text, keys().key, keys().iv);
}

std::string CDES::EncryptDES(std::string_view text, std::string_view key, std::string_view iv) {
    auto hex = TryEncryptDES(text, key, iv);
    return hex ? std::move(*hex) : std::string(text);
}

std::string CDES::EncryptDES(std::string_view text) {
    return EncryptDES(text, keys().key, keys().iv);
}

std::string CDES::DecryptDES(std::string_view hex, std::string_view key, std::string_view iv) {
    if (hex.empty()) return {};
    const auto bytes = base::fromHex(hex.substr(0, hex.size() & ~size_t{1}));
    if (!bytes) return std::string(hex);
    const auto plain = DES(DESType::Decrypt, key, iv, base::asText(*bytes));
    return plain ? *plain : std::string(hex);
}

std::string CDES::DecryptDES(std::string_view hex) {
    return DecryptDES(hex, keys().key, keys().iv);
}

void CDES::SetKey(std::string key) {
    keys().key = std::move(key);
}
void CDES::SetIV(std::string iv) {
    keys().iv = std::move(iv);
}
const std::string& CDES::key() {
    return keys().key;
}
const std::string& CDES::iv() {
    return keys().iv;
}

}  // namespace core
