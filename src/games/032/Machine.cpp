/*
 * Builds and drives what the player sees of the machine: the reels, the still cells over them and
 * the win lines. SetResult gives the reels the symbols to stop on and puts the same symbols on the
 * cells, which CreatePlayUnit must have made before; each landing comes back through
 * BarTouchGround for its sound. A cell's win effect is timed by its own effect object and takes
 * its frames from the scene's SpriteGroup. The line drawings are computed once as static tables,
 * and LineAni::Initial picks one by `m_eGame`.
 */
#include "games/032/Machine.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/common/CellParts.h"
#include "slot/reels/CBarUnit.h"

namespace GameService032 {

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.field("m_Sprite", &SpriteGroup::m_Sprite)
        .field("m_SprSquareEffect", &SpriteGroup::m_SprSquareEffect)
        .field("m_SprNumEffect", &SpriteGroup::m_SprNumEffect);
}

// Keeps the order and one entry per reference, so that a symbol number is the same index in both
// lists.
slot::SpriteList SpriteGroup::list(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& refs) {
    slot::SpriteList out;
    for (const auto& r : refs) out.push_back(r.shared());
    return out;
}

// ---- Cells ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.base<slot::CSlotUnit>()
        .field("m_imgIcon", &PlayUnit::m_imgIcon)
        .field("m_ImgEffect", &PlayUnit::m_ImgEffect)
        .field("m_tEffect", &PlayUnit::m_tEffect);
}

void PlayUnit::Init() {
    // Both lookups run only while the reference is unset, so a repeated Init keeps what it found.
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>();
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    GameCommon::findCellParts(*this, "Bg_Front");  // its win frame draws over every cell
    initFX();
}

void PlayUnit::initFX() {
    if (m_ImgEffect) m_ImgEffect->setEnabled(false);
}

void PlayUnit::setIcon(int index, bool) {
    // Stored before the checks, so DoWinAni passes on the current symbol even when no picture
    // could be set.
    m_iIconIndex = index;
    if (!m_SpriteGroup || !m_imgIcon) return;
    const auto& sprites = m_SpriteGroup->m_Sprite;
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    m_imgIcon->setSprite(sprites[size_t(index)].shared());
}

void PlayUnit::DoWinAni(float seconds, std::function<void()> done) {
    // The cell hands itself over as the effect to play: playFX and stopFX lead to PlayWinAni, and
    // UpdateTick moves the time on.
    m_effect.start(seconds, *this, 0, m_iIconIndex, std::move(done));
}

void PlayUnit::PlayWinAni(bool on) {
    if (!m_ImgEffect) return;
    if (on) {
        // Switched on before the frames are looked for, so without an animator or a SpriteGroup
        // the effect still shows as a still picture.
        m_ImgEffect->setEnabled(true);
        if (m_SpriteAni && m_SpriteGroup)
            m_SpriteAni->PlayOnce(m_ImgEffect.get(), m_SpriteGroup->getSprSquareEffect(), 1.5f, true, true, {});
    } else {
        if (m_SpriteAni) m_SpriteAni->Stop(m_ImgEffect.get(), true);
        m_ImgEffect->setEnabled(false);
    }
}

// ---- Reels ----

void CBarMachine::describe(engine::Type<CBarMachine>& type) {
    type.base<slot::CBarManager>()
        .field("m_vMorePos", &CBarMachine::m_vMorePos)
        .field("m_vFirstPos", &CBarMachine::m_vFirstPos)
        .field("m_pPlayUnit", &CBarMachine::m_pPlayUnit)
        .field("m_SoundMgr", &CBarMachine::m_SoundMgr);
}

void CBarMachine::SetBarPos() {
    for (size_t i = 0; i < m_listBarUnit.size(); ++i)
        if (auto* reel = m_listBarUnit[i].get()) {
            // With the default values reel 0 is at x -340, reel 2 at 0 and reel 4 at 340, all at
            // the same height. A missing reel leaves its place empty; the others don't close up.
            const glm::vec2 at = m_vFirstPos + m_vMorePos * float(i);
            reel->transform().setLocalPosition({at.x, at.y, 0});
        }
}

