#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/scene/Value.h"
#include "slot/show/IWinEffect.h"

namespace engine {
class Object;
class World;
}  // namespace engine

/// The one way a test builds a machine, a panel or any other tree of scene objects: a `Node` tree written in code,
/// made into a template and instantiated as the content's would be, so that stored fields, paths and the waking
/// order are the real ones.
namespace testkit {

using Fields = engine::Value::Record;

/// One scene object of a template: its components with their stored fields, its rectangle and its children.
class Node {
public:
    explicit Node(std::string name);

    // Each setter returns the node, so that a tree is written as one expression.

    /// Adds a component of a registered type with the stored fields a template would give it.
    Node& with(std::string_view type, Fields fields = {}) &;
    Node&& with(std::string_view type, Fields fields = {}) && { return std::move(with(type, std::move(fields))); }
    Node& child(Node node) &;
    Node&& child(Node node) && { return std::move(child(std::move(node))); }
    Node& children(std::vector<Node> nodes) &;
    Node&& children(std::vector<Node> nodes) && { return std::move(children(std::move(nodes))); }
    /// Makes the object a rectangle of the default size.
    Node& rect() &;
    Node&& rect() && { return std::move(rect()); }
    /// Makes the object a rectangle of this size.
    Node& size(float width, float height) &;
    Node&& size(float width, float height) && { return std::move(size(width, height)); }
    /// The object starts inactive (prototypes that a component copies).
    Node& inactive() &;
    Node&& inactive() && { return std::move(inactive()); }

    const std::string& name() const { return m_name; }
    /// The object as the template format writes it.
    engine::Value value() const;

private:
    std::string m_name;
    bool m_active = true;
    bool m_rect = false;
    engine::Value::List m_size;
    engine::Value::List m_components;
    std::vector<Node> m_children;
};

/// A list of texts, as a field of paths or picture names is stored.
engine::Value texts(const std::vector<std::string>& items);
/// "prefix0" to "prefix{n-1}", each after `path` ("Reels/Reel0", "Reels/Reel1", ...).
std::vector<std::string> numbered(const std::string& path, int n);

/// A template of `root`, resolving its assets through `resolver`.
std::shared_ptr<engine::Template> templateOf(const Node& root, std::shared_ptr<engine::AssetResolver> resolver);

/// A distinct picture for every name, so that a test can tell which one a cell shows.
class SpriteLibrary : public engine::AssetResolver {
public:
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override;

private:
    std::map<std::string, std::shared_ptr<engine::gfx::Sprite>> m_sprites;
};

/// Instantiates `root` in `world`, each picture it names a distinct sprite of that name (or none, without pictures).
engine::Object& build(engine::World& world, const Node& root, bool pictures = true);

/// A win pop-up that ends at once and remembers its amounts; a machine names it "testkit::InstantWin".
class InstantWin : public engine::Component, public slot::IWinEffect {
public:
    static void describe(engine::Type<InstantWin>&) {}
    void showEarnMoney(int64_t money, base::Callback<> done, float) override {
        amounts.push_back(money);
        done();
    }
    std::vector<int64_t> amounts;
};

/// A combo win display that ends at once; a scene names it "testkit::InstantCombo".
class InstantCombo : public engine::Component, public slot::IComboWinEffect {
public:
    static void describe(engine::Type<InstantCombo>&) {}
    void showEarnMoney(int64_t, base::Callback<> done, float) override { done(); }
    IComboWinEffect& setCombo(int) override { return *this; }
    void showYouWin(int64_t, base::Callback<> done) override { done(); }
};

}  // namespace testkit
