/*
 * Builds and drives the prize side of the lotto screen: the rows of prizes, the ticket with its
 * numbers and winning display, and the switch that slides the panel. `CLottoViewAwardMgr` is the
 * way in; its `init` clones the parts from templates and has to run before the other calls have
 * anything to show. Its `runUpdate` must then be called with the frame time, since the slide, the
 * shrinking of the winning display and the turning glows advance there. The switch reports the
 * start and end of a slide back to the manager, which has the ticket hide or bring back its logo
 * and winning display.
 */
#include "activities/lotto/CLottoViewAwardMgr.h"

#include <fmt/core.h>

#include "activities/lotto/CLotto.h"
#include "activities/lotto/LottoLibrary.h"
#include "base/NumberFormat.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

namespace {

const std::vector<std::string> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::vector<std::string> kAmountGlyphs{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "44"};
// The characters of the labels for 1 to 6 matches, such as "2 numbers match". A label with another
// letter needs its picture listed here too.
const std::vector<std::string> kWordGlyphs{"1", "2", "3", "4", "5", "6", "a", "b", "c",
                                           "e", "h", "m", "n", "r", "s", "t", "u"};
// The scale at which a win's display starts before it shrinks to its rank's own size.
constexpr float kLargest = 2.0f;

// An unknown name leaves the old picture in place. With `native` the image is still resized, to
// whatever picture it then holds.
void setPicture(engine::Image* image, std::string_view name, bool native = false) {
    if (!image) return;
    if (auto sprite = lottoSprite(name)) image->setSprite(std::move(sprite));
    if (native) image->setNativeSize();
}

std::string spriteName(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name : std::string();
}

void showObject(engine::Object* object, bool on) {
    if (object) object->setActive(on);
}

// Switched off first because an object that is already on would not start over by being switched
// on again.
void restartParticles(engine::Object* object) {
    if (!object) return;
    object->setActive(false);
    object->setActive(true);
}

}  // namespace

// Each glyph's picture is named by the prefix and its entry in `characters`:
// "lottery_ticket_number_" and "7" give "lottery_ticket_number_7". A picture that isn't found is
// left out. The words come last, when glyphs and spacing are in place. Both spacings lose any
// fraction in the cast.
void setUICharGenerator(UITools::UIModifiedCharGenerator* text, const std::string& prefix,
                        const std::vector<std::string>& characters, const std::string& words, float blankSpacing,
                        float interval) {
    if (!text) return;
    for (const std::string& c : characters) {
        // Filled by `AddSprite`; the value isn't needed here.
        char32_t character = 0;
        if (auto sprite = lottoSprite(prefix + c)) text->AddSprite(sprite, character);
    }
    text->SetAlinmentType(UITools::EAlinmentType::Center);
    text->_fBlankApacing(static_cast<int32_t>(blankSpacing));
    text->_fInterval(static_cast<int32_t>(interval));
    text->ShowWords(words);
}

// ---- A prize row ----

void CLottoViewUnitAward::describe(engine::Type<CLottoViewUnitAward>& type) {
    type.required("m_imageWordBeginning", &CLottoViewUnitAward::m_imageWordBeginning)
        .field("m_imageIcon", &CLottoViewUnitAward::m_imageIcon)
        .field("m_imageImage", &CLottoViewUnitAward::m_imageImage)
        .required("m_uichargeneratorMoney", &CLottoViewUnitAward::m_uichargeneratorMoney)
        .required("m_uichargeneratorPeopleNumber", &CLottoViewUnitAward::m_uichargeneratorPeopleNumber);
}

// Gives an empty record for a count without a prize, which `show` takes as the sign to hide the
// row. For 4 it holds the amount 1000000 and the label "4 numbers match". The tables are indexed
// by the count itself, with place 0 for no match.
CLottoViewUnitAward::AwardData CLottoViewUnitAward::getAwardData(int k) {
    if (k < 1 || k > CLotto::AWARD_COUNT) return {};
    return {k, kRankWords[k], "lottery_prizes_word_prize", base::formatNumber(CLotto::kPrizeMoney[k], "N0"),
            CLotto::kPrizeLabels[k]};
}

