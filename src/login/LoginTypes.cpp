/*
 * Hands the engine's type registry the scene, SDK and window classes of the login folder, each
 * paired with a text name, in one call that has no state of its own.
 */
#include "login/LoginTypes.h"

#include "engine/scene/Type.h"
#include "login/scene/ArgeementView.h"
#include "login/scene/CLoginAniControl.h"
#include "login/scene/CLoginMainProcess.h"
#include "login/scene/CTestBtns.h"
#include "login/sdk/AbstractDravik.h"
#include "login/sdk/AndroidDravik.h"
#include "login/sdk/DravikSettings.h"
#include "login/social/SocialWindow.h"
#include "login/window/AccountWindow.h"

namespace login {

void registerTypes() {
    using engine::registerType;
    // Each string is a literal apart from the template argument, so the compiler does not compare
    // the two. Renaming a class leaves its registered name as it was, and the spelling
    // "ArgeementView" has to match the class on both sides.
    registerType<Login::CLoginMainProcess>("Login::CLoginMainProcess");
    registerType<Login::ArgeementView>("Login::ArgeementView");
    registerType<Login::CLoginAniControl>("Login::CLoginAniControl");
    registerType<Login::CTestBtns>("Login::CTestBtns");
    registerType<Login::AndroidDravik>("Login::AndroidDravik");
    registerType<Login::AndroidDravikLoader>("Login::AndroidDravikLoader");
    registerType<Login::DravikSettingsResource>("Login::DravikSettingsResource");
    registerType<Login::AccountWindow>("Login::AccountWindow");
    registerType<Login::SocialWindow>("Login::SocialWindow");
}

}  // namespace login
