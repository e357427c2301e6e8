#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Object;
}

namespace UITools {

/// A vertical wheel of entries that always comes to rest on one: a drag moves it under the finger, a flick glides on
/// and slows down, and whatever the wheel stops on is snapped to the nearest entry and reported. Only the visible
/// cells exist, cloned from a hidden template and reused as the wheel turns; each cell samples its animator's state
/// "scroll" at its place on the wheel (0 the top edge, 0.5 the middle, 1 the bottom edge) with speed 0, so the clip
/// gives the cells their size and fade. Positions are in entries: entry i is in the middle at position i.
class SnapWheel : public engine::Component,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    static constexpr float kScrollSeconds = 0.35f;
    static constexpr char kScrollState[] = "scroll";
    static void describe(engine::Type<SnapWheel>& type);

    /// Fills a cell with an entry; called whenever a cell shows another entry and on `refresh`.
    std::function<void(int index, engine::Object& cell)> m_fillCell;
    /// Poses a cell at its place on the wheel (the time `cellTime` gives); without it the wheel samples the cell's
    /// animator itself.
    std::function<void(engine::Object& cell, float time)> m_placeCell;
    /// The entry the wheel came to rest on after a drag or a scroll.
    std::function<void(int index)> m_onSelected;

    /// A new number of entries. A wheel beyond the new last entry moves onto it (and reports it).
    void setCount(int count);
    int count() const { return m_count; }
    /// Turns to an entry in 0.35 s, easing out (cubic); an index outside the entries is clamped.
    void scrollTo(int index);
    /// Stands on an entry at once, without a report.
    void jumpTo(int index);
    float position() const { return m_position; }
    bool moving() const { return m_dragging || m_tweening || m_velocity != 0; }
    /// Fills every visible cell again.
    void refresh();
    /// What the cell at a place on the wheel would sample: 0.5 in the middle.
    float cellTime(float offset) const;

    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void layout(bool refill);
    void settle();
    void arrive(int index);
    float clampPosition(float position) const;

    engine::Ref<engine::Object> m_cellTemplate;
    float m_fCellSize = 64;
    int m_iVisibleCells = 5;
    float m_fDecelerationRate = 0.02f;  // the share of the glide speed left after a second

    std::vector<engine::Ref<engine::Object>> m_cells;
    std::vector<int> m_cellIndex;
    int m_count = 0;
    float m_position = 0;
    float m_velocity = 0;  // entries a second
    bool m_dragging = false;
    float m_dragStartY = 0, m_dragStartPosition = 0, m_lastY = 0;
    bool m_tweening = false;
    float m_tweenFrom = 0, m_tweenTo = 0, m_tweenTime = 0;
    int m_iReported = -1;
    bool m_bLaidOut = false;
};

}  // namespace UITools
