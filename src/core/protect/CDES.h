#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The cipher of protected text files: DES in CBC mode with PKCS#7 padding over the UTF-8 text, written as upper-case
/// hex. The key and IV are texts of 8 ASCII characters, set from the settings (`ProtectionKeys::apply`). Any
/// thread: the file writers cipher off the engine thread.
class CDES {
public:
    enum class DESType { Encrypt = 0, Decrypt = 1 };

    /// The hex cipher text; the input unchanged when the cipher fails (a key or IV that is not 8 characters).
    static std::string EncryptDES(std::string_view text);
    static std::string EncryptDES(std::string_view text, std::string_view key, std::string_view iv);
    /// The hex cipher text, or nothing when the cipher fails. Writers of protected files use this form, so that a
    /// failure never stores the clear text.
    static std::optional<std::string> TryEncryptDES(std::string_view text);
    static std::optional<std::string> TryEncryptDES(std::string_view text, std::string_view key, std::string_view iv);

    /// The plain text; the input unchanged when it does not decrypt. Hex digits of either case; a trailing odd
    /// character is ignored; a character that is no hex digit makes the text undecryptable. Empty gives empty.
    static std::string DecryptDES(std::string_view hex);
    static std::string DecryptDES(std::string_view hex, std::string_view key, std::string_view iv);

    static void SetKey(std::string key);
    static void SetIV(std::string iv);
    static std::string key();
    static std::string iv();

private:
    static std::optional<std::string> DES(DESType type, std::string_view key, std::string_view iv,
                                          std::string_view bytes);
};

}  // namespace core
