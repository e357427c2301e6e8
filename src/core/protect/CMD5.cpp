#include "core/protect/CMD5.h"

#include <mutex>

#include "base/Hash.h"
#include "core/protect/ProtectionKeys.h"

namespace core {

namespace {

constexpr int kCodes = 4;
constexpr int kCodeLength = 6;
constexpr uint32_t kLow30Bits = 0x3FFFFFFF;
constexpr uint32_t kAlphabetMask = 61;  // 0x3D: the game's codes never use positions with bit 2 set
constexpr int kShift = 5;

struct Salt {
    std::mutex lock;
    std::string text = ProtectionKeys{}.codeSalt;
};

Salt& saltHolder() {
    static Salt instance;
    return instance;
}

std::string saltText() {
    const std::lock_guard hold(saltHolder().lock);
    return saltHolder().text;
}

}  // namespace

std::string CMD5::GetMD5Hash(std::string_view text) {
    return base::md5Hex(text);
}

std::array<std::string, 4> CMD5::getMD5HashToShort(std::string_view text) {
    const std::string hash = GetMD5Hash(saltText() + std::string(text));
    std::array<std::string, kCodes> codes;
    for (int i = 0; i < kCodes; ++i) {
        uint32_t v = static_cast<uint32_t>(std::stoul(hash.substr(i * 8, 8), nullptr, 16)) & kLow30Bits;
        for (int c = 0; c < kCodeLength; ++c) {
            codes[i] += chars[v & kAlphabetMask];
            v >>= kShift;
        }
    }
    return codes;
}

void CMD5::SetSalt(std::string salt) {
    const std::lock_guard hold(saltHolder().lock);
    saltHolder().text = std::move(salt);
}
std::string CMD5::salt() {
    return saltText();
}

}  // namespace core
