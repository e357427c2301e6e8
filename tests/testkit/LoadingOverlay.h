#pragma once
// The loading overlay for tests that run without packed bundles: its templates made from JSON text, and the overlay
// installed on an object of a test's world. Header only, so that only the programs that build on the ui layer need
// its libraries.
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/loading/UILoading.h"

namespace testkit {

/// Templates built from JSON text, resolved by name: for overlays and boxes made without packed bundles.
class TemplateShelf : public engine::AssetResolver {
public:
    std::shared_ptr<engine::Template> add(const std::string& name, const std::string& json) {
        auto shelf = std::shared_ptr<TemplateShelf>(this, [](TemplateShelf*) {});  // owned by the test
        auto made = std::make_shared<engine::Template>(engine::Document::parse(json, name), shelf);
        m_templates[name] = made;
        return made;
    }
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override {
        if (kind.name != "templates") return nullptr;
        const auto found = m_templates.find(name.bundle);
        return found == m_templates.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, std::shared_ptr<engine::Template>> m_templates;
};

/// A loading overlay with its three panels: a tip and a percentage on the general panel, a turning picture on the
/// spinner, a bar and a count on the schedule.
inline std::shared_ptr<engine::Template> overlayTemplate(TemplateShelf& shelf) {
    shelf.add("general", R"({"kind": "template", "name": "General", "root": {"name": "General",
      "components": [{"type": "ui::LoadingGeneral", "fields": {"m_txtPoint": "Tip", "m_sliderProgress": "Bar",
                      "m_chargeneratorDownloadProgress": "Percent"}}],
      "children": [{"name": "Tip", "components": [{"type": "engine::Text"}]},
                   {"name": "Bar", "components": [{"type": "engine::Slider"}]},
                   {"name": "Percent", "components": [{"type": "UITools::UIModifiedCharGenerator"}]}]}})");
    shelf.add("simple", R"({"kind": "template", "name": "Simple", "root": {"name": "Simple",
      "components": [{"type": "ui::LoadingSimple", "fields": {"m_tfSimpleRotateImage": "Spinner"}}],
      "children": [{"name": "Spinner"}]}})");
    shelf.add("schedule", R"({"kind": "template", "name": "Schedule", "root": {"name": "Schedule",
      "components": [{"type": "ui::LoadingSchedule", "fields": {"m_sliderProgress": "Bar",
                      "m_chargeneratorDownloadTotalProgress": "Count"}}],
      "children": [{"name": "Bar", "components": [{"type": "engine::Slider"}]},
                   {"name": "Count", "components": [{"type": "UITools::UIModifiedCharGenerator"}]}]}})");
    return shelf.add("loading", R"({"kind": "template", "name": "Loading", "root": {"name": "Loading", "active": false,
      "components": [{"type": "ui::UILoading", "fields": {"m_imageMask": "Mask", "m_templateGeneral": "general",
                      "m_templateSimple": "simple", "m_templateSchdule": "schedule"}}],
      "children": [{"name": "Mask", "components": [{"type": "engine::Image"}]}]}})");
}

/// The overlay installed on `host`, as the start-up object installs it (the ui layer's types must be registered).
inline void installLoadingOverlay(engine::Object& host, TemplateShelf& shelf) {
    ui::UILoading::install(host, overlayTemplate(shelf));
}

}  // namespace testkit
