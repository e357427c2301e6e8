#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "slot/show/IWinEffect.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

/// The you-win popup of a combo score: counts the total up while it scales in, holds, scales out, calls back.
class YouWin : public engine::Component {
public:
    static void describe(engine::Type<YouWin>& type);
    void ShowYouWon(int64_t _iScore, base::Callback<> _AniBack);

private:
    void OnDestroy() override { m_sequence.kill(); }

    base::Callback<> m_AniBack;
    engine::Ref<UITools::UIModifiedCharGenerator> m_UIWord;
    engine::Sequence m_sequence;
    int64_t m_iShown = 0;
};

/// A win as a row of sprite digits that pop in one after another from the last digit, bob on a wave, shrink and
/// vanish. The row has one place per character, made as needed (ten to begin with). It never runs its end action
/// itself: the games do not wait for it and run their end steps on their own.
class ComboScore : public engine::Component, public IComboWinEffect {
public:
    enum class SCORESTATE { IDLE = 0, SHOW = 1, TICK = 2 };
    static void describe(engine::Type<ComboScore>& type);

    static constexpr int MAX_UNIT = 10;
    static constexpr int m_iNumY = 155;
    static constexpr float m_fTag = 0.001f;
    static constexpr float m_fScale = 0.002f;
    static constexpr float m_fFloatPor = 0.2f;
    static constexpr float m_fFloat = 0.3f;
    static constexpr float m_fMoveY = 20;
    static constexpr int m_iTickCount = 62;
    static constexpr int m_iTickOver = 75;
    static constexpr float m_fScalePor = 0.7f;

    void showEarnMoney(int64_t _iMoney, base::Callback<> _CallBack, float _fShowTime) override;
    IComboWinEffect& setCombo(int _iCombo) override;
    void showYouWin(int64_t _iWinScore, base::Callback<> _uaEndCallback) override;
    void setCallBack(base::Callback<> _CallBack) { m_EndCallBack = std::move(_CallBack); }
    void OnComplete();

    SCORESTATE state() const { return m_eScoreState; }
    size_t places() const { return aWinScore.size(); }
    engine::Image* place(size_t i) const { return i < aWinScore.size() ? aWinScore[i].get() : nullptr; }

protected:
    void Update() override;
    void makePlaces(size_t count);
    void applyRatio(size_t i, float ratio, bool withPosition);

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteArrScores;
    engine::AssetRef<engine::Template> m_pNumber;
    engine::Ref<YouWin> m_youwin;

    SCORESTATE m_eScoreState = SCORESTATE::IDLE;
    std::vector<engine::Ref<engine::Image>> aWinScore;
    std::vector<float> aDisplayBase, aTag, aFloat;
    std::vector<glm::vec2> m_Ve2ScoreSize;
    float m_fElevation = 155;
    int m_iCount = 0;
    bool m_bTick = false;
    std::string m_strValue;
    base::Callback<> m_EndCallBack;
    int m_iCombo = 0;
    bool m_bFirst = true;
};

}  // namespace slot
