#pragma once
#include <array>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Event.h"
#include "core/timers/DelayTimerList.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/007/AniUnit.h"
#include "games/007/rules/Board.h"
#include "slot/reels/CSlotUnit.h"
#include "ui/effects/doBounce.h"

// Game 007's own board of falling cells. Its manager and columns carry the names the game gives them, which the
// framework's reel classes carry too: they are kept apart by this namespace.
namespace GameService007 {

class CBarUnit;
class PlayBarUnit;

/// One falling cell. It draws itself through its machine's skin (`m_GameNo` picks the skin component of its
/// object). At a spin it falls out of the bottom of the board and through it again with random symbols until the
/// result has arrived, then makes two more passes and drops into its row with its result symbol and a bounce.
class PlayUnit : public slot::CSlotUnit {
public:
    enum class ESTATE { IDLE = 0, FALLDOWN = 1, FINISH = 2 };
    enum class GAMENO { GAME_07 = 0, GAME_26 = 1, GAME_31 = 2, GAME_38 = 3 };
    static constexpr float UNIT_HEIGHT = 132;
    static constexpr float kUpY = 132;
    static constexpr float kWrapY = -600;

    static void describe(engine::Type<PlayUnit>& type);

    void Init();
    void setIcon(int index, bool blur) override;
    void setIcon(int symbol) { setIcon(symbol, false); }
    void SetTarget(int symbol) { m_iTargetIcon = symbol; }
    void StartFallDown(int row, EndCallBack callback, float delay);
    /// Drops the cell from where it stands to `row`.
    void setPos(int row, EndCallBack callback);
    /// Moves the cell down by `rows` from where it stands.
    void setDown(int rows);
    void setPosUp();
    void setFreeGameUnit(int cell, EndCallBack callback);
    void PlayFreeUnitEffect(bool on);
    void UnitImageEnable(bool on);
    void DoAni(float time, EndCallBack callback, bool free = false, bool held = false);
    void PlayFreeze(float time, EndCallBack callback);
    void PlayBonus(float time, EndCallBack callback);
    void PlayExpAni(float time, EndCallBack callback);

    int iIconIndex() const { return m_iIconIndex; }
    /// Marks the cell empty (-1); other values are refused.
    void iIconIndex(int value) {
        if (value == kEmpty) m_iIconIndex = kEmpty;
    }
    bool bExplosion() const { return m_bExplosion; }
    void bExplosion(bool on) { m_bExplosion = on; }
    bool bFallDown() const { return m_bFallDown; }
    void bFallDown(bool on) { m_bFallDown = on; }
    bool m_bDoAni() const { return m_AniUnit && m_AniUnit->IsDoAni(); }
    bool bCameraOrthoProjection() const { return m_bCameraOrthoProjection; }
    IAniUnit* skin() const { return m_AniUnit; }
    ESTATE state() const { return m_eState; }
    void resultArrived() { m_bGetData = true; }
    void clearResult() { m_bGetData = false; }

    GAMENO m_GameNo = GAMENO::GAME_26;
    bool m_bCameraOrthoProjection = false;
    float m_fCoefficient_Of_Restitution = 0.35f;
    float m_fSpeed = 90;
    float m_fBounceTime = 1.5f;

private:
    void Update() override;
    void drop(float y, float restitution, bool relative, EndCallBack callback);

    ESTATE m_eState = ESTATE::IDLE;
    float m_fTimer = 0;
    int m_iUnitNum = 0;
    int m_iFallCount = 0;
    int m_iTargetIcon = 0;
    bool m_bGetData = false;
    bool m_bExplosion = false;
    bool m_bFallDown = false;
    engine::Ref<UTimer_Test::DelayTimer> m_timerFake;
    engine::Ref<Bounce::doBounce> m_Bounce;
    IAniUnit* m_AniUnit = nullptr;
    engine::Ref<engine::Component> m_skinComponent;
};

class CBarManager;

/// A column of four cells (and one spare below), falling at a spin and in a cascade.
class CBarUnit : public engine::Component {
public:
    static void describe(engine::Type<CBarUnit>& type);

