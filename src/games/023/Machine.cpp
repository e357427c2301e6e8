/*
 * Shows a board as moving reels, as still cells laid over them and as pay lines. The board becomes
 * Units, each a symbol with a size and a piece index; the reels get strips made from these, and
 * the cells get the same pieces through setIcon. In a spin StartRun comes first and SetResult then
 * supplies the strips, while SetSpecialRun does both at once. The last reel to stop uncovers the
 * cells and raises m_Finish or m_RunFinish. Cells are numbered reel by reel as 4 * reel + row, so
 * row 3 of reel 2 is cell 11.
 */
#include "games/023/Machine.h"

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/common/CellParts.h"
#include "slot/reels/CBarUnit.h"
#include "slot/reels/ReelRandom.h"

namespace GameService023 {

// ---- Pictures ----

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.field("m_SprIcon_Wild", &SpriteGroup::m_SprIcon_Wild)
        .field("m_SprIcon_00", &SpriteGroup::m_SprIcon_00)
        .field("m_SprIcon_01", &SpriteGroup::m_SprIcon_01)
        .field("m_SprIcon_02", &SpriteGroup::m_SprIcon_02)
        .field("m_SprIcon_03", &SpriteGroup::m_SprIcon_03)
        .field("m_SprIcon_04", &SpriteGroup::m_SprIcon_04)
        .field("m_SprIcon_05", &SpriteGroup::m_SprIcon_05)
        .field("m_SprIcon_Bonus", &SpriteGroup::m_SprIcon_Bonus)
        .field("m_SprIcon_FreeGame", &SpriteGroup::m_SprIcon_FreeGame)
        .field("m_SprFrameEffect", &SpriteGroup::m_SprFrameEffect)
        .field("m_SprFreeAni", &SpriteGroup::m_SprFreeAni);
}

slot::SpriteList SpriteGroup::list(const Refs& refs) {
    // Keeps the order of the references, which is the order of the animation's frames.
    slot::SpriteList out;
    for (const auto& r : refs) out.push_back(r.shared());
    return out;
}

std::shared_ptr<engine::gfx::Sprite> SpriteGroup::getSprIcon(int symbol, int size, int piece) const {
    if (symbol < 0 || symbol > kMaxSymbol || size < 0 || size > 3 || piece < 0) return nullptr;
    // The position in this array is the symbol number: 0 is the wild, 1 to 6 are m_SprIcon_00 to
    // m_SprIcon_05 (so symbol 1 uses _00), 7 is the bonus and 8 the free game. A new order here
    // would show wrong pictures on every board.
    const Refs* arrays[kSymbols] = {&m_SprIcon_Wild, &m_SprIcon_00, &m_SprIcon_01,    &m_SprIcon_02,      &m_SprIcon_03,
                                    &m_SprIcon_04,   &m_SprIcon_05, &m_SprIcon_Bonus, &m_SprIcon_FreeGame};
    const Refs& sprites = *arrays[symbol];
    // The pieces of all sizes lie in one list, singles first, so a size begins at kSizeStart:
    // piece 4 of a 3 × 3 symbol comes after 1 single and 4 pieces of 2 × 2, at 5 + 4 = 9. The
    // bonus symbol has one size, so its piece is the position itself.
    const int at = symbol == kBonusSymbol ? piece : piece + kSizeStart[size_t(size)];
    // A list with too few pictures gives an empty cell instead of a read past its end.
    if (at >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[size_t(at)].shared();
}

// ---- Cells ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.base<slot::CSlotUnit>()
        .field("m_imgIcon", &PlayUnit::m_imgIcon)
        .field("m_ImgEffect", &PlayUnit::m_ImgEffect)
        .field("m_tEffect", &PlayUnit::m_tEffect)
        .field("m_fSlowSpeed", &PlayUnit::m_fSlowSpeed);
}

void PlayUnit::Init() {
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>();
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    GameCommon::findCellParts(*this, "Bg");  // its win frame draws over every cell
    if (m_ImgEffect) m_ImgEffect->setEnabled(false);
}

