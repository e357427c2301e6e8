/*
 * Draws the scratch ticket's screen and passes the player's clicks on to the ticket's model. A
 * click runs from the spot through the card's `GetCode` and the view's `OpenOneWiningCode` to
 * `NormalGame::AddNewSelectedPos`; the code that comes back is drawn on the way out, and -1 means
 * nothing was uncovered. The card's counter of opened spots is passed along that path by
 * reference, so the view advances it while the card owns it. The number table shuffles over
 * several frames and then marks matched cells, with one stamp shared by the whole table. A result
 * ends by setting `WASH_WIN_MONEY` in `GameMainProcess`, after a plain wait, the count-up or the
 * big win show.
 */
#include "games/013/ScratchView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "base/NumberFormat.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Placement.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "games/013/GameRoot.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/reels/ReelRandom.h"
#include "slot/show/CGameControlBigWin.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/effects/SweepShader.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace GameService013 {

namespace {

// Answers null for an index outside the list, so callers can pass computed positions without
// checking them first.
std::shared_ptr<engine::gfx::Sprite> pictureOf(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list,
                                               int index) {
    if (index < 0 || size_t(index) >= list.size()) return nullptr;
    return list[size_t(index)].shared();
}

void show(const engine::Ref<engine::Object>& go, bool on) {
    if (go) go->setActive(on);
}

/// Makes an object from a template under its parent, at the parent's place, hidden.
engine::Object* makeHidden(engine::World& world, const engine::Ref<engine::Object>& from,
                           const engine::Ref<engine::Object>& parent) {
    // With the template or the parent unset nothing is made and null comes back; the callers in
    // `ScratchView::Awake` then leave their reference unset, and later code tests for that.
    if (!from || !parent) return nullptr;
    engine::Object& go = world.clone(*from, parent.get());
    engine::placeUnder(go, parent.get());
    go.setActive(false);
    return &go;
}

}  // namespace

// ---- Pictures ----

void SpritePool::describe(engine::Type<SpritePool>& type) {
    type.field("Scratch", &SpritePool::Scratch)
        .field("BigNumber", &SpritePool::BigNumber)
        .field("SmallNumber", &SpritePool::SmallNumber)
        .field("Background", &SpritePool::Background)
        .field("SpecialCodeBg", &SpritePool::SpecialCodeBg)
        .field("SpinBtn", &SpritePool::SpinBtn)
        .field("Spin_Number", &SpritePool::Spin_Number);
}

// The callers in these classes test the result for null, since the pool is there only between its
// `Awake` and its `OnDestroy`.
SpritePool* SpritePool::Instance() {
    return engine::SceneSingleton<SpritePool>::get();
}

void SpritePool::Awake() {
    engine::SceneSingleton<SpritePool>::claim(*this);
}

void SpritePool::OnDestroy() {
    engine::SceneSingleton<SpritePool>::release(*this);
}

// ---- A spot ----

void ScratchBtn::describe(engine::Type<ScratchBtn>& type) {
    type.field("m_imgNum", &ScratchBtn::m_imgNum)
        .field("m_imgCoverPic", &ScratchBtn::m_imgCoverPic)
        .field("m_imgSpecialBackground", &ScratchBtn::m_imgSpecialBackground)
        .field("m_ScratchMaterial", &ScratchBtn::m_ScratchMaterial)
        .field("m_iNumScratchColor", &ScratchBtn::m_iNumScratchColor);
}

// Has to run before `Start` and `SetActive`, which pick the cover pictures from the colour index
// chosen here. An id past the last spot is clamped to the last one.
void ScratchBtn::Setup(int id, GetScratchCode callback, ScratchCardLayout* parent) {
    m_iID = std::min(id, iAllNumScratches - 1);
    delegateGetScratchCode = std::move(callback);
    m_Parent = parent;
    // Colours alternate by spot, the last spot taking the second.
    m_iCurrentColorIndex = m_iID == iAllNumScratches - 1 ? 1 : m_iID % 2;
}

// The pool's `Scratch` list holds the pictures of one colour after the other, in equal shares.
// With 8 pictures and 2 colours a share is 4, so colour 0 starts at picture 0 and colour 1 at
// picture 4.
void ScratchBtn::Start() {
    const SpritePool* pool = SpritePool::Instance();
    if (pool && m_iNumScratchColor > 0 && !pool->Scratch.empty())
        m_iNumScratchPic = int(pool->Scratch.size()) / m_iNumScratchColor;
    m_iStartPos = m_iCurrentColorIndex == 0 ? 0 : m_iNumScratchPic;
    // `SetActive` may already have drawn the cover with a share not yet worked out, so it is drawn
    // again here; a spot that is already open is left as it is.
    if (!m_bOpen) SetActive(m_bActive);
}

