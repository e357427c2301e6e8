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
    static void describe(Type<DropdownOption>& type);
};

/// A choice among options. A click opens the list (a copy of the inactive `m_template`, drawn above everything)
/// with one copy of its item (the template's first toggle) per option; picking one sets the value, and a press
/// anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void describe(Type<Dropdown>& type);

    int value() const { return m_value; }
    void setValue(int value);
    void setValueWithoutNotify(int value);
    const std::vector<DropdownOption>& options() const { return m_options; }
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
    std::vector<DropdownOption> m_options;
    int m_value = 0;
    UiEvent<int> m_onValueChanged;

    Ref<Object> m_list;
    Ref<Object> m_blocker;
};

}  // namespace engine