    virtual void init(CBarManager* manager, const slot::SpriteList& sprites);
    /// Shows the four values at once, the first one on the bottom row.
    virtual void ResetAssign(const std::vector<int>& targets);
    virtual int getRandomPic();

    void StartRun(float delay);
    void setFallDown();
    void setResult(const std::vector<int>& targets);
    void setFreeResult(const std::vector<int>& targets);
    void OnBarStop();
    void RemoveAssign(int column);
    void ContinueRemoveAssign(int column);
    PlayUnit* getSlotUnit(int index) const;
    void setRandom();
    PlayUnit* cellAt(int row) const {
        return row >= 0 && row < int(m_AryPlayUnit.size()) ? m_AryPlayUnit[size_t(row)].get() : nullptr;
    }
    bool freeColumn() const { return m_bFreeGame; }

    engine::Ref<engine::Object> m_pSlotUnit;
    int m_iUnitConut = 4;
    int m_iWidth = 160;
    int m_iHeight = 132;

protected:
    int m_iDoneCount = 0;
    bool m_bFreeGame = false;
    std::vector<int> m_aryiTarget;
    CBarManager* m_mother = nullptr;
    std::vector<engine::Ref<PlayUnit>> m_listSlotUnit;
    engine::Ref<UTimer_Test::DelayTimer> m_timerFake;
    std::vector<engine::Ref<PlayUnit>> m_AryPlayUnit;
    slot::SpriteList m_sprites;
};

/// A column's cascade: survivors fall by the blown cells below them and the new cells drop in from above.
class PlayBarUnit : public CBarUnit {
public:
    static void describe(engine::Type<PlayBarUnit>& type);

    int getExplosion() const;
    void setDown(int column, const std::vector<int>& fresh, EndCallBack callback);
    void CheckUnit(int position);
    void RecurrenceUnit();
    void RecurOver();
    void OnComplete();
    void Reset();

private:
    int m_iExploCount = 0;
    int m_iDownCount = 0;
    int m_iFallCount = 0;
    std::vector<int> m_iAryReData;
    EndCallBack m_CallBack;
    std::vector<engine::Ref<PlayUnit>> m_blown;
};

/// The board's four columns: it makes their cells, starts them, hands them their results and raises `m_funFinish`
/// once all four have landed.
class CBarManager : public engine::Component {
public:
    static void describe(engine::Type<CBarManager>& type);

    virtual void Initial();
    virtual void onBarStop();

    base::Event<> m_funFinish;
    std::vector<engine::Ref<CBarUnit>> m_listBarUnit;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySprite;
    int symbolCount() const { return int(m_arySprite.size()); }
    /// Raised when the first column of a spin lands.
    std::function<void()> m_onFirstLanded;

protected:
    int m_iDoneCount = 0;
    std::vector<std::vector<int>> m_listLineTarget;
};

class PlayBarManager : public CBarManager {
public:
    static constexpr float DELAY_SET_BAR_TIME = 0.065f;
    static constexpr float DELAY_SET_FREEBAR_TIME = 0.065f;
    static void describe(engine::Type<PlayBarManager>& type);

    void Initial() override;
    void init() { Initial(); }
    void SetBarPos();
    void AddUnit();
    void Init() { AddUnit(); }
    void StartRun();
    void SetResult(const Board& board);
    void ResetAssign(const Board& values);
    void SetFreeResult(const Board& board);
    void ResetPlayUnit();
    const Board& getResult() const { return m_iAryResult; }
    const std::array<PlayUnit*, MAX_UNIT>& AryPlayUnit() const { return m_AryPlayUnit; }
    const std::array<PlayBarUnit*, BAR_COUNT>& AryBarUnit() const { return m_AryBarUnit; }
    bool running() const;

    glm::vec3 m_vMorePos{176, 0, 0};

private:
    engine::Task freeColumnAfter(int column, float seconds);

    Board m_iAryResult{};
    std::array<PlayBarUnit*, BAR_COUNT> m_AryBarUnit{};
    std::array<PlayUnit*, MAX_UNIT> m_AryPlayUnit{};
    std::array<engine::TaskHandle, BAR_COUNT> m_freeTasks;
};

}  // namespace GameService007