// `index` counts within the spot's own colour, and `m_iStartPos` shifts it to that colour's share
// of the pool. Passing a null material when `shine` is off takes the gleam away.
void ScratchBtn::showCover(int index, bool shine) {
    if (!m_imgCoverPic) return;
    const SpritePool* pool = SpritePool::Instance();
    m_imgCoverPic->object().setActive(true);
    if (pool) m_imgCoverPic->setSprite(pictureOf(pool->Scratch, m_iStartPos + index));
    m_imgCoverPic->setMaterial(shine ? m_ScratchMaterial.shared() : nullptr);
}

// Puts the spot back to covered whatever it showed before: picture 0 with the gleam when it can be
// scratched, picture 1 without it when it cannot. The digits and the special background are
// hidden, so nothing of the last ticket stays visible.
void ScratchBtn::SetActive(bool active) {
    m_bActive = active;
    m_bOpen = false;
    m_iStartPos = m_iCurrentColorIndex == 0 ? 0 : m_iNumScratchPic;
    showCover(active ? 0 : 1, active);
    for (auto& digit : m_imgNum)
        if (digit) digit->object().setActive(false);
    SetSpecial(false);
}

// The leftover of the cover is random: a draw below 0.4 gives picture 2, one below 0.8 gives
// picture 3, and the remaining fifth removes the cover altogether. For example, 0.55 leaves
// picture 3.
void ScratchBtn::Open() {
    m_bOpen = true;
    const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(slot::reelRandom());
    m_OpenIndex = r < 0.4f ? 2 : r < 0.8f ? 3 : 0;
    if (m_imgCoverPic) m_imgCoverPic->setMaterial(nullptr);
    if (m_OpenIndex > 0 && m_OpenIndex < m_iNumScratchPic + 1 && m_OpenIndex < m_iNumScratchPic * 2) {
        showCover(m_OpenIndex, false);
    } else if (m_imgCoverPic) {
        m_imgCoverPic->object().setActive(false);
    }
}

// Image 0 takes the units and image 1 the tens, and both are shown, so code 7 reads as 07 here.
// The number table instead hides the tens of such a code.
void ScratchBtn::SetNumberImgs(int code) {
    const SpritePool* pool = SpritePool::Instance();
    if (!pool) return;
    const int digits[2] = {code % 10, code / 10 % 10};
    for (size_t i = 0; i < 2 && i < m_imgNum.size(); ++i)
        if (m_imgNum[i]) {
            m_imgNum[i]->setSprite(pictureOf(pool->SmallNumber, digits[i]));
            m_imgNum[i]->object().setActive(true);
        }
}

// Blue marks a number the player uncovered, gray one that was revealed for them.
void ScratchBtn::GeneralCode(bool players) {
    for (auto& digit : m_imgNum)
        if (digit) digit->setColor(players ? DEPTH_BLUE : GRAY);
    SetSpecial(false);
}

// The flag is kept even when the spot has no background image to show it with.
void ScratchBtn::SetSpecial(bool on) {
    m_bSpecialCode = on;
    if (!m_imgSpecialBackground) return;
    m_imgSpecialBackground->object().setActive(on);
    if (const SpritePool* pool = SpritePool::Instance(); on && pool)
        m_imgSpecialBackground->setSprite(pool->SpecialCodeBg.shared());
}

// A click counts only on a covered spot of an active card in manual play, and only until
// `iNumOfWiningCodes` spots are open. The returned code is not needed here because `GetCode` has
// already drawn it.
void ScratchBtn::OnPointerClick(engine::PointerEventData&) {
    if (!m_bActive || m_bOpen || !m_Parent || m_Parent->m_bAuto) return;
    if (m_Parent->m_iCurrentOpenScratch >= iNumOfWiningCodes) return;
    if (delegateGetScratchCode) delegateGetScratchCode(m_iID);
}

// ---- The card ----

void ScratchCardLayout::describe(engine::Type<ScratchCardLayout>& type) {
    type.field("m_ScratchBtnTemplate", &ScratchCardLayout::m_ScratchBtnTemplate)
        .field("AllObjectPositons", &ScratchCardLayout::AllObjectPositons)
        .field("ScratchArea", &ScratchCardLayout::ScratchArea);
}

void ScratchCardLayout::Awake() {
    if (!m_ScratchBtnTemplate || !ScratchArea) return;
    // Stops at whichever is smaller, the wanted number of spots or the number of placed positions.
    // A position entry that is null puts its spot at the origin of the scratch area.
    for (int i = 0; i < m_iNumOfAllObjects && size_t(i) < AllObjectPositons.size(); ++i) {
        engine::Object& go = world().clone(*m_ScratchBtnTemplate, ScratchArea.get());
        const engine::Object* at = AllObjectPositons[size_t(i)].get();
        engine::placeUnder(go, ScratchArea.get(), at ? at->transform().localPosition() : glm::vec3(0));
        char name[16];
        std::snprintf(name, sizeof name, "ScratchBtn%02d", i);
        go.setName(name);
        auto* btn = go.getComponent<ScratchBtn>();
        if (!btn) continue;
        // `i` serves both as the spot's id and as its index in `m_ScratchBtn`, which is what lets
        // `spot` find the button for an id by plain indexing.
        btn->Setup(i, [this](int spot) { return GetCode(spot); }, this);
        m_ScratchBtn.emplace_back(btn);
    }
}

