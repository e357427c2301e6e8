#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

class Text;

/// Shows on a label the text that belongs to a control's value: a toggle's off and on (0, 1), a tab's index, a
/// slider's whole value. Content wires a control's event to `Show`.
class StateText : public Component {
public:
    static void describe(Type<StateText>& type);

    /// Shows `m_texts[index]`; an index outside the list is logged and leaves the label as it was.
    void Show(int index);

private:
    Ref<Text> m_label;
    std::vector<std::string> m_texts;
};

}  // namespace engine
