/*
 * Draws one still cell: its symbol picture and the win, bonus or darkening effect over it.
 * PlayAni, PlayBonus and PlayBlack go through start into m_effect, which Update steps with the
 * frame time, and the effect hooks playFX and stopFX both end in AniPlay. AniPlay is where
 * m_eGameNo chooses between sprite frames, an animator state and a colour change. The pictures and
 * the frame player are shared scene objects found in Awake, and most steps do nothing when one
 * they need is absent.
 */
#include "games/006/PlayUnit.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace GameService006 {

namespace {
constexpr float kSlowFactor = 1.5f;
constexpr float kStopFade = 0.1f;  // seconds of the cross-fade back to the animator's rest
}  // namespace

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.base<slot::SpritePool>()
        .field("m_Sprite", &SpriteGroup::m_Sprite)
        .field("m_SprEffect", &SpriteGroup::m_SprEffect)
        .field("m_SprBonusEffect", &SpriteGroup::m_SprBonusEffect);
}

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.base<slot::CSlotUnit>()
        .field("m_eGameNo", &PlayUnit::m_eGameNo)
        .field("m_imgIcon", &PlayUnit::m_imgIcon)
        .field("m_imgEffect", &PlayUnit::m_imgEffect)
        .field("m_Animator", &PlayUnit::m_Animator);
}

// References already set are kept and only the empty ones are looked up. initFX comes last because
// it needs m_imgEffect to hide the effect image.
void PlayUnit::Awake() {
    if (!m_imgIcon) m_imgIcon = object().getComponent<engine::Image>();
    if (!m_imgEffect)
        if (engine::Object* effect = object().findChild("Effect")) m_imgEffect = effect->getComponent<engine::Image>();
    if (!m_SpriteAnim) m_SpriteAnim = world().findObjectOfType<slot::SpriteAnim>();
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    initFX();
}

void PlayUnit::Update() {
    UpdateTick(world().clock().deltaTime());
}

void PlayUnit::initFX() {
    if (m_imgEffect) m_imgEffect->setEnabled(false);
}

// The checks come before m_iIconIndex changes, so the number and the picture stay in step. With
// ten sprites, 9 is shown, while 10 or -1 leaves both as they were.
void PlayUnit::setIcon(int symbol) {
    if (!m_SpriteGroup || !m_imgIcon) return;
    const auto& sprites = m_SpriteGroup->m_Sprite;
    if (symbol < 0 || symbol >= static_cast<int>(sprites.size())) return;
    m_iIconIndex = symbol;
    m_imgIcon->setSprite(sprites[size_t(symbol)].shared());
}

// The position is read before the move and written back after it, so the effect stays over its
// cell under the new parent. The scale is the cell's own local scale, not the one the effect had.
void PlayUnit::setEffect(engine::Transform& front) {
    if (!m_imgEffect) return;
    engine::Object& effect = m_imgEffect->object();
    const glm::vec3 position = effect.transform().position();
    const glm::vec3 scale = transform().localScale();
    engine::placeUnder(effect, &front.object());
    effect.transform().setLocalScale(scale);
    effect.transform().setPosition(position);
}

void PlayUnit::setEnable(bool on) {
    if (m_imgIcon) m_imgIcon->setEnabled(on);
}

void PlayUnit::start(AniKind kind, float seconds, std::function<void()> report) {
    // A cell started again while it animates keeps the time it has run.
    m_effect.start(seconds, *this, kind, m_iIconIndex, std::move(report), true);
}

void PlayUnit::PlayAni(float seconds, std::function<void()> report) {
    start(WIN, seconds, std::move(report));
}

void PlayUnit::PlayBonus(float seconds, std::function<void()> report) {
    start(BONUS, seconds, std::move(report));
}

void PlayUnit::PlayBlack(float seconds) {
    start(BLACK, seconds, {});
}

void PlayUnit::effectFrames(const slot::SpriteList& frames, bool nativeSize) {
    if (!m_imgEffect || !m_SpriteAnim) return;
    m_imgEffect->setEnabled(true);
    m_SpriteAnim->Play(m_imgEffect.get(), frames, kSlowFactor, true);
    if (nativeSize) m_imgEffect->setNativeSize();
}

// The two tests are separate so that the image is hidden even when there is no frame player to
// stop.
void PlayUnit::effectOff() {
    if (m_SpriteAnim && m_imgEffect) m_SpriteAnim->Stop(m_imgEffect.get(), true);
    if (m_imgEffect) m_imgEffect->setEnabled(false);
}

void PlayUnit::AniPlay(int kind, bool on) {
    const bool box = m_eGameNo == E_GAMENO::GAME_84;
    // Darkening is settled first and returns for every dress, so it changes only the symbol's
    // colour and never reaches the effect image or the animator. Switching it off sets white,
    // which leaves the picture its own colours.
    if (kind == BLACK) {
        // Only 39 darkens the cells beside a bonus line.
        if (m_eGameNo == E_GAMENO::GAME_39 && m_imgIcon) m_imgIcon->setColor(on ? kDark : glm::vec4(1));
        return;
    }
    if (on) {
        if (box) {
            // The box is an animator state, so the frame image is hidden to keep the two from
            // showing together.
            if (m_imgEffect) m_imgEffect->setEnabled(false);
            if (m_Animator) m_Animator->Play("IconBox");
            return;
        }
        // Only 39 has bonus frames; a default cell plays its win frames for a bonus too. The
        // native size goes with the dress, not the kind, so 39 uses it for wins as well.
        const bool bonus39 = kind == BONUS && m_eGameNo == E_GAMENO::GAME_39;
        if (!m_SpriteGroup) return;
        effectFrames(bonus39 ? m_SpriteGroup->getSprBonusEffect() : m_SpriteGroup->getSprEffect(),
                     m_eGameNo == E_GAMENO::GAME_39);
        return;
    }
    if (kind == WIN && m_Animator) {
        m_Animator->CrossFade("Stop", kStopFade);
        return;
    }
    if (kind == BONUS && box) {
        if (m_Animator) m_Animator->CrossFade("Stop", kStopFade);
        return;
    }
    // What gets here is a win on a cell without an animator, or a bonus on any dress but 84.
    effectOff();
}

}  // namespace GameService006