// A code that is still covered carries -1 as its spot and so finds no button here, which makes
// `ShowCode` skip it.
ScratchBtn* ScratchCardLayout::spot(int i) const {
    if (i < 0 || size_t(i) >= m_ScratchBtn.size()) return nullptr;
    return m_ScratchBtn[size_t(i)].get();
}

// The callback receives the counter by reference and raises it when the model accepts the spot.
// The counter's value before the call is the index of the card code to uncover: with three spots
// open, the next click asks for index 3. A refusal gives -1, leaves the counter alone and draws
// nothing.
int ScratchCardLayout::GetCode(int spotId) {
    if (m_iCurrentOpenScratch >= iNumOfWiningCodes || !CB_OpenOneWiningCode) return -1;
    const int code = CB_OpenOneWiningCode(spotId, m_iCurrentOpenScratch);
    if (code >= 0) ShowCode(spotId, code, true);
    return code;
}

void ScratchCardLayout::ShowCode(int spotId, int code, bool players) {
    ScratchBtn* btn = spot(spotId);
    if (!btn || code < 0) return;
    // Read before `Open` changes it. A spot opened earlier keeps the player's blue when the whole
    // card is revealed at the end with `players` false, while spots opened by that reveal turn
    // gray.
    const bool wasOpen = btn->open();
    btn->SetNumberImgs(code);
    if (!wasOpen) btn->Open();
    btn->GeneralCode(players || wasOpen);
}

// Also restarts the count of opened spots, so the next click uncovers card code 0 again.
void ScratchCardLayout::SetActive(bool active) {
    m_iCurrentOpenScratch = 0;
    for (auto& btn : m_ScratchBtn)
        if (btn) btn->SetActive(active);
    m_iWiningPos.fill(0);
}

// ---- The number table ----

void TableNum::describe(engine::Type<TableNum>& type) {
    type.field("imgNum", &TableNum::imgNum)
        .field("imgColorOutline", &TableNum::imgColorOutline)
        .field("SpecialCodeMark", &TableNum::SpecialCodeMark)
        .field("m_iHalfFontWidth", &TableNum::m_iHalfFontWidth);
}

// A code below 10 hides the tens and centres the units at x 0. From 10 on the two digits sit half
// a font width either side of the centre: 23 puts the 2 at `-m_iHalfFontWidth` and the 3 at
// `+m_iHalfFontWidth`. Redrawing a cell also removes its special mark and its outline, so marks
// have to be set after the numbers.
void TableNum::ShowWiningCode(int code, const std::vector<engine::AssetRef<engine::gfx::Sprite>>& digits) {
    engine::Image* units = imgNum.size() > 0 ? imgNum[0].get() : nullptr;
    engine::Image* tens = imgNum.size() > 1 ? imgNum[1].get() : nullptr;
    if (units) {
        units->setSprite(pictureOf(digits, code % 10));
        const glm::vec2 at = units->object().transform().anchoredPosition();
        units->object().transform().setAnchoredPosition({code < 10 ? 0.0f : float(m_iHalfFontWidth), at.y});
    }
    if (tens) {
        tens->object().setActive(code >= 10);
        tens->setSprite(pictureOf(digits, code / 10 % 10));
        const glm::vec2 at = tens->object().transform().anchoredPosition();
        tens->object().transform().setAnchoredPosition({-float(m_iHalfFontWidth), at.y});
    }
    SetSpecial(false);
    SetOutline(false);
}

void TableNum::SetSpecial(bool on) {
    show(SpecialCodeMark, on);
}

void TableNum::SetOutline(bool on) {
    show(imgColorOutline, on);
}

void ScrachNumManager::describe(engine::Type<ScrachNumManager>& type) {
    type.field("AllObjectPositons", &ScrachNumManager::AllObjectPositons)
        .field("m_TableNumTemplate", &ScrachNumManager::m_TableNumTemplate)
        .field("NumberArea", &ScrachNumManager::NumberArea)
        .field("Background", &ScrachNumManager::Background)
        .field("m_MaxPlayTimes", &ScrachNumManager::m_MaxPlayTimes);
}

void ScrachNumManager::Awake() {
    m_CurrentIndex = -1;
    const SpritePool* pool = SpritePool::Instance();
    if (Background && pool && pool->Background) Background->setSprite(pool->Background.shared());
    if (m_TableNumTemplate && NumberArea)
        for (const auto& at : AllObjectPositons) {
            engine::Object& go = world().clone(*m_TableNumTemplate, NumberArea.get());
            engine::placeUnder(go, NumberArea.get(), at ? at->transform().localPosition() : glm::vec3(0));
            go.setName("TableNum" + std::to_string(m_scriptTableNum.size()));
            m_scriptTableNum.emplace_back(go.getComponent<TableNum>());
        }
    // Draws the model's present codes if both the model and the picture pool have already been
    // claimed; otherwise it leaves the cells untouched.
    ShowAllWiningCode();
}

