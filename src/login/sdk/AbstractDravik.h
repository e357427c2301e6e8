#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "login/sdk/IDravik.h"

namespace Login {

/// The common half of every platform's SDK component, on the bridge's scene object. It keeps the callbacks of the
/// window that is open, one list per kind of answer, and hands each answer to its list once: a second answer of the
/// same kind to the same window reaches nobody.
class AbstractDravik : public engine::Component, public IDravik {
public:
    static void describe(engine::Type<AbstractDravik>& type);

    void Awake() override;
    bool IsInitialized() const override { return isInitialized; }

    /// An answer of the SDK by its method name ("OnInitComplete", "OnLoginComplete", "OnFbLogin", "OnGgLogin"), with
    /// its one text. Engine thread.
    void OnSdkMessage(const std::string& method, const std::string& text);

protected:
    virtual void OnWake() {}
    /// Gives each list the one new callback of the window that opens.
    void replaceDelegates(DravikDelegate onLogin, DravikDelegate onFacebookLogin, DravikDelegate onGoogleLogin);

    bool isInitialized = false;
    std::vector<DravikDelegate> authDelegates;
    std::vector<DravikDelegate> facebookLoginDelegates;
    std::vector<DravikDelegate> googleLoginDelegates;

private:
    static void callAndClear(std::vector<DravikDelegate>& delegates, const std::string& text);
};

}  // namespace Login
