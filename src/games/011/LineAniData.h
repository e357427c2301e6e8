#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/TypeFwd.h"
#include "games/011/rules/Board.h"
#include "games/common/LineLayer.h"

namespace GameService011 {

/// The fifteen pay lines as drawn: four sets of polylines, one for each machine's pictures, in the layer's units.
struct LineShapes {
    using Set = std::array<std::vector<glm::vec3>, LINE_COUNT>;
    static const Set m_11_VecAryLinePos;
    static const Set m_33_VecAryLinePos;
    static const Set m_52_VecAryLinePos;
    static const Set m_76_VecAryLinePos;
    /// Set 0 to 3; any other number the first.
    static const Set& set(int index);
};

/// The pay-line layer: the machine's set of line shapes (`m_iData`), each line drawn at once or growing, its badge
/// lit, and once every line shown has finished, a wait of `m_fFadeTime` before all fade out and the badges go dark.
class LineAniData : public GameCommon::LineLayer {
public:
    static void describe(engine::Type<LineAniData>& type);

    /// Hands the drawer the fifteen lines of the chosen set, once.
    void AddLine();
    void showLine(int line);

    int m_iData = 0;
    int lineCount() const { return m_iLineCount; }

private:
    void Awake() override;

    int m_iLineCount = 0;
    bool m_bAdded = false;
};

}  // namespace GameService011
