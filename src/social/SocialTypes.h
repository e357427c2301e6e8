#pragma once

namespace Social {

/// Registers the components of the social features: other players' pages, chat and the room's panel.
void registerSocialTypes();

}  // namespace Social