// Loads the glyphs once with no words. `show` changes the words alone, so this has to run before
// it.
void CLottoViewUnitAward::init() {
    setPicture(m_imageImage.get(), "lottery_icon_coin");
    setUICharGenerator(m_uichargeneratorMoney.get(), "lottery_coin_number_", kAmountGlyphs, "", 10, -1);
    setUICharGenerator(m_uichargeneratorPeopleNumber.get(), "lottery_prizes_word_", kWordGlyphs, "", 10, -1);
}

void CLottoViewUnitAward::show(int k) {
    const AwardData data = getAwardData(k);
    if (data.iWinningNumber == 0) return object().setActive(false);
    object().setActive(true);
    if (m_uichargeneratorMoney) m_uichargeneratorMoney->ShowWords(data.sMoney);
    if (m_uichargeneratorPeopleNumber) m_uichargeneratorPeopleNumber->ShowWords(data.sPeopleNumber);
    setPicture(m_imageWordBeginning.get(), data.spriteWordBeginning, true);
    setIconCount(data);
}

// The icons picture the number of matches: for 4, the icons at 0 to 3 get the first ball picture
// and those after them the second.
void CLottoViewUnitAward::setIconCount(const AwardData& data) {
    for (int i = 0; i < static_cast<int>(m_imageIcon.size()); ++i)
        setPicture(m_imageIcon[i].get(), i < data.iWinningNumber ? "lottery_prizes_ball_0" : "lottery_prizes_ball_1");
}

// The coin picture stands for the row's money, not the amount's text.
engine::Object* CLottoViewUnitAward::getMoneyRect() const {
    return m_imageImage ? &m_imageImage->object() : nullptr;
}

std::string CLottoViewUnitAward::moneyText() const {
    return m_uichargeneratorMoney ? m_uichargeneratorMoney->_sWords() : std::string();
}

std::string CLottoViewUnitAward::labelText() const {
    return m_uichargeneratorPeopleNumber ? m_uichargeneratorPeopleNumber->_sWords() : std::string();
}

std::vector<std::string> CLottoViewUnitAward::iconPictures() const {
    std::vector<std::string> names;
    for (const auto& icon : m_imageIcon) names.push_back(spriteName(icon.get()));
    return names;
}

// ---- The winning display ----

void CLottoViewUnitWinningCount::describe(engine::Type<CLottoViewUnitWinningCount>& type) {
    type.required("m_uichargeneratorContent", &CLottoViewUnitWinningCount::m_uichargeneratorContent)
        .required("m_uichargeneratorAmount", &CLottoViewUnitWinningCount::m_uichargeneratorAmount)
        .field("m_imgBg", &CLottoViewUnitWinningCount::m_imgBg)
        .field("m_tfEffectsWin", &CLottoViewUnitWinningCount::m_tfEffectsWin)
        .field("m_tfEffectsLoop", &CLottoViewUnitWinningCount::m_tfEffectsLoop)
        .field("m_goEffectsWin", &CLottoViewUnitWinningCount::m_goEffectsWin)
        .field("m_goEffectsLoop", &CLottoViewUnitWinningCount::m_goEffectsLoop)
        .required("m_tfActoin", &CLottoViewUnitWinningCount::m_tfActoin);
}