void PlayUnit::setIcon(int symbol, int size, int piece) {
    if (!m_SpriteGroup || !m_imgIcon) return;
    // A symbol without a picture (−1 from a board byte 0) shows an empty cell.
    auto sprite = m_SpriteGroup->getSprIcon(symbol, size, piece);
    m_imgIcon->setEnabled(sprite != nullptr);
    if (sprite) m_imgIcon->setSprite(std::move(sprite));
}

void PlayUnit::DoWinAni(float seconds, int loops, std::function<void()> done) {
    // Stored before start, because the effect comes back through playFX, which carries a position
    // and an animation but no loop count.
    m_iLoopTIme = loops;
    m_effect.start(seconds, *this, 0, kWinFrame, std::move(done));
}

void PlayUnit::DoFreeAni(float seconds, int loops, std::function<void()> done) {
    m_iLoopTIme = loops;
    m_effect.start(seconds, *this, 0, kFreeAni, std::move(done));
}

void PlayUnit::playFX(int, int animation) {
    // Remembered for stopFX, which is told only the position and must end the same animation.
    m_iAnimation = animation;
    if (animation == kFreeAni)
        PlayFreeAni(true, m_iLoopTIme);
    else
        PlayWinAni(true, m_iLoopTIme);
}

void PlayUnit::stopFX(int) {
    if (m_iAnimation == kFreeAni)
        PlayFreeAni(false, 0);
    else
        PlayWinAni(false, 0);
}

void PlayUnit::PlayWinAni(bool on, int loops) {
    if (!m_ImgEffect) return;
    if (on) {
        m_ImgEffect->setEnabled(true);
        if (m_SpriteAni && m_SpriteGroup)
            m_SpriteAni->PlayWithLoopTime(m_ImgEffect.get(), m_SpriteGroup->getSprFrameEffect(), loops, m_fSlowSpeed,
                                          true, true, {});
    } else {
        if (m_SpriteAni) m_SpriteAni->Stop(m_ImgEffect.get(), true);
        m_ImgEffect->setEnabled(false);
    }
}

void PlayUnit::PlayFreeAni(bool on, int loops) {
    if (!m_imgIcon) return;
    if (on) {
        // The animation plays in the icon's own image, so the still picture is kept here and put
        // back when it stops. The win frame needs no such step, as it has an image of its own.
        m_sprFree = m_imgIcon->sprite();
        // A cell without a picture has its image switched off by setIcon, and the animation would
        // not be seen.
        m_imgIcon->setEnabled(true);
        if (m_SpriteAni && m_SpriteGroup)
            m_SpriteAni->PlayWithLoopTime(m_imgIcon.get(), m_SpriteGroup->getSprFreeAni(), loops, m_fSlowSpeed, false,
                                          false, {});
    } else {
        if (m_SpriteAni) m_SpriteAni->Stop(m_imgIcon.get(), false);
        if (m_sprFree) m_imgIcon->setSprite(m_sprFree);
    }
}

// ---- Reels ----

void CBarMachine::describe(engine::Type<CBarMachine>& type) {
    type.base<slot::CBarManager>()
        .field("m_pPlayUnit", &CBarMachine::m_pPlayUnit)
        .field("m_sprBlurAll", &CBarMachine::m_sprBlurAll)
        .field("m_fDelay", &CBarMachine::m_fDelay)
        .field("m_fStopTime", &CBarMachine::m_fStopTime);
}

int CBarMachine::random(int n) {
    // Both bounds are included, so the result is 0 to n − 1, and n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(slot::reelRandom());
}

void CBarMachine::Init() {
    for (auto& reel : m_listBarUnit)
        if (reel && m_sprBlurAll) reel->ChangeBlurSpr(m_sprBlurAll.shared(), true);
    engine::Ref<CBarMachine> self(this);
    for (auto& reel : m_listBarUnit)
        if (reel) {
            // The reference lets a reel that outlives the machine call back without harm.
            reel->SetTouchGround([self] {
                if (self) self->BarTouchGround();
            });
            reel->m_bChangeWhenShock = true;
        }
    if (m_pPlayUnit) {
        m_cells.build(*this, *m_pPlayUnit, kRows);
        for (int i = 0; i < m_cells.count(); ++i)
            if (PlayUnit* unit = cell(i)) unit->Init();
    }
    // The cells stay hidden until the reels rest, in onBarStop or through Onstop.
    setPlayUnitActive(false);
}

