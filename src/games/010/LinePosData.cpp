/*
 * Hands the 20 line shapes to the line manager at start, then drives one show per win. `showRoute`
 * starts the lines and turns on their numbers; the manager's show-end callback lets `NormalGame`
 * present the win and starts a short wait before the fade; the fade-end callback sets the flag
 * that `NormalGame` polls before it plays on. Shown numbers run from 1 to 20 while the manager and
 * the image lists count from 0, so the code converts with k - 1. `setLineSprite` swaps the sprites
 * between the normal and the free-game dress.
 */
#include "games/010/LinePosData.h"

#include <array>
#include <initializer_list>

#include "engine/scene/Placement.h"
#include "engine/scene/Task.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "games/010/NormalGame.h"

namespace GameService010 {

namespace {

using Points = std::initializer_list<std::array<float, 2>>;

// The default geometry, by shown number: the layer spans x −450 to 450 over the reels.
const std::array<Points, LinePosData::kLines> kLinePoints{{
    {{-450, 0}, {450, 0}},
    {{-450, 195}, {450, 195}},
    {{-450, -140}, {450, -140}},
    {{-450, 245}, {0, -140}, {450, 245}},
    {{-450, -190}, {0, 190}, {450, -190}},
    {{-450, 50}, {-300, 50}, {-200, 160}, {200, 160}, {300, 50}, {450, 50}},
    {{-450, -45}, {-300, -45}, {-200, -120}, {200, -120}, {300, -45}, {450, -45}},
    {{-450, 150}, {-175, 150}, {175, -90}, {450, -90}},
    {{-450, -100}, {-175, -100}, {175, 145}, {450, 145}},
    {{-450, 100}, {-350, 20}, {-170, 170}, {175, -140}, {300, 10}, {450, 100}},
    {{-450, 50}, {-175, -140}, {175, 190}, {300, 50}, {450, 50}},
    {{-450, 245}, {-175, 30}, {175, 30}, {450, 245}},
    {{-450, -190}, {-175, -30}, {175, -30}, {450, -190}},
    {{-450, 145}, {-300, 145}, {-190, 40}, {0, 190}, {190, 40}, {300, 145}, {450, 145}},
    {{-450, -90}, {-300, -90}, {-190, 20}, {0, -150}, {190, 20}, {300, -90}, {450, -90}},
    {{-450, 0}, {-180, 0}, {0, 180}, {180, 0}, {450, 0}},
    {{-450, -40}, {-180, -40}, {0, -180}, {180, -40}, {450, -40}},
    {{-450, 190}, {-180, 190}, {0, -140}, {180, 190}, {450, 190}},
    {{-450, -140}, {-180, -140}, {0, 190}, {180, -140}, {450, -140}},
    {{-450, 100}, {-350, 30}, {-180, 180}, {0, -160}, {180, 180}, {350, 30}, {450, 100}},
}};

// The second set moves a few heights: (shown number, point, y).
struct Moved {
    int line, point;
    float y;
};
constexpr std::array<Moved, 9> kSecondSet{{
    {1, 0, -5},
    {1, 1, -5},
    {2, 0, 188},
    {2, 1, 188},
    {3, 0, -152},
    {3, 1, -152},
    {5, 0, -207},
    {5, 2, -207},
    {16, 0, -7},
}};
// Set ids other than this one get the default shapes unchanged.
constexpr int kSecondSetId = 1;

constexpr float kFadeWait = 0.3f;
// Ten steps of 0.1 add up to 1, and at 0.03 s a step they take about 0.3 s.
constexpr int kFadeSteps = 10;
constexpr float kFadeStep = 0.1f, kFadeEvery = 0.03f;

// A missing sprite leaves the images with the one they had, and empty image slots are skipped.
void setSprite(const std::vector<engine::Ref<engine::Image>>& images, const std::shared_ptr<engine::gfx::Sprite>& s) {
    if (!s) return;
    for (const auto& image : images)
        if (image) image->setSprite(s);
}

}  // namespace

// The fields bound here are the ones set from outside by name; the line manager, the end pieces
// and the show flag are run-time state that `Start` and the callbacks fill in.
void LinePosData::describe(engine::Type<LinePosData>& type) {
    type.field("m_imageLineNumber", &LinePosData::m_imageLineNumber)
        .field("m_spriteNStart", &LinePosData::m_spriteNStart)
        .field("m_spriteNEnd", &LinePosData::m_spriteNEnd)
        .field("m_spriteFStart", &LinePosData::m_spriteFStart)
        .field("m_spriteFEnd", &LinePosData::m_spriteFEnd)
        .field("m_spriteNormalLine", &LinePosData::m_spriteNormalLine)
        .field("m_spriteFreeGameLine", &LinePosData::m_spriteFreeGameLine)
        .field("m_spriteNormalLight", &LinePosData::m_spriteNormalLight)
        .field("m_spriteFreeGameLight", &LinePosData::m_spriteFreeGameLight)
        .field("m_LineObj", &LinePosData::m_LineObj)
        .field("m_iData", &LinePosData::m_iData);
}

// Copies the default points, then overwrites single heights for the second set. A number outside 1
// to 20 gives an empty list. For example, `geometry(2, 1)` gives (-450, 188) and (450, 188), where
// set 0 has both at 195.
std::vector<glm::vec3> LinePosData::geometry(int shownNumber, int set) {
    if (shownNumber < 1 || shownNumber > kLines) return {};
    std::vector<glm::vec3> points;
    for (const auto& p : kLinePoints[size_t(shownNumber - 1)]) points.push_back({p[0], p[1], 0});
    if (set == kSecondSetId)
        for (const Moved& m : kSecondSet)
            if (m.line == shownNumber && m.point < static_cast<int>(points.size())) points[size_t(m.point)].y = m.y;
    return points;
}

void LinePosData::Start() {
    engine::placeAt(object());
    m_LineManager = object().getComponent<slot::CLineManager>();
    if (slot::CLineManager* lines = m_LineManager.get()) {
        // Lines are added in order of shown number, so line k gets index k - 1 in the manager.
        // `showRoute` relies on that order.
        for (int k = 1; k <= kLines; ++k) lines->addLine(geometry(k, m_iData));
        // The callbacks hold a `Ref` and test it, so a call that comes after this component is
        // gone does nothing.
        engine::Ref<LinePosData> self(this);
        lines->SetDelegateShowAllLineEnd([self] {
            if (self) self->onShowEnd();
        });
        lines->SetDelegateShowAllFadeOutEnd([self] {
            if (self) self->onFadeOutEnd();
        });
        for (int i = 0; i < kLines; ++i) {
            const auto piece = [](engine::Object* o) {
                return o ? o->getComponentInChildren<engine::Image>(true) : nullptr;
            };
            // A slot is added even when no image is found, which keeps both lists in step with the
            // line indexes.
            m_LineStart.emplace_back(piece(lines->GetLineStartSceneObject(i)));
            m_LineEnd.emplace_back(piece(lines->GetLineEndSceneObject(i)));
        }
    }
    if (m_LineObj) m_LineObj->setParent(object().parent(), false);
    // The numbers lie over the lines and their end pieces, so that a line seems to leave its number.
    if (!m_imageLineNumber.empty() && m_imageLineNumber.front())
        if (engine::Object* numbers = m_imageLineNumber.front()->object().parent(); numbers && numbers != &object())
            numbers->setAsLastSibling();
    // The end pieces come from a template shared by both dresses; each dress colours them as its own lines.
    setLineSprite(false);
}

// Clears the finished flag first, so that `NormalGame` holds the next step until the fade has
// ended. Numbers outside 1 to 20 are skipped, and a line without a number image is still drawn.
void LinePosData::showRoute(const std::vector<int>& numbers) {
    m_bOnShowEnd = false;
    for (int k : numbers) {
        if (k < 1 || k > kLines) continue;
        if (m_LineManager) m_LineManager->RunLineAnimation(k - 1);
        if (size_t(k - 1) < m_imageLineNumber.size() && m_imageLineNumber[size_t(k - 1)])
            m_imageLineNumber[size_t(k - 1)]->object().setActive(true);
    }
}

void LinePosData::onShowEnd() {
    // The score is released before the fade begins, so the win pop-up can run while the lines are
    // still on screen.
    if (NormalGame* game = NormalGame::Instance()) game->_bCanShowScore(true);
    startTask(fadeLater());
}

engine::Task LinePosData::fadeLater() {
    co_await engine::seconds(kFadeWait);
    if (m_LineManager) m_LineManager->FadeOut(kFadeSteps, kFadeStep, kFadeEvery);
}

// From here `NormalGame::stepIntoFreeGame` may hide the numbers and go on.
void LinePosData::onFadeOutEnd() {
    m_bOnShowEnd = true;
}

// Hides the numbers only; the lines themselves go with the manager's fade.
void LinePosData::closeLine() {
    for (const auto& image : m_imageLineNumber)
        if (image) image->object().setActive(false);
}

// Changes lines, end pieces and numbers together. `Start` must have filled the end-piece lists
// before this is called, or those pieces keep their old sprites.
void LinePosData::setLineSprite(bool isFreeGame) {
    closeLine();
    if (m_LineManager) {
        const auto& line = isFreeGame ? m_spriteFreeGameLine : m_spriteNormalLine;
        if (line) m_LineManager->setChangeLineSprite(line.shared());
    }
    setSprite(m_LineStart, (isFreeGame ? m_spriteFStart : m_spriteNStart).shared());
    setSprite(m_LineEnd, (isFreeGame ? m_spriteFEnd : m_spriteNEnd).shared());
    setSprite(m_imageLineNumber, (isFreeGame ? m_spriteFreeGameLight : m_spriteNormalLight).shared());
}

}  // namespace GameService010
