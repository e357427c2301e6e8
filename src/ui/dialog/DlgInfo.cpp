#include "ui/dialog/DlgInfo.h"

#include "base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "ui/Hooks.h"
#include "ui/SortingOrders.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/TemplateLoad.h"

namespace ui {

namespace {

engine::Component* findView(engine::Object& object) {
    for (const auto& component : object.components())
        if (dynamic_cast<IDlgAction*>(component.get())) return component.get();
    return nullptr;
}

void place(engine::Object& object, engine::Object* parent) {
    object.setParent(parent, false);
    object.transform().setLocalPosition({0, 0, 0});
    object.transform().setLocalScale({1, 1, 1});
}

/// A dialog's or an animation's canvas sorts with the dialogs and is drawn by the lobby's camera, so that what sorts
/// above the dialogs (the novice guide, the message box) stays over it; an overlay canvas would cover them all.
void drawAsDialog(engine::Object& created) {
    auto* canvas = created.getComponent<engine::Canvas>();
    if (!canvas) return;
    canvas->setSortingOrder(sorting::kDialogs);
    if (engine::Component* camera = hooks().lobbyCamera()) {
        canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->setWorldCamera(camera);
    }
}

}  // namespace

DlgInfo::DlgInfo(std::string sBundleTemplateName, delegateOnEndBundleLoad ExecuteBeforeDefaultEndleLoad,
                 Action actionRunEvnet, Action actionContinueEvent, Action actionCloseEvent, bool bMutualExclusion,
                 EDialogType eType, EPriority ePriority, int32_t iLayer, EExcutedScene eExcutedScene, bool bSpecialDlg,
                 EventCreateComplete ReplaceFinishLoadingSetup, UILoading::ELoadType _loadType)
    : m_ExecuteBeforeDefaultEndleLoad(std::move(ExecuteBeforeDefaultEndleLoad)),
      m_ReplaceFinishLoadingSetup(std::move(ReplaceFinishLoadingSetup)),
      m_actionCloseEvent(std::move(actionCloseEvent)),
      m_actionRunEvent(std::move(actionRunEvnet)),
      m_actionContinueEvent(std::move(actionContinueEvent)),
      m_eLoadtype(_loadType) {
    m_state.m_sBundleTemplateName = std::move(sBundleTemplateName);
    m_state.m_bMutualExclusion = bMutualExclusion;
    m_state.m_eType = eType;
    m_state.m_ePriority = ePriority;
    m_state.m_iLayer = iLayer;
    m_state.m_eExcutedScene = eExcutedScene;
    m_state.m_bSpecialDlg = bSpecialDlg;
}

IDlgAction* DlgInfo::view() const {
    return m_DlgAction ? dynamic_cast<IDlgAction*>(m_DlgAction.get()) : nullptr;
}

void DlgInfo::run() {
    m_bShow = true;
    m_bDriectlyShow = true;
    if (!m_bRun) {
        load();
    } else {
        if (m_state.m_goDialog) {
            m_state.m_goDialog->setActive(true);
            UILoading::Cancel();
        }
        if (IDlgAction* v = view()) v->run();
    }
    if (m_actionRunEvent) m_actionRunEvent();
}

void DlgInfo::load() {
    m_state.m_bOpened = false;
    m_bRun = true;
    m_bShow = m_bDriectlyShow;
    std::weak_ptr<DlgInfo> weak = weak_from_this();
    TemplateLoad::start(m_state.m_sBundleTemplateName, m_eLoadtype, [weak](engine::Object* created) {
        auto self = weak.lock();
        if (!self) {  // Dropped by a scene change while loading.
            engine::destroy(created);
            UILoading::Cancel();
            return;
        }
        // Destroyed by a scene change, closed, or cleared off the lists while loading: nothing may show it.
        if (self->m_bDestroyed || !self->m_bRun || !DialogMgr::IsAppearing(self)) return self->discard(created);
        if (self->m_state.m_eType == EDialogType::ANIMATION) return self->onFinishAnimationLoadingSetup(created);
        if (self->m_ReplaceFinishLoadingSetup) return self->m_ReplaceFinishLoadingSetup(created);
        self->onFinishLoadingSetup(created);
    });
}

void DlgInfo::discard(engine::Object* created) {
    // A late object has no record to show it, and a record without an object can never be closed: both go, and so
    // does the overlay the load put up.
    engine::destroy(created);
    UILoading::Cancel();
    if (!m_bDestroyed) {
        m_bDestroyed = true;
        DialogMgr::Discard(shared_from_this());
    }
}

void DlgInfo::onFinishLoadingSetup(engine::Object* created) {
    if (!created) {
        base::log::warn("dialog {}: its bundle gave no object", m_state.m_sBundleTemplateName);
        return discard(nullptr);
    }
    m_state.m_goDialog = created;
    m_DlgAction = findView(*created);
    if (IDlgAction* v = view()) v->set_DlgInfo(shared_from_this());
    created->setActive(false);
    place(*created, nullptr);
    if (m_ExecuteBeforeDefaultEndleLoad) m_ExecuteBeforeDefaultEndleLoad(*created);
    drawAsDialog(*created);
    // Counted open from its set-up, before the view runs: a view that holds its record unopened until its own
    // opening is done (the wheel) marks it so in `run`, and that mark must stand.
    m_state.m_bOpened = m_bShow;
    if (m_bShow) {
        UILoading::Cancel();
        if (IDlgAction* v = view()) v->run();
    }
}

void DlgInfo::onFinishAnimationLoadingSetup(engine::Object* created) {
    if (created && m_ExecuteBeforeDefaultEndleLoad) m_ExecuteBeforeDefaultEndleLoad(*created);
    if (!created) {
        base::log::warn("animation {}: its bundle gave no object", m_state.m_sBundleTemplateName);
        return discard(nullptr);
    }
    m_state.m_goDialog = created;
    m_DlgAction = findView(*created);
    if (IDlgAction* v = view()) v->set_DlgInfo(shared_from_this());
    place(*created, hooks().lobbyEffectLayer());
    drawAsDialog(*created);
    created->setActive(m_bShow);
    AnimationSetup* setup = created->getComponent<AnimationSetup>();
    if (!setup) setup = created->getComponentInChildren<AnimationSetup>(true);
    if (setup && setup->m_AnimationEndCallBack) {
        std::weak_ptr<DlgInfo> weak = weak_from_this();
        setup->m_AnimationEndCallBack->setEndCallBack(
            [weak] {
                if (auto self = weak.lock()) self->doAnimationFinsih();
            },
            nullptr);
    }
    m_state.m_bOpened = true;  // Animations count as open at once, so that they can be closed at any time.
    if (m_bShow) {
        UILoading::Cancel();
        if (IDlgAction* v = view()) v->run();
    }
}

void DlgInfo::doAnimationFinsih() {
    if (m_actionContinueEvent) return m_actionContinueEvent();
    DialogMgr::CloseDialog(shared_from_this());
}

void DlgInfo::close() {
    m_bRun = false;
    if (IDlgAction* v = view()) v->close();
    if (m_actionCloseEvent) m_actionCloseEvent();
    engine::destroy(m_state.m_goDialog.get());
}

void DlgInfo::abandon() {
    m_bDestroyed = true;
    engine::destroy(m_state.m_goDialog.get());
}

void DlgInfo::destroyImmediate() {
    m_bDestroyed = true;
    engine::destroyImmediate(m_state.m_goDialog.get());
}

bool DlgInfo::canBeForcedOff() {
    IDlgAction* v = view();
    return v ? v->canBeForcedOff() : true;
}

void DlgInfo::onCloseDialogByReturnButton() {
    if (IDlgAction* v = view()) v->onCloseDialogByReturnButton();
}

}  // namespace ui