void CLottoViewUnitWinningCount::init() {
    setPicture(m_imgBg.get(), "lottery_message_word_bg");
    setUICharGenerator(m_uichargeneratorContent.get(), "lottery_message_word_", kWordGlyphs, "", 10, -8);
    if (UITools::UIModifiedCharGenerator* amount = m_uichargeneratorAmount.get()) {
        setUICharGenerator(amount, "lottery_coin_number_", kAmountGlyphs, "", 10, -1);
        // Makes the "$" that `showAction` puts before the amount appear as the coin picture.
        if (auto coin = lottoSprite("lottery_icon_coin")) amount->SetSpriteWords(U'$', coin);
    }
    // The effects move under their anchors, or under the display itself where no anchor is set,
    // and wait there switched off until a win.
    for (auto [effect, anchor] : {std::pair{m_goEffectsWin.get(), m_tfEffectsWin.get()},
                                  std::pair{m_goEffectsLoop.get(), m_tfEffectsLoop.get()}}) {
        if (!effect) continue;
        engine::placeUnder(*effect, anchor ? anchor : &object());
        effect->setActive(false);
    }
    // Both callbacks test this reference, so an update that outlasts the component does nothing.
    engine::Ref<CLottoViewUnitWinningCount> self(this);
    m_updateScale = std::make_unique<core::CDelatTimeUpdate>(
        DELAT_TIME_SCALE,
        [self](float t) {
            // Goes from the largest scale to the smallest as `t` grows: from 2 to 1, a `t` of 0.25
            // gives 1.75. The limits are read at each step, so `show` can change them for each
            // rank without building the update again.
            if (self && self->m_tfActoin)
                self->m_tfActoin->transform().setLocalScale(
                    glm::vec3(self->m_fScaleMax + (self->m_fScaleMin - self->m_fScaleMax) * t));
        },
        [self] {
            // Sets the final scale exactly, whatever the last step left.
            if (self && self->m_tfActoin) self->m_tfActoin->transform().setLocalScale(glm::vec3(self->m_fScaleMin));
        },
        true, false);
}

void CLottoViewUnitWinningCount::runUpdate(float deltaTime) {
    if (m_updateScale && m_updateScale->_bRunStatus()) m_updateScale->runUpdate(deltaTime);
}

// 0 clears the display back to its state before a win. A count outside the ranks changes nothing.
// Material and scales are set before `showAction`, because that is where the effects and the
// shrinking start.
void CLottoViewUnitWinningCount::show(int k, bool bShowAction) {
    if (k == 0) {
        m_bEffectsLoop = false;
        if (m_tfActoin) m_tfActoin->transform().setLocalScale(glm::vec3(m_fScaleMin));
        showObject(m_goEffectsLoop.get(), false);
        if (m_imgBg) m_imgBg->object().setActive(false);
        if (m_uichargeneratorContent) m_uichargeneratorContent->ShowWords("");
        if (m_uichargeneratorAmount) m_uichargeneratorAmount->ShowWords("");
        return;
    }
    if (k < 1 || k > static_cast<int>(kRanks.size())) return;
    // The ranks start at one match, so 6 matches are found at index 5.
    const Rank& rank = kRanks[k - 1];
    setEffectsMaterial(rank.material);
    m_fScaleMax = kLargest;
    m_fScaleMin = rank.smallest;
    showAction(bShowAction, rank.amount, rank.label);
}

void CLottoViewUnitWinningCount::showAction(bool bShowAction, uint32_t iAmount, const std::string& sContent) {
    if (m_uichargeneratorAmount) m_uichargeneratorAmount->ShowWords("$ " + base::formatNumber(iAmount, "N0"));
    if (m_uichargeneratorContent) m_uichargeneratorContent->ShowWords(sContent);
    if (m_imgBg) m_imgBg->object().setActive(true);
    // Off first, so that the switch to on below starts the effect anew if an earlier win left it
    // on.
    showObject(m_goEffectsWin.get(), false);
    // Without the action the texts and background still appear, but neither effect nor the
    // shrinking runs.
    if (!bShowAction) return showObject(m_goEffectsLoop.get(), false);
    showObject(m_goEffectsWin.get(), true);
    // Remembers that this win has a loop, so `setSwitchEffectsLoopActive` can bring it back after
    // the panel was closed.
    m_bEffectsLoop = true;
    restartParticles(m_goEffectsLoop.get());
    if (m_updateScale) m_updateScale->startUpdate();
}

void CLottoViewUnitWinningCount::setActive(bool b) {
    object().setActive(b);
    // The win effect is switched off for itself too; left on, it would come back together with the
    // display when the panel opens again.
    if (!b) showObject(m_goEffectsWin.get(), false);
}

