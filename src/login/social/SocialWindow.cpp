/*
 * Puts one question at a time to the player and hands the click back to whoever asked. The
 * question, its page and the loaded view sit in one static state, apart from the component,
 * because a question can exist before the window has loaded. Asking fills the state and either
 * redraws the view or starts the load; show() draws whatever the state says at that moment. A
 * click switches to the working page, and the asker closes the window with hide().
 */
#include "login/social/SocialWindow.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/SortingOrders.h"
#include "ui/dialog/TemplateLoad.h"

namespace Login {
namespace {

struct State {
    SocialWindow::Page page = SocialWindow::Page::Hidden;
    SocialWindow::Answer answer;
    std::string detail;
    engine::Ref<SocialWindow> view;
    ui::TemplateLoadOnce load;
};
State& state() {
    static State s;
    return s;
}

}  // namespace

void SocialWindow::describe(engine::Type<SocialWindow>& type) {
    type.required("m_goSignIn", &SocialWindow::m_goSignIn)
        .required("m_goShare", &SocialWindow::m_goShare)
        .required("m_goWorking", &SocialWindow::m_goWorking)
        .required("m_btnContinue", &SocialWindow::m_btnContinue)
        .required("m_btnCancel", &SocialWindow::m_btnCancel)
        .required("m_btnShare", &SocialWindow::m_btnShare)
        .required("m_btnShareCancel", &SocialWindow::m_btnShareCancel)
        .required("m_inputName", &SocialWindow::m_inputName)
        .required("m_textShare", &SocialWindow::m_textShare);
}

void SocialWindow::ask(Page page, Answer answer, std::string detail) {
    State& s = state();
    // The earlier asker is answered before the new page is stored, because its callback may call
    // hide(), which sets the page to Hidden. Its function is moved out and cleared first, so that
    // it cannot be called twice.
    if (s.answer) {
        const Answer previous = std::move(s.answer);
        s.answer = nullptr;
        previous(false, {});  // A newer question replaces one left open.
    }
    s.page = page;
    s.answer = std::move(answer);
    s.detail = std::move(detail);
    if (s.view) return s.view->show();
    s.load.start(kBundle, ui::UILoading::ELoadType::Transparent, [](engine::Object* made) {
        // Reads the state as it is now, so the page shown is that of the newest question.
        State& s = state();
        ui::UILoading::Cancel();
        auto* window = made ? made->getComponent<SocialWindow>() : nullptr;
        if (!window) {
            base::log::error("social window: its bundle could not be loaded");
            if (made) made->world().destroy(*made);
            // A failed load counts as cancelled, so the asker is not left waiting.
            if (s.answer) {
                const Answer a = std::move(s.answer);
                s.answer = nullptr;
                a(false, {});
            }
            return;
        }
        made->world().keepAcrossLoads(*made);
        if (auto* canvas = made->getComponent<engine::Canvas>()) {
            canvas->setSortingOrder(ui::sorting::kDialogs + 6);
            canvas->setOverrideSorting(true);
        }
        s.view = window;
        window->bind();
        window->show();
    });
}

void SocialWindow::reset() {
    State& s = state();
    s.load.forget();
    s = State();
}

void SocialWindow::hide() {
    state().page = Page::Hidden;
    if (state().view) state().view->show();
}

void SocialWindow::showWorking() {
    state().page = Page::Working;
    if (state().view) state().view->show();
}

void SocialWindow::bind() {
    auto on = [this](const engine::Ref<engine::Button>& button, bool confirmed) {
        // Clearing first leaves one listener per button however often this runs.
        button->onClick().removeAllListeners();
        button->onClick().addListener(base::Callback<>(lifetime(), [this, confirmed] { answer(confirmed); }));
    };
    on(m_btnContinue, true);
    on(m_btnCancel, false);
    on(m_btnShare, true);
    on(m_btnShareCancel, false);
}

void SocialWindow::answer(bool confirmed) {
    State& s = state();
    if (!s.answer) return;
    // Taken out of the state before the call: a second click finds no answer and stops above, and
    // the callback is free to ask again.
    const Answer a = std::move(s.answer);
    s.answer = nullptr;
    const std::string name = m_inputName->text();
    s.page = Page::Working;
    show();
    a(confirmed, name);
}

void SocialWindow::show() {
    const State& s = state();
    object().setActive(s.page != Page::Hidden);
    const std::pair<Page, engine::Ref<engine::Object>*> pages[] = {
        {Page::SignIn, &m_goSignIn}, {Page::Share, &m_goShare}, {Page::Working, &m_goWorking}};
    for (const auto& [which, go] : pages) {
        // Read before it changes, so only a page that has just appeared grows from 0.92 to full
        // size in 0.15 seconds. Hidden matches no entry, which turns all three off and lets the
        // next question animate again.
        const bool was = (*go)->activeSelf();
        (*go)->setActive(which == s.page);
        if (which == s.page && !was) {
            (*go)->transform().setLocalScale(glm::vec3(0.92f));
            engine::tween::scale((*go)->transform(), 1.0f, 0.15f).setEase(engine::Ease::OutBack);
        }
    }
    if (s.page == Page::Share) m_textShare->setText(s.detail);
}

}  // namespace Login
