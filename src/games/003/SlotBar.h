#pragma once
#include <string>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "games/003/SpritePool.h"
#include "games/003/rules/Board.h"

namespace GameService003 {

/// One cell of a reel: its picture shows a symbol from its sprite list, or a part of the tall wild.
class SlotUnit : public engine::Component {
public:
    static void describe(engine::Type<SlotUnit>& type);
    void setSprite(int symbol);
    void changeWildSprite(int part);
    void changeWildSprite2(int part);
    int symbol() const { return m_iSpriteIndex; }
    engine::Image* image() const { return m_iImage.get(); }

private:
    void Awake() override;
    void show(const std::shared_ptr<engine::gfx::Sprite>& sprite, int symbol);

    engine::Ref<engine::Image> m_iImage;
    int m_iSpriteIndex = 0;
    std::string m_SpriteName = "m_GameIcon";
    SpriteList m_sSpriteList;
};

/// One of the five reels. It starts only once the result is known, runs on random symbols 1 to 10, lands its
/// column of the board bottom row first (or the wild picture, when it lands as a wild reel) and bounces.
class SlotBar : public engine::Component {
public:
    enum class ESlotState { IDLE = 0, RUN = 1, SLOWDOWN = 2, STOP = 3, SHOCK = 4 };
    static void describe(engine::Type<SlotBar>& type);

    void setRun();
    void setSlowdown();
    void setStop();
    void setIdle() { m_eSlotState = ESlotState::IDLE; }
    void changeToWild() { m_bIsWild = true; }
    void forceChangeToWild();
    void forceChangeToWild2();
    /// Shows the board's column at rest.
    void showColumn(const Board& board);
    /// The board the reel lands on.
    void setBoard(const Board& board) { m_board = board; }
    void setCellPrototype(engine::Object* prototype) { m_slotUnit = prototype; }

    ESlotState state() const { return m_eSlotState; }
    bool idle() const { return m_eSlotState == ESlotState::IDLE; }
    int column() const { return m_column; }
    SlotUnit* cell(int i) const;
    float maxSpeed() const { return m_fMaxSpeed; }
    float unitHeight() const { return m_fUnitHeight; }

private:
    void Start() override;
    void Update() override;
    void wrap(bool landing);
    void layout();
    void build();

    engine::Ref<engine::Object> m_slotUnit;  // The cell prototype, copied for each cell.
    int m_iSlotRow = 4;
    ESlotState m_eSlotState = ESlotState::IDLE;
    float m_fMaxSpeed = 50;
    float m_fCurrentSpeed = 1;
    std::vector<engine::Ref<SlotUnit>> m_lUnitInfo;
    float m_fUnitHeight = 150;
    int m_iEndCount = 0;
    float m_fCurrentHead = 0;
    float m_fStopDegree = 0;
    bool m_bIsWild = false;
    int m_column = 0;
    Board m_board{};
};

}  // namespace GameService003