TableNum* ScrachNumManager::cell(int t) const {
    if (t < 0 || size_t(t) >= m_scriptTableNum.size()) return nullptr;
    return m_scriptTableNum[size_t(t)].get();
}

// Since drawing a cell clears its marks, `ShowSpecialMark` and the outlines must follow this call,
// not precede it.
void ScrachNumManager::ShowAllWiningCode() {
    const NormalGame* game = NormalGame::Instance();
    const SpritePool* pool = SpritePool::Instance();
    if (!game || !pool) return;
    for (int t = 0; t < iNumOfWiningCodes; ++t)
        if (TableNum* c = cell(t)) c->ShowWiningCode(game->m_lstWiningCode[size_t(t)], pool->BigNumber);
}

void ScrachNumManager::ShowSpecialMark() {
    const NormalGame* game = NormalGame::Instance();
    if (!game) return;
    for (int t = 0; t < iNumOfWiningCodes; ++t)
        if (TableNum* c = cell(t)) c->SetSpecial(game->m_lstSpecialCode[size_t(t)]);
}

// Only arms the shuffle; `Update` does the work from the next frames on. Calling it during a
// shuffle starts the count again and replaces the earlier `end`, which is then not called.
void ScrachNumManager::ChangeWiningCode(std::function<void()> end) {
    m_end = std::move(end);
    m_State = 1;
    m_PlayTimes = 0;
}

// Each frame of the shuffle draws a new random set into the model and shows it. The count is
// tested after the drawing, so at least one set is drawn even when `m_MaxPlayTimes` is 0; with 20
// it takes 20 frames.
void ScrachNumManager::Update() {
    if (m_State != 1) return;
    if (NormalGame* game = NormalGame::Instance()) game->GenerateWiningCode();
    ShowAllWiningCode();
    if (++m_PlayTimes < m_MaxPlayTimes) return;
    m_State = -1;
    m_CurrentIndex = -1;
    // The state is reset and the callback moved to a local before the call, so the callback may
    // itself start a new shuffle without its `m_end` or state being overwritten afterwards.
    if (auto end = std::move(m_end)) end();
}

// Forgetting the current cell matters as much as the outlines: otherwise the next ticket's first
// match would outline the last cell of this one.
void ScrachNumManager::ClearMarks() {
    for (auto& c : m_scriptTableNum)
        if (c) c->SetOutline(false);
    m_CurrentIndex = -1;
}

// There is one stamp for the whole table and its end callback is replaced at each match. The
// previous cell therefore gets its outline here at once, in case the stamp is taken away before
// its animation has finished. With `m_CurrentIndex` at -1 there is no previous cell.
void ScrachNumManager::SetMatch(int t) {
    if (TableNum* previous = cell(m_CurrentIndex)) previous->SetOutline(true);
    TableNum* now = cell(t);
    ScratchView* view = ScratchView::Instance();
    engine::Object* stamp = view ? view->m_goAirportStamp.get() : nullptr;
    // In manual play the stamp lands on the cell and the outline follows when its animation ends.
    // In auto play, or without a stamp, the cell is outlined straight away.
    if (now && stamp && view && !view->m_bAuto) {
        stamp->setParent(&now->object(), false);
        stamp->transform().setAnchoredPosition({0, 0});
        // Switching the object off and on restarts the animation when the stamp is still showing
        // from the match before.
        stamp->setActive(false);
        stamp->setActive(true);
        if (view->m_StampAnimationEndCallBack) {
            engine::Ref<engine::Object> go(stamp);
            engine::Ref<TableNum> marked(now);
            // Takes the place of the callback set in `ScratchView::Awake`, so it has to hide the
            // stamp as well as outline the cell. Both references are tested because the callback
            // runs later, when the objects may be gone.
            view->m_StampAnimationEndCallBack->setEndCallBack(
                [go, marked] {
                    if (go) go->setActive(false);
                    if (marked) marked->SetOutline(true);
                },
                {});
        }
    } else if (now) {
        now->SetOutline(true);
    }
    m_CurrentIndex = t;
}

}  // namespace GameService013

// ---- The count-up ----

using GameService013::show;

// The three methods are registered alongside the fields so that the animation clip can reach them;
// they run in the order set, run, end.
void AirPort_Win::describe(engine::Type<AirPort_Win>& type) {
    type.method("SetInitScore", &AirPort_Win::SetInitScore)
        .method("RunWashScore", &AirPort_Win::RunWashScore)
        .method("EndWashScore", &AirPort_Win::EndWashScore)
        .field("iNumOfSteps", &AirPort_Win::iNumOfSteps)
        .field("m_txtScore", &AirPort_Win::m_txtScore)
        .field("m_txtShineyScore", &AirPort_Win::m_txtShineyScore)
        .field("m_ShineyScore", &AirPort_Win::m_ShineyScore);
}

