/*
 * Hands freeze and resume requests to the capture view and loads that view when a freeze finds
 * none. Each request stores its arguments in members, then either goes straight to pass or is
 * marked in m_waiting and subscribed to the board. When the board reports the view as started, or
 * the load hands over a view that already has, onBoard clears the mark and calls pass. The members
 * are shared by all kinds of request, so a waiting one runs with the latest values stored.
 */
#include "ui/blur/GaussBlurMgr.h"

#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "core/board/EBlur.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "ui/blur/CShaderViewCanvas.h"
#include "ui/loading/UILoading.h"

namespace LobbyMap {

namespace {
GaussBlurMgr* g_instance = nullptr;
const core::BoardKey kController{EBlur::BLUR_CONTROLLER};
}  // namespace

void GaussBlurMgr::describe(engine::Type<GaussBlurMgr>& type) {
    type.field("m_goShaderViewCanvas", &GaussBlurMgr::m_goShaderViewCanvas);
}

GaussBlurMgr* GaussBlurMgr::_Instance() {
    if (g_instance) return g_instance;
    engine::World* world = engine::World::current();
    engine::Object* holder = world ? world->find(kShaderView) : nullptr;
    // Reached while no manager has gone through Awake, or after the last one was destroyed.
    return holder ? holder->getComponent<GaussBlurMgr>() : nullptr;
}

void GaussBlurMgr::Awake() {
    g_instance = this;
    for (int i = 0; i < static_cast<int>(Waiting::Count); ++i) {
        const auto kind = static_cast<Waiting>(i);
        // One handler for each kind, kept as a member because removing a subscription later needs
        // the same handler.
        m_handlers[i] = core::CBlackBoardMode::DelegateStatusUpdate(
            lifetime(), [this, kind](core::BoardKey key) { onBoard(kind, key); });
    }
}

void GaussBlurMgr::OnDestroy() {
    for (const auto& handler : m_handlers) core::CBlackBoardMode::removeDelegate(handler);
    // Another manager may have taken the place in its own Awake; it must stay registered.
    if (g_instance == this) g_instance = nullptr;
}

void GaussBlurMgr::setShaderView(engine::Object* view) {
    m_goShaderViewCanvas = view;
    // Drops the component found on the previous view, so that canvas() looks it up again on the
    // new one.
    m_ShaderViewCanvas = nullptr;
}

CShaderViewCanvas* GaussBlurMgr::canvas() {
    if (!m_goShaderViewCanvas) {
        engine::World* world = engine::World::current();
        if (engine::Object* found = world ? world->find(kShaderView) : nullptr) m_goShaderViewCanvas = found;
    }
    if (!m_goShaderViewCanvas) return nullptr;
    if (!m_ShaderViewCanvas) m_ShaderViewCanvas = m_goShaderViewCanvas->getComponentInChildren<CShaderViewCanvas>(true);
    return m_ShaderViewCanvas ? m_ShaderViewCanvas.get() : nullptr;
}

void GaussBlurMgr::BlurBackground(CameraList cameras, base::Callback<> done, bool hidden, int iterations,
                                  int downSamples, float spread) {
    aryBlurCameras = std::move(cameras);
    BlurEvent = std::move(done);
    bBlurHidden = hidden;
    iBlurInterations = iterations;
    iBlurDownSamples = downSamples;
    fBlurSpreadSize = spread;
    if (canvas()) return pass(Waiting::StateUpdate);
    // Marked before the load starts, so that release finds the request however soon the load ends.
    wait(Waiting::StateUpdate);
    LoadShaderView();
}

void GaussBlurMgr::LockBackground(CameraList cameras, base::Callback<> done) {
    aryBlurCameras = std::move(cameras);
    BlurEvent = std::move(done);
    if (canvas()) return pass(Waiting::PauseMapOnly);
    wait(Waiting::PauseMapOnly);
    LoadShaderView();
}

void GaussBlurMgr::LockAndShow(CameraList cameras, base::Callback<> done) {
    aryBlurCameras = std::move(cameras);
    BlurEvent = std::move(done);
    if (canvas()) return pass(Waiting::PauseAndShow);
    wait(Waiting::PauseAndShow);
    LoadShaderView();
}

void GaussBlurMgr::ResumeBlur(base::Callback<> done) {
    BlurEvent = std::move(done);
    if (canvas()) return pass(Waiting::BlurResume);
    wait(Waiting::BlurResume);  // a resume loads nothing: it waits for a view that a freeze loads
}

void GaussBlurMgr::ImmedatelyPause() {
    // Goes to the view directly, not through its queue, so it does not wait for requests ahead of
    // it.
    if (CShaderViewCanvas* view = canvas()) view->SetWorking(false);
}

void GaussBlurMgr::Clear() {
    if (CShaderViewCanvas* view = canvas()) view->Clear();
}

void GaussBlurMgr::wait(Waiting kind) {
    // Adding the same handler again keeps one subscription.
    const auto& handler = m_handlers[static_cast<int>(kind)];
    core::CBlackBoardMode::removeDelegate(handler);
    core::CBlackBoardMode::addDelegate(handler);
    m_waiting[static_cast<int>(kind)] = true;
}

void GaussBlurMgr::release() {
    // If the view has not started yet, nothing is lost: its Start sets the status later, and the
    // subscribed handlers pass the requests on.
    if (core::CBlackBoardMode::getObjectStatus(kController) != core::ERecordStatus::COMPLETED) return;
    for (int i = 0; i < static_cast<int>(Waiting::Count); ++i) {
        // Requests go out in the order of the enum, not of the calls: a blur first, then a plain
        // pause, a pause-and-show, and a resume last, so that it follows the freeze it ends.
        if (m_waiting[i]) onBoard(static_cast<Waiting>(i), kController);
    }
}

void GaussBlurMgr::onBoard(Waiting kind, core::BoardKey key) {
    if (!(key == kController) || core::CBlackBoardMode::getObjectStatus(key) != core::ERecordStatus::COMPLETED) return;
    // Without a view the mark and the subscription both stay, and the request goes on waiting.
    if (!canvas() || !m_waiting[static_cast<int>(kind)]) return;
    core::CBlackBoardMode::removeDelegate(m_handlers[static_cast<int>(kind)]);
    // Cleared before pass, so that release and a board notice for the same start cannot send the
    // request twice.
    m_waiting[static_cast<int>(kind)] = false;
    if (kind == Waiting::StateUpdate) ui::UILoading::Cancel();
    pass(kind);
}

void GaussBlurMgr::pass(Waiting kind) {
    CShaderViewCanvas* view = canvas();
    if (!view) return;
    switch (kind) {
        case Waiting::StateUpdate:
            view->PauseAndBlur(aryBlurCameras, BlurEvent, bBlurHidden, iBlurInterations, iBlurDownSamples,
                               fBlurSpreadSize);
            break;
        case Waiting::PauseMapOnly:
            view->Pause(aryBlurCameras, BlurEvent);
            break;
        case Waiting::PauseAndShow:
            view->PauseAndShow(aryBlurCameras, BlurEvent);
            break;
        case Waiting::BlurResume:
            view->Resume(BlurEvent);
            break;
        case Waiting::Count:
            break;
    }
}

void GaussBlurMgr::LoadShaderView() {
    if (m_bLoading) return;  // one load serves every request made before the view starts
    m_bLoading = true;
    // Overwrites a COMPLETED left by an earlier view; with that still on the board, release would
    // pass requests to a view that has not started.
    core::CBlackBoardMode::setObjectStatus(kController, core::ERecordStatus::WAITING);
    // The load can outlast this manager, so the callback holds a reference it can test instead of
    // a bare pointer.
    auto weak = engine::Ref<GaussBlurMgr>(this);
    auto job = assets::CAssetBundleData::create(
        kShaderView, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        [weak](const assets::CAssetBundleData::Data& data) {
            if (!weak) return;
            // Cleared before the result is checked, so that after a load without an instance the
            // next freeze can try again.
            weak->m_bLoading = false;
            engine::Object* view = data.m_result.instance ? data.m_result.instance.get() : nullptr;
            if (!view) return;
            engine::World* world = engine::World::current();
            // When the world has no such object, the view stays where the load placed it.
            if (engine::Object* parent = world ? world->find(kWorldOnline) : nullptr) view->setParent(parent, false);
            weak->setShaderView(view);
            weak->release();  // the view may have started before it was handed over
        },
        false, true);
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::OTHER);
}

}  // namespace LobbyMap