void CLottoViewUnitWinningCount::setSwitchEffectsLoopActive(bool bStatus) {
    // Brings the loop back only for a win that had started it; hiding works in either case.
    showObject(m_goEffectsLoop.get(), bStatus && m_bEffectsLoop);
}

// Gives both effects the colours of the rank through one shared material. If the material isn't
// found they keep the one they had.
void CLottoViewUnitWinningCount::setEffectsMaterial(const std::string& name) {
    const auto material = lottoMaterial(name);
    if (!material) return;
    for (engine::Object* effect : {m_goEffectsWin.get(), m_goEffectsLoop.get()}) {
        if (!effect) continue;
        // The search has to take in inactive objects, because both effects are switched off until
        // a win is shown.
        for (auto* renderer : effect->getComponentsInChildren<engine::ParticleSystemRenderer>(true))
            renderer->setSharedMaterial(material);
    }
}

engine::Object* CLottoViewUnitWinningCount::getMoneyRect() const {
    return m_uichargeneratorAmount ? &m_uichargeneratorAmount->object() : nullptr;
}

std::string CLottoViewUnitWinningCount::amountText() const {
    return m_uichargeneratorAmount ? m_uichargeneratorAmount->_sWords() : std::string();
}

std::string CLottoViewUnitWinningCount::labelText() const {
    return m_uichargeneratorContent ? m_uichargeneratorContent->_sWords() : std::string();
}

float CLottoViewUnitWinningCount::scale() const {
    return m_tfActoin ? m_tfActoin->transform().localScale().x : 1;
}

// ---- The ticket ----

void CLottoViewAwardLotteries::RelatedData::setActive(bool b) {
    // The glow goes out whether the number is shown or hidden, so a number never comes back still
    // marked as a match.
    glowing(false);
    if (m_goNumber) m_goNumber->setActive(b);
}

void CLottoViewAwardLotteries::RelatedData::setValue(int value) {
    glowing(false);
    if (m_goNumber) m_goNumber->setActive(true);
    // Kept for `glowing`, which looks for a drawn ball by this value and not by the text. The text
    // has at least two digits: 7 is shown as "07".
    m_iValue = value;
    if (m_uichargenerator) m_uichargenerator->ShowWords(fmt::format("{:02}", value));
}

void CLottoViewAwardLotteries::RelatedData::setRotate(float degrees) {
    if (!m_imgGlowing) return;
    engine::Transform& t = m_imgGlowing->object().transform();
    // Adds to the present angle, so the turn continues from one frame to the next.
    t.setLocalEulerAngles(t.localEulerAngles() + glm::vec3(0, 0, -degrees));
}

void CLottoViewAwardLotteries::RelatedData::glowing(bool on) {
    // Switches the image alone, not its object. `glowOn` reads the same flag, which is how
    // `glowing` knows a number has been matched already.
    if (m_imgGlowing) m_imgGlowing->setEnabled(on);
}

bool CLottoViewAwardLotteries::RelatedData::glowOn() const {
    return m_imgGlowing && m_imgGlowing->enabled();
}

std::string CLottoViewAwardLotteries::RelatedData::text() const {
    return m_uichargenerator ? m_uichargenerator->_sWords() : std::string();
}

void CLottoViewAwardLotteries::describe(engine::Type<CLottoViewAwardLotteries>& type) {
    type.required("m_imageBg", &CLottoViewAwardLotteries::m_imageBg)
        .field("m_imgLogo", &CLottoViewAwardLotteries::m_imgLogo)
        .required("m_imgStatus", &CLottoViewAwardLotteries::m_imgStatus)
        .required("m_goNumberTemplate", &CLottoViewAwardLotteries::m_goNumberTemplate)
        .required("m_goWinningTemplate", &CLottoViewAwardLotteries::m_goWinningTemplate)
        .field("m_fRotate", &CLottoViewAwardLotteries::m_fRotate);
}

