#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Image;

enum class Transition { None, ColorTint, SpriteSwap, Animation };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tints of a colour transition, multiplied into the target graphic.
struct ColorBlock {
    Color m_normalColor{1, 1, 1, 1};
    Color m_highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color m_pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color m_selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color m_disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float m_colorMultiplier = 1;
    static void describe(Type<ColorBlock>& type);
};

/// Base of the controls: whether it can be used (its own flag and the canvas groups above), the look of its state
/// (colour tint, swapped sprites, animator triggers), and the press motion and click sound.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static void describe(Type<Selectable>& type);

    /// Its own flag; a disabled component or a locking canvas group also stops it (see `isInteractable`).
    bool interactable() const { return m_interactable; }
    /// Whether a press while it is not interactable shakes it (content: `m_refusedShake`).
    void setRefusedShake(bool on) { m_refusedShake = on; }
    void setInteractable(bool on);
    /// Interactable, enabled on an active object, and no canvas group above forbids it.
    bool isInteractable() const;
    bool isPressed() const { return m_pointerDown && m_pointerInside; }
    SelectionState state() const;
    Graphic* targetGraphic() const { return m_target.get(); }
    /// The pictures of the sprite-swap states; the target's current picture becomes the normal one (a skin change).
    void setStateSprites(std::shared_ptr<gfx::Sprite> highlighted, std::shared_ptr<gfx::Sprite> pressed,
                         std::shared_ptr<gfx::Sprite> disabled);
    void setTargetGraphic(Graphic* graphic) { m_target = graphic; }
    /// The pictures of its states, as content or `setStateSprites` gave them; the normal one is the target's picture
    /// at rest (null without a target picture).
    std::shared_ptr<gfx::Sprite> normalSprite() const;
    std::shared_ptr<gfx::Sprite> highlightedSprite() const { return m_highlightedSprite.shared(); }
    std::shared_ptr<gfx::Sprite> pressedSprite() const { return m_pressedSprite.shared(); }
    std::shared_ptr<gfx::Sprite> disabledSprite() const { return m_disabledSprite.shared(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    /// What a press shows that the control does not take now (it is not interactable, or its owner cannot act on it
    /// yet): a short sideways shake and its refused sound, when the content asks for them.
    void refusedFeedback();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Applies the look of the current state when it changed.
    void refreshState(bool force = false);
    /// The press motion and the click sound.
    void pressFeedback();

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    Ref<Graphic> m_target;
    ColorBlock m_colors;
    AssetRef<gfx::Sprite> m_highlightedSprite, m_pressedSprite, m_selectedSprite, m_disabledSprite;
    std::string m_normalTrigger = "Normal", m_highlightedTrigger = "Highlighted", m_pressedTrigger = "Pressed",
                m_selectedTrigger = "Selected", m_disabledTrigger = "Disabled";
    std::string m_pressClip;
    AssetRef<AudioClip> m_clickSound;
    bool m_refusedShake = false;
    AssetRef<AudioClip> m_refusedSound;

private:
    void apply(SelectionState state);

    static constexpr float kRefusedSwing = 10;  // reference pixels
    static constexpr float kRefusedSeconds = 0.3f;
    static constexpr int kRefusedVibrato = 14;

    bool m_pointerDown = false;
    bool m_pointerInside = false;
    Tween m_refusedMotion;
    bool m_selected = false;
    std::optional<SelectionState> m_applied;
    std::shared_ptr<gfx::Sprite> m_normalSprite;
    bool m_normalSpriteKnown = false;
};

/// Plays a short interface sound on the sound group of the game's mixer (the direct output without one).
void playUiSound(const std::shared_ptr<AudioClip>& clip);

}  // namespace engine
