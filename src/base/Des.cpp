/*
 * Encrypts and decrypts whole buffers with nettle's DES in CBC mode, adding padding before
 * encryption and checking and removing it after decryption. Both directions start with setUp,
 * which refuses keys and vectors of the wrong size before the context is used. Failures are
 * reported as an empty optional, which differs from a successful result of zero bytes.
 */
#include "base/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstring>

namespace base {
namespace {

constexpr size_t kBlock = DES_BLOCK_SIZE;

bool setUp(des_ctx& context, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != DES_KEY_SIZE || iv.size() != kBlock) return false;
    des_set_key(&context, key.data());  // Its result only flags a weak key, which is set and works all the same.
    return true;
}

// Adapts the typed DES call to the untyped context that nettle's CBC functions pass to their
// cipher.
void encryptBlocks(const void* context, size_t length, uint8_t* out, const uint8_t* in) {
    des_encrypt(static_cast<const des_ctx*>(context), length, out, in);
}
void decryptBlocks(const void* context, size_t length, uint8_t* out, const uint8_t* in) {
    des_decrypt(static_cast<const des_ctx*>(context), length, out, in);
}

}  // namespace

std::optional<std::vector<uint8_t>> desCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv) {
    des_ctx context;
    if (!setUp(context, key, iv)) return std::nullopt;
    // Ranges from 1 to 8: 5 bytes get 3 more, and 8 bytes get a full block of 8, so there is
    // always padding to remove.
    const size_t pad = kBlock - plain.size() % kBlock;
    std::vector<uint8_t> data(plain.begin(), plain.end());
    data.insert(data.end(), pad, static_cast<uint8_t>(pad));
    // The CBC call overwrites its chaining block, so it works on a copy of the caller's vector.
    uint8_t chain[kBlock];
    std::memcpy(chain, iv.data(), kBlock);
    std::vector<uint8_t> out(data.size());
    cbc_encrypt(&context, encryptBlocks, kBlock, chain, data.size(), out.data(), data.data());
    return out;
}

std::optional<std::vector<uint8_t>> desCbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv) {
    des_ctx context;
    if (!setUp(context, key, iv)) return std::nullopt;
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    uint8_t chain[kBlock];
    std::memcpy(chain, iv.data(), kBlock);
    std::vector<uint8_t> out(cipher.size());
    cbc_decrypt(&context, decryptBlocks, kBlock, chain, cipher.size(), out.data(), cipher.data());
    const uint8_t pad = out.back();
    // With the pad held to 1..8 and the output at least 8 bytes long, the loop below starts inside
    // the buffer.
    if (pad == 0 || pad > kBlock) return std::nullopt;
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

}  // namespace base
