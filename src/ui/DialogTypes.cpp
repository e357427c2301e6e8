/*
 * Ties the dialog layer's enumerations and component classes to the text names the engine knows
 * them by. A single function does it all, enumerations first and then the components, and keeps no
 * state of its own.
 */
#include "ui/DialogTypes.h"

#include "engine/scene/Type.h"
#include "ui/dialog/AbstractDialog.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogEnums.h"
#include "ui/dialog/WindowAniMgr.h"
#include "ui/gallery/DialogGallery.h"
#include "ui/loading/ADownloadMonitoring.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace ui {

// Each string is the full C++ name, namespace included, written by hand next to the type it stands
// for. Nothing checks one against the other, so renaming a class means deciding about its string
// separately.
void registerDialogTypes() {
    using engine::registerEnum;
    using engine::registerType;
    // These pairs are the whole list of names: an enumerator added in the header has no name here
    // until it gets its own pair.
    registerEnum<EDialogType>("ui::EDialogType", {{"MSG_DIALOG", EDialogType::MSG_DIALOG},
                                                  {"FUNCTION_DIALOG", EDialogType::FUNCTION_DIALOG},
                                                  {"FUNCTION_DIALOG_CANT_ESC", EDialogType::FUNCTION_DIALOG_CANT_ESC},
                                                  {"ANIMATION", EDialogType::ANIMATION},
                                                  {"WHEEL_DIALOG", EDialogType::WHEEL_DIALOG}});
    registerEnum<EPriority>("ui::EPriority", {{"NONE", EPriority::NONE},
                                              {"LOWEST", EPriority::LOWEST},
                                              {"BELOW_NORMAL", EPriority::BELOW_NORMAL},
                                              {"NORMAL", EPriority::NORMAL},
                                              {"ABOVE_NORMAL", EPriority::ABOVE_NORMAL},
                                              {"HIGH", EPriority::HIGH},
                                              {"HIGHEST", EPriority::HIGHEST}});
    // Names follow the enumerators letter for letter, so "All" is mixed case among capitals, and
    // the type's own spelling is kept too.
    registerEnum<EExcutedScene>("ui::EExcutedScene", {{"LOGIN", EExcutedScene::LOGIN},
                                                      {"LOBBYMAP", EExcutedScene::LOBBYMAP},
                                                      {"PRESEVICE", EExcutedScene::PRESEVICE},
                                                      {"GAME", EExcutedScene::GAME},
                                                      {"CHANGING", EExcutedScene::CHANGING},
                                                      {"All", EExcutedScene::All}});
    // Nested in UILoading, so the class is part of the registered name.
    registerEnum<UILoading::ELoadType>("ui::UILoading::ELoadType", {{"General", UILoading::ELoadType::General},
                                                                    {"Simple", UILoading::ELoadType::Simple},
                                                                    {"Circle", UILoading::ELoadType::Circle},
                                                                    {"Transparent", UILoading::ELoadType::Transparent},
                                                                    {"SCHEDULE", UILoading::ELoadType::SCHEDULE},
                                                                    {"NONE", UILoading::ELoadType::NONE}});
    // The overlay class and its three variants are registered one by one; registering UILoading
    // doesn't name the others.
    registerType<UILoading>("ui::UILoading");
    registerType<LoadingGeneral>("ui::LoadingGeneral");
    registerType<LoadingSimple>("ui::LoadingSimple");
    registerType<LoadingSchedule>("ui::LoadingSchedule");
    registerType<UIMsgBox>("ui::UIMsgBox");
    registerType<CGenerallyDialogView>("ui::CGenerallyDialogView");
    // From here to WindowAniMgr come the animation helpers, each under its own name even where
    // several belong together.
    registerType<AnimationEndCallBack>("ui::AnimationEndCallBack");
    registerType<AnimationDirectlyClick>("ui::AnimationDirectlyClick");
    registerType<AnimationSetup>("ui::AnimationSetup");
    registerType<CAniWithCallback>("ui::CAniWithCallback");
    registerType<CAniColl>("ui::CAniColl");
    registerType<WindowAniMgr>("ui::WindowAniMgr");
    registerType<DialogGallery>("ui::DialogGallery");
    registerType<GalleryDialogView>("ui::GalleryDialogView");
}

}  // namespace ui
