/*
 * Shows the chosen option in a caption and, when opened, builds a temporary list of toggles from a
 * template. `show` creates the list and a full-screen blocker behind it, `hide` destroys both, and
 * `m_list` doubles as the open flag. A pick runs from the toggle's listener into `setValue`, which
 * updates the caption and fires the event, and then into `hide`. Items are copied at opening, so
 * options changed while the list is open appear at the next opening.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void DropdownOption::describe(Type<DropdownOption>& type) {
    type.field("m_text", &DropdownOption::m_text)
        .field("m_image", &DropdownOption::m_image)
        .field("m_id", &DropdownOption::m_id);
}

namespace {

// The open list and the catcher of presses beside it draw over every other canvas.
constexpr int kListOrder = 30000;
// One below the list, so a press on an item reaches the item and a press elsewhere lands on the
// blocker.
constexpr int kBlockerOrder = kListOrder - 1;

}  // namespace

void Dropdown::describe(Type<Dropdown>& type) {
    type.base<Selectable>()
        .field("m_template", &Dropdown::m_template)
        .field("m_captionText", &Dropdown::m_captionText)
        .field("m_captionImage", &Dropdown::m_captionImage)
        .field("m_itemImage", &Dropdown::m_itemImage)
        .field("m_options", &Dropdown::m_options)
        .field("m_value", &Dropdown::m_value)
        .field("m_onValueChanged", &Dropdown::m_onValueChanged)
        .method("Show", &Dropdown::Show)
        .method("Hide", &Dropdown::Hide);
}

void Dropdown::setTemplate(Object* list) {
    m_template = list;
}

Text* Dropdown::captionText() const {
    return m_captionText.get();
}

void Dropdown::setCaptionText(Text* caption) {
    m_captionText = caption;
}

bool Dropdown::isExpanded() const {
    return static_cast<bool>(m_list);
}

Object* Dropdown::list() const {
    return m_list.get();
}

void Dropdown::Start() {
    if (Object* t = m_template.get()) t->setActive(false);
    refreshShownValue();
}

// Closing here matters because the blocker hangs under the root canvas, not under this object, and
// would stay there catching presses.
void Dropdown::OnDisable() {
    hide();
    Selectable::OnDisable();
}

void Dropdown::setValue(int value) {
    set(value, true);
}

void Dropdown::setValueWithoutNotify(int value) {
    set(value, false);
}

void Dropdown::set(int value, bool notify) {
    // Clamping needs a last index of at least 0, so an empty list leaves first. With three
    // options, 7 becomes 2, and if 2 is already the value no event fires.
    if (m_options.empty()) return;
    value = std::clamp(value, 0, int(m_options.size()) - 1);
    if (value == m_value) return;
    m_value = value;
    refreshShownValue();
    if (notify) m_onValueChanged.invoke(*this, value);
}

void Dropdown::setOptions(std::vector<DropdownOption> options) {
    m_options = std::move(options);
    // Silent, unlike setValue: value 4 with three new options becomes 2 without an event.
    m_value = m_options.empty() ? 0 : std::clamp(m_value, 0, int(m_options.size()) - 1);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) m_options.push_back({t, {}});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    m_options.clear();
    m_value = 0;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // The value is a described field and owners can edit the option list directly, so it may point
    // past the end; the caption is then blanked.
    const DropdownOption* option =
        m_value >= 0 && size_t(m_value) < m_options.size() ? &m_options[size_t(m_value)] : nullptr;
    if (Text* caption = m_captionText.get()) caption->setText(option ? option->m_text : std::string());
    if (Image* image = m_captionImage.get()) {
        image->setSprite(option ? option->m_image.shared() : nullptr);
        image->setEnabled(option && option->m_image);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    // The click asks whether the control is interactable; show() called from code does not.
    if (!isInteractable()) return;
    pressFeedback();
    show();
}

void Dropdown::show() {
    Object* source = m_template.get();
    if (isExpanded() || !source || !isActiveAndEnabled()) return;
    Canvas* own = nullptr;
    // The search begins at this object and takes the nearest canvas. With none found, the method
    // leaves before it has created anything.
    for (Object* at = &object(); at && !own; at = at->parent()) own = at->getComponent<Canvas>();
    Canvas* root = own ? own->rootCanvas() : nullptr;
    if (!root) return;

    // A transparent full-screen catcher under the list closes it.
    Object& blocker = world().createObject("Blocker", &root->object());
    Transform& bt = blocker.transform();
    bt.setRect(true);
    bt.setAnchorMin({0, 0});
    bt.setAnchorMax({1, 1});
    bt.setSizeDelta({0, 0});
    auto& blockerCanvas = blocker.addComponent<Canvas>();
    blockerCanvas.setOverrideSorting(true);
    blockerCanvas.setSortingOrder(kBlockerOrder);
    blocker.addComponent<Image>().setColor({0, 0, 0, 0});
    blocker.addComponent<Button>().onClick().addListener(base::Callback<>(lifetime(), [this] { hide(); }));
    m_blocker = &blocker;

    Object& list = world().clone(*source, source->parent() ? source->parent() : &object());
    list.setName("Dropdown List");
    auto* listCanvas = list.getComponent<Canvas>();
    if (!listCanvas) listCanvas = &list.addComponent<Canvas>();
    listCanvas->setOverrideSorting(true);
    listCanvas->setSortingOrder(kListOrder);
    m_list = &list;

    Toggle* item = list.getComponentInChildren<Toggle>(true);
    if (item) {
        Object& prototype = item->object();
        // Where the item's picture sits inside the item, to find it again in each copy.
        std::string imagePath;
        if (Image* image = m_itemImage.get())
            for (Object* at = &image->object(); at && at != &prototype; at = at->parent())
                imagePath = imagePath.empty() ? at->name() : at->name() + "/" + imagePath;
        for (size_t i = 0; i < m_options.size(); ++i) {
            Object& copy = world().clone(prototype, prototype.parent());
            copy.setName("Item " + std::to_string(i) + ": " + m_options[i].m_text);
            copy.setActive(true);
            // Items stack down from the prototype's place.
            Transform& ct = copy.transform();
            // With items 20 high, the first three copies sit 0, 20 and 40 below the prototype's
            // place.
            ct.setAnchoredPosition(prototype.transform().anchoredPosition() -
                                   glm::vec2(0, prototype.transform().rect().size.y * float(i)));
            if (Text* label = copy.getComponentInChildren<Text>(true)) label->setText(m_options[i].m_text);
            if (Object* picture = imagePath.empty() ? nullptr : copy.findChild(imagePath))
                if (Image* image = picture->getComponent<Image>()) {
                    image->setSprite(m_options[i].m_image.shared());
                    image->setEnabled(static_cast<bool>(m_options[i].m_image));
                }
            auto* toggle = copy.getComponent<Toggle>();
            toggle->setGroup(nullptr);
            // Set silently and before the listener is added, so marking the current option does
            // not count as a pick and close the list being built.
            toggle->setIsOnWithoutNotify(int(i) == m_value);
            const int index = int(i);
            // The toggle's new state is ignored: pressing the current option turns its toggle off,
            // yet the list still closes, and setValue returns early because nothing changed. The
            // index is captured by value, as the listener outlives the loop.
            toggle->onValueChanged().addListener(base::Callback<bool>(lifetime(), [this, index](bool) {
                setValue(index);
                hide();
            }));
        }
        prototype.setActive(false);
    }
    list.setActive(true);
}

void Dropdown::hide() {
    // Does nothing when closed. Clearing the references makes isExpanded() false at once, so
    // show() can open a new list.
    if (Object* list = m_list.get()) world().destroy(*list);
    if (Object* blocker = m_blocker.get()) world().destroy(*blocker);
    m_list.reset();
    m_blocker.reset();
}

}  // namespace engine
