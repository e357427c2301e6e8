#pragma once
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/016/rules/Plate.h"

namespace GameService016 {

class DollPlate;
class SpriteGroup;

/// The 26 lines of the plate, built when the component starts: the line's number, then its cells in reading order,
/// `NOT_UNIT` past its end.
class LineCheckRule : public engine::Component {
public:
    static void describe(engine::Type<LineCheckRule>& type);
    void SetRule();
    std::array<LineRow, MAX_LINE> m_LineRule{};

private:
    void Awake() override { SetRule(); }
};

/// Reads a line of the plate's board into runs; each paying run is recorded on the plate and its cells marked.
class LineCheck : public engine::Component {
public:
    static void describe(engine::Type<LineCheck>& type);
    void CheckLine(const LineRow& row, DollPlate& plate);

    int32_t m_iBet = 200;  // the panel's bet, taken at every evaluation
    int32_t m_iLineBet = LINE_BET;
    int32_t m_iWinScore = 0;  // the last recorded run's win
};

/// Draws the runs of an evaluation over the plate: a copy of the straight or the diagonal template for each run,
/// given the run's picture and placed at the run's middle.
class LineShower : public engine::Component {
public:
    static void describe(engine::Type<LineShower>& type);
    void initLineShower();
    void Show(int line, int start, int length, int color);
    void Hide();
    int drawn() const { return int(m_drawn.size()); }

    engine::Ref<engine::Object> m_aHorizontal, m_aOblique;

private:
    void Awake() override { initLineShower(); }

    SpriteGroup* m_group = nullptr;
    std::vector<engine::Ref<engine::Object>> m_drawn;
};

}  // namespace GameService016