void AirPort_Win::Play(int64_t first, int64_t last, std::function<void()> end) {
    iSourceScore = first;
    iTargetScore = last;
    m_end = std::move(end);
    bIsPlaying = true;
    const int steps = std::max(iNumOfSteps, 1);
    // Rounded up, so the target is reached within `iNumOfSteps` steps. From 0 to 1000 in 30 steps
    // the delta is (1000 + 29) / 30 = 34: after 29 steps the score is 986, and the 30th is cut to
    // 1000. A target not above the start gives 0, and the count then ends at its first step.
    m_iDelta = last - first <= 0 ? 0 : std::max<int64_t>(1, (last - first + steps - 1) / steps);
    m_CurrentScore = first;
    m_fDeltaAlpha = 1.0f / float(steps);
    m_fAlpha = 0;
    show(m_ShineyScore, false);
    if (m_txtShineyScore) m_txtShineyScore->SetAlpha(0);
    // Shown again, its clip plays from the start and calls the three steps below.
    object().setActive(false);
    // Everything the clip's steps read must be set before this point, because showing the object
    // starts the clip.
    object().setActive(true);
}

void AirPort_Win::showValue(const std::string& text) {
    if (m_txtScore) m_txtScore->ShowWords(text);
    if (m_txtShineyScore) m_txtShineyScore->ShowWords(text);
}

void AirPort_Win::SetInitScore() {
    showValue(std::to_string(iSourceScore));
    if (m_txtShineyScore) m_txtShineyScore->SetAlpha(0);
    show(m_ShineyScore, false);
}

void AirPort_Win::RunWashScore() {
    // Stops a count still under way, so that two tasks never advance the same score.
    stopTask(m_task);
    m_task = startTask(counting());
}

// Counts in steps 0.03 seconds apart, the first one without a wait, while the shiny text fades in
// over the plain one. The fade takes `iNumOfSteps` steps, so a small win that is counted in fewer
// steps ends with the shiny text still partly transparent: a win of 3 with 30 steps stops at an
// alpha of 0.1.
engine::Task AirPort_Win::counting() {
    while (true) {
        // Capped at the target, since the rounded-up delta can overshoot on the last step.
        m_CurrentScore = std::min(m_CurrentScore + m_iDelta, iTargetScore);
        showValue(base::formatNumber(m_CurrentScore, "N0"));
        m_fAlpha = m_fAlpha >= 0.99f ? 1.0f : std::min(1.0f, m_fAlpha + m_fDeltaAlpha);
        if (m_txtShineyScore) m_txtShineyScore->SetAlpha(m_fAlpha);
        if (m_CurrentScore >= iTargetScore) {
            show(m_ShineyScore, true);
            m_fAlpha = 0;
            co_return;
        }
        co_await engine::seconds(0.03f);
    }
}

// Hides the object before running the callback, and empties `m_end` into a local first so that the
// callback may call `Play` again and set a new one.
void AirPort_Win::EndWashScore() {
    bIsPlaying = false;
    object().setActive(false);
    if (auto end = std::move(m_end)) end();
}

namespace GameService013 {

// ---- Sounds ----

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>().field("m_audioSound", &SoundMgr::m_audioSound);
}

SoundMgr* SoundMgr::Instance() {
    return engine::SceneSingleton<SoundMgr>::get();
}

void SoundMgr::Awake() {
    engine::SceneSingleton<SoundMgr>::claim(*this);
}

// The music is stopped while this object still exists, and the base class is torn down last.
void SoundMgr::OnDestroy() {
    stopMusic();
    engine::SceneSingleton<SoundMgr>::release(*this);
    MachineSound::OnDestroy();
}

// The sound kind is the index into `m_audioSound`, so the order of that list must follow the enum.
// A missing entry is silently skipped.
void SoundMgr::Play(eSoundKind kind) {
    if (size_t(kind) >= m_audioSound.size() || !m_audioSound[size_t(kind)]) return;
    const auto clip = m_audioSound[size_t(kind)].shared();
    switch (kind) {
        case BGM:
            playMusic(clip);
            break;
        case WIN:
            playOnce(clip, 0.2f);
            break;
        default:
            playOnce(clip);
    }
}

// ---- The screen ----

void ScratchView::describe(engine::Type<ScratchView>& type) {
    type.field("m_ScratchCardLayout", &ScratchView::m_ScratchCardLayout)
        .field("m_ScrachNumManager", &ScratchView::m_ScrachNumManager)
        .field("m_LinesManager", &ScratchView::m_LinesManager)
        .field("m_templateStamp", &ScratchView::m_templateStamp)
        .field("m_templateTicketRotation", &ScratchView::m_templateTicketRotation)
        .field("m_templateFingerPointer", &ScratchView::m_templateFingerPointer)
        .field("m_tfStampParent", &ScratchView::m_tfStampParent)
        .field("m_tfTicketRotationParent", &ScratchView::m_tfTicketRotationParent)
        .field("m_tfWinAnimationParent", &ScratchView::m_tfWinAnimationParent)
        .field("m_tfFingerPointerParent", &ScratchView::m_tfFingerPointerParent)
        .field("m_goScaled", &ScratchView::m_goScaled)
        .field("m_ScratchMaterial", &ScratchView::m_ScratchMaterial)
        .field("m_fShineySpeed", &ScratchView::m_fShineySpeed);
}

