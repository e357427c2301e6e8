/*
 * Keeps the account window's pages, buttons and texts in step with AccountSdk. open loads the
 * template, bind wires the presses to the SDK, and setView hands the SDK the window; showPage then
 * redraws from what the SDK reports. A second path runs through the dialog manager:
 * followInDialogs registers or withdraws a Record to suit the page, and the back key returns
 * through that Record to backKey. m_record ties the two paths together, being set while the window
 * counts as a dialog.
 */
#include "login/window/AccountWindow.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/SortingOrders.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/TemplateLoad.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Login {
namespace {

// Built on first use, so that open and forgetLoad act on the same load.
ui::TemplateLoadOnce& windowLoad() {
    static ui::TemplateLoadOnce load;
    return load;
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

/// The window as the dialog manager sees it. The window shows and pops its pages itself, so the record has no open
/// or close animation: it counts as opened once run, and closing it only takes it out of the manager's lists.
class AccountWindow::Record final : public ui::IDialog {
public:
    explicit Record(AccountWindow& window) : m_window(&window) {}

    void load() override {}
    void run() override { set_bOpened(true); }
    void close() override {}
    // Only the record the window holds at present is let go: an older one destroyed late must not
    // drop its successor.
    void destroyImmediate() override {
        // A scene change empties the manager's lists; a window still shown comes back on its next frame.
        if (m_window && m_window->m_record.get() == this) m_window->m_record.reset();
    }
    // Asks for the page at the moment of the key press, because one record stays registered while
    // the window moves between dialog pages, such as from sign-in to the working spinner.
    bool canBeForcedOff() override { return m_window && m_window->backKeyTakes(); }
    void onCloseDialogByReturnButton() override {
        if (m_window) m_window->backKey();
    }

protected:
    ui::DialogState& state() override { return m_state; }

private:
    // The manager shares ownership of the record, which may therefore outlast the window; each use
    // tests the reference first.
    engine::Ref<AccountWindow> m_window;
    ui::DialogState m_state;
};

// Ties the names used in the template to the members. showPage copes when the values given by
// field are left out: fewer than two titles leave the title alone, an empty error list gives no
// text, and the remembered format starts as "{0}".
void AccountWindow::describe(engine::Type<AccountWindow>& type) {
    type.required("m_goBody", &AccountWindow::m_goBody)
        .required("m_goChoose", &AccountWindow::m_goChoose)
        .required("m_goSignIn", &AccountWindow::m_goSignIn)
        .required("m_goRemembered", &AccountWindow::m_goRemembered)
        .required("m_goSettings", &AccountWindow::m_goSettings)
        .required("m_goService", &AccountWindow::m_goService)
        .required("m_goWorking", &AccountWindow::m_goWorking)
        .required("m_btnSignIn", &AccountWindow::m_btnSignIn)
        .required("m_btnFacebook", &AccountWindow::m_btnFacebook)
        .required("m_btnPlayNow", &AccountWindow::m_btnPlayNow)
        .required("m_btnQuit", &AccountWindow::m_btnQuit)
        .required("m_btnSubmit", &AccountWindow::m_btnSubmit)
        .required("m_btnRegister", &AccountWindow::m_btnRegister)
        .required("m_btnBack", &AccountWindow::m_btnBack)
        .required("m_btnSwitch", &AccountWindow::m_btnSwitch)
        .required("m_btnBindAccount", &AccountWindow::m_btnBindAccount)
        .required("m_btnBindFacebook", &AccountWindow::m_btnBindFacebook)
        .required("m_btnSwitchAccount", &AccountWindow::m_btnSwitchAccount)
        .required("m_btnClose", &AccountWindow::m_btnClose)
        .required("m_btnServiceClose", &AccountWindow::m_btnServiceClose)
        .required("m_inputName", &AccountWindow::m_inputName)
        .required("m_inputPassword", &AccountWindow::m_inputPassword)
        .required("m_textError", &AccountWindow::m_textError)
        .required("m_textSettingsError", &AccountWindow::m_textSettingsError)
        .required("m_textChooseError", &AccountWindow::m_textChooseError)
        .required("m_textRemembered", &AccountWindow::m_textRemembered)
        .required("m_textAccount", &AccountWindow::m_textAccount)
        .required("m_textSignInTitle", &AccountWindow::m_textSignInTitle)
        .field("m_sSignInTitles", &AccountWindow::m_sSignInTitles)
        .field("m_sErrorTexts", &AccountWindow::m_sErrorTexts)
        .field("m_sRememberedFormat", &AccountWindow::m_sRememberedFormat);
}

void AccountWindow::open() {
    windowLoad().start(kBundle, ui::UILoading::ELoadType::Transparent, [](engine::Object* made) {
        // Comes ahead of the null check, so that a failed load ends the loading screen as well.
        ui::UILoading::Cancel();
        if (!made) {
            base::log::error("account window: its bundle could not be loaded");
            return;
        }
        made->world().keepAcrossLoads(*made);
        if (auto* canvas = made->getComponent<engine::Canvas>()) {
            canvas->setSortingOrder(ui::sorting::kDialogs + 5);
            canvas->setOverrideSorting(true);
        }
        auto* window = made->getComponent<AccountWindow>();
        if (!window) {
            base::log::error("account window: its template has no Login::AccountWindow");
            // The object is already marked to survive scene loads, so without this it would stay
            // around unused.
            made->world().destroy(*made);
            return;
        }
        // The buttons are wired before the SDK learns of the window, since from then on it may
        // show a page.
        window->bind();
        AccountSdk::instance().setView(window);
    });
}

void AccountWindow::forgetLoad() {
    windowLoad().forget();
}

void AccountWindow::Start() {}

// Repeats the check that showPage makes, because a scene change can take the record away without
// any change of page. An inactive window counts as hidden, whatever page the SDK names.
void AccountWindow::Update() {
    followInDialogs(object().activeSelf() ? AccountSdk::instance().page() : AccountSdk::Page::Hidden);
}

// The SDK holds a plain pointer to the window, which has to be cleared before the window is gone.
void AccountWindow::OnDestroy() {
    followInDialogs(AccountSdk::Page::Hidden);
    AccountSdk::instance().setView(nullptr);
}

// The pages accepted here must match the cases in backKey; one accepted here alone would only lose
// its record and register again on the next frame.
bool AccountWindow::backKeyTakes() const {
    using Page = AccountSdk::Page;
    const Page page = AccountSdk::instance().page();
    return page == Page::SignIn || page == Page::Settings || page == Page::Service;
}

void AccountWindow::backKey() {
    using Page = AccountSdk::Page;
    m_record.reset();  // The manager has closed it; a page still shown registers anew.
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
    AccountSdk& sdk = AccountSdk::instance();
    switch (sdk.page()) {
        case Page::SignIn:
            m_rememberedTimer.cancel();
            sdk.back();
            break;
        case Page::Settings:
            sdk.closeSettings();
            break;
        case Page::Service:
            sdk.closeService();
            break;
        default:
            break;
    }
}

// Safe to repeat: with the record already as the page needs it, nothing happens. Choose and
// Remembered need one only when forSettings is true, the other visible pages always do, and Hidden
// never does.
void AccountWindow::followInDialogs(AccountSdk::Page page) {
    using Page = AccountSdk::Page;
    const bool loginScreen =
        (page == Page::Choose || page == Page::Remembered) && !AccountSdk::instance().forSettings();
    if (page != Page::Hidden && !loginScreen) {
        if (m_record) return;
        auto record = std::make_shared<Record>(*this);
        ui::EPriority top = ui::EPriority::HIGHEST;
        record->set_ePriority(top);
        // One above the highest layer now in use at this priority: if that is 3, the window takes
        // 4.
        record->set_iLayer(ui::DialogMgr::GetTheSamePriorityMaxLayer(top) + 1);
        record->set_eExcutedScene(ui::EExcutedScene::All);
        record->set_goDialog(engine::Ref<engine::Object>(&object()));
        // Set before Register, so that destroyImmediate already recognises the record should the
        // manager call it from there.
        m_record = record;
        ui::DialogMgr::Register(record);
        return;
    }
    if (!m_record) return;
    // Taken out of the member first, so that a callback during the closing finds the window
    // without a record.
    const ui::DialogPtr record = std::move(m_record);
    m_record.reset();
    // Discard is the fallback for a record that CloseDialog does not close.
    if (!ui::DialogMgr::CloseDialog(record)) ui::DialogMgr::Discard(record);
}

// Clearing the old listeners keeps a second bind from making one press act twice. The callbacks
// carry the window's lifetime because some capture this. Capturing sdk by reference refers to the
// singleton itself, so it stays valid after bind returns.
void AccountWindow::bind() {
    AccountSdk& sdk = AccountSdk::instance();
    auto on = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        button->onClick().removeAllListeners();
        button->onClick().addListener(base::Callback<>(lifetime(), std::move(action)));
    };
    on(m_btnSignIn, [&sdk] { sdk.chooseSignIn(); });
    on(m_btnFacebook, [&sdk] { sdk.facebook(); });
    on(m_btnPlayNow, [&sdk] { sdk.playNow(); });
    on(m_btnQuit, [&sdk] { sdk.quit(); });
    on(m_btnSubmit, [this] { pressSignIn(); });
    on(m_btnRegister, [this] { pressRegister(); });
    on(m_btnBack, [&sdk] { sdk.back(); });
    on(m_btnSwitch, [this, &sdk] {
        // Otherwise the countdown could still report its time as up after the player chose to
        // switch.
        m_rememberedTimer.cancel();
        sdk.switchAccount();
    });
    on(m_btnBindAccount, [&sdk] { sdk.bindMaker(); });
    on(m_btnBindFacebook, [&sdk] { sdk.bindFacebook(); });
    on(m_btnSwitchAccount, [&sdk] { sdk.switchAccount(); });
    on(m_btnClose, [&sdk] { sdk.closeSettings(); });
    on(m_btnServiceClose, [&sdk] { sdk.closeService(); });
}

// Both texts are copied out before the field is cleared, or the password would be lost.
// pressRegister keeps the same order.
void AccountWindow::pressSignIn() {
    const std::string name = m_inputName->text(), password = m_inputPassword->text();
    m_inputPassword->setTextWithoutNotify("");  // The password is not kept on screen once sent.
    AccountSdk::instance().signIn(name, password);
}

void AccountWindow::pressRegister() {
    const std::string name = m_inputName->text(), password = m_inputPassword->text();
    m_inputPassword->setTextWithoutNotify("");
    AccountSdk::instance().registerAccount(name, password);
}

// Starts the page at 92% of its size and grows it to full size in 0.15 seconds; OutBack goes
// slightly past 1.0 before settling.
void AccountWindow::pop(engine::Object& page) {
    page.transform().setLocalScale(glm::vec3(0.92f));
    engine::tween::scale(page.transform(), 1.0f, 0.15f).setEase(engine::Ease::OutBack);
}

// Redraws everything from the SDK's current state, so it can be called again for the same page,
// for instance to show a new refusal. Hiding returns early and leaves the pages' own active flags
// as they are; showing the same page next therefore plays no pop.
void AccountWindow::showPage(AccountSdk::Page page) {
    using Page = AccountSdk::Page;
    const AccountSdk& sdk = AccountSdk::instance();
    object().setActive(page != Page::Hidden);
    followInDialogs(page);
    if (page == Page::Hidden) {
        m_rememberedTimer.cancel();
        return;
    }
    const std::pair<Page, engine::Ref<engine::Object>*> pages[] = {
        {Page::Choose, &m_goChoose},     {Page::SignIn, &m_goSignIn},   {Page::Remembered, &m_goRemembered},
        {Page::Settings, &m_goSettings}, {Page::Service, &m_goService}, {Page::Working, &m_goWorking},
    };
    for (const auto& [which, go] : pages) {
        const bool shown = which == page;
        // Read before setActive changes it, so that the pop plays when a page appears and not when
        // it is redrawn.
        const bool was = (*go)->activeSelf();
        (*go)->setActive(shown);
        if (shown && !was) pop(**go);
    }
    // Picks the text by number and falls back to the last one. With six texts, refusal 3 shows
    // entry 3, kUnreachable (100) or a negative number shows entry 5, and 0 clears the line.
    const int refusal = sdk.refusal();
    const std::string why = refusal > 0 && refusal < static_cast<int>(m_sErrorTexts.size()) ? m_sErrorTexts[refusal]
                            : refusal != 0 && !m_sErrorTexts.empty()                        ? m_sErrorTexts.back()
                                                                                            : std::string();
    setText(m_textError, why);
    setText(m_textSettingsError, why);
    setText(m_textChooseError, why);
    m_btnSignIn->object().setActive(sdk.offersMaker());
    m_btnFacebook->object().setActive(sdk.offersFacebook());
    m_btnPlayNow->object().setActive(sdk.offersPlayNow());
    const bool binding = sdk.purpose() == AccountSdk::Purpose::Bind;
    if (m_sSignInTitles.size() >= 2) setText(m_textSignInTitle, m_sSignInTitles[binding ? 1 : 0]);
    m_btnRegister->object().setActive(!binding);
    // Linking offers sign-in alone: its button then stands in the middle, where the two stand side by side.
    engine::Transform& submit = m_btnSubmit->object().transform();
    // Remembered once, before the first move. With a template place of 120, binding puts the
    // button at 0 and a later sign-in brings it back to 120; reading the place anew each time
    // would give 0.
    if (!m_fSubmitX) m_fSubmitX = submit.anchoredPosition().x;
    submit.setAnchoredPosition({binding ? 0.0f : *m_fSubmitX, submit.anchoredPosition().y});
    std::string format = m_sRememberedFormat;
    // Replaces the first "{0}" only, 3 being its length: "Hello {0}" with the label "guest7"
    // becomes "Hello guest7". A format without it is shown unchanged.
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, sdk.accountLabel());
    setText(m_textRemembered, format);
    setText(m_textAccount, sdk.accountLabel());
    const bool guest = sdk.currentIsGuest();
    // Linking is offered to guests alone, and only for the ways in that the SDK offers.
    m_btnBindAccount->object().setActive(guest && sdk.offersMaker());
    m_btnBindFacebook->object().setActive(guest && sdk.offersFacebook());
    if (page == Page::Remembered) {
        // Showing the page again starts the countdown afresh instead of leaving two running.
        m_rememberedTimer.cancel();
        m_rememberedTimer = invoke([] { AccountSdk::instance().rememberedTimeUp(); }, AccountSdk::kRememberedSeconds);
    }
}

}  // namespace Login
