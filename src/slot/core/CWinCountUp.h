#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Curve.h"

namespace AcTween {
class CAcTweenCore;
}
namespace UITools {
class UIModifiedCharGenerator;
}
namespace engine {
class AudioClip;
}
namespace ui {
class AudioPlayer;
}

namespace slot {

/// The count of a spin's win into the wallet: the win counter flashes (0.4 s), then the win counts down into the
/// wallet over 0.75 s to the looping count sound, each shaped by the panel's curve. The owner advances it each frame
/// and is told when the count has ended.
class CWinCountUp {
public:
    /// What it counts into and shows: the wallet of spins, the win counter (none shows nothing), and the sound that
    /// loops while it counts (or none).
    struct Links {
        std::function<uint32_t()> wallet;
        std::function<void(uint32_t)> setWallet;
        std::function<UITools::UIModifiedCharGenerator*()> counter;
        std::function<void()> counted;  // the count-up's last step has run
        std::shared_ptr<engine::AudioClip> sound;
    };

    static constexpr float kFlashSeconds = 0.4f;
    static constexpr float kBrushSeconds = 0.75f;

    /// The curves are the panel's template values, read when the count first runs; `runningWin` is the win counted
    /// down to 0.
    CWinCountUp(Links links, const engine::Curve& flash, const engine::Curve& brush, int32_t& runningWin);
    ~CWinCountUp();
    CWinCountUp(const CWinCountUp&) = delete;
    CWinCountUp& operator=(const CWinCountUp&) = delete;

    /// Starts counting the running win (above 0) into the wallet, from the wallet as it stands.
    void start();
    /// Advances the flash or the count by one frame.
    void tick();
    /// Stops the count's sound; the count is over.
    void finish();

private:
    void startFlash();
    void startBrushMoney();
    void onBrushMoney(float v);

    Links m_links;
    const engine::Curve& m_cnimationcurveFlash;
    const engine::Curve& m_cnimationcurveBrushMoney;
    int32_t& m_iWinMoney;
    std::shared_ptr<AcTween::CAcTweenCore> m_actweenFlash;
    std::shared_ptr<AcTween::CAcTweenCore> m_actweenBrushMoney;
    bool m_bRunFlash = false;
    bool m_bRunBrushMoney = false;
    std::shared_ptr<ui::AudioPlayer> m_audioplayerBrush;
    int32_t m_iWinMoneyTemp = 0;
    uint32_t m_iFinalMoney = 0;
    uint32_t m_iFinalPreviousMoney = 0;
};

}  // namespace slot
