#pragma once
#include <functional>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace GameCommon {

/// A picture sequence on an image: a sprite every `m_fUpdateTime`, looping or not, for `m_fDurationTime` (no limit at
/// 0 or less), on frame time. Hidden except while it plays; its end (played out, or stopped) calls back once.
class SequenceSpriteAni final : public engine::Component {
public:
    static void describe(engine::Type<SequenceSpriteAni>& type);
    using SequenceSpriteAniEndCallback = std::function<void()>;

    /// Starts it; one already playing ends at once instead of starting again.
    void playSequenceSpriteAni(float duration, SequenceSpriteAniEndCallback end);
    /// Ends it wherever it stands; hides it also when it never played.
    void stopAni();
    void setLoop(bool loop) { m_bLoop = loop; }
    bool active() const { return m_bActive; }
    int spriteIndex() const { return m_iSpriteIndex; }
    float durationTime() const { return m_fDurationTime; }

protected:
    void Update() override;

private:
    void step();
    void end();

    engine::Ref<engine::Image> m_imgTarget;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprSequence;
    float m_fUpdateTime = 0.02f;
    bool m_bLoop = false;
    float m_fDurationTime = 1;
    int m_iSpriteIndex = 0;
    float m_fAniTime = 0;
    float m_fWait = 0;
    bool m_bActive = false;
    bool m_bRunning = false;
    SequenceSpriteAniEndCallback m_aniEndCallBack;
};

}  // namespace GameCommon