void CLottoViewAwardLotteries::init() {
    if (engine::Image* logo = m_imgLogo.get())
        if (auto material = lottoMaterial("LogoFlash")) logo->setMaterial(material);
    setPicture(m_imageBg.get(), "lottery_ticket_bg");
    // A second call refreshes the logo's material and the background but doesn't clone the numbers
    // again.
    if (!m_relateddataArr.empty()) return;
    engine::Object* prototype = m_goNumberTemplate.get();
    for (int i = 0; prototype && i < static_cast<int>(kNumberPlaces.size()); ++i) {
        // The numbers hang under the ticket's background so that they move with it, or under this
        // object when there is none.
        engine::Object& made = world().clone(*prototype, m_imageBg ? &m_imageBg->object() : &object());
        engine::placeUnder(made, made.parent(), kNumberPlaces[i]);
        made.setName(fmt::format("Number{}", i));
        made.setActive(true);
        RelatedData data;
        data.m_goNumber = &made;
        // The text, like the glow below, may be missing from the template; the methods of
        // `RelatedData` test for both.
        data.m_uichargenerator = made.getComponentInChildren<UITools::UIModifiedCharGenerator>(true);
        if (engine::Object* glow = made.findChild("Glow")) {
            data.m_imgGlowing = glow->getComponent<engine::Image>();
            setPicture(data.m_imgGlowing.get(), "lottery_ticket_effect");
        }
        data.glowing(false);
        setUICharGenerator(data.m_uichargenerator.get(), "lottery_ticket_number_", kDigits, "", 10, -1);
        m_relateddataArr.push_back(std::move(data));
    }
    if (engine::Object* prototypeWin = m_goWinningTemplate.get()) {
        // The winning display becomes a child of the status picture's object. That object must
        // therefore stay active for a win to be seen.
        engine::Object& made = world().clone(*prototypeWin, m_imgStatus ? &m_imgStatus->object() : &object());
        engine::placeUnder(made, made.parent());
        made.setName("Winning");
        made.setActive(true);
        m_lottoawardStatus = made.getComponent<CLottoViewUnitWinningCount>();
        if (m_lottoawardStatus) m_lottoawardStatus->init();
    }
    if (m_imgLogo) m_imgLogo->object().setActive(false);
}

void CLottoViewAwardLotteries::runUpdate(float deltaTime) {
    // Comes before the return below, because the display's shrinking doesn't depend on the glows
    // turning.
    if (m_lottoawardStatus) m_lottoawardStatus->runUpdate(deltaTime);
    if (!m_bRunStatus) return;
    // The speed is multiplied by the frame time, so the turn doesn't depend on the frame rate: at
    // 90 a second, a frame of 0.1 turns a glow by 9 degrees.
    for (RelatedData& data : m_relateddataArr) data.setRotate(m_fRotate * deltaTime);
}

// When the panel slides off, the logo and the winning display vanish as the slide starts. When it
// slides on, nothing is shown yet: `switcherEndShow` does that once the panel is in place.
void CLottoViewAwardLotteries::switcherStartShow(bool bStatus) {
    m_bSwitchStatus = bStatus;
    if (bStatus) return;
    if (m_imgLogo) m_imgLogo->object().setActive(false);
    if (m_lottoawardStatus) {
        m_lottoawardStatus->setSwitchEffectsLoopActive(false);
        m_lottoawardStatus->setActive(false);
    }
}

void CLottoViewAwardLotteries::switcherEndShow(bool bStatus) {
    m_bSwitchStatus = bStatus;
    if (!bStatus) return;
    // The logo returns only if a win had shown it; `m_bRawimgMoney` remembers that while the panel
    // is closed.
    if (m_imgLogo) m_imgLogo->object().setActive(m_bRawimgMoney);
    if (m_lottoawardStatus) {
        m_lottoawardStatus->setActive(true);
        m_lottoawardStatus->setSwitchEffectsLoopActive(true);
    }
}

