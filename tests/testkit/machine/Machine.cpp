/*
 * Turns a Node tree into scene objects by way of the template format. The setters only gather
 * data; value() then writes a node and, by recursion, its children as nested records, templateOf
 * wraps the root's record in a template document, and build instantiates that in a world. Setters
 * change the node in place while value() leaves it untouched, so one tree can be built repeatedly.
 */
#include "testkit/machine/Machine.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace testkit {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node& Node::with(std::string_view type, Fields fields) & {
    Fields component{{"type", std::string(type)}};
    if (!fields.empty()) component.push_back({"fields", std::move(fields)});
    m_components.emplace_back(std::move(component));
    return *this;
}

Node& Node::child(Node node) & {
    m_children.push_back(std::move(node));
    return *this;
}

Node& Node::children(std::vector<Node> nodes) & {
    for (auto& node : nodes) m_children.push_back(std::move(node));
    return *this;
}

Node& Node::rect() & {
    m_rect = true;
    return *this;
}

Node& Node::size(float width, float height) & {
    // value() writes a size only inside a rectangle, so giving one makes the node a rectangle too.
    m_rect = true;
    m_size = {width, height};
    return *this;
}

Node& Node::inactive() & {
    m_active = false;
    return *this;
}

engine::Value Node::value() const {
    Fields object{{"name", m_name}};
    if (!m_active) object.push_back({"active", false});
    // After rect() alone the record is empty; after size(200, 100) it holds "size": [200, 100].
    if (m_rect) object.push_back({"rect", m_size.empty() ? Fields{} : Fields{{"size", m_size}}});
    if (!m_components.empty()) object.push_back({"components", m_components});
    if (!m_children.empty()) {
        engine::Value::List children;
        for (const auto& node : m_children) children.push_back(node.value());
        object.push_back({"children", std::move(children)});
    }
    return object;
}

engine::Value texts(const std::vector<std::string>& items) {
    engine::Value::List list;
    for (const auto& item : items) list.emplace_back(item);
    return list;
}

// No separator is added: numbered("Reels/Reel", 3) ends at "Reels/Reel2", and 0 gives an empty
// list.
std::vector<std::string> numbered(const std::string& path, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(path + std::to_string(i));
    return out;
}

std::shared_ptr<engine::Template> templateOf(const Node& root, std::shared_ptr<engine::AssetResolver> resolver) {
    const engine::Value document = Fields{{"kind", "template"}, {"name", root.name()}, {"root", root.value()}};
    return std::make_shared<engine::Template>(engine::Document::fromValue(document, root.name()), std::move(resolver));
}

std::shared_ptr<void> SpriteLibrary::resolve(const engine::AssetKind& kind, const engine::AssetName& name) {
    if (kind.name != "sprites") return nullptr;
    // A new name gets an empty slot here, filled just below, so asking again returns the same
    // sprite.
    auto& sprite = m_sprites[name.name];
    if (!sprite) sprite = std::make_shared<engine::gfx::Sprite>(engine::gfx::Sprite{name.name});
    return sprite;
}

engine::Object& build(engine::World& world, const Node& root, bool pictures) {
    return world.instantiate(*templateOf(root, pictures ? std::make_shared<SpriteLibrary>() : nullptr));
}

}  // namespace testkit
