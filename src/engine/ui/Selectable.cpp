/*
 * Tracks whether a control is usable, pressed, selected or hovered, and shows that state on its
 * target graphic or animator. Pointer and selection handlers only change flags and then call
 * `refreshState`, which asks `state` for the one state that wins and passes it to `apply` when it
 * differs from the last one applied. `Update` repeats this check to catch changes that raise no
 * event. Press and refusal feedback stand apart from this path, and their sounds go through one
 * shared channel.
 */
#include "engine/ui/Selectable.h"

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/AnimatorHook.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void ColorBlock::describe(Type<ColorBlock>& type) {
    type.field("m_normalColor", &ColorBlock::m_normalColor)
        .field("m_highlightedColor", &ColorBlock::m_highlightedColor)
        .field("m_pressedColor", &ColorBlock::m_pressedColor)
        .field("m_selectedColor", &ColorBlock::m_selectedColor)
        .field("m_disabledColor", &ColorBlock::m_disabledColor)
        .field("m_colorMultiplier", &ColorBlock::m_colorMultiplier);
}

// Runtime state, such as the pointer flags, the last applied state and the captured normal sprite,
// is not among the fields.
void Selectable::describe(Type<Selectable>& type) {
    type.field("m_interactable", &Selectable::m_interactable)
        .field("m_transition", &Selectable::m_transition)
        .field("m_target", &Selectable::m_target)
        .field("m_colors", &Selectable::m_colors)
        .field("m_highlightedSprite", &Selectable::m_highlightedSprite)
        .field("m_pressedSprite", &Selectable::m_pressedSprite)
        .field("m_selectedSprite", &Selectable::m_selectedSprite)
        .field("m_disabledSprite", &Selectable::m_disabledSprite)
        .field("m_normalTrigger", &Selectable::m_normalTrigger)
        .field("m_highlightedTrigger", &Selectable::m_highlightedTrigger)
        .field("m_pressedTrigger", &Selectable::m_pressedTrigger)
        .field("m_selectedTrigger", &Selectable::m_selectedTrigger)
        .field("m_disabledTrigger", &Selectable::m_disabledTrigger)
        .field("m_pressClip", &Selectable::m_pressClip)
        .field("m_clickSound", &Selectable::m_clickSound)
        .field("m_refusedShake", &Selectable::m_refusedShake)
        .field("m_refusedSound", &Selectable::m_refusedSound);
}

void Selectable::Awake() {
    // A target that is already set wins; otherwise the control tints or swaps the graphic on its
    // own object.
    if (!m_target) m_target = object().getComponent<Graphic>();
}

void Selectable::OnEnable() {
    refreshState(true);
}

void Selectable::OnDisable() {
    // A control disabled in the middle of a press would otherwise come back looking pressed or
    // highlighted.
    m_pointerDown = m_pointerInside = false;
    refreshState(true);
}

void Selectable::Update() {
    refreshState();  // Canvas groups above may lock or free it without telling.
}

void Selectable::setInteractable(bool on) {
    if (on == m_interactable) return;
    m_interactable = on;
    if (!on) {
        if (EventSystem* events = EventSystem::current(); events && events->selectedObject() == &object()) {
            // An unusable control gives up the selection, but only if it holds it; another
            // object's selection stays untouched.
            events->setSelectedObject(nullptr);
        }
    }
    refreshState();
}

void Selectable::setStateSprites(std::shared_ptr<gfx::Sprite> highlighted, std::shared_ptr<gfx::Sprite> pressed,
                                 std::shared_ptr<gfx::Sprite> disabled) {
    m_highlightedSprite.set({}, std::move(highlighted));
    m_pressedSprite.set({}, std::move(pressed));
    m_disabledSprite.set({}, std::move(disabled));
    // Forgetting the normal sprite makes the forced refresh capture whatever the target shows now,
    // so a new normal picture must be on the image before this call.
    m_normalSpriteKnown = false;
    refreshState(true);
}

std::shared_ptr<gfx::Sprite> Selectable::normalSprite() const {
    // Once captured, the stored sprite is the answer, because the image itself may be showing a
    // swapped one.
    if (m_normalSpriteKnown) return m_normalSprite;
    const auto* image = dynamic_cast<const Image*>(m_target.get());
    return image ? image->sprite() : nullptr;
}

bool Selectable::isInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(object());
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted, and one that is not interactable shows Disabled whatever its flags say.
SelectionState Selectable::state() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (isPressed()) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::refreshState(bool force) {
    const SelectionState now = state();
    // `m_applied` is empty at first, so the first call applies a look even without `force`.
    // Forcing is for cases where the state is the same but the look may not be, such as new
    // sprites.
    if (!force && m_applied == now) return;
    m_applied = now;
    apply(now);
}