// A position outside the ticket is ignored.
void CLottoViewAwardLotteries::setNumberValue(int iPosition, int iValue) {
    if (iPosition >= 0 && iPosition < static_cast<int>(m_relateddataArr.size()))
        m_relateddataArr[iPosition].setValue(iValue);
}

void CLottoViewAwardLotteries::setStatusPicture(const char* name) {
    m_sStatusPicture = name;
    setPicture(m_imgStatus.get(), name, true);
}

void CLottoViewAwardLotteries::doActionStatus(EStatus eStatus) {
    switch (eStatus) {
        case EStatus::WINNING:
            m_bRawimgMoney = true;
            if (m_imgLogo) m_imgLogo->object().setActive(true);
            // Disables the image and leaves its object active, because the winning display is a
            // child of that object and would vanish with it.
            if (m_imgStatus) m_imgStatus->setEnabled(false);
            m_bRunStatus = true;
            break;
        // Puts back what a win changed and hides the last ticket's numbers, so a new draw starts
        // from an empty ticket.
        case EStatus::START:
            m_bRawimgMoney = false;
            if (m_imgLogo) m_imgLogo->object().setActive(false);
            if (m_imgStatus) m_imgStatus->setEnabled(true);
            setStatusPicture("lottery_message_0");
            m_iWanningCount = 0;
            m_bRunStatus = false;
            for (RelatedData& data : m_relateddataArr) data.setActive(false);
            break;
        default:
            // After a win the status image is disabled, so the end of the draw doesn't replace the
            // picture behind the winning display.
            if (m_imgStatus && m_imgStatus->enabled()) setStatusPicture("lottery_message_1");
            break;
    }
}

void CLottoViewAwardLotteries::show(int k) {
    // The effects play only with the panel open; with it closed, the win's texts are set without
    // them.
    if (m_lottoawardStatus) m_lottoawardStatus->show(k, m_bSwitchStatus);
}

// One drawn ball lights one number. Those already glowing are passed over, so with 07 twice on the
// ticket the first 7 lights the first of them and a second 7 the other. `m_iWanningCount` goes up
// once for each number lit.
void CLottoViewAwardLotteries::glowing(int iValue) {
    for (RelatedData& data : m_relateddataArr) {
        if (data.m_iValue != iValue || data.glowOn()) continue;
        data.glowing(true);
        ++m_iWanningCount;
        return;
    }
}

engine::Object* CLottoViewAwardLotteries::getMoneyRect() const {
    return m_lottoawardStatus ? m_lottoawardStatus->getMoneyRect() : nullptr;
}

const CLottoViewAwardLotteries::RelatedData* CLottoViewAwardLotteries::number(int i) const {
    // The pointer leads into the array that `init` fills, and a position outside it gives null.
    return i >= 0 && i < static_cast<int>(m_relateddataArr.size()) ? &m_relateddataArr[i] : nullptr;
}

bool CLottoViewAwardLotteries::statusShown() const {
    return m_imgStatus && m_imgStatus->enabled();
}

bool CLottoViewAwardLotteries::logoShown() const {
    return m_imgLogo && m_imgLogo->object().activeSelf();
}

// ---- The switch ----

void CLottoViewAwardSwitcher::describe(engine::Type<CLottoViewAwardSwitcher>& type) {
    type.required("m_panel", &CLottoViewAwardSwitcher::m_panel)
        .required("m_btnSwutch", &CLottoViewAwardSwitcher::m_btnSwutch)
        .field("m_imgBG", &CLottoViewAwardSwitcher::m_imgBG)
        .field("m_imgWord", &CLottoViewAwardSwitcher::m_imgWord);
}

void CLottoViewAwardSwitcher::setLabel(const char* name) {
    setPicture(m_imgWord.get(), name, true);
}

