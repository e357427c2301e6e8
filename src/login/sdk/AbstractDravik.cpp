/*
 * Routes the SDK's answers to the callbacks waiting for them. A subclass fills the three lists
 * through replaceDelegates before it opens a window; OnSdkMessage then picks a list by the method
 * name and callAndClear empties it. Only the answered list is emptied, so one window can deliver a
 * Facebook answer and afterwards a login answer.
 */
#include "login/sdk/AbstractDravik.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Login {

void AbstractDravik::describe(engine::Type<AbstractDravik>& type) {}

void AbstractDravik::Awake() {
    world().keepAcrossLoads(object());
    isInitialized = false;
    authDelegates.clear();
    facebookLoginDelegates.clear();
    googleLoginDelegates.clear();
    OnWake();
}

void AbstractDravik::replaceDelegates(DravikDelegate onLogin, DravikDelegate onFacebookLogin,
                                      DravikDelegate onGoogleLogin) {
    authDelegates = {std::move(onLogin)};
    facebookLoginDelegates = {std::move(onFacebookLogin)};
    googleLoginDelegates = {std::move(onGoogleLogin)};
}

void AbstractDravik::callAndClear(std::vector<DravikDelegate>& delegates, const std::string& text) {
    // The list is emptied before the calls, so a callback that opens another window can register
    // new callbacks: they neither run in this pass nor get wiped after it.
    const std::vector<DravikDelegate> now = std::move(delegates);
    delegates.clear();
    for (const DravikDelegate& d : now)
        if (d) d(text);
}

void AbstractDravik::OnSdkMessage(const std::string& method, const std::string& text) {
    if (method == "OnInitComplete") {
        isInitialized = true;
    } else if (method == "OnLoginComplete") {
        callAndClear(authDelegates, text);
    } else if (method == "OnFbLogin") {
        callAndClear(facebookLoginDelegates, text);
    } else if (method == "OnGgLogin") {
        callAndClear(googleLoginDelegates, text);
    } else {
        base::log::warn("Dravik: unknown answer {}", method);
    }
}

}  // namespace Login
