#pragma once
#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Bonus {

class BonusSoundMgr;

/// A number that counts from one value to another over a time with an ease, shown with thousands separators in a
/// text or a sprite font. Pausable (the help panel freezes it where it stands); while it counts it may loop a sound
/// of the game's set, which stops at the end.
class CountUpLabel : public engine::Component, public IBonusPause {
public:
    static void describe(engine::Type<CountUpLabel>& type);

    /// Shows a value at once, ending a count without its callback.
    void show(int64_t value);
    /// Counts from the value shown to `target` over `seconds` (0 or less: at once), then calls `done`.
    void countTo(int64_t target, float seconds, engine::Ease ease, base::Callback<> done = {});
    /// Jumps to the end of a running count (its callback runs).
    void Skip();
    void stop() { m_bRunning = false; }

    void pauseAnimation() override { m_bPaused = true; }
    void unPauseAnimation() override { m_bPaused = false; }

    void setSound(BonusSoundMgr* sounds, std::string name);
    int64_t value() const { return m_iShown; }
    bool counting() const { return m_bRunning; }

    /// "1,284,500".
    static std::string format(int64_t value);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void write(int64_t value);
    void finish();

    engine::Ref<engine::Text> m_text;
    engine::Ref<UITools::UIModifiedCharGenerator> m_digits;
    std::string m_sPrefix;
    engine::Ref<BonusSoundMgr> m_sounds;
    std::string m_sSound;
    int64_t m_iFrom = 0, m_iTarget = 0, m_iShown = 0;
    float m_fSeconds = 0, m_fElapsed = 0;
    engine::Ease m_eEase = engine::Ease::Linear;
    bool m_bRunning = false, m_bPaused = false;
    base::Callback<> m_done;
};

}  // namespace Bonus