void CBarMachine::CreatePlayUnit() {
    engine::Ref<CBarMachine> self(this);
    // The callback is kept by the cells' set-up and may run later, hence the Ref and its test.
    const auto landed = [self] {
        if (self) self->BarTouchGround();
    };
    m_cells.setUp<PlayUnit>(*this, m_pPlayUnit.get(), kRows, landed, [](int, PlayUnit& unit) { unit.Init(); });
}

void CBarMachine::SetResult(const Board& board) {
    // The reels get pointers to these lists, so they live in a member and not on the stack. The
    // outer vector gets its full size before the loop; growing it inside would move lists already
    // handed out.
    m_targets.assign(m_listBarUnit.size(), {});
    for (size_t r = 0; r < m_listBarUnit.size() && r < size_t(kReels); ++r) {
        auto& target = m_targets[r];
        for (int row = 0; row < kRows; ++row) {
            const int symbol = board[size_t(cellIndex(int(r), row))];
            target.push_back(symbol);
            if (PlayUnit* unit = cell(cellIndex(int(r), row))) unit->setIcon(symbol, false);
        }
        if (auto* reel = m_listBarUnit[r].get()) reel->setTarget(&target);
    }
}

void CBarMachine::ResetAssign(const Board& board) {
    for (size_t r = 0; r < m_listBarUnit.size() && r < size_t(kReels); ++r) {
        std::vector<int> target(static_cast<size_t>(kRows), 0);
        // This call takes the rows in the opposite order to SetResult: the board's rows 0, 1, 2 go
        // to places 2, 1, 0.
        for (int k = 0; k < kRows; ++k) target[size_t(kRows - 1 - k)] = board[size_t(cellIndex(int(r), k))];
        if (auto* reel = m_listBarUnit[r].get()) reel->ResetAssign(target);
    }
}

void CBarMachine::BarTouchGround() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::LAND);
}

// ---- Lines ----

void LineAni::describe(engine::Type<LineAni>& type) {
    type.base<GameCommon::LineLayer>().field("m_eGame", &LineAni::m_eGame);
}

namespace {

using Polylines = std::vector<std::vector<glm::vec3>>;

/// A machine's 18 drawings: its window (the half width of the lines and the heights of the three rows) and the
/// entries drawn by hand, which stand as they are; the other lines are derived from the line table.
Polylines drawLines(float halfWidth, std::array<float, kRows> rowY,
                    const std::map<int, std::vector<glm::vec3>>& given) {
    // The reels' centres, equal to CBarMachine's default positions. They are fixed here, so lines
    // do not follow a change of `m_vFirstPos` or `m_vMorePos` in the scene.
    const float reelX[kReels] = {-340, -170, 0, 170, 340};
    // A bent line leaves and enters the window a little outside its end rows, so that it stays apart from the
    // straight lines there.
    static constexpr std::array<float, kLines> kLift{0, 0, 0, 48, -46, -50, 50, 50, -50};
    Polylines lines;
    for (int line = 0; line < kLines; ++line) {
        if (const auto found = given.find(line); found != given.end()) {
            lines.push_back(found->second);
            continue;
        }
        std::array<int, kReels> rows{};
        // The line table holds cell numbers; the remainder by the row count is the row, so 7 gives
        // row 1.
        for (int i = 0; i < kReels; ++i) rows[size_t(i)] = GameRule::m_LineRule[size_t(line)][size_t(i)] % kRows;
        if (std::all_of(rows.begin(), rows.end(), [&](int r) { return r == rows[0]; })) {
            lines.push_back({{-halfWidth, rowY[size_t(rows[0])], 0}, {halfWidth, rowY[size_t(rows[0])], 0}});
            continue;
        }
        // The lifted ends run in to the last reel of the end row (at least 80 in), and the line turns only where
        // its course changes: a straight stretch across several reels is one segment, so that a bent line has five
        // or six points.
        const float endY = rowY[size_t(rows[0])] + kLift[size_t(line)];
        // `first` ends the opening run of equal rows and `last` begins the closing one. Rows
        // 0,0,1,0,0 give 1 and 3; at a half width of 450 the points then lie at x -450, -170, 0,
        // 170 and 450. Both ends take their height from the first row, so a bent line must end in
        // the row it starts in.
        int first = 0, last = kReels - 1;
        while (first + 1 < kReels && rows[size_t(first + 1)] == rows[0]) ++first;
        while (last > 0 && rows[size_t(last - 1)] == rows[kReels - 1]) --last;
        std::vector<glm::vec3> points{{-halfWidth, endY, 0},
                                      {std::max(-halfWidth + 80, first > 0 ? reelX[first] : -halfWidth), endY, 0}};
        // A point is added only where the step between rows changes. Rows 0,1,2,1,0 turn once, at
        // reel 2, which makes five points; rows 0,1,1,1,0 turn at reels 1 and 3, which makes six.
        for (int i = first + 1; i < last; ++i)
            if (rows[size_t(i)] - rows[size_t(i - 1)] != rows[size_t(i + 1)] - rows[size_t(i)])
                points.push_back({reelX[i], rowY[size_t(rows[size_t(i)])], 0});
        points.push_back({std::min(halfWidth - 80, last < kReels - 1 ? reelX[last] : halfWidth), endY, 0});
        points.push_back({halfWidth, endY, 0});
        lines.push_back(std::move(points));
    }
    for (int line = 0; line < kLines; ++line) {
        auto reversed = lines[size_t(line)];
        std::reverse(reversed.begin(), reversed.end());
        lines.push_back(std::move(reversed));
    }
    return lines;
}

}  // namespace