void CBarMachine::CombineResult(const Board& board) {
    // Starts from empty units, so that no piece of the previous board stays behind.
    m_NowUnit = Units{};
    combine(m_NowUnit, board);
}

void CBarMachine::SetRandomResult() {
    // Four random boards one above the other, each with its own giant symbols.
    std::array<Units, 4> boards{};
    for (Units& u : boards) fillRandom(u, [this](int n) { return random(n); });
    // The reels are given addresses into m_ran, so it is a member and is filled completely before
    // they get them. Each strip holds 4 boards of 4 rows, 16 entries.
    m_ran.assign(size_t(kReels), {});
    for (int k = 0; k < kReels; ++k)
        for (int l = 0; l < 4; ++l)
            for (int m = 0; m < kRows; ++m)
                m_ran[size_t(k)].push_back(spriteIndex(boards[size_t(l)][size_t(4 * k + m)]));
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kReels); ++k)
        if (m_listBarUnit[k]) m_listBarUnit[k]->setRanTarget(&m_ran[k]);
}

// Builds the strip that joins the board at its last row. Where a giant symbol is cut off there,
// its remaining pieces go into the strip from row 0 down; the other cells are filled at random.
// Needs m_NowUnit, so CombineResult must have run.
void CBarMachine::SetPreResult() {
    Units p{};
    for (int k = 0; k < kReels; ++k) {
        const Unit& u = m_NowUnit[size_t(4 * k + 3)];
        const int s = u.m_iSize, n = s + 1;
        // Singles have nothing to continue, and neither has a symbol whose piece index has already
        // reached kIndexCount for its size.
        if (s < 1 || u.m_iIndex >= kIndexCount[size_t(s)]) continue;
        // Pieces are numbered row by row, so the one below is n further on. With a 3 × 3 symbol (s
        // 2, n 3) and its piece 1 in the last row, the strip gets piece 4 in row 0 and piece 7 in
        // row 1.
        int piece = u.m_iIndex + n;
        for (int row = 0; row < kRows; ++row) {
            p[size_t(4 * k + row)].SetUnit(u.m_iIcon, s, piece);
            if (piece >= kIndexCount[size_t(s)]) break;
            piece += n;
        }
    }
    // After the carried pieces, so that the random symbols are laid out around them.
    fillRandom(p, [this](int n) { return random(n); });
    m_pre.assign(size_t(kReels), {});
    for (int k = 0; k < kReels; ++k)
        for (int m = 0; m < kRows; ++m) m_pre[size_t(k)].push_back(spriteIndex(p[size_t(4 * k + m)]));
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kReels); ++k)
        if (m_listBarUnit[k]) m_listBarUnit[k]->setPreTarget(&m_pre[k]);
}

// The mirror of SetPreResult: builds the strip that joins the board at row 0, filling it from its
// last row upwards with the missing upper pieces of a cut symbol.
void CBarMachine::SetNextResult() {
    Units nx{};
    for (int k = 0; k < kReels; ++k) {
        const Unit& u = m_NowUnit[size_t(4 * k)];
        const int s = u.m_iSize, n = s + 1;
        // An index below n lies in the symbol's own first row, so nothing of it is missing above.
        if (s < 1 || u.m_iIndex < n) continue;
        // With piece 7 of a 3 × 3 symbol in row 0 of the board, the strip gets piece 4 in row 3
        // and piece 1 in row 2; 1 is below n = 3, so the loop ends there.
        int piece = u.m_iIndex - n;
        for (int row = kRows - 1; row >= 0; --row) {
            nx[size_t(4 * k + row)].SetUnit(u.m_iIcon, s, piece);
            if (piece < n) break;
            piece -= n;
        }
    }
    fillRandom(nx, [this](int n) { return random(n); });
    m_next.assign(size_t(kReels), {});
    for (int k = 0; k < kReels; ++k)
        for (int m = 0; m < kRows; ++m) m_next[size_t(k)].push_back(spriteIndex(nx[size_t(4 * k + m)]));
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kReels); ++k)
        if (m_listBarUnit[k]) m_listBarUnit[k]->setNextTarget(&m_next[k]);
    // Tells BarTouchGround that the strips for this board are done.
    m_bSetNext = true;
}