// `start` runs as a slide begins and `end` when it is over, both with the state the switch is
// moving to. The button can't be pressed until `setSwitchInteractable` allows it.
void CLottoViewAwardSwitcher::init(switchCallback start, switchCallback end) {
    m_onClickStartCallback = std::move(start);
    m_onClickEndCallback = std::move(end);
    setPicture(m_imgBG.get(), "lottery_prizes_bg");
    setLabel("lottery_button_prizeoff_0");
    if (engine::Button* button = m_btnSwutch.get()) {
        button->onClick().addListener(base::Callback<>::member(this, &CLottoViewAwardSwitcher::onClickSwutch));
        button->setInteractable(false);
    }
    engine::Ref<CLottoViewAwardSwitcher> self(this);
    m_updateStatus = std::make_unique<core::CDelatTimeUpdate>(
        DELAT_TIME_STATUS,
        [self](float t) {
            if (self && self->m_panel)
                self->m_panel->transform().setAnchoredPosition(
                    {0, self->m_fMinValue + (self->m_fMaxValue - self->m_fMinValue) * t});
        },
        [self] {
            if (!self) return;
            if (self->m_panel) self->m_panel->transform().setAnchoredPosition({0, self->m_fMaxValue});
            // The one-time callback is taken out of the member before it runs, so it can't run
            // again at the next slide and may itself set a new one. It runs before the end
            // callback.
            if (auto once = std::exchange(self->m_switchCallback, nullptr)) once();
            if (self->m_onClickEndCallback) self->m_onClickEndCallback(self->m_bStatus);
        },
        true, false);
}

void CLottoViewAwardSwitcher::runUpdate(float deltaTime) {
    if (m_updateStatus && m_updateStatus->_bRunStatus()) m_updateStatus->runUpdate(deltaTime);
}

void CLottoViewAwardSwitcher::setSwitchInteractable(bool interactable) {
    if (m_btnSwutch) m_btnSwutch->setInteractable(interactable);
}

// Opens the panel and calls back when the slide is over, or at once when the switch is already on.
// With false it only blocks further toggles; the panel stays where it is and the callback is
// dropped.
void CLottoViewAwardSwitcher::openSwitch(bool bOpenSwicth, std::function<void()> callback) {
    m_bOpenSwicth = bOpenSwicth;
    if (!bOpenSwicth) return;
    if (!m_bStatus) {
        // While it slides off it takes no toggle: the callback waits for that slide's end.
        if (!sliding()) onClickSwutch();
        // Replaces a callback that is still waiting, as there is room for one.
        m_switchCallback = std::move(callback);
    } else if (callback) {
        callback();
    }
}

void CLottoViewAwardSwitcher::onClickSwutch() {
    // A toggle during a slide would swap the two ends under the running update and make the panel
    // jump.
    if (sliding() || !m_bOpenSwicth) return;
    m_bStatus = !m_bStatus;
    // Set before the update starts, because its steps read both ends from these members.
    m_fMinValue = m_bStatus ? START_POSITION : END_POSITION;
    m_fMaxValue = m_bStatus ? END_POSITION : START_POSITION;
    setLabel(m_bStatus ? "lottery_button_prizeon_1" : "lottery_button_prizeon_0");
    if (m_onClickStartCallback) m_onClickStartCallback(m_bStatus);
    if (m_updateStatus) m_updateStatus->startUpdate();
}

// ---- The area ----

void CLottoViewAwardMgr::describe(engine::Type<CLottoViewAwardMgr>& type) {
    type.required("m_rowTemplate", &CLottoViewAwardMgr::m_rowTemplate)
        .required("m_lottolotteries", &CLottoViewAwardMgr::m_lottolotteries)
        .required("m_lottoswitcher", &CLottoViewAwardMgr::m_lottoswitcher)
        .required("m_recttfAward", &CLottoViewAwardMgr::m_recttfAward);
}