ScratchView* ScratchView::Instance() {
    return engine::SceneSingleton<ScratchView>::get();
}

void ScratchView::Awake() {
    engine::SceneSingleton<ScratchView>::claim(*this);
    if (engine::Object* stamp = makeHidden(world(), m_templateStamp, m_tfStampParent)) {
        m_goAirportStamp = stamp;
        // The argument makes the search include inactive objects, which is needed because
        // `makeHidden` has just switched the stamp off.
        m_StampAnimationEndCallBack = stamp->getComponentInChildren<ui::AnimationEndCallBack>(true);
        if (m_StampAnimationEndCallBack) {
            engine::Ref<engine::Object> go(stamp);
            m_StampAnimationEndCallBack->setEndCallBack(
                [go] {
                    if (go) go->setActive(false);
                },
                {});
        }
    }
    if (engine::Object* ticket = makeHidden(world(), m_templateTicketRotation, m_tfTicketRotationParent)) {
        m_goTicketRotation = ticket;
        engine::Object* first = ticket->child(0);
        m_AnimationEndCallBack = first ? first->getComponent<ui::AnimationEndCallBack>() : nullptr;
        if (m_AnimationEndCallBack) {
            engine::Ref<engine::Object> go(ticket);
            // The first callback hides the ticket, the second shows the full count of scratches
            // and starts the new game. `StartTicketAnimation` repeats the second by hand when
            // there is no ticket to animate, so the two must be kept alike.
            m_AnimationEndCallBack->setEndCallBack(
                [go] {
                    if (go) go->setActive(false);
                },
                [] {
                    if (ScratchView* view = ScratchView::Instance()) view->ShowCanScratchCount(0);
                    if (NormalGame* game = NormalGame::Instance()) game->StartNewGame();
                });
        }
    }
    if (engine::Object* finger = makeHidden(world(), m_templateFingerPointer, m_tfFingerPointerParent))
        m_goFingerPointer = finger;
    if (m_ScratchCardLayout) {
        engine::Ref<ScratchView> self(this);
        // `finished` is dropped here because the card works from its own counter. If the view is
        // gone the answer is -1, which the card treats as a refused spot.
        m_ScratchCardLayout->CB_OpenOneWiningCode = [self](int spot, int& opened) {
            bool finished = false;
            return self ? self->OpenOneWiningCode(spot, opened, finished) : -1;
        };
    }
    fitScreen();
}

void ScratchView::OnDestroy() {
    engine::SceneSingleton<ScratchView>::release(*this);
}

// A 4:3 screen has an aspect of 1.333, so the factor is 0.833: a part at x 300 moves to 250 and
// shrinks to 0.833 of its size, its height on the screen unchanged. The factor is applied to the
// present values, so a second call would shrink the parts again.
void ScratchView::fitScreen() {
    // Narrower than 16:10, the card and the table shrink by the width they lack and close up towards the middle.
    const engine::Object& root = object().root();
    const auto size = root.transform().rect().size;
    if (size.y <= 0) return;
    const float aspect = size.x / size.y;
    if (aspect >= 1.6f || !m_goScaled) return;
    const float f = aspect / 1.6f;
    for (engine::Object* part : m_goScaled->children()) {
        auto& t = part->transform();
        const glm::vec3 scale = t.localScale();
        t.setLocalScale({scale.x * f, scale.y * f, scale.z});
        const glm::vec2 at = t.anchoredPosition();
        t.setAnchoredPosition({at.x * f, at.y});
    }
}

// The flag is held twice: the view's copy decides about the stamp and the finger, the card's copy
// blocks clicks. Setting them through this method keeps them equal.
void ScratchView::setAuto(bool on) {
    m_bAuto = on;
    if (m_ScratchCardLayout) m_ScratchCardLayout->m_bAuto = on;
}

// Moves the shine value back and forth between 0 and 1 by reversing the speed at either end. The
// value is clamped before the turn so that a long frame cannot leave it out of range and make it
// turn again on the next one.
void ScratchView::SetMaterialShine() {
    if (!m_bShine) return;
    m_fShiney += m_fShineySpeed * world().clock().deltaTime();
    if (m_fShiney >= 1.0f) {
        m_fShiney = 1.0f;
        m_fShineySpeed = -m_fShineySpeed;
    } else if (m_fShiney <= 0.0f) {
        m_fShiney = 0.0f;
        m_fShineySpeed = -m_fShineySpeed;
    }
    if (m_ScratchMaterial) m_ScratchMaterial.shared()->setFloat(kShineValue, m_fShiney);
}

