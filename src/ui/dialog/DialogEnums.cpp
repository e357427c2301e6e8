/*
 * Maps each dialog scene to the spelling of its enumerator.
 */
#include "ui/dialog/DialogEnums.h"

namespace ui {

const char* sceneName(EExcutedScene scene) {
    switch (scene) {
        case EExcutedScene::LOGIN:
            return "LOGIN";
        case EExcutedScene::LOBBYMAP:
            return "LOBBYMAP";
        case EExcutedScene::PRESEVICE:
            return "PRESEVICE";
        case EExcutedScene::GAME:
            return "GAME";
        case EExcutedScene::CHANGING:
            return "CHANGING";
        case EExcutedScene::All:
            return "All";
    }
    // Reached by a value outside the enumerators, such as a cast integer; leaving out `default`
    // lets compilers warn about an unnamed new scene.
    return "?";
}

}  // namespace ui
