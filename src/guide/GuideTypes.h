#pragma once

namespace Guide {

/// Registers the guide's components, its lesson records and their enumerations.
void registerGuideTypes();

}  // namespace Guide
