#pragma once

namespace activities {

/// Registers the components of the lobby's activities (the reward box).
void registerActivitiesTypes();

}  // namespace activities
