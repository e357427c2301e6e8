/*
 * Runs the reward box: static calls gather rewards, callbacks and a title in one shared State, and
 * the open view draws from it. showRewardBox refills an open view, asks for a new one, or queues
 * the whole call while a collect is running. onCollect hands the pending rewards to the wash
 * animation, whose end runs the end callback and closes the dialog; OnDestroy then clears the
 * state and replays the queue. The state is static and has no locking, so all calls belong on one
 * thread.
 */
#include "activities/rewardbox/CUIRewardBox.h"

#include <utility>

#include "activities/rewardbox/COpenAni.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace activities {

namespace {

using UIRewardBox::ERewardType;
using UIRewardBox::ETitleType;
using UIRewardBox::Slots;
using UIRewardBox::SRewardItem;

// A box asked for while the open box's collect runs: it opens once that box has gone.
struct DeferredBox {
    CUIRewardBox::Callback end;
    ETitleType title = ETitleType::NORMAL;
    CUIRewardBox::RewardList rewards;
    bool hasRewards = false;
    ui::EExcutedScene scene = ui::EExcutedScene::All;
    CUIRewardBox::Callback closeEvent;
    ui::EPriority priority = ui::EPriority::NORMAL;
    bool overLayer = false;
    CUIRewardBox::Callback washEnd;
    std::optional<Slots> pending;  // what was added since the collect began (a sign-in's ticket added just before)
};

// Lives apart from the view, so rewards, title and callbacks can be set before a box exists.
// OnDestroy clears them for the next box.
struct State {
    ETitleType title = ETitleType::NORMAL;
    std::optional<Slots> pending;
    CUIRewardBox::Callback end;
    ui::EExcutedScene scene = ui::EExcutedScene::All;
    CUIRewardBox::Callback washEnd;
    std::vector<DeferredBox> deferred;
};

State& state() {
    static State s;
    return s;
}

// Rewards of one type are merged in the slot of that type: 100 and then 50 leave one record of
// 150. The open view is given the merged record, not the amount just added.
void addToPending(const SRewardItem& item) {
    State& s = state();
    if (!s.pending) s.pending.emplace();
    const auto slot = static_cast<size_t>(item.type);
    // Types without a slot are ignored; a negative one becomes a huge index in the cast and is
    // caught as well.
    if (slot >= s.pending->size()) return;
    auto& record = (*s.pending)[slot];
    if (!record) {
        record = item;
    } else {
        record->value += item.value;  // unsigned 32-bit, as the totals are kept
    }
    // A box whose collect runs is on its way out: what is added now belongs to the next box or wash.
    if (CUIRewardBox* view = CUIRewardBox::g_UIRewardBox(); view && !view->collecting()) view->addItemNow(*record);
}

// An empty slot counts as 0. The type is not range checked, so pass only types that have a slot.
uint32_t pendingAmount(const Slots& slots, ERewardType type) {
    const auto& record = slots[static_cast<size_t>(type)];
    return record ? record->value : 0;
}

}  // namespace

void CUIRewardBox::describe(engine::Type<CUIRewardBox>& type) {
    type.base<ui::CGenerallyDialogView>()
        .field("m_TitleTypeMgr", &CUIRewardBox::m_TitleTypeMgr)
        .required("m_RewardContent", &CUIRewardBox::m_RewardContent)
        .required("m_btnCollect", &CUIRewardBox::m_btnCollect)
        .field("m_aniPage", &CUIRewardBox::m_aniPage)
        .method("onOkClick", &CUIRewardBox::onOkClick);
}

CUIRewardBox::RewardList CUIRewardBox::unPackItemData(base::ByteArray& _itemData, int32_t _iStartPosition) {
    // A negative start position is read as 0.
    return flow::unPackItemData(_itemData, _iStartPosition > 0 ? _iStartPosition : 0);
}

// ---- The facade ----

void CUIRewardBox::showRewardBox(Callback _EndCallBack, ETitleType _eTitleType, const RewardList* _listRewardItem,
                                 const std::string& /*_sContent*/, ui::EExcutedScene eExcutedScene,
                                 Callback onClickAccessEvent, ui::EPriority _priority, bool bOverLayer,
                                 bool /*bSpecialDlg*/, Callback _WashAniEndCallback) {
    State& s = state();
    if (CUIRewardBox* view = g_UIRewardBox(); view && view->m_bCollecting) {
        // The open box is on its way out and its end would drop these rewards and callbacks: keep the call whole.
        DeferredBox later{
            std::move(_EndCallBack),       _eTitleType, {},         _listRewardItem != nullptr,    eExcutedScene,
            std::move(onClickAccessEvent), _priority,   bOverLayer, std::move(_WashAniEndCallback)};
        if (_listRewardItem) later.rewards = *_listRewardItem;
        later.pending = std::exchange(s.pending, std::nullopt);  // the closing box's end would drop these
        s.deferred.push_back(std::move(later));
        return;
    }
    // NORMAL is also the default argument's meaning of no choice, so it leaves a title set earlier
    // through setTitleType in place.
    if (_eTitleType != ETitleType::NORMAL) setTitleType(_eTitleType);
    addItems(_listRewardItem);
    // A null callback does not erase one set before through setOkCallback or
    // setRewardAniEndCallback.
    if (_EndCallBack) s.end = std::move(_EndCallBack);
    if (_WashAniEndCallback) s.washEnd = std::move(_WashAniEndCallback);
    s.scene = eExcutedScene;
    // An open box is refilled in place; the access event, priority and layer of this call then go
    // unused.
    if (CUIRewardBox* view = g_UIRewardBox()) {
        fill(view);
        return;
    }
    // The completion captures nothing and reads the shared state when it runs, so rewards added up
    // to that moment are shown too.
    ui::DialogViewSetUp::openRewardBoxBundle(
        std::move(onClickAccessEvent), [](engine::Object& made) { fill(made.getComponent<CUIRewardBox>()); }, s.scene,
        ui::EDialogType::FUNCTION_DIALOG_CANT_ESC, _priority, bOverLayer);
}

