/*
 * Exercises the capture views, the facade in front of them, their request record and the static
 * dialog manager in a world stepped by hand. Calls on a view queue a request that later frames
 * carry out, so the tests step the world and then read which callbacks wrote to a shared list, and
 * in what order. A view announces on the black board that it has started, and the facade holds its
 * requests until then. The board and the dialog manager live outside the world, so they are reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/board/CBlackBoardMode.h"
#include "core/board/EBlur.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTypes.h"
#include "ui/Hooks.h"
#include "ui/blur/BlurController.h"
#include "ui/blur/CShaderViewCanvas.h"
#include "ui/blur/CUIImageWithBlackBG.h"
#include "ui/blur/DlgMgr.h"
#include "ui/blur/GaussBlurMgr.h"
#include "ui/sound/SoundTypes.h"

namespace {

using namespace LobbyMap;
using core::BoardKey;
using core::CBlackBoardMode;
using core::ERecordStatus;

class Blur : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        ui::registerSoundTypes();
    }
    // The board and DlgMgr are static and outlive the world. Clearing them here as well as in
    // TearDown keeps a status or callback from an earlier test from reaching this one.
    void SetUp() override {
        CBlackBoardMode::doDestroy();
        DlgMgr::reset();
        map = &world.createObject("MapCamera").addComponent<engine::Camera>();
    }
    void TearDown() override {
        CBlackBoardMode::doDestroy();
        DlgMgr::reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    /// A capture view as its bundle builds it: canvas object, raw image, capture camera with the blur effect.
    template <class T>
    T& view(const char* name) {
        engine::Object& root = world.createObject(name);
        engine::Object& canvas = world.createObject("Canvas", &root);
        engine::Object& camera = world.createObject("Camera", &root);
        T& view = root.addComponent<T>();
        // The fields are filled before any frame is stepped, so the view finds them when it
        // starts. Tests step one frame before they rely on it.
        view.SelfCanvas = &canvas;
        view.m_RawImage = &canvas.addComponent<engine::RawImage>();
        view.SelfCamera = &camera.addComponent<engine::Camera>();
        view.m_GaussBlur = &camera.addComponent<GaussBlur>();
        return view;
    }

    engine::World world;
    // The camera that the tests hand to requests. The world owns it, and SetUp makes a new one for
    // each test.
    engine::Camera* map = nullptr;
    // What the callbacks report, in the order they ran.
    std::vector<std::string> told;
};

TEST_F(Blur, AResumeQueuedDuringAPauseWaitsAndThenRestoresTheCameras) {
    auto& canvas = view<CShaderViewCanvas>("preShaderView");
    frames(1);
    EXPECT_EQ(CBlackBoardMode::getObjectStatus(BoardKey(EBlur::BLUR_CONTROLLER)), ERecordStatus::COMPLETED);
    EXPECT_FALSE(canvas.SelfCanvas->activeSelf()) << "the capture starts off, as its template says";

    canvas.Pause({map}, [this] { told.push_back("paused"); });
    // Steps until the pause is under way, so that the resume below arrives in the middle of it.
    // The limits on this loop and the next turn a lost request into a failed check rather than a
    // hang.
    for (int i = 0; i < 5 && !canvas.busy(); ++i) frames(1);
    ASSERT_TRUE(canvas.busy());
    EXPECT_EQ(map->targetTexture(), canvas.captureTexture()) << "the map draws into the capture while it pauses";
    canvas.Resume([this] { told.push_back("resumed"); });
    for (int i = 0; i < 20 && told.size() < 2; ++i) frames(1);
    EXPECT_EQ(told, (std::vector<std::string>{"paused", "resumed"}));
    // A finished resume gives the camera its own target back but keeps it listed, whereas Clear,
    // in the next test, empties the slot.
    EXPECT_EQ(canvas.ControlledCameras()[0].get(), map);
    EXPECT_EQ(map->targetTexture(), nullptr);
    EXPECT_FALSE(canvas.SelfCanvas->activeSelf());
    EXPECT_FALSE(canvas.m_GaussBlur->enabled());
}

TEST_F(Blur, ALiveBlurKeepsTheCaptureOnAndClearDropsWhatWaits) {
    auto& canvas = view<CShaderViewCanvas>("preShaderView");
    frames(1);
    canvas.PauseAndBlur({map}, [this] { told.push_back("blurred"); }, false, 1, 1, 2.0f);
    frames(10);
    EXPECT_EQ(told, std::vector<std::string>{"blurred"});
    EXPECT_TRUE(GaussBlur::m_bBlur);
    EXPECT_TRUE(canvas.m_GaussBlur->enabled()) << "not hidden: the live view stays blurred";
    // The request's value replaces the default of 2.
    EXPECT_EQ(canvas.m_GaussBlur->DownSampleNum, 1);
    EXPECT_EQ(map->targetTexture(), canvas.captureTexture());
    EXPECT_EQ(canvas.m_RawImage->texture(), canvas.captureTexture()) << "what the map draws is what the view shows";

    // No frame runs between these two calls, so the resume is still waiting when Clear drops it
    // and its callback stays silent.
    canvas.Resume([this] { told.push_back("never"); });
    canvas.Clear();
    frames(5);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(map->targetTexture(), nullptr);
    // The slot remains after Clear and holds null, so code that walks this list must check its
    // entries.
    EXPECT_EQ(canvas.ControlledCameras()[0], nullptr);
}

TEST_F(Blur, TheFacadeHoldsRequestsUntilTheViewStarts) {
    auto& mgr = world.createObject("Lobby").addComponent<GaussBlurMgr>();
    mgr.ResumeBlur([this] { told.push_back("resumed"); });
    mgr.ResumeBlur([this] { told.push_back("resumed again"); });  // one subscription; the last callback
    // There is no view in the world yet, so both requests can do nothing but wait.
    frames(3);
    EXPECT_TRUE(told.empty()) << "a resume loads nothing";

    // A key of another enumeration with the same number does not release it.
    CBlackBoardMode::setObjectStatus(BoardKey(core::ERecordObject::LOBBY_LOGIN_INFO), ERecordStatus::COMPLETED);
    auto& canvas = view<CShaderViewCanvas>("preShaderView");
    canvas.SelfCanvas->setActive(false);
    mgr.setShaderView(&canvas.object());
    frames(6);
    // The second request replaced the callback of the first, so a single entry arrives once the
    // view has started.
    EXPECT_EQ(told, std::vector<std::string>{"resumed again"});
}

TEST_F(Blur, TheControllerServesItsQueueOnTheEngineThreadAndDropsPauses) {
    auto& controller = view<BlurController>("Controller");
    frames(1);
    EXPECT_EQ(CBlackBoardMode::getObjectStatus(BoardKey(EBlur::BLUR_CONTROLLER)), ERecordStatus::COMPLETED);
    int finished = 0;
    // The callback refers to a local variable, so it must not run after this test's body ends.
    DlgMgr::setFinishResume([&finished] { ++finished; });

    controller.Pause({map}, [this] { told.push_back("paused"); });
    controller.PauseAndShow({map}, [this] { told.push_back("shown"); });
    controller.Resume([this] { told.push_back("resumed"); });
    frames(1);
    // Three requests were queued and one frame has served one of them; the next two frames empty
    // the queue.
    EXPECT_EQ(controller.queued(), 2u) << "one request a frame";
    frames(2);
    EXPECT_EQ(controller.queued(), 0u);
    EXPECT_EQ(told, std::vector<std::string>{"shown"}) << "a pause is dropped; a resume runs only the dialog side";
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(controller._Working());
    EXPECT_EQ(map->targetTexture(), nullptr);
}

TEST_F(Blur, RequestsCopyTheirCamerasOnlyWhenTheyHaveAny) {
    BlurData fresh;
    EXPECT_EQ(fresh.iNumIterations, 3);
    EXPECT_EQ(fresh.iDownSample, 2);
    EXPECT_FLOAT_EQ(fresh.fBlurSpreadSize, 3.0f);
    EXPECT_TRUE(fresh.bHidden);

    BlurData mine, empty;
    mine.otherCamera = {map};
    empty.iType = eLobbyMapCanvasViewState::PAUSE;
    // Clone copies from its argument into mine. The type is taken over, but the empty camera list
    // does not wipe the one already there.
    mine.Clone(empty);
    EXPECT_EQ(mine.iType, eLobbyMapCanvasViewState::PAUSE);
    ASSERT_EQ(mine.otherCamera.size(), 1u);
}

TEST_F(Blur, TheScreenLockActsOnlyForRegisteredCameras) {
    int blurred = 0;
    DlgMgr::setFinishBluring([&blurred] { ++blurred; });
    // The state is recorded even though no cameras have been registered.
    DlgMgr::SetMapState(eLobbyMapCanvasViewState::WORK, false);
    EXPECT_EQ(DlgMgr::GetState(), eLobbyMapCanvasViewState::WORK);
    EXPECT_EQ(DlgMgr::CanUseBlur(), -1);

    DlgMgr::Register({}, {}, {});
    DlgMgr::SetMapState(eLobbyMapCanvasViewState::PAUSE, true);
    // No frame is stepped in this test: the callback runs inside SetMapState itself.
    EXPECT_EQ(blurred, 1) << "without cameras a lock only says it is done";
    EXPECT_EQ(DlgMgr::GetState(), eLobbyMapCanvasViewState::PAUSE);
}

}  // namespace

TEST_F(Blur, ABlackBackdropShowsTheStartUpPictureAtItsAlphaAndKeepsItsOwnWithoutOne) {
    // A sprite without a texture is enough, because the checks compare which sprite object is set,
    // not its pixels.
    auto black = engine::gfx::Sprite::whole(nullptr, "startUpBlack");
    for (const bool startUp : {true, false}) {
        if (startUp) {
            ui::hooks().startUpBlackSprite.connect([black] { return black; });
        } else {
            // Connecting again takes over from the provider of the first pass; an empty pointer
            // stands for no start-up picture.
            ui::hooks().startUpBlackSprite.connect([] { return std::shared_ptr<engine::gfx::Sprite>{}; });
        }
        // Each pass needs a new object, since the backdrop picks its picture as it starts, in the
        // frame stepped below.
        engine::Object& backdrop = world.createObject("Backdrop");
        auto& image = backdrop.addComponent<engine::Image>();
        auto own = engine::gfx::Sprite::whole(nullptr, "own");
        image.setSprite(own);
        backdrop.addComponent<ui::CUIImageWithBlackBG>().m_fAlphaValue = 0.6f;
        frames(1);
        EXPECT_EQ(image.sprite(), startUp ? black : own);
        // The alpha applies in both passes, whichever picture is shown.
        EXPECT_FLOAT_EQ(image.color().a, 0.6f);
    }
    // The hooks are global and the fixture does not reset them, so an empty provider is left
    // behind for whatever runs next.
    ui::hooks().startUpBlackSprite.connect([] { return std::shared_ptr<engine::gfx::Sprite>{}; });
}
