#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Object;
class ScrollRect;
class Text;
}  // namespace engine

namespace Login {

/// The user agreement: asked once per installation before the first login, with its text readable at any time.
class ArgeementView : public engine::Component {
public:
    static constexpr int kMessageAcceptInfo = 1137;
    /// When the prompt's texts are laid out ahead, after the login screen shows.
    static constexpr float kLayOutAfterSeconds = 0.5f;

    static void describe(engine::Type<ArgeementView>& type);

    void Awake() override;
    void Start() override;
    /// Asks for the agreement, then runs `onAccept`; runs it at once when it was accepted before.
    void OpenAcceptView(std::function<void()> onAccept);
    void OpenReadAgreementView();
    void CloseReadAgreementView();

private:
    void accept();
    void setButtons(bool on);
    engine::Task layOutAhead();

    engine::Ref<engine::Text> m_textAcceptInfo;
    engine::Ref<engine::Image> m_imgMask;
    engine::Ref<engine::Object> m_rtfAcceptView;
    engine::Ref<engine::Button> m_btnReadAgreement;
    engine::Ref<engine::Button> m_btnAccept;
    engine::Ref<engine::Object> m_goAgreementView;
    engine::Ref<engine::ScrollRect> m_ContentRect;
    engine::Ref<engine::Button> m_btnCloseAgreementView;

    std::function<void()> m_OnPlayerAccept;
    engine::Tween m_OpenTween;
};

}  // namespace Login
