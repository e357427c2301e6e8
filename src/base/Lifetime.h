#pragma once
#include <memory>

namespace base {

/// A token whose death callbacks can observe. An object that hands out callbacks owns one; when the object dies,
/// every callback it owned reads as dead and is skipped. Copying an owner does not share its token.
class Lifetime {
public:
    // Out of line, so that the token's allocation is compiled once, not in every file that holds a lifetime.
    Lifetime();
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> watch() const { return m_token; }
    const void* key() const { return m_token.get(); }
    /// Ends every callback owned so far; later ones are owned by a fresh token.
    void renew();

private:
    std::shared_ptr<const void> m_token;
};

}  // namespace base
