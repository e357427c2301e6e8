#pragma once

namespace login {

/// Registers the login folder's components by their qualified names.
void registerTypes();

}  // namespace login
