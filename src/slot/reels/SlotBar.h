#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "slot/reels/SpritePool.h"

namespace slot {

/// One cell of a machine's reel (`SlotBar`): its picture shows a symbol of its list in the sprite library, at the
/// picture's natural size. Games derive their cells from it for pictures of their own (a tall wild, a shine).
class SlotUnit : public engine::Component {
public:
    static void describe(engine::Type<SlotUnit>& type);
    /// Shows the symbol's picture; a symbol outside the list is recorded and shows nothing new.
    void setSprite(int symbol);
    int symbol() const { return m_iSpriteIndex; }
    engine::Image* image() const { return m_iImage.get(); }

protected:
    void Awake() override;
    /// Shows a picture and records the symbol it stands for.
    void show(const std::shared_ptr<engine::gfx::Sprite>& sprite, int symbol);

    engine::Ref<engine::Image> m_iImage;
    int m_iSpriteIndex = 0;
    std::string m_SpriteName = "m_GameIcon";  // Its list in the sprite library.
    SpriteList m_sSpriteList;
};

/// The reel run that the strip-of-cells machines share: a column of cells that runs down on filler symbols,
/// accelerating to its top speed, lands its result bottom row first, runs down to the rest line and bounces. Cells
/// are copies of an inactive prototype, made when the reel starts; the strip turns by moving the bottom cell to the
/// top, never by making cells. Motion is counted per frame (speeds in layout units a frame, which must stay below
/// the cell pitch). What differs between games is data (speeds, acceleration, margins, fillers) or one of the
/// virtual steps below; a game derives its reel and fills those in. Engine thread.
///
/// States: IDLE → RUN (`setRun`) → SLOWDOWN (`setSlowdown`: each wrap lands a result symbol) → STOP (all landed, or
/// `setStop`) → SHOCK (at the rest line) → IDLE (bounce below speed 1).
class SlotBar : public engine::Component {
public:
    enum class ESlotState { IDLE = 0, RUN = 1, SLOWDOWN = 2, STOP = 3, SHOCK = 4 };
    static void describe(engine::Type<SlotBar>& type);

    static constexpr float kShockSlow = 0.7f;   // Speed factor per bounce frame.
    static constexpr float kShockPhase = 0.8f;  // Bounce phase step, radians a frame.

    void setRun();
    void setSlowdown();
    void setStop();
    void setIdle() { m_eSlotState = ESlotState::IDLE; }
    /// The symbols the reel lands on, its rows top first.
    void setResult(std::vector<int> column) { m_result = std::move(column); }
    void setMaxSpeed(float speed) { m_fMaxSpeed = speed; }
    void setCellPrototype(engine::Object* prototype) { m_slotUnit = prototype; }
    /// Makes the cells now, when the reel has not yet started.
    void build();

    ESlotState state() const { return m_eSlotState; }
    bool idle() const { return m_eSlotState == ESlotState::IDLE; }
    /// Its place among its sibling reels.
    int column() const { return m_column; }
    /// Cell i from the top (the last one is the spare below the rows); none out of range.
    SlotUnit* cell(int i) const;
    int cellCount() const { return static_cast<int>(m_lUnitInfo.size()); }
    /// The rows a spin lands: one fewer than the cells.
    int rows() const { return m_iSlotRow - 1; }
    float maxSpeed() const { return m_fMaxSpeed; }
    float currentSpeed() const { return m_fCurrentSpeed; }
    float unitHeight() const { return m_fUnitHeight; }
    float head() const { return m_fCurrentHead; }

protected:
    void Start() override;
    void Update() override;

    // ---- What a game may fill in ----
    /// A symbol shown while the reel runs (default: uniform from `m_iFillerMin` to `m_iFillerMax`).
    virtual int fillerSymbol();
    /// The `landed`-th result symbol (0 is the bottom row) arrives in the top cell (default: from `setResult`).
    virtual void landCell(SlotUnit& cell, int landed);
    /// The distance of one landing frame (default: the current speed).
    virtual float slowdownStep() { return m_fCurrentSpeed; }
    /// The strip has reached the rest line; the bounce begins (a game plays its stop sound).
    virtual void onTouchDown() {}
    /// The bounce has ended: the reel is at rest.
    virtual void onIdle() {}

    engine::Ref<engine::Object> m_slotUnit;  // The cell prototype, inactive among the machine's templates.
    int m_iSlotRow = 4;                      // Cells, one more than the rows shown.
    std::string m_sCellName = "SoltUnit ";   // Cells are named this and their index.
    ESlotState m_eSlotState = ESlotState::IDLE;
    float m_fMaxSpeed = 50;
    float m_fStartSpeed = 1;    // The speed a run starts from.
    float m_fSpeedUp = 1.5f;    // Speed factor a running frame, ...
    float m_fAddSpeed = 0;      // ... or, when above 0, speed added a running frame instead.
    float m_fMargin = 0;        // Gap above each cell.
    float m_fStartPos = 0;      // Height of the top cell at rest.
    int m_iDelayStopCount = 0;  // Wraps a landing reel keeps its pictures before the first result symbol.
    int m_iFillerMin = 1, m_iFillerMax = 10;
    float m_fCurrentSpeed = 1;
    std::vector<engine::Ref<SlotUnit>> m_lUnitInfo;  // Index 0 the top cell.
    float m_fUnitHeight = 150;
    int m_iEndCount = 0;  // Result symbols landed so far.
    int m_iDelayCount = 0;
    float m_fCurrentHead = 0;
    float m_fStopDegree = 0;
    int m_column = 0;
    std::vector<int> m_result;

private:
    /// One row down: the bottom cell becomes the top one; landing gives it its result symbol.
    void wrap(bool landing);
    void layout();
};

}  // namespace slot