void CBarMachine::StartRun() {
    m_bSetNext = false;
    m_iStopped = 0;
    setPlayUnitActive(false);
    // A reel that stopped on time before its random strip ran out would run the rest of it again and stop on the
    // last board when it is used up, before this spin's result has come: the new run waits for its own strips.
    static const std::vector<int> kNoStrip;
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (auto* reel = m_listBarUnit[k].get()) {
            // Staggers the reels from left to right: at the default 0.1 the first gets 0 and the
            // fifth 0.4.
            reel->m_fDelayTime = m_fDelay * float(k);
            reel->m_fStopTime = m_fStopTime;
            // The reel is handed an address, which is why the empty strip is static.
            reel->setRanTarget(&kNoStrip);
        }
    BarStartRun();
}

// Gives reels and cells the same board, so that the picture does not change when the cells cover
// the resting reels. With `run` the reels also start at once, and each one started is counted for
// onBarStop.
void CBarMachine::setTargets(bool run) {
    m_targets.assign(size_t(kReels), {});
    for (int k = 0; k < kReels; ++k)
        for (int m = 0; m < kRows; ++m) {
            const Unit& u = m_NowUnit[size_t(4 * k + m)];
            // A cell without a picture lands on an empty reel cell.
            m_targets[size_t(k)].push_back(spriteIndex(u));
            if (PlayUnit* unit = cell(4 * k + m)) unit->setIcon(u.m_iIcon, u.m_iSize, u.m_iIndex);
        }
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kReels); ++k) {
        auto* reel = m_listBarUnit[k].get();
        if (!reel) continue;
        if (run) {
            // Counted per existing reel, so that onBarStop does not wait for one that is missing.
            ++m_iRunCount;
            reel->setRun(&m_targets[k]);
        } else {
            reel->setTarget(&m_targets[k]);
        }
    }
}

// The order matters: CombineResult fills m_NowUnit, which SetPreResult and setTargets read. The
// next strip is left to the first reel that touches ground.
void CBarMachine::SetResult(const Board& board) {
    m_bSpecialRun = false;
    m_iRunCount = int(std::min(m_listBarUnit.size(), size_t(kReels)));
    SetRandomResult();
    CombineResult(board);
    SetPreResult();
    setTargets(false);
}

void CBarMachine::SetSpecialRun(const Board& board) {
    m_iRunCount = 0;
    // SetSpecialRun does not pass through StartRun, so it resets the stop count and m_bSetNext
    // itself.
    m_iStopped = 0;
    m_bSpecialRun = true;
    m_bSetNext = false;
    SetRandomResult();
    CombineResult(board);
    SetPreResult();
    // Hidden before the reels start, or the previous board's cells would cover them as they turn.
    setPlayUnitActive(false);
    setTargets(true);
}

void CBarMachine::ResetAssign(const Board& board) {
    CombineResult(board);
    SetNextResult();
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kReels); ++k) {
        std::vector<int> target(size_t(kRows), 0);
        // Here the reel takes its rows in reverse: the board's row 0 goes to entry 3 and row 3 to
        // entry 0, unlike the strips in setTargets.
        for (int m = 0; m < kRows; ++m) target[size_t(kRows - 1 - m)] = spriteIndex(m_NowUnit[size_t(4 * k + m)]);
        if (auto* reel = m_listBarUnit[k].get()) reel->ResetAssign(target);
    }
    for (int i = 0; i < kCells; ++i)
        if (PlayUnit* unit = cell(i)) {
            const Unit& u = m_NowUnit[size_t(i)];
            unit->setIcon(u.m_iIcon, u.m_iSize, u.m_iIndex);
        }
}

