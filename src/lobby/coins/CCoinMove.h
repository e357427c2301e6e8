#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/coins/CCoinMission.h"
#include "ui/tween/CAcTweenCore.h"

namespace engine {
class Image;
class TrailRenderer;
class Object;
}  // namespace engine

namespace Lobby {

/// One animated coin (or diamond) of a coin layer: it bursts from its start to start + offset while growing, then
/// flies to the layer's origin, or drops off the bottom of the screen. Three value tweens (x, y, scale) drive it; the
/// pool steps them, the frame animation and the alpha once a frame.
class CCoinMove : public engine::Component {
public:
    using CurvePtr = std::shared_ptr<const engine::Curve>;
    using Frames = std::vector<engine::AssetRef<engine::gfx::Sprite>>;
    using MissionCallback = std::function<void(const CoinMissionPtr&)>;
    static constexpr float kOutY = -700;  // where a dropped coin ends, below the layer's origin

    static void describe(engine::Type<CCoinMove>& type);
    CCoinMove();

    /// Effects off, the coin picture hidden: a coin as the pool makes it.
    void init();
    void setCoinSprites(const Frames& frames);
    void setCoinAlpha(float alpha);
    void setCoinFade(float target);
    /// Start := point + a point drawn uniformly in the rectangle (x, y, width, height).
    void setStartPosition(glm::vec2 point, glm::vec4 range);
    void setMidPosition(glm::vec2 offset) { m_v2MidPosition = offset; }
    void setCoinShowScaleCurve(CurvePtr curve) { m_aniCurveShowScale = std::move(curve); }
    void setEmissionPath(CurvePtr x, CurvePtr y);
    void setMovePath(CurvePtr x, CurvePtr y);
    void setCoinMoveTime(float showDelay, float showTime, float moveDelay, float moveTime);
    void setCallback(MissionCallback endEmission, MissionCallback end);
    void showCoinEmission(CoinMissionPtr mission, bool autoMove);
    void showCoinMove();
    void showCoinOut(float delay, float time, CurvePtr curve);
    void stopCoinAni();
    /// One step: the tweens on the frame's time, the frame animation and the alpha.
    void updateCoin();
    bool bIsPlaying() const { return m_bIsPlaying; }
    /// Dropping off the screen (it ends by falling, not by flying in).
    bool dropping() const { return m_bDropping; }

    glm::vec2 startPosition() const { return m_v2StartPosition; }
    glm::vec2 midPosition() const { return m_v2MidPosition; }
    glm::vec2 position() const { return {m_fCoinPosX, m_fCoinPosY}; }
    float alpha() const { return m_fNowAlpha; }
    const CoinMissionPtr& mission() const { return m_coinMission; }

private:
    engine::Transform* coinTransform();
    void place();
    void setFX(bool on);
    void showFrame();
    void onEmissionEnd();
    void onEndEffectEnd();
    void onCoinOut();
    void finish();

    engine::Ref<engine::Transform> m_rtfCoin;
    engine::Ref<engine::Image> m_imgCoin;  // the frames show on it
    engine::Ref<engine::TrailRenderer> m_trail;
    engine::Ref<engine::Object> m_goEffect;  // sparkles around the coin
    Frames m_frames;
    int m_iCoinSpriteNum = 0;
    int m_iFrame = 0;
    bool m_bFramesPlaying = false;

    glm::vec2 m_v2StartPosition{0}, m_v2MidPosition{0};
    CurvePtr m_aniCurvePathX, m_aniCurvePathY, m_aniCurveEmissionPathX, m_aniCurveEmissionPathY, m_aniCurveShowScale;
    float m_fShowDelayTime = 0, m_fShowCoinTime = 0.3f, m_fMoveDelayTime = 0, m_fMoveCoinTime = 0.5f;
    float m_fCoinPosX = 0, m_fCoinPosY = 0;
    bool m_bAutoMove = true;
    float m_fTargetAlpha = 1, m_fNowAlpha = 1;
    bool m_bAlphaSet = true;  // no alpha animation runs
    CoinMissionPtr m_coinMission;
    std::shared_ptr<AcTween::CAcTweenCore> m_acTwCoinMoveX, m_acTwCoinMoveY, m_acTwCoinSpecial;
    MissionCallback m_endEmissionCallback, m_endCallback;
    bool m_bIsPlaying = false;
    bool m_bDropping = false;
};

}  // namespace Lobby
