#pragma once

namespace assets {

/// Registers the folder's components and data assets (language pools, loaders, mapping databases, the bundle loader
/// and the video players of games). After the engine's types.
void registerAssetsTypes();

}  // namespace assets