void CBarMachine::BarTouchGround() {
    // The first reel to land builds the next strips for all reels; the flag keeps the later ones
    // from replacing them with other random symbols.
    if (!m_bSetNext) SetNextResult();
    if (m_SoundMgr) m_SoundMgr->PlaySound(NG_RollStop, 1);
}

void CBarMachine::onBarStop() {
    // With five reels the first four stops give 1 to 4 and return, and the fifth goes on.
    if (++m_iStopped < m_iRunCount) return;
    // Reset before the event, since a listener may start the next run from inside it.
    m_iStopped = 0;
    setPlayUnitActive(true);
    if (m_bSpecialRun)
        m_RunFinish.raise();
    else
        m_Finish.raise();
}

// ---- Lines ----

void LineArrow::describe(engine::Type<LineArrow>& type) {
    type.field("m_objPar", &LineArrow::m_objPar);
}

void LineArrow::Start() {
    // The trail has to stay for half a second after the end hides, so it hangs from the end's
    // parent and not from the end.
    if (m_objPar) m_objPar->setParent(object().parent(), true);
}

void LineArrow::OnEnable() {
    // A hide still pending from the last showing would otherwise put out the new trail.
    m_off.cancel();
    if (!m_objPar) return;
    // Moved while it is off, so that no streak is drawn from the old place to the new one.
    m_objPar->setActive(false);
    m_objPar->transform().setPosition(transform().position());
    m_objPar->setActive(true);
}

void LineArrow::OnDisable() {
    // The timer's function keeps its own copies of the trail and the start, and so does not touch
    // this component when it runs.
    engine::Ref<engine::Object> trail(m_objPar.get());
    const glm::vec3 start = m_VecStart;
    m_off = invoke(
        [trail, start] {
            if (!trail) return;
            trail->setActive(false);
            // A local position fits here because the trail has had the same parent as the end
            // since Start.
            trail->transform().setLocalPosition(start);
        },
        0.5f);
}

void LineArrow::Update() {
    const glm::vec3 at = transform().localPosition();
    // At the exact first or last point the trail is left where it is; it follows only while the
    // end is between them.
    if (!m_objPar || at == m_VecStart || at == m_VecEnd) return;
    m_objPar->transform().setPosition(transform().position());
}

void LineAni::describe(engine::Type<LineAni>& type) {
    type.base<GameCommon::LineLayer>();
}

void LineAni::Initial(SoundMgr* sound, const SpriteGroup*) {
    m_SoundMgr = sound;
    engine::placeAt(object());
    // These polylines also place the trails and the number plates below, so all three share the
    // same points.
    const auto lines = polylines(GameRule::m_VecAryLinePos());
    setLines(lines, kLines);
    // Each line's end carries its trail from the line's first point to its last.
    m_AryLineArrow.assign(size_t(kLines), nullptr);
    if (slot::CLineManager* manager = drawer())
        for (int line = 0; line < kLines; ++line)
            if (engine::Object* end = manager->GetLineEndSceneObject(line))
                if (LineArrow* arrow = end->getComponent<LineArrow>()) {
                    arrow->Init(lines[size_t(line)].front(), lines[size_t(line)].back());
                    m_AryLineArrow[size_t(line)] = arrow;
                }
    // Each line's number stands at its left end.
    for (int line = 0; line < kLines && line < static_cast<int>(m_imageLineNumber.size()); ++line)
        if (engine::Image* image = m_imageLineNumber[size_t(line)].get()) {
            const glm::vec3 first = lines[size_t(line)].front();
            image->transform().setLocalPosition(first - glm::vec3(34, 0, 0));
        }
}

void LineAni::showLine(int line, float delay) {
    engine::Ref<LineAni> self(this);
    // Runs later when there is a delay, so it checks that the layer still exists and reads
    // m_bShowLine at the moment of drawing. A line that comes up while that is off makes no sound.
    const auto show = [self, line] {
        if (!self) return;
        self->GameCommon::LineLayer::showLine(line);
        if (self->m_SoundMgr && self->m_bShowLine) self->m_SoundMgr->PlaySound(NG_Line, 1);
    };
    if (delay <= 0)
        show();
    else
        startTask(engine::waitThen(engine::seconds(delay), show));
}

}  // namespace GameService023
