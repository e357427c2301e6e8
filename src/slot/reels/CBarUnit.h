#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Event.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/RawImage.h"
#include "slot/reels/CSlotUnit.h"

namespace slot {

class CBarManager;

/// One classic reel: a column of n rows drawn by n + 1 cells that turn by rotating a position map. It waits its
/// start delay, winds up a little, accelerates to its run speed, feeds the symbols it must land on (a next list
/// first, then random or random-target symbols, then a pre list and the result), runs down to the rest line and
/// bounces. Motion is counted per frame (speeds in layout units a frame); the run speed must stay below the cell
/// height, since the strip moves at most one row a frame. Games derive their reels from it.
///
/// Every symbol list is written top row first: its last entry enters the strip first. `ResetAssign` alone takes
/// its array bottom row first.
class CBarUnit : public engine::Component {
public:
    enum class ESTATE { IDLE = 0, DELAY = 1, TURNBACK = 2, RUN = 3, READYTOSTOP = 4, STOP = 5, SHOCK = 6 };

    static void describe(engine::Type<CBarUnit>& type);

    /// Raised when the last result symbol has been fed (the stop sound).
    base::Event<> m_funOnStop;
    /// Raised when the reel reaches its rest line, before the bounce.
    base::Event<> m_funOnTouchGround;

    // Tuning, set by the scene and, before a spin, by the game.
    engine::AssetRef<engine::Template> m_templatesSlotUnit;
    /// Or a cell prototype of the scene (inactive among the machine's templates), copied when no template is set.
    engine::Ref<engine::Object> m_pSlotUnit;
    int m_iUnitConut = 3;
    int m_iWidth = 100;
    int m_iHeight = 100;
    int m_iAutoStopTick = 75;
    bool m_bStopbyTime = false;
    float m_fStopTime = 0;
    float m_fDelayTime = 0;
    float m_fPowerUp = 0.8f;
    float m_fRunSpeed = 50;
    float m_fSpeedUp = 1.5f;
    float m_fSlowDown = 0.7f;
    float m_fPowerDown = 0.8f;
    bool m_bRunBlur = false;
    float m_fTiling = 5;
    float m_fBlurSpeed = 1.1f;
    engine::AssetRef<engine::gfx::Sprite> m_sprRunBlur;
    engine::AssetRef<engine::Template> m_objBlur;
    bool m_bChangeWhenShock = false;
    bool m_bTurnBack = false;
    bool m_bGetTarget = false;
    bool m_bGetPreTarget = false, m_bGetNextTarget = false, m_bGetRanTarget = false;

    virtual void init(CBarManager* _Mother, const SpriteList& arySName, const SpriteList& arySBlurName);
    virtual void setRanTarget(const std::vector<int>* ary);
    virtual void setNextTarget(const std::vector<int>* ary);
    virtual void setPreTarget(const std::vector<int>* ary);
    /// Stores the array when given; in any case the result counts as known.
    virtual void setTarget(const std::vector<int>* ary);
    /// Starts (from IDLE) with the result not yet given; a reel already turning only takes the new delay.
    virtual void setRun();
    /// As `setRun()`, the result given (or kept, without an array) and known.
    virtual void setRun(const std::vector<int>* aryITarget);
    /// In RUN only: begins feeding the pre list and the result.
    virtual void setStop();
    /// In RUN or READYTOSTOP: stops feeding at once, keeping the symbols on the strip.
    virtual void setStrongStop();
    /// Shows a result at rest at once; the array is written bottom row first.
    virtual void ResetAssign(const std::vector<int>& aryITarget);
    virtual void tick();

    void ChangeBlurSpr(std::shared_ptr<engine::gfx::Sprite> _sprBlur, bool _bBlur);
    /// The cell at a position (0 the top row, n the spare below).
    CSlotUnit* getIndex(int position) const;
    CSlotUnit* getSlotUnit(int index) const;
    bool isRun() const { return m_eStep != ESTATE::IDLE; }
    ESTATE state() const { return m_eStep; }
    float head() const { return m_fCurrentHead; }
    float speed() const { return m_fCurrentSpeed; }
    void setOneRun(int symbol);
    void setRandom();
    void setDisable(int position);
    void SetUnitEnable(bool flag);
    void SetTouchGround(base::Callback<> listener);
    const std::vector<int>& result() const { return m_aryiTarget; }

protected:
    virtual int getRandomPic();
    virtual void changeIcon(int iUnitIndex, bool bEnd, bool _bPre, bool _bNext, bool _bRan);
    virtual void playStopSound();
    virtual void onFinish();
    void setStep(ESTATE state);
    void placeCells();
    void placeCellsInShock();
    void blurStep();
    void shiftMap();
    void applyBlurWindow();

    ESTATE m_eStep = ESTATE::IDLE;
    std::vector<engine::Ref<CSlotUnit>> m_listSlotUnit;
    CBarManager* m_Mother = nullptr;
    int m_iTickTime = 0;
    int m_iEndCount = 0, m_iPreCount = 0, m_iNextCount = 0, m_iRanCount = 0;
    std::vector<int> m_aryipreTarget, m_aryiRanTarget, m_aryinextTarget, m_aryiTarget;
    std::vector<int> m_aryIndex;
    float m_fCurrentHead = 0;
    float m_fCurrentSpeed = 1;
    float m_fStopDegree = 0;
    float m_fStopTimer = 0;
    float m_fDelayTimeTag = 0;
    glm::vec3 m_v3FixPos{0};
    engine::Ref<engine::RawImage> m_BlurImage;
    bool m_bRunBluring = false;
    float m_fBlurUVRect_Y = 0, m_fBlurUVRect_H = 0.2f;
    std::shared_ptr<engine::gfx::Texture> m_texRunBlur;
    bool _bChangeWhenShock = true;
    bool bBlurRun = false;
    int m_iSpriteCount = 0;
};

}  // namespace slot
