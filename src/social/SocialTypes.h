#pragma once

namespace Social {

/// Registers the components of the social features (the room's panel).
void registerSocialTypes();

}  // namespace Social