void CLottoViewAwardMgr::init() {
    // The ticket comes first: it creates the winning display that `show(0)` clears at the end.
    if (m_lottolotteries) m_lottolotteries->init();
    engine::Ref<CLottoViewAwardMgr> self(this);
    if (m_lottoswitcher)
        m_lottoswitcher->init(
            [self](bool on) {
                if (self) self->doStartSwitcher(on);
            },
            [self](bool on) {
                if (self) self->doEndSwitcher(on);
            });
    engine::Object* prototype = m_rowTemplate.get();
    // The loop runs on the number of rows held, so a second call adds none. The rows go from the
    // highest prize down: the first place gets the row for 6 matches, the next the one for 5.
    for (int i = 0; prototype && m_lottoawardArr.size() < kRowPlaces.size(); ++i) {
        engine::Object& made = world().clone(*prototype, m_recttfAward.get());
        engine::placeUnder(made, m_recttfAward.get(), kRowPlaces[i]);
        made.setName(fmt::format("Row{}", CLotto::AWARD_COUNT - i));
        CLottoViewUnitAward* row = made.getComponent<CLottoViewUnitAward>();
        if (row) {
            row->init();
            row->show(CLotto::AWARD_COUNT - i);
        }
        // Stored even when the clone has no row component. The array has to grow on each pass, or
        // the loop would not end, and the index keeps matching the place.
        m_lottoawardArr.emplace_back(row);
    }
    show(0);
}

void CLottoViewAwardMgr::runUpdate(float deltaTime) {
    if (m_lottolotteries) m_lottolotteries->runUpdate(deltaTime);
    if (m_lottoswitcher) m_lottoswitcher->runUpdate(deltaTime);
}

void CLottoViewAwardMgr::show(int k) {
    CLottoViewAwardLotteries* ticket = m_lottolotteries.get();
    if (!ticket) return;
    // The ticket goes into its winning state before the display is filled. 0 clears the display
    // but leaves the ticket's state to `doActionStatus`.
    if (k != 0) ticket->doActionStatus(CLottoViewAwardLotteries::EStatus::WINNING);
    ticket->show(k);
}

// Only the two ends matter: 0 starts a fresh ticket and 6, the number of winning balls, ends the
// draw. The counts between them change nothing.
void CLottoViewAwardMgr::doActionStatus(int n) {
    if (!m_lottolotteries) return;
    if (n == CLotto::WINNING_BALL_COUNT) m_lottolotteries->doActionStatus(CLottoViewAwardLotteries::EStatus::END);
    if (n == 0) m_lottolotteries->doActionStatus(CLottoViewAwardLotteries::EStatus::START);
}

void CLottoViewAwardMgr::setNumberValue(int iPosition, int iValue) {
    if (m_lottolotteries) m_lottolotteries->setNumberValue(iPosition, iValue);
}

void CLottoViewAwardMgr::glowing(int iValue) {
    if (m_lottolotteries) m_lottolotteries->glowing(iValue);
}

void CLottoViewAwardMgr::setSwitchInteractable(bool bInteractable) {
    if (m_lottoswitcher) m_lottoswitcher->setSwitchInteractable(bInteractable);
}

// The flag is not used: each call asks the switch to open. Without a switch the callback doesn't
// run.
void CLottoViewAwardMgr::openSwitch(bool, std::function<void()> callback) {
    if (m_lottoswitcher) m_lottoswitcher->openSwitch(true, std::move(callback));
}

engine::Object* CLottoViewAwardMgr::getMoneyRect() const {
    return m_lottolotteries ? m_lottolotteries->getMoneyRect() : nullptr;
}

void CLottoViewAwardMgr::doStartSwitcher(bool on) {
    // The ticket reacts to the start of a slide off and, through `doEndSwitcher`, to the end of a
    // slide on, so its winning display isn't seen on a moving panel.
    if (m_lottolotteries) m_lottolotteries->switcherStartShow(on);
}

void CLottoViewAwardMgr::doEndSwitcher(bool on) {
    if (m_lottolotteries) m_lottolotteries->switcherEndShow(on);
}

// Row 0 is the one for 6 matches. Null means a position outside the rows or a clone without the
// row component.
CLottoViewUnitAward* CLottoViewAwardMgr::row(int i) const {
    return i >= 0 && i < static_cast<int>(m_lottoawardArr.size()) ? m_lottoawardArr[i].get() : nullptr;
}

}  // namespace Lobby