void CUIRewardBox::setTitleType(ETitleType _eTitleType) {
    state().title = _eTitleType;
    if (CUIRewardBox* view = g_UIRewardBox()) view->setTitleTypeNow();
}

void CUIRewardBox::setOkCallback(Callback _EndCallBack) {
    state().end = std::move(_EndCallBack);
}

void CUIRewardBox::setRewardAniEndCallback(Callback _AniEndCallBack) {
    state().washEnd = std::move(_AniEndCallBack);
}

// Takes the item as it is, even with an amount of 0, whereas the two overloads below drop zero
// amounts.
void CUIRewardBox::addItem(const SRewardItem& _rewardItemData) {
    addToPending(_rewardItemData);
}

void CUIRewardBox::addItem(ERewardType _eRewardType, uint32_t _uintRewardValue) {
    if (_uintRewardValue == 0) return;
    addToPending({_eRewardType, _uintRewardValue});
}

void CUIRewardBox::addItem(int _iItemType, uint32_t _uintRewardValue) {
    if (_uintRewardValue == 0) return;
    addToPending({iItemType2ERewardType(_iItemType), _uintRewardValue});
}

void CUIRewardBox::addItems(const RewardList* _listRewardItem) {
    if (!_listRewardItem) return;
    for (const SRewardItem& item : *_listRewardItem) addToPending(item);
}

void CUIRewardBox::clearItemList() {
    state().pending.reset();
    if (CUIRewardBox* view = g_UIRewardBox()) view->clearItemNow();
}

void CUIRewardBox::showJustWashAni(Callback _EndCallBack, engine::Transform* _tfStartTarget,
                                   const RewardList* _listRewardItem, glm::vec4 _rectStartRange,
                                   std::optional<Lobby::CEmissionSetting> emissionSetting,
                                   Callback _allCoinClearCallback) {
    addItems(_listRewardItem);
    State& s = state();
    // With nothing to fly, both callbacks run at once, the end callback first, so a caller waiting
    // for them still goes on.
    if (!s.pending) {
        if (_EndCallBack) _EndCallBack();
        if (_allCoinClearCallback) _allCoinClearCallback();
        return;
    }
    // The rewards are taken out before the wash starts. What is added while it runs forms a new
    // set, and nothing is washed twice.
    const Slots slots = *std::exchange(s.pending, std::nullopt);
    // Lotto tickets fly nowhere: the new count comes with the player values the wash asks for.
    Lobby::CCoinAniMgr::Instance().showWashInfoAni(
        pendingAmount(slots, ERewardType::WORLD_MONEY), pendingAmount(slots, ERewardType::DIAMOND), _tfStartTarget,
        std::move(_EndCallBack), _rectStartRange, emissionSetting, std::move(_allCoinClearCallback));
}

std::optional<Slots> CUIRewardBox::pending() {
    return state().pending;
}

ETitleType CUIRewardBox::titleType() {
    return state().title;
}

size_t CUIRewardBox::deferredBoxes() {
    return state().deferred.size();
}

void CUIRewardBox::reset() {
    // Drops the queue and the stored callbacks without running them; an open view is not touched.
    state() = State{};
}

// ---- The view ----

void CUIRewardBox::Awake() {
    s_view = this;
    CGenerallyDialogView::Awake();
}

void CUIRewardBox::fill(CUIRewardBox* view) {
    if (view) view->fillNow();
}

void CUIRewardBox::fillNow() {
    State& s = state();
    // fillNow runs again whenever an open box is refilled; the flag keeps the button at one
    // listener.
    if (!m_bCollectBound && m_btnCollect) {
        m_bCollectBound = true;
        m_btnCollect->onClick().addListener(base::Callback<>::member(this, &CUIRewardBox::onCollect));
    }
    auto showParts = [this] {
        if (m_TitleTypeMgr) m_TitleTypeMgr->object().setActive(true);
        if (m_btnCollect) m_btnCollect->object().setActive(true);
        if (m_RewardContent) m_RewardContent->setActive(true);
    };
    // A box without rewards opens on an empty set and skips the title. As the set now exists, a
    // later collect starts a wash with amounts of 0 instead of ending at once.
    if (!s.pending) {
        s.pending.emplace();
        if (m_RewardContent) m_RewardContent->setContentItems(*s.pending);
        startOpening();
        showParts();
        return;
    }
    if (m_RewardContent) {
        m_RewardContent->setContentItems(*s.pending);
        m_RewardContent->updateReward();
    }
    setTitleTypeNow();
    showParts();
    startOpening();
}

