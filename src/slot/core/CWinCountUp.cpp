/*
 * Moves a win into the wallet in two tweened phases. start records the wallet and the win, the
 * flash fades the counter, and the end of the flash starts the count. Each count step sets the
 * wallet and the running win together, so their sum stays the same. The end of the count only
 * notifies the owner; finish is what stops the counting phase, and it has to come before another
 * start, since tick favours the count over the flash.
 */
#include "slot/core/CWinCountUp.h"

#include "base/NumberFormat.h"
#include "ui/sound/AudioPlayer.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"
#include "ui/tween/CAcTweenCore.h"

namespace slot {

// Both curves and the running win are kept by reference, so they must outlive this object.
CWinCountUp::CWinCountUp(Links links, const engine::Curve& flash, const engine::Curve& brush, int32_t& runningWin)
    : m_links(std::move(links)),
      m_cnimationcurveFlash(flash),
      m_cnimationcurveBrushMoney(brush),
      m_iWinMoney(runningWin) {}

CWinCountUp::~CWinCountUp() {
    if (m_audioplayerBrush) m_audioplayerBrush->Stop();
}

void CWinCountUp::start() {
    // Each step is worked out from these starting figures rather than from the live wallet, so
    // rounding never adds up.
    m_iFinalPreviousMoney = m_links.wallet();
    m_iFinalMoney = m_iFinalPreviousMoney + uint32_t(m_iWinMoney);
    m_iWinMoneyTemp = m_iWinMoney;
    startFlash();
}

void CWinCountUp::tick() {
    if (m_bRunBrushMoney) {
        m_actweenBrushMoney->UpdateTween(true);
    } else if (m_bRunFlash) {
        m_actweenFlash->UpdateTween(true);
    }
}

void CWinCountUp::finish() {
    if (m_audioplayerBrush) {
        m_audioplayerBrush->Stop();
        m_audioplayerBrush.reset();
    }
    m_bRunBrushMoney = false;
}

void CWinCountUp::startFlash() {
    // The tween is built on the first run and reused, so the curve is read only once; an empty
    // curve leaves the tween's own shape in place.
    if (!m_actweenFlash) {
        m_actweenFlash = std::make_shared<AcTween::CAcTweenCore>(1.0f, 0.0f, kFlashSeconds);
        if (!m_cnimationcurveFlash.keys().empty()) m_actweenFlash->setAnimationCurve(m_cnimationcurveFlash);
        m_actweenFlash->setUpdateCallBack([this](float v) {
            if (auto* counter = m_links.counter()) counter->SetColor(1, 1, 1, v);
        });
        m_actweenFlash->setAniEndCallBack([this] { startBrushMoney(); });
    }
    m_bRunFlash = true;
    m_actweenFlash->reStartPlayTween(true);
}

void CWinCountUp::startBrushMoney() {
    if (!m_actweenBrushMoney) {
        m_actweenBrushMoney = std::make_shared<AcTween::CAcTweenCore>(1.0f, 0.0f, kBrushSeconds);
        if (!m_cnimationcurveBrushMoney.keys().empty()) {
            m_actweenBrushMoney->setAnimationCurve(m_cnimationcurveBrushMoney);
        }
        m_actweenBrushMoney->setUpdateCallBack([this](float v) { onBrushMoney(v); });
        m_actweenBrushMoney->setAniEndCallBack([this] { m_links.counted(); });
    }
    m_bRunFlash = false;
    m_bRunBrushMoney = true;
    // The player is kept so that finish or the destructor can stop the loop.
    if (m_links.sound) ui::SoundPlayer::PlayLoopSound(m_links.sound, m_audioplayerBrush);
    m_actweenBrushMoney->reStartPlayTween(true);
}

void CWinCountUp::onBrushMoney(float v) {
    const uint32_t total = uint32_t(m_iWinMoneyTemp);
    // For a win of 1000, v = 0.25 gives 250 counted and 750 left. At the end the integer total is
    // used directly, since a float cannot hold every whole number above 16,777,216.
    const uint32_t counted = v < 1.0f ? uint32_t(float(total) * v) : total;
    const int64_t rest = int64_t(total) - int64_t(counted);
    // The remainder may not grow: if 750 is left and v falls to 0.2, the new rest of 800 fails
    // this test and the count ends at its final values.
    if (v < 1.0f && rest <= m_iWinMoney) {
        m_links.setWallet(m_iFinalPreviousMoney + counted);
        m_iWinMoney = int32_t(rest);
    } else {
        // The end, or a curve that went back: the wallet jumps to its final value.
        m_links.setWallet(m_iFinalMoney);
        m_iWinMoney = 0;
    }
    if (auto* counter = m_links.counter()) counter->ShowWords(base::formatNumber(int64_t(m_iWinMoney), "N0"));
}

}  // namespace slot
