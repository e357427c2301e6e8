#pragma once
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace Bonus {

/// The cutscene before a mini-game: a drum of game icons turns, the icon of the coming game is revealed in the
/// middle, and a white flash leads into the game. Its animation "BonusCut" calls `showRewardIcon` (the reveal, state
/// "BonusSelectorTransition" of the icon animator) and ends with `OnCutscenesEnd`.
class CutscenesAni : public engine::Component {
public:
    using CutscenesEndCallBack = base::Callback<>;
    /// The first bonus type with an icon of its own; types 1 and 2 show what the drum showed last.
    static constexpr int BONUS_INDEX_START = 3;

    static void describe(engine::Type<CutscenesAni>& type);

    void Init();
    /// Ignored while a cutscene plays.
    void PlayCutscenes(int _iBonusIndex, CutscenesEndCallBack _CallBack);
    void showRewardIcon();
    void OnCutscenesEnd();

    bool m_bIsPlaying() const { return m_bIsPlaying_; }
    int m_iBonusIndex() const { return m_iBonusIndex_; }

private:
    engine::AssetRef<engine::gfx::Material> m_matCylinder;
    engine::Ref<engine::Animator> m_aniBonusSelector;
    engine::Ref<engine::Image> m_imgMidIcon;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryIcon;
    engine::Ref<engine::Animator> m_aniShowIcon;
    engine::Ref<engine::Image> m_imgWhiteBG;
    engine::AssetRef<engine::AudioClip> m_audioClipBGM;
    bool m_bIsPlaying_ = false;
    int m_iBonusIndex_ = -1;
    CutscenesEndCallBack m_CallBack;
};

}  // namespace Bonus
