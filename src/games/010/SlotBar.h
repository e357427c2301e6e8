#pragma once
#include <string>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "games/010/SpriteGroup.h"
#include "slot/reels/SpriteAnim.h"

namespace GameService010 {

/// One cell of a reel: its picture shows a symbol of its picture list; it can play the symbol's win animation,
/// turn grey beside a win and shine during a suspense.
class SlotUnit : public engine::Component {
public:
    static void describe(engine::Type<SlotUnit>& type);

    void setSprite(int spriteIndex);
    void Init();
    void PlayWinAni();
    void CloseWinAni();
    void setGrayImage();
    void returnNormal();
    void openShine();
    void closeShine();

    int symbol() const { return m_iSpriteIndex; }
    engine::Image* image() const { return m_imageMain.get(); }

private:
    void Awake() override;
    void Start() override;
    void takeList();

    int m_iSpriteIndex = 0;
    bool m_bShown = false;
    std::string m_sDirectionTag = "m_GameIcon";
    engine::AssetRef<engine::gfx::Material> m_materialShine;
    engine::Ref<engine::Image> m_imageMain;
    SpriteList m_sSpriteList;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    std::shared_ptr<engine::gfx::Material> m_shine;  // The shine's own copy while it runs.
};

/// One reel: its cells run down and wrap from the bottom to the top; a stop order lands the target column bottom
/// row first, and the strip bounces to rest. Speeds are layout units a frame and stay below the cell pitch, so a
/// frame wraps at most one cell.
class SlotBar : public engine::Component {
public:
    enum class ESlotState { IDLE = 0, RUN = 1, SLOWDOWN = 2, STOP = 3, SHOCK = 4 };
    static void describe(engine::Type<SlotBar>& type);

    void setRun();
    void setSlowdown();
    void setStop();
    void setIdle() { m_eSlotState = ESlotState::IDLE; }
    void SetNormalMaxSpeed(bool normal) { m_fMaxSpeed = normal ? m_fNormalMaxSpeed : m_fSpecialMaxSpeed; }
    void _fMaxSpeed(float speed) { m_fMaxSpeed = speed; }
    float maxSpeed() const { return m_fMaxSpeed; }

    ESlotState state() const { return m_eSlotState; }
    bool idle() const { return m_eSlotState == ESlotState::IDLE; }
    int column() const;
    /// The cell of a row at rest (0 top to 2 bottom): the cell objects from the top.
    SlotUnit* cell(int i) const;
    int cellCount() const { return static_cast<int>(m_listSlotUnit.size()); }
    float pitch() const { return m_fUnitHeight + m_fMargin; }

private:
    void Awake() override;
    void Update() override;
    void wrap();
    void place();

    engine::Ref<engine::Object> m_goSlotUnit;  // The cell prototype.
    int m_iQuantity = 4;
    ESlotState m_eSlotState = ESlotState::IDLE;
    std::vector<engine::Ref<SlotUnit>> m_listSlotUnit;
    float m_fUnitHeight = 160;
    float m_fMargin = 8;
    int m_iEndCount = 0;
    float m_fNormalMaxSpeed = 60;
    float m_fSpecialMaxSpeed = 75;
    float m_fMaxSpeed = 60;
    float m_fCurrentHead = 0;
    float m_fCurrentSpeed = 0.8f;
    float m_fStopDegree = 0;
};

}  // namespace GameService010
