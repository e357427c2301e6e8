#pragma once
#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
namespace gfx {
class Material;
struct Sprite;
}  // namespace gfx
}  // namespace engine

namespace Lobby {

/// The lotto screen's pictures, clips and materials by name, from the resource library it registers under
/// `CLotto::CALSS_NAME` while it is open; none when the library or the name is missing, or the asset is of
/// another kind.
std::shared_ptr<engine::gfx::Sprite> lottoSprite(std::string_view name);
std::shared_ptr<engine::AudioClip> lottoClip(std::string_view name);
std::shared_ptr<engine::gfx::Material> lottoMaterial(std::string_view name);

}  // namespace Lobby
