#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Object;
class Text;
class Transform;
}  // namespace engine

namespace core {

class LogMessage;

/// The log console's screen: shows what `LogMessage` holds and passes its buttons on. The control window toggles the
/// list, clears and darkens the game behind; the filter window switches the kinds; pressing an entry opens its
/// detail.
class LogMessageView : public engine::Component {
public:
    static void describe(engine::Type<LogMessageView>& type);

    void bind(LogMessage& console);

    void Display();
    void Clear();
    void Distinct();
    void FilterLog();
    void FilterWarning();
    void FilterError();
    void CloseDetail();

    void LateUpdate() override;

private:
    void refresh();
    void showEntries();

    engine::Ref<engine::Text> m_txtDisplay;
    engine::Ref<engine::Object> m_objBackground;
    engine::Ref<engine::Object> m_objControl;
    engine::Ref<engine::Object> m_objFilter;
    engine::Ref<engine::Text> m_txtLog, m_txtWarning, m_txtError;
    engine::Ref<engine::Object> m_objList;
    engine::Ref<engine::Transform> m_content;     // entries go here
    engine::Ref<engine::Object> m_entryTemplate;  // an inactive entry button with a text child
    engine::Ref<engine::Object> m_objDetail;
    engine::Ref<engine::Text> m_txtDetail;

    engine::Ref<LogMessage> m_console;
    std::vector<engine::Ref<engine::Object>> m_entries;  // made from the template, reused
    uint64_t m_shownRevision = 0;
};

}  // namespace core