// The speed's sign is left from the last sweep. If that was negative, the first step falls below 0
// and `SetMaterialShine` turns it upwards.
void ScratchView::StartShine() {
    m_fShiney = 0;
    m_bShine = true;
}

void ScratchView::StopShine() {
    m_bShine = false;
}

// Both directions reset the match count and the card. Switching off also removes the table's marks
// and the drawn lines; switching on shows the pointing finger, but only in manual play.
void ScratchView::SetActiveScratchArea(bool on) {
    m_iMatchCount = 0;
    if (m_ScratchCardLayout) m_ScratchCardLayout->SetActive(on);
    if (!on) {
        if (m_ScrachNumManager) m_ScrachNumManager->ClearMarks();
        if (m_LinesManager) m_LinesManager->Clear();
        show(m_goFingerPointer, false);
        return;
    }
    show(m_goFingerPointer, !m_bAuto);
}

// The number turns red when fewer than six scratches are left: of nine, the fourth opened spot
// leaves 5 and changes the colour. The finger disappears with the first opened spot.
void ScratchView::ShowCanScratchCount(int opened) {
    const int left = iNumOfWiningCodes - opened;
    if (NormalGame* game = NormalGame::Instance(); game && game->m_CanScratchTimes) {
        game->m_CanScratchTimes->ShowWords(std::to_string(left));
        if (left < 6) {
            game->m_CanScratchTimes->SetColor(1.0f, 0.25f, 0.2f, 1.0f);
        } else {
            game->m_CanScratchTimes->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    if (opened > 0 && m_goFingerPointer && m_goFingerPointer->activeSelf()) m_goFingerPointer->setActive(false);
}

// `opened` is the caller's counter and is raised only after the model has accepted the spot, so a
// refused or repeated spot uses up no scratch. Its old value is the index of the code uncovered: 8
// gives the ninth code, after which it stands at 9, `finished` is set and the closing sound plays.
// A negative spot is taken as 0.
int ScratchView::OpenOneWiningCode(int spot, int& opened, bool& finished) {
    finished = false;
    NormalGame* game = NormalGame::Instance();
    if (!game || opened >= iNumOfWiningCodes) return -1;
    int code = -1;
    if (!game->AddNewSelectedPos(std::max(spot, 0), opened, code)) return -1;
    ++opened;
    ShowCanScratchCount(opened);
    if (opened == iNumOfWiningCodes) {
        finished = true;
        if (SoundMgr* sound = SoundMgr::Instance()) sound->Play(SoundMgr::OPEN);
    }
    return code;
}

void ScratchView::DisplayOneNumberCode(const UserCode& code, bool players) {
    if (m_ScratchCardLayout) m_ScratchCardLayout->ShowCode(code.iScratchPos, code.code, players);
}

// The position in the list is the spot here, whereas the two other display methods read
// `iScratchPos`.
void ScratchView::DisplayAllNumberCodes(const std::vector<UserCode>& codes) {
    if (!m_ScratchCardLayout) return;
    for (size_t i = 0; i < codes.size(); ++i) m_ScratchCardLayout->ShowCode(int(i), codes[i].code, false);
}

void ScratchView::AutoDisplayOpenedNumberCode(const std::vector<UserCode>& codes, int count) {
    if (!m_ScratchCardLayout) return;
    // Sets the card's counter to what is already open, so the next click goes on with code `count`
    // rather than starting at 0.
    m_ScratchCardLayout->m_iCurrentOpenScratch = count;
    for (int i = 0; i < count && size_t(i) < codes.size(); ++i)
        m_ScratchCardLayout->ShowCode(codes[size_t(i)].iScratchPos, codes[size_t(i)].code, true);
}

void ScratchView::ShowAllWiningCode() {
    if (m_ScrachNumManager) m_ScrachNumManager->ShowAllWiningCode();
}

void ScratchView::ShowSpecialMark() {
    if (m_ScrachNumManager) m_ScrachNumManager->ShowSpecialMark();
}

void ScratchView::SetMatch(int cell, int) {
    if (m_ScrachNumManager) m_ScrachNumManager->SetMatch(cell);
    ++m_iMatchCount;
}

void ScratchView::ChangeWiningCode(std::function<void()> end) {
    if (m_ScrachNumManager) {
        m_ScrachNumManager->ChangeWiningCode(std::move(end));
    } else if (end) {
        // Without a table there is no shuffle to wait for, so the callback runs at once and the
        // ticket still goes on.
        end();
    }
}

void ScratchView::StartTicketAnimation() {
    if (!m_goTicketRotation || !m_AnimationEndCallBack) {
        ShowCanScratchCount(0);
        if (NormalGame* game = NormalGame::Instance()) game->StartNewGame();
        return;
    }
    // Off and on again, so that the animation plays from its start even if the object was left
    // showing.
    m_goTicketRotation->setActive(false);
    m_goTicketRotation->setActive(true);
}

void ScratchView::ShowResult(int64_t win) {
    // Ends the wait of an earlier result, which would otherwise set the working state a second
    // time.
    stopTask(m_resultTask);
    m_resultTask = startTask(result(win));
}

engine::Task ScratchView::result(int64_t win) {
    GameMainProcess* process = GameMainProcess::Instance();
    // Looks the process up when it is called, not when the result starts, because the win
    // animation may finish much later.
    const auto wash = [] {
        if (GameMainProcess* p = GameMainProcess::Instance()) p->m_WorkingStae = WorkState::WASH_WIN_MONEY;
    };
    // No win shows nothing and merely holds the card for two seconds before moving on.
    if (win <= 0) {
        co_await engine::seconds(2.0f);
        wash();
        co_return;
    }
    co_await engine::seconds(1.5f);
    if (SoundMgr* sound = SoundMgr::Instance()) sound->Play(SoundMgr::WIN);
    NormalGame* game = NormalGame::Instance();
    const int64_t bet = game ? game->bet() : 0;
    slot::CGameControlBigWin* bigWin = GameRoot::Instance() ? GameRoot::Instance()->bigWin() : nullptr;
    // The large show needs both a win that reaches the threshold for this bet and the object that
    // plays it; in other cases the ordinary count-up runs from 0 to the win. Both are handed
    // `wash` to move the flow on at their end.
    if (kBigWin.reached(win, bet) && bigWin) {
        bigWin->showBigWinMoney(win, bet, wash);
    } else {
        PlayWinAnimation(0, win, wash);
    }
    (void)process;
}

void ScratchView::PlayWinAnimation(int64_t first, int64_t last, std::function<void()> end) {
    // With no count-up set the callback runs immediately, so the ticket's flow does not wait for
    // an animation that cannot play.
    if (!m_AirPort_Win) {
        if (end) end();
        return;
    }
    m_AirPort_Win->Play(first, last, std::move(end));
}

// True from `AirPort_Win::Play` until the clip calls `EndWashScore`, which includes the time after
// the number has reached its target.
bool ScratchView::IsPlayingAirAnimation() const {
    return m_AirPort_Win && m_AirPort_Win->bIsPlaying;
}

// When a count-up is found, its parent stays hidden until the count-up's own object is off, so
// showing the parent does not start a child's clip early; `Play` switches it on later. An object
// without a count-up is simply shown.
void ScratchView::SetWinAnimation(engine::Object* go) {
    if (!go) return;
    engine::placeUnder(*go, m_tfWinAnimationParent ? m_tfWinAnimationParent.get() : &object());
    m_goWinAnimation = go;
    m_AirPort_Win = go->getComponentInChildren<AirPort_Win>(true);
    go->setActive(m_AirPort_Win == nullptr);
    if (m_AirPort_Win) m_AirPort_Win->object().setActive(false);
    go->setActive(true);
}

// ---- The cover's shader ----

namespace {

// A soft diagonal gleam across the silver, placed by the shine value (0 the lower-left corner, 1 the upper-right),
// and the whole cover a little brighter at the gleam's passing.
constexpr const char* kFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float u_alphaClip;
uniform float _BeShiney;
in vec2 v_uv;
in vec2 v_rawUv;
in vec4 v_color;
in vec4 v_extra;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    vec2 size = v_extra.zw - v_extra.xy;
    vec2 p = (size.x <= 0.0 || size.y <= 0.0) ? v_rawUv : (v_rawUv - v_extra.xy) / size;
    float along = (p.x + p.y) * 0.5;
    float band = 1.0 - smoothstep(0.0, 0.16, abs(along - mix(-0.2, 1.2, _BeShiney)));
    c.rgb += vec3(1.0, 1.0, 0.92) * 0.55 * band * c.a;
    if (c.a <= u_alphaClip) discard;
    o_color = c;
}
)";

}  // namespace

// Can be called repeatedly: a shader already registered under the name is kept. The gleam's centre
// runs from -0.2 to 1.2 along the diagonal and its half width is 0.16, so at shine 0, the default,
// it ends at -0.04 and at shine 1 it begins at 1.04, both off the cover; at 0.5 it lies across the
// middle. Positions are measured within the sprite's own rectangle, or over the raw coordinates
// when that rectangle is empty.
void defineScratchShader() {
    using engine::gfx::PropertyType;
    if (engine::gfx::Shader::find("Sprites/ScratchCover")) return;
    engine::gfx::Shader::define({"Sprites/ScratchCover",
                                 {{ui::kSpriteVertexShader, kFragment}},
                                 {{"_MainTex", PropertyType::Texture, glm::vec4(1.0f)},
                                  {"_Color", PropertyType::Color, glm::vec4(1.0f)},
                                  {kShineValue, PropertyType::Float, glm::vec4(0.0f)}}});
}

}  // namespace GameService013
