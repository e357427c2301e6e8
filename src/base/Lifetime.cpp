/*
 * Each lifetime holds its own token; renewing replaces it, expiring earlier watchers.
 */
#include "base/Lifetime.h"

namespace base {

Lifetime::Lifetime() : m_token(std::make_shared<char>(0)) {}

void Lifetime::renew() {
    m_token = std::make_shared<char>(0);
}

}  // namespace base