const Polylines LineAni::m_61_VecAryLinePos =
    drawLines(430, {170, 20, -130},
              {{3, {{-430, 218, 0}, {-350, 218, 0}, {0, -130, 0}, {350, 218, 0}, {430, 218, 0}}},
               {4, {{-430, -176, 0}, {-350, -176, 0}, {0, 170, 0}, {350, -176, 0}, {430, -176, 0}}}});
const Polylines LineAni::m_62_VecAryLinePos = drawLines(450, {157, 15, -125}, {});
const Polylines LineAni::m_63_VecAryLinePos = drawLines(440, {175, 25, -125}, {});

const std::vector<std::vector<glm::vec3>>& LineAni::linePositions(int game) {
    switch (game) {
        case Game_62:
            return m_62_VecAryLinePos;
        case Game_63:
            return m_63_VecAryLinePos;
        // An unknown number gets machine 61's set, so there is always a full table to index.
        default:
            return m_61_VecAryLinePos;
    }
}

void LineAni::Initial(const SpriteGroup* sprites) {
    engine::placeAt(object());
    if (sprites) setMarkerFrames(sprites->getSprNumEffect());
    const auto& polylines = linePositions(m_eGame);
    setLines(polylines, kLines);
    // Each line's two number plates stand just outside its ends.
    for (int line = 0; line < kLines; ++line) {
        // Plate `line` goes to the left end and plate `line + kLines` to the right one: on machine
        // 61 at x -470 and 470. A scene with fewer plates just leaves the rest out.
        const glm::vec3 first = polylines[size_t(line)].front(), last = polylines[size_t(line)].back();
        for (const auto& [marker, at] :
             {std::pair{line, first - glm::vec3(40, 0, 0)}, std::pair{line + kLines, last + glm::vec3(40, 0, 0)}})
            if (marker < static_cast<int>(m_imageLineNumber.size()))
                if (engine::Image* image = m_imageLineNumber[size_t(marker)].get())
                    image->transform().setLocalPosition(at);
    }
    // Machine 62 draws its lines inside its animated frame.
    if (m_eGame == Game_62 && object().parent()) {
        // Done last, while the plates' local positions above are already set under the old parent.
        // Without a "SpriteAni" beside this object the lines stay where they are.
        if (engine::Object* host = object().parent()->findChild("SpriteAni")) {
            for (const char* name : {"Line", "LineStart", "LineEnd"}) {
                if (engine::Object* child = object().findChild(name))
                    engine::placeUnder(*child, host, engine::KeepPlace{});
            }
        }
    }
}

}  // namespace GameService032
