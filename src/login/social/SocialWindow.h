#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class InputField;
class Text;
class Object;
}  // namespace engine

namespace Login {

/// The window of the social network's local test profile: a page to sign in with a display name (no password, no
/// real account) and a page to confirm a share. Loaded when first needed, kept across scene loads.
class SocialWindow : public engine::Component {
public:
    static void describe(engine::Type<SocialWindow>& type);
    static constexpr const char* kBundle = "socialwindow";

    enum class Page { Hidden, SignIn, Share, Working };
    /// What a page's buttons answer: confirmed (with the display name on the sign-in page) or cancelled.
    using Answer = std::function<void(bool confirmed, const std::string& name)>;
    /// Shows a page, loading the window first when needed; the answer comes once.
    static void ask(Page page, Answer answer, std::string detail = {});
    static void hide();
    static void showWorking();
    /// Forgets the question, the window and a load in flight of an earlier client; nothing is answered.
    static void reset();

private:
    void bind();
    void show();
    void answer(bool confirmed);

    engine::Ref<engine::Object> m_goSignIn, m_goShare, m_goWorking;
    engine::Ref<engine::Button> m_btnContinue, m_btnCancel, m_btnShare, m_btnShareCancel;
    engine::Ref<engine::InputField> m_inputName;
    engine::Ref<engine::Text> m_textShare;
};

}  // namespace Login
