#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "assets/relink/AssetsPool.h"
#include "assets/relink/MappingData.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace assets {

/// The content-build side of relinking: the recording pass (a mapping record per component that holds language
/// assets, the assets themselves for the language pool) and the clearing pass that packs the screen without them.
/// Both run the handler chain of the relinking pass, so the records read back entry by entry.
class LanguageAssetPass {
public:
    struct Recorded {
        std::vector<AssetMappingData> records;
        std::vector<engine::Ref<engine::Object>> objects;  // the object of each record, for `LS_Loader`
        std::vector<PoolAsset> assets;                     // each once, in the order met
    };

    /// Records every component below `root` (inactive ones included), in tree order.
    static Recorded record(engine::Object& root);
    /// Clears the language assets of every component below `root`.
    static void clear(engine::Object& root);
};

/// Names of the content build.
class LoaderParameters {
public:
    /// The resources template of a scene file: "Scenes/preLobby.scene" gives "prelobbyresources.<extension>"; the
    /// name is cut before its last "." unless that is its first character.
    static std::string resourcesTemplateName(std::string_view scenePath, std::string_view extension);
    /// "{0:000}Resources.{1}": the game name (or number, three digits) and the language.
    static std::string resourcesName(std::string_view gameName, std::string_view language);
    static std::string resourcesName(int gameNumber, std::string_view language);
    /// The pool on the object named `templateName` + "1", or a new object of that name at the origin with one.
    static AssetsPool& GenerateNewAssetPool(engine::World& world, std::string_view templateName);

    static constexpr std::string_view GAME_SERVICE_FOLDER = "GameService";
};

}  // namespace assets