// The steps run one after the other: the dialog's show, the opening animation, then the button's
// glow. Without an opening animation the glow follows the show directly. Each step checks the
// reference, since the box may be destroyed in between.
void CUIRewardBox::startOpening() {
    if (m_DlgInfo) m_DlgInfo->set_eType(ui::EDialogType::ANIMATION);
    engine::Ref<CUIRewardBox> self(this);
    startShowDialog(base::Callback<>(lifetime(), [self] {
        if (!self) return;
        if (COpenAni* opening = self->m_aniPage.get()) {
            opening->showOpenAni([self] {
                if (self) self->showButtonAni();
            });
        } else {
            self->showButtonAni();
        }
    }));
}

void CUIRewardBox::showButtonAni() {
    engine::Image* image = m_btnCollect ? m_btnCollect->object().getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // The tween changes the material's colour, so the button gets its own copy; other images that
    // share the material would glow along with it.
    std::shared_ptr<engine::gfx::Material> material =
        image->material() ? image->material()->clone()
                          : std::make_shared<engine::gfx::Material>(engine::gfx::Shader::find("UI/Default"));
    image->setMaterial(material);
    // Each opening comes through here again, and the earlier tween would otherwise keep running on
    // the replaced material.
    m_btnTween.kill();
    m_btnTween = engine::tween::materialColor(*this, material, "_Color", {1, 1, 1, kGlowAlpha}, kGlowSeconds)
                     .setLoops(-1, engine::LoopType::Yoyo)
                     .setEase(engine::Ease::Linear)
                     .setAutoKill(false);
}

void CUIRewardBox::setTitleTypeNow() {
    if (UIRewardBox::CTitleTypeMgr* title = m_TitleTypeMgr.get()) title->setTitleType(state().title);
}

void CUIRewardBox::addItemNow(const SRewardItem& _rewardItemData) {
    if (!m_RewardContent) return;
    m_RewardContent->setContentItem(_rewardItemData);
    m_RewardContent->updateReward();
}

void CUIRewardBox::clearItemNow() {
    if (!m_RewardContent) return;
    m_RewardContent->clearContentItem();
    m_RewardContent->updateReward();
}

void CUIRewardBox::onCollect() {
    if (m_bCollecting) return;
    // From here on addToPending leaves this view alone, showRewardBox queues its calls, and
    // OnDestroy replays them.
    m_bCollecting = true;
    if (m_btnCollect) m_btnCollect->setInteractable(false);
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    engine::Ref<CUIRewardBox> self(this);
    // The end callback is read when the wash ends, so one set during the wash still counts. It is
    // taken out of the state before it runs, and since the box is still collecting, a box it asks
    // for is queued. The callback may also destroy this box, hence the check before closing.
    auto collectEnd = [self] {
        if (auto end = std::exchange(state().end, nullptr)) end();
        if (self) self->setCloseDialog();
    };
    // No list is passed: the wash takes what is already pending. The button's transform is the
    // starting point, if there is a button.
    showJustWashAni(collectEnd, m_btnCollect ? &m_btnCollect->object().transform() : nullptr, nullptr, kCollectRange,
                    std::nullopt, state().washEnd);
}

void CUIRewardBox::onOkClick() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    State& s = state();
    // Only when nothing is pending does the click collect; otherwise the pending rewards are put
    // in the box and it opens again.
    if (!s.pending) {
        onCollect();
        return;
    }
    if (m_RewardContent) {
        m_RewardContent->setContentItems(*s.pending);
        m_RewardContent->updateReward();
    }
    setTitleTypeNow();
    startOpening();
}

void CUIRewardBox::OnDestroy() {
    State& s = state();
    // Another box may have registered itself meanwhile, and its entry must stay.
    if (s_view.get() == this) s_view = {};
    // The state is cleared before the queue is replayed, because the replayed calls write their
    // own title, rewards and callbacks into it.
    s.title = ETitleType::NORMAL;
    s.pending.reset();
    s.end = nullptr;
    s.washEnd = nullptr;
    m_btnTween.kill();
    // Calls are queued only during a collect. The queue is moved out before the loop, so a call
    // that is queued again lands in a fresh vector and not in the one being walked.
    if (!m_bCollecting) return;
    // Boxes asked for during the collect open now, in the order they were asked for.
    for (DeferredBox& box : std::exchange(s.deferred, {})) {
        // The rewards saved with the call go in first, so that the box opens with them and its own
        // list merged.
        if (box.pending)
            for (const auto& record : *box.pending)
                if (record) addToPending(*record);
        showRewardBox(std::move(box.end), box.title, box.hasRewards ? &box.rewards : nullptr, {}, box.scene,
                      std::move(box.closeEvent), box.priority, box.overLayer, true, std::move(box.washEnd));
    }
}

}  // namespace activities
