/*
 * Shows a win as a row of sprite characters animated by counting frames, and a total in a popup
 * driven by a tween sequence. showEarnMoney lays the row out and arms the tick; Update then grows,
 * bobs, shrinks and hides it. Place 0 holds the last character, and the per-place lists share that
 * index.
 */
#include "slot/show/ComboScore.h"

#include <cmath>
#include <numbers>

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "slot/show/CoinEruption.h"

namespace slot {

void YouWin::describe(engine::Type<YouWin>& type) {
    type.field("m_UIWord", &YouWin::m_UIWord);
}

void YouWin::ShowYouWon(int64_t _iScore, base::Callback<> _AniBack) {
    m_AniBack = std::move(_AniBack);
    if (_iScore <= 0) {
        // The member is emptied before the call, so a callback that starts the popup again does
        // not have its new callback wiped.
        auto back = std::exchange(m_AniBack, {});
        back();
        return;
    }
    object().setActive(true);
    m_iShown = 0;
    m_sequence.kill();
    m_sequence = engine::tween::sequence(*this);
    m_sequence.append(engine::tween::to(
                          *this, [this] { return m_iShown; },
                          [this](int64_t v) {
                              m_iShown = v;
                              if (m_UIWord) m_UIWord->ShowWords(base::formatNumber(v, "N0"));
                          },
                          _iScore, 1.0f)
                          .setEase(engine::Ease::OutQuart));
    // Joined, so the scale-in runs beside the count: the popup is at full size after 0.4 s while
    // the number climbs until 1 s.
    m_sequence.join(engine::tween::scale(transform(), 1.0f, 0.4f).setEase(engine::Ease::OutBack));
    // One second after the scale-in the popup scales out: the end comes 1.7 s after the start.
    m_sequence.insert(1.4f, engine::tween::scale(transform(), 0.0f, 0.3f).setEase(engine::Ease::InBack));
    m_sequence.insertCallback(1.7f, [this] {
        auto back = std::exchange(m_AniBack, {});
        back();
    });
}

void ComboScore::describe(engine::Type<ComboScore>& type) {
    type.field("m_spriteArrScores", &ComboScore::m_spriteArrScores)
        .field("m_pNumber", &ComboScore::m_pNumber)
        .field("m_youwin", &ComboScore::m_youwin);
    type.method("OnComplete", &ComboScore::OnComplete);
}

IComboWinEffect& ComboScore::setCombo(int _iCombo) {
    m_iCombo = _iCombo;
    return *this;
}

void ComboScore::showYouWin(int64_t _iWinScore, base::Callback<> _uaEndCallback) {
    YouWin* popup = m_youwin.get();
    // Without a popup the callback runs at once and no coins are raised, so the caller's flow goes
    // on.
    if (!popup) {
        _uaEndCallback();
        return;
    }
    popup->ShowYouWon(_iWinScore, std::move(_uaEndCallback));
    eruptGameCoins(_iWinScore, 1.5f, transform());
}

void ComboScore::OnComplete() {
    // The callback is kept after the call, so a second completion runs it again.
    if (m_EndCallBack) m_EndCallBack();
}

void ComboScore::makePlaces(size_t count) {
    // Ten places at first; an amount with more characters (100,000,000 and above) gets further places.
    while (aWinScore.size() < count && m_pNumber) {
        // Each pass adds one entry to every per-place list, which keeps them the same length and
        // lets one index serve them all.
        const size_t index = aWinScore.size();
        engine::Object& number = world().instantiate(*m_pNumber, &object());
        engine::placeUnder(number, &object());
        number.setName("aNumber2_" + std::to_string(index));
        engine::Image* image = number.getComponent<engine::Image>();
        aWinScore.emplace_back(image);
        if (image) image->setEnabled(false);
        aDisplayBase.push_back(0);
        aTag.push_back(m_fTag);
        aFloat.push_back(m_fFloatPor * float(index));
        m_Ve2ScoreSize.emplace_back(0, 0);
    }
}

// Starts the row over from frame 0, even while an earlier amount is still playing. The duration
// argument is ignored, as the length is fixed by the tick constants.
void ComboScore::showEarnMoney(int64_t _iMoney, base::Callback<> _CallBack, float) {
    if (m_bFirst) {
        makePlaces(MAX_UNIT);
        m_fElevation = m_iNumY;
        m_bFirst = false;
    }
    m_strValue = base::formatNumber(_iMoney, "N0");
    const size_t n = m_strValue.size();
    makePlaces(n);
    for (size_t k = 0; k < aWinScore.size(); ++k)
        if (engine::Image* image = aWinScore[k].get()) image->setEnabled(false);
    for (size_t k = 0; k < n && k < aWinScore.size(); ++k) {
        engine::Image* image = aWinScore[k].get();
        if (!image) continue;
        // Characters are read from the end. For 1234 the text is "1,234": place 0 gets '4', place
        // 3 the comma and place 4 the '1'. Anything that is not a digit takes sprite 10.
        const char c = m_strValue[n - 1 - k];
        const size_t sprite = c >= '0' && c <= '9' ? size_t(c - '0') : 10;
        if (sprite < m_spriteArrScores.size()) image->setSprite(m_spriteArrScores[sprite].shared());
        image->setNativeSize();
        m_Ve2ScoreSize[k] = image->transform().sizeDelta();
    }
    // The first character rests at 0, each next one half of both widths further; then the row is centred.
    if (n > 0) {
        // Place n - 1 is the leftmost. Three characters 40 wide get 80, 40 and 0 for places 0 to
        // 2; taking off half of 80 leaves 40, 0 and -40.
        aDisplayBase[n - 1] = 0;
        for (size_t k = n - 1; k-- > 0;)
            aDisplayBase[k] = aDisplayBase[k + 1] + (m_Ve2ScoreSize[k].x + m_Ve2ScoreSize[k + 1].x) / 2;
        const float half = aDisplayBase[0] / 2;
        for (size_t k = 0; k < n; ++k) aDisplayBase[k] -= half;
    }
    for (size_t k = n; k-- > 0;) {
        engine::Image* image = aWinScore[k].get();
        if (!image) continue;
        image->transform().setAnchoredPosition({aDisplayBase[k], m_fElevation});
        image->setEnabled(true);
        image->transform().setSizeDelta(m_Ve2ScoreSize[k]);
    }
    for (size_t i = 0; i < aWinScore.size(); ++i) {
        aTag[i] = m_fTag;
        // Truncation makes the starting size zero for ordinary sprites (40 * 0.002 gives 0), so
        // the enabled characters stay unseen until Update grows them.
        applyRatio(i, m_fScale, true);
        aFloat[i] = m_fFloatPor * float(i);
    }
    // An empty callback leaves the one set earlier in place.
    if (_CallBack) m_EndCallBack = std::move(_CallBack);
    m_iCount = 0;
    m_bTick = true;
    m_eScoreState = SCORESTATE::TICK;
}

void ComboScore::applyRatio(size_t i, float ratio, bool withPosition) {
    engine::Image* image = aWinScore[i].get();
    if (!image || ratio < 0) return;
    const glm::vec2 native = m_Ve2ScoreSize[i];
    const glm::vec2 size{std::trunc(native.x * ratio), std::trunc(native.y * ratio)};
    image->transform().setSizeDelta(size);
    // Half of the missing size is added to the position: a 40 wide sprite at ratio 0.5 sits 10
    // right of its base and reaches the base at ratio 1.
    if (withPosition)
        image->transform().setAnchoredPosition(
            {aDisplayBase[i] + (native.x - size.x) / 2, m_fElevation + (native.y - size.y) / 2});
}

void ComboScore::Update() {
    if (m_eScoreState != SCORESTATE::TICK || !m_bTick) return;
    const int c = m_iCount;
    if (c >= m_iTickOver) {
        for (auto& place : aWinScore)
            if (engine::Image* image = place.get()) image->setEnabled(false);
        m_eScoreState = SCORESTATE::IDLE;
        m_bTick = false;
        return;
    }
    // The count rises by 2, so this phase runs for 62 to 74: seven frames, down to about 0.08 of
    // the size. Positions are left alone, so each character shrinks where its last bob put it.
    if (c >= m_iTickCount) {
        for (size_t i = 0; i < aWinScore.size(); ++i) {
            aTag[i] *= m_fScalePor;
            applyRatio(i, aTag[i], false);
        }
    } else {
        for (size_t i = 0; i < aWinScore.size(); ++i) {
            // Places start in turn from the last character: place 0 at count 2, places 1 and 2 at
            // count 4. Doubling from 0.001 takes ten frames to reach the cap of 1.
            if (int(i) + 1 < c) {
                aTag[i] = std::min(1.0f, aTag[i] * 2);
                // This also puts the place back on its base, so the bob added below does not pile
                // up from frame to frame.
                applyRatio(i, aTag[i], true);
            }
            aFloat[i] += m_fFloat;
            // Wrapping at pi instead of two pi keeps the sine from going negative, so the
            // characters bob upwards only.
            if (aFloat[i] > std::numbers::pi_v<float>) aFloat[i] -= std::numbers::pi_v<float>;
            if (engine::Image* image = aWinScore[i].get()) {
                glm::vec3 p = image->transform().localPosition();
                p.y += m_fMoveY * std::sin(aFloat[i]);
                image->transform().setLocalPosition(p);
            }
        }
    }
    m_iCount += 2;
}

}  // namespace slot
