// Particles sort by their own order, not by their place in a canvas: reads the packed screens and checks that the
// bursts, coins and sparkles that play over a panel or a pop-up sort between the canvas they must show over and the
// one that must cover them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bundle/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/scene/Value.h"
#include "ui/SortingOrders.h"

namespace {

using engine::Value;

// A canvas's order: a screen's canvas found by its path (`bundle` and `path`), or a number when no bundle is named.
struct Place {
    const char* bundle;
    const char* path;
    int order;
};

std::vector<Value> rootsOf(const std::string& bundle) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    if (!packed) return {};
    const auto opened = engine::Bundle::openFile(bundle, std::filesystem::path(packed) / "host" / "Android" / bundle);
    if (!opened.bundle) return {};
    return engine::Document::parse(opened.bundle->mainJson(), bundle)->roots();
}

const Value* childNamed(const Value& node, const std::string& name) {
    if (const Value* children = node.find("children"))
        for (const Value& child : children->asList())
            if (const Value* n = child.find("name"); n && n->asText() == name) return &child;
    return nullptr;
}

// The first object named like the path's first part (searched through the whole screen), then down by names.
const Value* findPath(const std::vector<Value>& roots, const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    std::function<const Value*(const Value&)> first = [&](const Value& node) -> const Value* {
        if (const Value* n = node.find("name"); n && n->asText() == parts.front()) return &node;
        if (const Value* children = node.find("children"))
            for (const Value& child : children->asList())
                if (const Value* found = first(child)) return found;
        return nullptr;
    };
    const Value* at = nullptr;
    for (const Value& root : roots)
        if ((at = first(root))) break;
    for (size_t i = 1; at && i < parts.size(); ++i) at = childNamed(*at, parts[i]);
    return at;
}

const Value* fieldsOf(const Value& node, std::string_view type) {
    if (const Value* components = node.find("components"))
        for (const Value& c : components->asList())
            if (const Value* t = c.find("type"); t && t->asText() == type) return c.find("fields");
    return nullptr;
}

int orderOf(const Value* fields) {
    const Value* order = fields ? fields->find("m_sortingOrder") : nullptr;
    return order ? int(order->asInt()) : 0;
}

int canvasOrder(const Place& place) {
    if (!place.bundle) return place.order;
    const std::vector<Value> roots = rootsOf(place.bundle);
    const Value* node = findPath(roots, place.path);
    const Value* canvas = node ? fieldsOf(*node, "engine::Canvas") : nullptr;
    EXPECT_TRUE(canvas) << place.bundle << ": no canvas at " << place.path;
    return orderOf(canvas);
}

void collectRenderers(const Value& node, const std::string& path, std::vector<std::pair<std::string, int>>& out) {
    for (std::string_view type : {"engine::ParticleSystemRenderer", "engine::TrailRenderer"})
        if (const Value* fields = fieldsOf(node, type)) out.emplace_back(path, orderOf(fields));
    if (const Value* children = node.find("children"))
        for (const Value& child : children->asList())
            collectRenderers(child, path + "/" + child.find("name")->asText(), out);
}

struct Case {
    const char* bundle;
    const char* particles;  // the object whose particle renderers (its own and below) are checked
    Place over;             // the canvas they must sort over
    Place under;            // the canvas that must cover them
};

// The machines hold the win's pop-up in a canvas of this order, over the panel and under the dialogs.
constexpr Place kPopupSpot{"gameservice010", "WinSpot", 0};

const Case kCases[] = {
    {"preuiwineffect", "Burst", kPopupSpot, {"preuiwineffect", "Words", 0}},
    {"preuiwineffect", "Coins", {nullptr, nullptr, ui::sorting::kPanels}, kPopupSpot},
    {"preuiwineffectfirework", "Burst", kPopupSpot, {"preuiwineffectfirework", "Words", 0}},
    {"preuiwineffectfirework", "Fireworks", {nullptr, nullptr, ui::sorting::kPanels}, kPopupSpot},
    {"premissioneffectlevelopen",
     "Unlocked/Badge/Burst",
     {"preuigamecontrol", "Effects", 0},
     {nullptr, nullptr, ui::sorting::kMessageBox}},
    {"preuigamecontrol",
     "Templates/Task/Bars",
     {"preuigamecontrol", "PreUIGameControl", 0},
     {"preuigamecontrol", "Mask", 0}},
    {"preuigamecontrol",
     "Templates/Task/Completed/Burst",
     {"preuigamecontrol", "PreUIGameControl", 0},
     {"preuigamecontrol", "Templates/Task/Completed/Label", 0}},
    {"prelobbymachinemode",
     "Body/Sparkle",
     {nullptr, nullptr, ui::sorting::kMachineMode},
     {"prelobbymachinemode", "Body/Normal", 0}},
    {"preuibigwin", "Overlay/Coins", {"preuibigwin", "Overlay", 0}, {"preuibigwin", "Overlay/Tiers", 0}},
    {"preuibigwin", "Overlay/Diamonds", {"preuibigwin", "Overlay", 0}, {"preuibigwin", "Overlay/Tiers", 0}},
    {"prelobbymachinemode",
     "Body/Sparkle",
     {nullptr, nullptr, ui::sorting::kMachineMode},
     {nullptr, nullptr, ui::sorting::kToolbar}},
};

}  // namespace

TEST(ParticleOrder, BurstsCoinsAndSparklesSortBetweenWhatTheyPlayOverAndWhatCoversThem) {
    if (!std::getenv("MARLOWEN_PACKED")) GTEST_FAIL() << "MARLOWEN_PACKED is not set (./check sets it)";
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.bundle) + ": " + c.particles);
        const std::vector<Value> roots = rootsOf(c.bundle);
        ASSERT_FALSE(roots.empty()) << "no packed screen";
        const Value* node = findPath(roots, c.particles);
        ASSERT_TRUE(node) << "not found";
        std::vector<std::pair<std::string, int>> renderers;
        collectRenderers(*node, c.particles, renderers);
        EXPECT_FALSE(renderers.empty());
        const int over = canvasOrder(c.over), under = canvasOrder(c.under);
        for (const auto& [path, order] : renderers) {
            EXPECT_GT(order, over) << path;
            EXPECT_LT(order, under) << path;
        }
    }
}