void Selectable::apply(SelectionState state) {
    if (m_transition == Transition::None) return;
    Graphic* graphic = m_target.get();
    if (m_transition == Transition::ColorTint && graphic) {
        // Indexed by `SelectionState`, so this order, and that of the sprite and trigger arrays
        // below, must match the enum.
        const Color tints[] = {m_colors.m_normalColor, m_colors.m_highlightedColor, m_colors.m_pressedColor,
                               m_colors.m_selectedColor, m_colors.m_disabledColor};
        // The multiplier scales alpha as well: with 2, the default disabled tint (0.78, 0.78,
        // 0.78, 0.5) becomes (1.56, 1.56, 1.56, 1).
        graphic->setTint(glm::vec4(tints[int(state)]) * m_colors.m_colorMultiplier);
    }
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        // The normal sprite has to be read before the first swap overwrites it, or there would be
        // nothing to return to.
        if (!m_normalSpriteKnown) {
            m_normalSprite = image->sprite();
            m_normalSpriteKnown = true;
        }
        const std::shared_ptr<gfx::Sprite> swaps[] = {nullptr, m_highlightedSprite.shared(), m_pressedSprite.shared(),
                                                      m_selectedSprite.shared(), m_disabledSprite.shared()};
        const std::shared_ptr<gfx::Sprite>& swap = swaps[int(state)];
        // A state without a sprite of its own falls back to the normal picture, which is also why
        // the Normal entry is null.
        image->setSprite(swap ? swap : m_normalSprite);
    }
    if (m_transition == Transition::Animation) {
        if (auto* animator = object().getComponent<IControlAnimator>()) {
            const std::string* triggers[] = {&m_normalTrigger, &m_highlightedTrigger, &m_pressedTrigger,
                                             &m_selectedTrigger, &m_disabledTrigger};
            // Clears triggers left over from earlier states, so that only the current state's
            // trigger is set.
            for (const std::string* t : triggers) animator->resetTrigger(*t);
            animator->setTrigger(*triggers[int(state)]);
        }
    }
}

// The handlers of this class do not call it; a derived control decides when a press counts.
void Selectable::pressFeedback() {
    if (!m_pressClip.empty()) {
        if (auto* animator = object().getComponent<IControlAnimator>()) animator->playClip(m_pressClip);
    }
    if (m_clickSound) playUiSound(m_clickSound.shared());
}

void Selectable::refusedFeedback() {
    // Tests the object and component rather than `isInteractable`, because this feedback is meant
    // for controls that are not interactable.
    if (!object().activeInHierarchy() || !enabled()) return;
    // Quick repeated presses do not stack shakes; the sound below still plays for each of them.
    if (m_refusedShake && !m_refusedMotion.isPlaying()) {
        constexpr glm::vec3 kSwing{kRefusedSwing, 0, 0};
        m_refusedMotion = tween::punchPosition(object().transform(), kSwing, kRefusedSeconds, kRefusedVibrato, 0.5f);
    }
    if (m_refusedSound) playUiSound(m_refusedSound.shared());
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Derived handlers call this first and then make the same check themselves, since returning
    // here does not stop them.
    if (!isInteractable()) return;
    m_pointerDown = true;
    if (EventSystem* events = EventSystem::current()) events->setSelectedObject(&object());
    refreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Reaches a control that was locked since the press, so that it never stays pressed.
    m_pointerDown = false;
    refreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    refreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // `m_pointerDown` stays set, so sliding off drops the pressed look and sliding back before the
    // release restores it.
    m_pointerInside = false;
    refreshState();
}

void Selectable::OnSelect() {
    m_selected = true;
    refreshState();
}

void Selectable::OnDeselect() {
    m_selected = false;
    refreshState();
}

void playUiSound(const std::shared_ptr<AudioClip>& clip) {
    AudioSystem* audio = AudioSystem::current();
    if (!clip || !audio) return;
    static AudioSystem* owner = nullptr;
    static std::shared_ptr<AudioChannel> channel;
    // The channel belongs to one audio system, so it is made again when the current system is a
    // different one. The mixer group is looked up only at that moment.
    if (owner != audio || !channel) {
        channel = audio->createChannel();
        owner = audio;
        if (auto mixer = audio->mixer("GameAudioMixer")) channel->output = mixer->group("SoundOutput");
    }
    channel->playOneShot(clip);
}

}  // namespace engine
