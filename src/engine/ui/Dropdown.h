#pragma once
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Object;
class Text;
class Image;

struct DropdownOption {
    std::string m_text;
    AssetRef<gfx::Sprite> m_image;
    std::string m_id;  // the owner's key of the option, never shown: two options may share a text
    static void describe(Type<DropdownOption>& type);
};

/// A choice among options, each a text and a picture. A click opens the list (a copy of the inactive `m_template`,
/// drawn above everything) with one copy of its item (the template's first toggle) per option, its text in the
/// item's first text and its picture in `m_itemImage` (an image inside the item); picking one sets the value, and a
/// press anywhere else closes the list. The value-changed event fires only when the value changes.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void describe(Type<Dropdown>& type);

    int value() const { return m_value; }
    void setValue(int value);
    void setValueWithoutNotify(int value);
    const std::vector<DropdownOption>& options() const { return m_options; }
    /// The option list itself, for owners that keep it in order; `refreshShownValue` shows a change.
    std::vector<DropdownOption>& optionList() { return m_options; }
    Text* captionText() const;
    void setOptions(std::vector<DropdownOption> options);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();
    UiEvent<int>& onValueChanged() { return m_onValueChanged; }

    void setTemplate(Object* list);
    void setCaptionText(Text* caption);

    void show();
    void hide();
    bool isExpanded() const;
    /// The open list, for tests and the drive tool; null while closed.
    Object* list() const;
    void refreshShownValue();

    void OnPointerClick(PointerEventData& data) override;
    /// Named methods for content.
    void Show() { show(); }
    void Hide() { hide(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void set(int value, bool notify);

    Ref<Object> m_template;
    Ref<Text> m_captionText;
    Ref<Image> m_captionImage;
    Ref<Image> m_itemImage;
    std::vector<DropdownOption> m_options;
    int m_value = 0;
    UiEvent<int> m_onValueChanged;

    Ref<Object> m_list;
    Ref<Object> m_blocker;
};

}  // namespace engine
