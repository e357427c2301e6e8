#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "slot/reels/CSlotUnit.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/show/CLineManager.h"

namespace GameCommon {

/// A machine's pay-line layer over the line drawer: lines drawn from either end (entry n < count from the left,
/// count + n the same line from the right) with that end's tail, arrow and body, the line's two number markers
/// flashing, and, once every drawn line has shown, a wait of `m_fFadeTime` before all fade out together, after
/// which the markers go dark. A game gives it its polylines and its marker frames.
class LineLayer : public engine::Component {
public:
    static void describe(engine::Type<LineLayer>& type);

    /// Hands the drawer its polylines in entry order; with none, no line is ever drawn. `lines` is the number of
    /// pay lines (the entries are twice as many when every line is drawn both ways).
    void setLines(const std::vector<std::vector<glm::vec3>>& polylines, int lines);
    /// A rule table's lines (each a list of points with `x` and `y`) as the drawer's polylines, on the layer's plane.
    template <class Table>
    static std::vector<std::vector<glm::vec3>> polylines(const Table& table) {
        std::vector<std::vector<glm::vec3>> lines;
        for (const auto& line : table) {
            auto& points = lines.emplace_back();
            for (const auto& p : line) points.push_back({p.x, p.y, 0});
        }
        return lines;
    }
    /// The frames a marker plays once when its line is drawn.
    void setMarkerFrames(slot::SpriteList frames) { m_SprNumEffect = std::move(frames); }

    /// Draws entry `entry` and flashes its markers (`entry mod lines` and that + `lines`).
    void showLine(int entry);
    /// Every marker dark and every line hidden at once.
    void clear();

    int lineCount() const { return m_iLines; }
    slot::CLineManager* drawer() const { return m_LineManager.get(); }

    engine::Ref<slot::CLineManager> m_LineManager;
    std::vector<engine::Ref<engine::Image>> m_imageLineNumber;
    engine::AssetRef<engine::gfx::Sprite> m_SprLeftTail, m_SprLeftArrow, m_SprLeftBody;
    engine::AssetRef<engine::gfx::Sprite> m_SprRightTail, m_SprRightArrow, m_SprRightBody;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    bool m_bShowLine = true;
    bool m_bRunAni = false;
    float m_fFadeTime = 1.5f;
    float m_fMarkerSlowSpeed = 2.5f;
    /// A marker's whole object (its plate and number too) shows only while its line does.
    bool m_bMarkerObjects = false;

protected:
    void Awake() override;

private:
    void onShowEnd();
    void onFadeOutEnd();
    engine::Task fadeAfterWait();
    void markersOff();

    slot::SpriteList m_SprNumEffect;
    int m_iLines = 0;
    int m_iEntries = 0;
    engine::TaskHandle m_fade;
};

}  // namespace GameCommon
