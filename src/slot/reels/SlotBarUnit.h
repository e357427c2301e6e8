#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace slot {

/// A reel made of a fixed column of images whose sprites shift by one symbol each time the strip moves a row. It
/// speeds up, runs, lands centred on one symbol or staggered by half a symbol between two, and bounces; it reports
/// full speed, touch-down and rest with its reel number (none with the number −1).
class SlotBarUnit : public engine::Component {
public:
    enum class BarType { IDLE = 0, SPEEDUP = 1, RUN = 2, SLOWDOWN = 3, SHOCK = 4, STOP = 5 };
    struct SlotBarPropertyFormat {
        float SpeedUp = 1.5f;
        float ShockStopSpeed = 0.5f;
        float ShcokPower = 0.8f;
        float MaxSpeed = 90;
        int AutoStopTick = 30;
        static void describe(engine::Type<SlotBarPropertyFormat>& type);
    };
    using AniEndCallBack = base::Callback<int>;
    static void describe(engine::Type<SlotBarUnit>& type);

    bool IsTurbo() const { return isTurbo; }
    void IsTurbo(bool on) { isTurbo = on; }
    bool CanRepeatIcon() const { return canRepeatIcon; }
    void CanRepeatIcon(bool on) { canRepeatIcon = on; }
    bool IsIdle() const { return State == BarType::IDLE; }
    bool IsRunning() const { return State == BarType::RUN; }
    int AutoStopTick() const { return PropertyFormat.AutoStopTick; }
    void AutoStopTick(int ticks) { PropertyFormat.AutoStopTick = ticks; }
    float MaxSpeed() const { return PropertyFormat.MaxSpeed; }
    void MaxSpeed(float speed) { PropertyFormat.MaxSpeed = speed; }
    float SpriteSpace() const { return Space; }
    /// Widens the pitch by the gap (once: each set adds again) and lays the icons out anew.
    void SpriteSpace(float gap);

    void setIconKindCount(int MinIndex, int KindCount);
    void setUnitIndex(int number) { UnitIndex = number; }
    void setCanStopCallBack(AniEndCallBack cb) { CanStopCallBack = std::move(cb); }
    void setTouchGroundCallBack(AniEndCallBack cb) { TouchGroundCallBack = std::move(cb); }
    void setAniEndCallBack(AniEndCallBack cb) { CallBack = std::move(cb); }
    void setBarProperty(const SlotBarPropertyFormat* record);
    void setUnitEnable(bool flag);
    void setCenterSpriteActive(bool flag);
    void setInitIconsSpriteIndex(int symbol);
    void setInitIconsSpriteIndex(const std::vector<int>& symbols);
    void setEndIconsSpriteIndex(const std::vector<int>& symbols);
    void run();
    void stop();
    void reset();
    int getIconIndexByRange(int LastIndex);

    BarType state() const { return State; }
    float head() const { return CurrentHead; }
    const std::vector<int>& shown() const { return IconSpriteIndexs; }
    bool staggered() const { return IsOpenStaggered; }

protected:
    void Awake() override;
    void Update() override;
    void wrap();
    void layout();
    void showIcon(int i, bool turbo);
    void raise(const AniEndCallBack& cb) const;
    int centreLength() const;

    std::vector<engine::Ref<engine::Image>> Icons;
    SlotBarPropertyFormat PropertyFormat;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprIconGroup, m_SprTurboIconGroup;
    AniEndCallBack CanStopCallBack, TouchGroundCallBack, CallBack;
    BarType State = BarType::IDLE;
    bool IsOpenStaggered = false;
    int UnitIndex = -1;
    std::vector<int> IconSpriteIndexs, EndIconIndexs;
    int EndIndex = 0;
    bool m_bEnd = false;
    int IconKindMin = 0, IconKindMax = 1;
    bool canRepeatIcon = false;
    std::vector<glm::vec3> BasePositions;
    float CurrentSpeed = 1;
    float CurrentHead = 0;
    float HalfHeight = 0, SpriteHeight = 0, Space = 0;
    float StopDegree = 0;
    bool isTurbo = false;
    int m_iTicokCount = 0;
};

}  // namespace slot
