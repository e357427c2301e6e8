/*
 * Drives a demo page: Start wires up those of its referenced components that resolve, and the
 * public methods, registered by name in describe, each act on one of them and put a line in the
 * status text through report. References are tested before use, so a page without some of the
 * parts still runs. Update steps the coin while it plays. The two lists get their data in Start
 * and then change one item at a time, with counters picking the next sample text.
 * GalleryFadeAnimate adds a stepwise fade, and GalleryMessageItem a row that sizes itself to its
 * text.
 */
#include "ui/gallery/KitExtrasGallery.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "ui/effects/CEventTriggerListener.h"
#include "ui/effects/CFontManager.h"

namespace ui {

namespace {

constexpr int kCoinSlowDown = 3;  // frames per coin picture
constexpr int kMostLines = 3;     // the box starts again with one line after this

// Messages of any length: the list's rows take the height their text needs.
constexpr const char* kNews[] = {
    "Lucky_Fox won 2,500,000 coins on Dolphin Reef.",
    ("Weekend bonus: every spin on the map's third island pays double stars until Sunday night, and the wheel "
     "turns twice."),
    "New machine unlocked: Dragon Lanterns.",
    "Your friend Mira sent you a gift of 5,000 coins. Open your mail to collect it before it expires.",
    "Jackpot!",
    "The daily challenge resets in 2 hours: three more big wins to reach the chest.",
};
constexpr const char* kChat[] = {
    "Mira: who is on Dolphin Reef?",
    "Lucky_Fox: me! the dolphins pay today",
    "Mira: three wilds in a row, wow",
    "Ken: wait for me, I'm coming",
    "Lucky_Fox: bring your free spins, the bonus round is about to start and it pays",
};

}  // namespace

void KitExtrasGallery::describe(engine::Type<KitExtrasGallery>& type) {
    type.field("m_fade", &KitExtrasGallery::m_fade)
        .field("m_coin", &KitExtrasGallery::m_coin)
        .field("m_toolbar", &KitExtrasGallery::m_toolbar)
        .field("m_burst", &KitExtrasGallery::m_burst)
        .field("m_once", &KitExtrasGallery::m_once)
        .field("m_fitter", &KitExtrasGallery::m_fitter)
        .field("m_lines", &KitExtrasGallery::m_lines)
        .field("m_layers", &KitExtrasGallery::m_layers)
        .field("m_touch", &KitExtrasGallery::m_touch)
        .field("m_fontLabel", &KitExtrasGallery::m_fontLabel)
        .field("m_news", &KitExtrasGallery::m_news)
        .field("m_chat", &KitExtrasGallery::m_chat)
        .field("m_status", &KitExtrasGallery::m_status)
        .field("m_coinFrames", &KitExtrasGallery::m_coinFrames);
    type.method("PlayFade", &KitExtrasGallery::PlayFade)
        .method("FlyCoin", &KitExtrasGallery::FlyCoin)
        .method("SwitchToolbar", &KitExtrasGallery::SwitchToolbar)
        .method("ReplayBurst", &KitExtrasGallery::ReplayBurst)
        .method("PlayOnce", &KitExtrasGallery::PlayOnce)
        .method("AddLine", &KitExtrasGallery::AddLine)
        .method("ToggleLayers", &KitExtrasGallery::ToggleLayers)
        .method("AddNews", &KitExtrasGallery::AddNews)
        .method("RemoveNews", &KitExtrasGallery::RemoveNews)
        .method("SendChat", &KitExtrasGallery::SendChat);
}

void KitExtrasGallery::report(const std::string& what) {
    if (engine::Text* status = m_status.get()) status->setText(what);
}

void KitExtrasGallery::Start() {
    // The callbacks below capture this Ref and test it before they report, so one that runs after
    // the Ref has stopped resolving does nothing.
    const engine::Ref<KitExtrasGallery> self(this);
    if (auto* fade = m_fade.get())
        fade->SetAniEndCallBack([self](UIAnimate::Animate*) {
            if (self) self->report("Frame animation ended");
        });
    if (auto* layers = m_layers.get()) layers->init();
    if (auto* coin = m_coin.get()) {
        coin->initSpritesAni(&m_coinFrames);
        coin->initCoin();
    }
    if (engine::Object* touch = m_touch.get()) {
        CEventTriggerListener& listener = CEventTriggerListener::Get(*touch);
        // Builds one handler per event: the outer call fixes the word, and the returned lambda
        // takes the object. The word is kept as a bare pointer, so pass string literals or text
        // that outlives the listener.
        auto say = [self](const char* what) {
            return [self, what](engine::Object* object) {
                if (self) self->report(fmt::format("{}: {}", object->name(), what));
            };
        };
        listener.onEnter = say("pointer over");
        listener.onDown = say("down");
        listener.onUp = say("up");
        listener.onClick = say("clicked");
        listener.onExit = say("pointer left");
    }
    // A label made in code takes the process-wide default face.
    if (engine::Object* label = m_fontLabel.get()) {
        auto* text = label->getComponent<engine::Text>();
        // Both the text component and the default face must be there; if either is missing the
        // label keeps what it had.
        if (auto font = CFontManager::getInstance()._fontDefaule(); text && font) {
            text->setFont(font->name());
            text->setText(fmt::format("Default face: {}", font->name()));
        }
    }
    if (auto* news = m_news.get()) {
        news->initScrollingMenu();
        auto data = std::make_shared<UITools::ScrollingMenuRing::DataList>();
        for (const char* line : kNews) data->emplace_back(std::string(line));
        // Counted before the list is moved away on the next line. With six samples the first
        // AddNews takes 6 % 6 = 0, so the texts start over from the first.
        m_newsCount = int(data->size());
        news->setInitMenuData(std::move(data), {}, false);
    }
    if (auto* chat = m_chat.get()) {
        chat->initScrollingMenu();
        auto data = std::make_shared<UITools::ScrollingMenuRing::DataList>();
        for (const char* line : kChat) data->emplace_back(std::string(line));
        chat->setInitMenuData(std::move(data), {}, true);
    }
}

void KitExtrasGallery::Update() {
    if (auto* coin = m_coin.get(); coin && coin->playing()) coin->UpdateSprite();
}

void KitExtrasGallery::PlayFade() {
    if (auto* fade = m_fade.get()) fade->Play();
    report("Frame animation: dims in steps, then comes back");
}

void KitExtrasGallery::FlyCoin() {
    CSpriteAni* coin = m_coin.get();
    if (!coin) return;
    // One button starts and stops the flight. The coin's own playing() decides which, so there is
    // no second flag here to keep in step.
    if (coin->playing()) {
        coin->stopSpriteAni();
        report("Coin landed");
    } else {
        coin->playSpriteAni(true, 0, kCoinSlowDown);
        report("Coin flying with its trail and sparks");
    }
}

void KitExtrasGallery::SwitchToolbar() {
    CToolbarUIChange* toolbar = m_toolbar.get();
    if (!toolbar) return;
    // Read before the switch: `gem` tells which skin is being changed to, and both the branch and
    // the report need it. Any mode other than Normal leads back to the normal skin.
    const bool gem = toolbar->mode() == CToolbarUIChange::E_Mode::Normal;
    if (gem)
        toolbar->testGemTest();
    else
        toolbar->testNormalMode();
    report(gem ? "Toolbar: gem machine skin" : "Toolbar: normal skin");
}

void KitExtrasGallery::ReplayBurst() {
    if (auto* burst = m_burst.get()) burst->resetParticleTime();
    report("Burst rewound and played");
}

void KitExtrasGallery::PlayOnce() {
    UITools::ParticleSystemWithStopCallback* once = m_once.get();
    if (!once) return;
    const engine::Ref<KitExtrasGallery> self(this);
    once->PlayWithCallback(0, [self] {
        if (self) self->report("The fountain has stopped");
    });
    report("Fountain playing once");
}

void KitExtrasGallery::AddLine() {
    engine::Object* lines = m_lines.get();
    UITools::UISizeFitter* fitter = m_fitter.get();
    // The first child is the pattern for new lines, so an empty box cannot grow.
    if (!lines || !fitter || lines->childCount() == 0) return;
    engine::Object& line = world().clone(*lines->child(0), lines, false);
    line.setName(fmt::format("Line{}", ++m_lineCount));
    if (auto* text = line.getComponentInChildren<engine::Text>()) text->setText(fmt::format("Line {}", m_lineCount));
    // The count runs 1, 2, 3; the press that makes it 4 removes everything but child 0 and starts
    // again at 1. Removal must be immediate, as the loop tests childCount() after each step and
    // ReSizeAll must not measure lines on their way out. The new clone goes too, so `line` must
    // not be used after this block.
    if (m_lineCount > kMostLines) {
        while (lines->childCount() > 1) world().destroyImmediate(*lines->child(lines->childCount() - 1));
        m_lineCount = 1;
    }
    fitter->ReSizeAll();
    report(fmt::format("Box laid out once for {} line{}", m_lineCount, m_lineCount == 1 ? "" : "s"));
}

void KitExtrasGallery::ToggleLayers() {
    CEffectsSpecial* layers = m_layers.get();
    if (!layers) return;
    // Flipped only once the component is found. The flag starts true, so the first press turns the
    // layer off.
    m_layersOn = !m_layersOn;
    layers->setActive(m_layersOn, 1);
    report(m_layersOn ? "Middle glow on" : "Middle glow off");
}

void KitExtrasGallery::AddNews() {
    UITools::CScrollingMenu* news = m_news.get();
    if (!news) return;
    // The counter only grows, whatever RemoveNews takes away, so the samples keep their order: 7 %
    // 6 = 1 gives the second one.
    const char* line = kNews[size_t(m_newsCount++) % std::size(kNews)];
    news->insertItem(0, std::string(line), {});
    report("News inserted at the top");
}

void KitExtrasGallery::RemoveNews() {
    UITools::CScrollingMenu* news = m_news.get();
    // An empty list is left alone, so item 0 exists when removeItem is called.
    if (!news || news->getMenuListCount() == 0) return;
    news->removeItem(0, {});
    report("Top news removed");
}

void KitExtrasGallery::SendChat() {
    UITools::CScrollingMenu* chat = m_chat.get();
    if (!chat) return;
    static constexpr const char* kReplies[] = {"You: good luck everyone!", "You: spinning now",
                                               "You: I just hit the bonus round and it paid thirty free spins"};
    // The three replies come in turn; the fourth message takes 3 % 3 = 0, the first reply again.
    chat->addItem(std::string(kReplies[size_t(m_chatCount++) % std::size(kReplies)]), {});
    report("Message sent: the chat keeps to its newest line");
}

// ---- the frame animation ----

void GalleryFadeAnimate::describe(engine::Type<GalleryFadeAnimate>& type) {
    type.base<UIAnimate::Animate>()
        .field("m_graphic", &GalleryFadeAnimate::m_graphic)
        .field("m_fStep", &GalleryFadeAnimate::m_fStep);
}

void GalleryFadeAnimate::Reset() {
    m_iStep = 0;
}

void GalleryFadeAnimate::DoPerFrame() {
    engine::Graphic* graphic = m_graphic.get();
    // A step of zero or less has no use as the divisor below. Pausing ends the animation instead
    // of letting it idle frame after frame.
    if (!graphic || m_fStep <= 0) return Pause();
    // Down to a fifth of its alpha, then back up: one step each frame of the animation.
    const int down = int(0.8f / m_fStep);
    ++m_iStep;
    // Mirrors the second half of the cycle onto the first. With a step of 0.05, `down` is 16: step
    // 16 gives alpha 0.2, step 20 gives 32 - 20 = 12 and so 0.4, and step 32 gives 0 and full
    // alpha.
    const int fromTop = m_iStep <= down ? m_iStep : 2 * down - m_iStep;
    engine::Color colour = graphic->color();
    // Worked out from the step number, not from the last alpha, so rounding does not build up. A
    // step above 0.8 makes `down` 0 and `fromTop` -1; the lower limit of 0 then keeps alpha at 1,
    // and the cycle ends on its first frame.
    colour.a = 1.0f - m_fStep * float(std::max(fromTop, 0));
    graphic->setColor(colour);
    if (m_iStep >= 2 * down) Pause();
}

void GalleryFadeAnimate::DoOnAniPause() {
    AniCallBack();
}

// ---- message rows ----

void GalleryMessageItem::describe(engine::Type<GalleryMessageItem>& type) {
    type.base<UITools::CMenuItem>()
        .field("m_fPadding", &GalleryMessageItem::m_fPadding)
        .field("m_fMinHeight", &GalleryMessageItem::m_fMinHeight);
}

// Measuring changes the row: the text has to hold the new message before its preferred height
// means anything. A preferred height of 60 gives 60 + 22 = 82, while 20 gives 42 and is raised to
// the minimum of 52.
float GalleryMessageItem::GetItemSize(const UITools::MenuData& objData) {
    engine::Text* text = m_textTest.get();
    if (!text) return m_fMinHeight;
    // The call names the base class on purpose. The override below calls GetItemSize itself, so a
    // virtual call here would recurse without end.
    CMenuItem::updateItemView(objData);
    return std::max(text->preferredHeight() + m_fPadding, m_fMinHeight);
}

void GalleryMessageItem::updateItemView(const UITools::MenuData& objData) {
    // This also fills in the text, through the base call in GetItemSize, so no separate update is
    // needed.
    const float height = GetItemSize(objData);
    transform().setSizeWithCurrentAnchors(1, height);
    // Stores the same height that was just applied, so that the field and the transform agree.
    m_fItemHeight = height;
}

}  // namespace ui
