// Instantiation from documents, cloning, and the scene core's own types.
#include <stdexcept>
#include <unordered_map>

#include "base/Log.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Puts each problem on its own indented line below the context, so that what() shows the whole
// list.
std::string joinProblems(const std::string& context, const std::vector<std::string>& problems) {
    std::string out = context;
    for (const std::string& p : problems) out += "\n  " + p;
    return out;
}
}  // namespace

// The base class is initialized before the member, so the message is joined while `problems` still
// holds its texts; after that the vector is moved away.
LoadError::LoadError(std::string context, std::vector<std::string> problems)
    : std::runtime_error(joinProblems(context, problems)), m_problems(std::move(problems)) {}

Template::Template(std::shared_ptr<const Document> document, std::shared_ptr<AssetResolver> resolver)
    : m_document(std::move(document)), m_resolver(std::move(resolver)) {
    // The document is required because instantiation reads it without a check. The resolver may be
    // null: the load contexts then give null for any asset.
    if (!m_document) throw std::invalid_argument("a template needs a document");
}

std::shared_ptr<const Document> Document::parse(std::string_view json, std::string bundle) {
    Value root;
    try {
        root = Value::parseJson(json);
    } catch (const ValueError& e) {
        // Syntax errors become a LoadError that names the bundle, so that callers meet one error
        // type for bad text and for a bad structure.
        throw LoadError("main.json of " + bundle, {e.what()});
    }
    return fromValue(root, std::move(bundle));
}

// Checks the outer shape alone: the kind and its root object or list. The objects inside are kept
// as raw values and are checked when an Instantiator builds them. A missing name is no error here,
// and a scene's list of roots may be empty.
std::shared_ptr<const Document> Document::fromValue(const Value& root, std::string bundle) {
    auto document = std::make_shared<Document>();
    document->m_bundle = std::move(bundle);
    const Value* kind = root.find("kind");
    const Value* name = root.find("name");
    std::string context = "main.json of " + document->m_bundle;
    if (!kind || !kind->isText()) throw LoadError(context, {"no \"kind\""});
    if (name && name->isText()) document->m_name = name->asText();
    if (kind->asText() == "template") {
        const Value* object = root.find("root");
        if (!object || !object->isRecord()) throw LoadError(context, {"a template needs a \"root\" object"});
        document->m_kind = DocumentKind::Template;
        // A template is stored as a list of one root, so that one loop builds both kinds.
        // World::instantiate checks for this count.
        document->m_roots.push_back(*object);
    } else if (kind->asText() == "scene") {
        const Value* roots = root.find("roots");
        if (!roots || !roots->isList()) throw LoadError(context, {"a scene needs a \"roots\" list"});
        document->m_kind = DocumentKind::Scene;
        document->m_roots = roots->asList();
    } else {
        throw LoadError(context, {"unknown kind '" + kind->asText() + "'"});
    }
    return document;
}

/// Builds the objects of a document outside the tree, then reads the stored fields once every object exists, so that
/// references can point anywhere in it. Problems are collected; any problem undoes the build.
class Instantiator final : public LoadContext {
public:
    // Keeps references and a plain pointer: the world, the document and the resolver must outlive
    // the build, and m_pending points into the document's values.
    Instantiator(World& world, const Document& document, AssetResolver* resolver)
        : m_world(world), m_document(document), m_resolver(resolver) {}

    // Works in two passes. The first makes the objects and queues their components in m_pending;
    // the second reads the stored fields, when object() can already find any object of the
    // document. The roots come back in document order, not yet placed, and the caller must place
    // or destroy them.
    std::vector<Object*> build() {
        for (const Value& root : m_document.roots()) {
            std::string name = nameOf(root);
            if (Object* built = buildObject(root, nullptr, name)) m_roots.push_back(built);
        }
        for (const Pending& p : m_pending) {
            // report() starts its lines with these two, so they must be set before the fields of
            // each component are read.
            m_where = p.where;
            m_type = &p.type->name();
            detail::readFields(*p.type, p.type->self(*p.component), p.fields ? *p.fields : Value(), *this);
        }
        m_type = nullptr;
        if (!m_problems.empty()) {
            // The check waits until all fields have been read, so that one LoadError lists the
            // problems of both passes. A single problem is enough to destroy the roots built so
            // far.
            for (Object* root : m_roots) m_world.destroyNow(*root);
            m_world.flushDead();
            throw LoadError((m_document.kind() == DocumentKind::Scene ? "scene " : "template ") + m_document.name(),
                            m_problems);
        }
        return m_roots;
    }

    // With path `Menu/Title`, type `Ns::Label` and place `text`, a line reads `Menu/Title:
    // Ns::Label.text: message`. Outside the field pass m_type is null, and the line is just the
    // path and the message.
    void report(std::string_view message) override {
        std::string line = m_where.empty() ? m_document.name() : m_where;
        if (m_type) {
            line += ": " + *m_type;
            std::string at = place();
            if (!at.empty()) line += "." + at;
        }
        line += ": ";
        line += message;
        m_problems.push_back(std::move(line));
    }

    // In a template, paths start below the single root: an empty path is the root itself. In a
    // scene, the first part names a root: `Canvas/Panel` looks for `Panel` under the root
    // `Canvas`. When two roots share a name, the first one decides, even if the rest of the path
    // is not found in it.
    Object* object(std::string_view path) override {
        if (m_document.kind() == DocumentKind::Template) {
            if (m_roots.empty()) return nullptr;
            return path.empty() ? m_roots.front() : m_roots.front()->findChild(path);
        }
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (Object* root : m_roots) {
            if (root->name() != first) continue;
            return slash == std::string_view::npos ? root : root->findChild(path.substr(slash + 1));
        }
        return nullptr;
    }

    std::shared_ptr<void> asset(const AssetKind& kind, const AssetName& name) override {
        return m_resolver ? m_resolver->resolve(kind, name) : nullptr;
    }
    std::string_view bundle() const override { return m_document.bundle(); }
    AssetResolver* resolver() const override { return m_resolver; }

private:
    // A component whose fields wait for the second pass. `fields` points into the document and is
    // null when the entry has none; `where` is a copy of the object's path, because m_where has
    // moved on by the time it is needed.
    struct Pending {
        Component* component;
        const TypeInfo* type;
        const Value* fields;
        std::string where;
    };

    // A missing or non-text name gives an empty string without a report; buildObject checks the
    // name again and reports it there.
    static std::string nameOf(const Value& data) {
        const Value* name = data.find("name");
        return name && name->isText() ? name->asText() : std::string();
    }

    // Reads one optional key, with the key entered as the place while its codec runs. False means
    // that the key is absent and `out` is untouched. True says that the key was there, not that
    // its value fitted: a misfit shows up as a problem.
    template <class T>
    bool readPart(const Value& data, const char* key, T& out) {
        const Value* value = data.find(key);
        if (!value) return false;
        enter(key);
        codecOf<T>().read(&out, *value, *this);
        leave();
        return true;
    }

    void readTransform(const Value& data, Transform& t) {
        if (!data.isRecord()) {
            problem("expected a record");
            return;
        }
        for (const Member& m : data.asRecord()) {
            // A misspelt key counts as a problem and fails the build instead of being ignored.
            // Rects, components and objects follow the same rule.
            if (m.key != "pos" && m.key != "euler" && m.key != "scale")
                problem("unknown transform key '" + m.key + "'");
        }
        // These values are buffers for the codecs, not defaults to apply: a setter runs just when
        // its key is present, so an absent key leaves the transform as it was.
        glm::vec3 pos{0}, euler{0}, scale{1};
        if (readPart(data, "pos", pos)) t.setLocalPosition(pos);
        if (readPart(data, "euler", euler)) t.setLocalEulerAngles(euler);
        if (readPart(data, "scale", scale)) t.setLocalScale(scale);
    }

    void readRect(const Value& data, Transform& t) {
        if (!data.isRecord()) {
            problem("expected a record");
            return;
        }
        static constexpr std::string_view kKeys[] = {"anchorMin", "anchorMax", "pivot", "pos", "size"};
        for (const Member& m : data.asRecord()) {
            if (std::find(std::begin(kKeys), std::end(kKeys), m.key) == std::end(kKeys))
                problem("unknown rect key '" + m.key + "'");
        }
        // Rect positions have two dimensions, so the z that `transform` may have set is saved here
        // and put back at the end. This is why buildObject reads `transform` before `rect`.
        float z = t.localPosition().z;
        t.setRect(true);
        glm::vec2 v{0};
        if (readPart(data, "anchorMin", v)) t.setAnchorMin(v);
        if (readPart(data, "anchorMax", v)) t.setAnchorMax(v);
        if (readPart(data, "pivot", v)) t.setPivot(v);
        if (readPart(data, "size", v)) t.setSizeDelta(v);
        // The position is applied after the anchors, pivot and size have their final values,
        // whatever the order of the keys in the document.
        if (readPart(data, "pos", v)) t.setAnchoredPosition(v);
        glm::vec3 local = t.localPosition();
        t.setLocalPosition({local.x, local.y, z});
    }

    void readComponent(const Value& data, Object& object) {
        const Value* typeName = data.find("type");
        if (!typeName || !typeName->isText()) {
            problem("a component without \"type\"");
            return;
        }
        const TypeInfo* type = Types::instance().find(typeName->asText());
        // The rejected cases share one message. Transform cannot be listed as a component because
        // the object already has one, which the document describes under `transform` and `rect`.
        if (!type || type->category() != TypeCategory::Component || !type->createComponent() ||
            type->type() == typeid(Transform)) {
            problem("unknown component type '" + typeName->asText() + "'");
            return;
        }
        for (const Member& m : data.asRecord()) {
            if (m.key != "type" && m.key != "enabled" && m.key != "fields")
                problem("unknown component key '" + m.key + "'");
        }
        Component& component = object.addComponent(*type);
        if (const Value* enabled = data.find("enabled")) {
            if (enabled->kind() == Value::Kind::Bool) {
                // Written directly as a starting state: no callback is due before the object is
                // activated.
                component.m_enabled = enabled->asBool();
            } else {
                problem("\"enabled\" must be a bool");
            }
        }
        m_pending.push_back({&component, type, data.find("fields"), m_where});
    }

    // Builds one object and then its children, depth first. Data that is no record gives null;
    // other problems are reported and the build goes on, so that one load shows as many as it can.
    // `path` holds the names from the root down, such as `Canvas/Panel/Icon`, and serves the
    // messages alone.
    Object* buildObject(const Value& data, Object* parent, const std::string& path) {
        m_where = path;
        if (!data.isRecord()) {
            problem("an object must be a record");
            return nullptr;
        }
        const Value* name = data.find("name");
        if (!name || !name->isText()) problem("an object needs a \"name\" text");
        Object* object = m_world.makeObject(nameOf(data), parent);
        for (const Member& m : data.asRecord()) {
            static constexpr std::string_view kKeys[] = {"name",      "active",     "layer",   "rect",
                                                         "transform", "components", "children"};
            if (std::find(std::begin(kKeys), std::end(kKeys), m.key) == std::end(kKeys))
                problem("unknown object key '" + m.key + "'");
        }
        if (const Value* active = data.find("active")) {
            if (active->kind() == Value::Kind::Bool) {
                // Set without a refresh, since what is active in the hierarchy is worked out once
                // the finished roots are placed.
                object->m_activeSelf = active->asBool();
            } else {
                problem("\"active\" must be a bool");
            }
        }
        readPart(data, "layer", object->m_layer);
        if (const Value* transform = data.find("transform")) readTransform(*transform, object->transform());
        if (const Value* rect = data.find("rect")) readRect(*rect, object->transform());
        if (const Value* components = data.find("components")) {
            if (!components->isList()) {
                problem("\"components\" must be a list");
            } else {
                for (const Value& c : components->asList()) {
                    if (!c.isRecord()) {
                        problem("a component must be a record");
                        continue;
                    }
                    readComponent(c, *object);
                }
            }
        }
        if (const Value* children = data.find("children")) {
            if (!children->isList()) {
                problem("\"children\" must be a list");
            } else {
                for (const Value& child : children->asList()) buildObject(child, object, path + "/" + nameOf(child));
            }
        }
        m_where = path;
        return object;
    }

    World& m_world;
    const Document& m_document;
    AssetResolver* m_resolver;
    // Filled by the first pass and searched by object(), so lookups are complete from the second
    // pass on.
    std::vector<Object*> m_roots;
    std::vector<Pending> m_pending;
    std::vector<std::string> m_problems;
    std::string m_where;
    // Name of the component type whose fields are being read; null at other times. It points into
    // the type's registration and is not owned.
    const std::string* m_type = nullptr;
};

// A foreign parent and a document of the wrong kind are refused before anything is built. The new
// object is placed after its fields have been read, because placing it can run Awake, which may
// use them.
Object& World::instantiate(const Template& source, Object* parent) {
    if (parent && &parent->world() != this) throw std::invalid_argument("parent belongs to another world");
    if (source.document().kind() != DocumentKind::Template || source.document().roots().size() != 1)
        throw LoadError("template " + source.name(), {"not a template"});
    Instantiator instantiator(*this, source.document(), source.resolver().get());
    // front() is valid: the check above leaves exactly one root, and a root that could not be
    // built makes build() throw.
    Object* root = instantiator.build().front();
    // `Door` becomes `Door(Clone)`. Renaming before place() lets Awake see the final name.
    root->setName(root->name() + "(Clone)");
    place(*root, parent);  // What Awake destroyed stays in memory until the frame's end: the caller may still look.
    return *root;
}

// Builds the document as instantiate does, so that bad data throws LoadError, but destroys the
// result without placing it. Scenes are accepted too, hence the loops over roots. `inspect` may be
// empty; otherwise it sees parents before their children.
void World::check(const Template& source, const std::function<void(Object&)>& inspect) {
    Instantiator instantiator(*this, source.document(), source.resolver().get());
    auto roots = instantiator.build();
    const std::function<void(Object&)> visit = [&](Object& object) {
        inspect(object);
        for (Object* child : object.children()) visit(*child);
    };
    if (inspect)
        for (Object* root : roots) visit(*root);
    for (Object* root : roots) destroyNow(*root);
    flushDead();
}

// Turns a loaded document into a live scene. A wrong kind or a LoadError is stored in m_error
// instead of being thrown, and m_scene is set as the last step, on success.
void World::activateScene(SceneLoad& load) {
    const Document& document = *load.m_document;
    if (document.kind() != DocumentKind::Scene) {
        load.m_error = "'" + load.m_name + "' is not a scene";
        return;
    }
    std::vector<Scene*> old;
    // Copied before the new scene is created, so that the new one is not unloaded with the others,
    // and so that the loop below does not walk m_sceneOrder while scenes are being unloaded.
    if (load.m_mode == LoadMode::Single) old.assign(m_sceneOrder.begin(), m_sceneOrder.end());
    Scene& scene = createScene(document.name().empty() ? load.m_name : document.name());
    // Switched before the old scenes go, so that m_active does not point at one of them while it
    // is unloaded.
    if (load.m_mode == LoadMode::Single) m_active = &scene;
    for (Scene* s : old) unloadScene(*s);
    std::vector<Object*> roots;
    try {
        Instantiator instantiator(*this, document, m_resolver.get());
        roots = instantiator.build();
    } catch (const LoadError& e) {
        load.m_error = e.what();
        return;
    }
    for (Object* root : roots) scene.insertRoot(*root, SIZE_MAX);
    // Activation waits until all roots are in the scene, so that the code it runs finds the scene
    // complete.
    refreshActive(roots, true);
    load.m_scene = &scene;
}

// ---- cloning ----

namespace {
// Leads from originals to their copies. If `Door` is cloned, a reference to its child `Knob`
// becomes one to the new `Knob`, while a reference to something outside `Door` is kept as it is.
// Null is not in the map and stays null.
class Remap final : public CopyContext {
public:
    std::unordered_map<const Handled*, Handled*> map;
    Handled* remap(Handled* target) override {
        auto it = map.find(target);
        return it == map.end() ? target : it->second;
    }
};
}  // namespace

// Copies in two passes: copyTree makes the objects and components and fills the map, then the
// fields are copied through it. With the map complete by then, a reference to an object that comes
// later in the tree is redirected too.
Object& World::clone(const Object& original, Object* parent, bool keepWorldPlacement) {
    if (parent && &parent->world() != this) throw std::invalid_argument("parent belongs to another world");
    Remap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    Object* root = nullptr;
    // A lambda cannot name itself, so it gets itself as `self` in order to recurse.
    auto copyTree = [&](auto& self, const Object& src, Object* into) -> Object* {
        Object* dst = makeObject(src.name(), into);
        // Noted as soon as the first object exists: when copyTree throws it returns nothing, and
        // the handler below needs the root to destroy the partial copy.
        if (!root) root = dst;
        dst->m_activeSelf = src.m_activeSelf;
        dst->m_layer = src.m_layer;
        const Transform& from = src.transform();
        Transform& to = dst->transform();
        // No setter runs here. Each stored value, with the Euler angles and their validity flag,
        // is taken as it is and none is derived from another. A new field of Transform must be
        // added to this list to be cloned.
        to.m_position = from.m_position;
        to.m_rotation = from.m_rotation;
        to.m_scale = from.m_scale;
        to.m_euler = from.m_euler;
        to.m_eulerValid = from.m_eulerValid;
        to.m_isRect = from.m_isRect;
        to.m_anchorMin = from.m_anchorMin;
        to.m_anchorMax = from.m_anchorMax;
        to.m_pivot = from.m_pivot;
        to.m_anchored = from.m_anchored;
        to.m_sizeDelta = from.m_sizeDelta;
        remap.map[&src] = dst;
        remap.map[&from] = &to;
        // Starts at 1 because the first component is the Transform, which makeObject has created
        // and the lines above have filled.
        for (size_t i = 1; i < src.m_components.size(); ++i) {
            const Component& c = *src.m_components[i];
            // A component in destruction gets no copy and no map entry, so references to it pass
            // through remap unchanged.
            if (!c.alive() || c.m_dying) continue;
            const TypeInfo* type = c.type();
            // Without a registration there is neither a way to create the component nor a list of
            // its fields, so the clone fails as a whole rather than losing a component silently.
            if (!type || !type->createComponent())
                throw std::invalid_argument("cannot clone " + src.path() + ": " + c.typeName() + " is not registered");
            Component& added = dst->addComponent(*type);
            added.m_enabled = c.m_enabled;
            remap.map[&c] = &added;
            pairs.emplace_back(&c, &added);
        }
        for (Object* child : src.children())
            if (!child->m_dying) self(self, *child, dst);
        return dst;
    };
    try {
        copyTree(copyTree, original, nullptr);
        for (auto& [src, dst] : pairs) {
            const TypeInfo& type = *dst->type();
            detail::copyFields(type, type.self(*dst), type.self(*src), remap);
        }
    } catch (...) {
        // Any exception undoes the copy before it is passed on. `root` is still null if making the
        // first object failed.
        if (root) destroyNow(*root);
        flushDead();
        throw;
    }
    root->setName(original.name() + "(Clone)");
    attach(*root, parent);
    // Say the original has local x 1 and world x 3, and the new parent stands unrotated and
    // unscaled at x 5. Without keepWorldPlacement the copy keeps local x 1 and lands at world x 6;
    // with it, the copy goes to world x 3. With no parent the world placement is taken as well.
    // The scale is not adjusted in either case.
    if (keepWorldPlacement || !parent) {
        Transform& t = root->transform();
        const Transform& from = original.transform();
        t.setRotation(from.rotation());
        t.setPosition(from.position());
    }
    // Comes last, so that code run by the activation sees the fields, parent and placement in
    // their final state. Under an inactive parent the copy stays inactive.
    refreshActive(*root, !parent || parent->m_activeInHierarchy);
    return *root;
}

// ---- data assets ----

namespace {
// The context for records that belong to no object tree: object() finds nothing, while assets
// still resolve through the resolver, if there is one.
class DataContext final : public LoadContext {
public:
    DataContext(std::string bundle, AssetResolver* resolver) : m_bundle(std::move(bundle)), m_resolver(resolver) {}
    void report(std::string_view message) override {
        std::string at = place();
        problems.push_back((at.empty() ? std::string() : at + ": ") + std::string(message));
    }
    Object* object(std::string_view) override { return nullptr; }
    std::shared_ptr<void> asset(const AssetKind& kind, const AssetName& name) override {
        return m_resolver ? m_resolver->resolve(kind, name) : nullptr;
    }
    std::string_view bundle() const override { return m_bundle; }
    AssetResolver* resolver() const override { return m_resolver; }
    std::vector<std::string> problems;

private:
    std::string m_bundle;
    AssetResolver* m_resolver;
};
}  // namespace

namespace {
// Creates an asset of the class and reads the fields into it. Any problem throws, so a half-read
// asset is not handed out. The callers set its type, name and bundle afterwards.
std::shared_ptr<DataAsset> readAs(const TypeInfo& type, const Value& fields, const std::string& name,
                                  const std::string& bundle, AssetResolver* resolver) {
    // Asset `coins` of bundle `hud` is reported as `data asset hud:coins`.
    std::string context = "data asset " + (bundle.empty() ? name : bundle + ":" + name);
    if (type.category() != TypeCategory::DataAsset || !type.createAsset())
        throw LoadError(context, {type.name() + " is no data asset type"});
    std::shared_ptr<DataAsset> asset = type.createAsset();
    DataContext reader(bundle, resolver);
    detail::readFields(type, type.self(*asset), fields, reader);
    if (!reader.problems.empty()) throw LoadError(context, reader.problems);
    return asset;
}
}  // namespace

// The key "type" decides. With it, the record is read at once as the named class; without it, the
// value is kept raw until as() is asked for a class. Raw data therefore cannot have a top-level
// field of that name.
std::shared_ptr<DataAsset> DataAsset::load(const Value& value, std::string name, std::string bundle,
                                           AssetResolver* resolver) {
    std::shared_ptr<DataAsset> asset;
    const Value* typeName = value.find("type");
    if (!typeName) {  // Raw data: read when a field asks for it as some class.
        asset = std::make_shared<DataAsset>();
        asset->m_raw = value;
    } else {
        const TypeInfo* type = typeName->isText() ? Types::instance().find(typeName->asText()) : nullptr;
        std::string context = "data asset " + (bundle.empty() ? name : bundle + ":" + name);
        if (!type) throw LoadError(context, {"unknown data asset type " + typeName->toJson()});
        const Value* fields = value.find("fields");
        asset = readAs(*type, fields ? *fields : Value(), name, bundle, resolver);
        asset->m_type = type;
    }
    // Moved just now, because the error context and readAs above still needed both texts.
    asset->m_name = std::move(name);
    asset->m_bundle = std::move(bundle);
    return asset;
}

// A typed asset answers for its own class and its bases and refuses others. Raw data is read anew
// for each class asked for, and the views are kept, so that fields of one class share one object.
std::shared_ptr<DataAsset> DataAsset::as(const TypeInfo& type, AssetResolver* resolver) {
    if (m_type) {
        if (!m_type->isA(type)) throw std::invalid_argument("data asset " + m_name + " is a " + m_type->name());
        return shared_from_this();
    }
    // Views are matched by the exact class: a raw asset asked for a class and then for its base is
    // read twice and gives two separate objects.
    for (auto& [viewType, view] : m_views)
        if (viewType == &type) return view;
    std::shared_ptr<DataAsset> view = readAs(type, m_raw, m_name, m_bundle, resolver);
    // With its type set, the view answers a later as() from the first branch instead of collecting
    // views of its own.
    view->m_type = &type;
    view->m_name = m_name;
    view->m_bundle = m_bundle;
    // Reached after a successful read. A failed one throws earlier and leaves no view, so the next
    // call tries again.
    m_views.emplace_back(&type, view);
    return view;
}

namespace detail {
// Lets a field reader ask for data by C++ type. Exceptions from as() become problems of the
// reading context, so that a bad reference is collected with the others instead of ending the
// load; the result is then null. `data` itself must not be null.
std::shared_ptr<DataAsset> dataAs(std::shared_ptr<DataAsset> data, const std::type_info& type, std::string_view name,
                                  LoadContext& context) {
    const TypeInfo* info = Types::instance().find(std::type_index(type));
    if (!info) {
        context.problem("data asset class " + typeNameOf(type) + " is not registered");
        return nullptr;
    }
    try {
        return data->as(*info, context.resolver());
    } catch (const LoadError& e) {
        for (const std::string& p : e.problems()) context.problem(p);
    } catch (const std::invalid_argument&) {
        context.problem("data asset '" + std::string(name) + "' is no " + info->name());
    }
    return nullptr;
}
}  // namespace detail

namespace {
/// Reads one field of a live component: paths from the object's root.
class FieldContext final : public LoadContext {
public:
    FieldContext(Object& root, std::string bundle, AssetResolver* resolver)
        : m_root(root), m_bundle(std::move(bundle)), m_resolver(resolver) {}
    void report(std::string_view message) override {
        std::string at = place();
        problems.push_back((at.empty() ? std::string() : at + ": ") + std::string(message));
    }
    // The path does not include the root's name, in scenes either: an empty path is the root, and
    // `Panel/Icon` is searched below it.
    Object* object(std::string_view path) override { return path.empty() ? &m_root : m_root.findChild(path); }
    std::shared_ptr<void> asset(const AssetKind& kind, const AssetName& name) override {
        return m_resolver ? m_resolver->resolve(kind, name) : nullptr;
    }
    std::string_view bundle() const override { return m_bundle; }
    AssetResolver* resolver() const override { return m_resolver; }
    std::vector<std::string> problems;

private:
    Object& m_root;
    std::string m_bundle;
    AssetResolver* m_resolver;
};

// Throws for an unregistered component as well as for an unknown name, so the callers can use
// component.type() afterwards without a null check.
const FieldInfo& fieldOf(const Component& component, std::string_view name) {
    const TypeInfo* type = component.type();
    const FieldInfo* field = type ? type->field(name) : nullptr;
    if (!field) throw std::invalid_argument(component.typeName() + " has no field " + std::string(name));
    return *field;
}
}  // namespace

Value getField(const Component& component, std::string_view name) {
    const FieldInfo& field = fieldOf(component, name);
    // The root given here is the same one against which setField looks up object paths.
    WriteContext context{&const_cast<Component&>(component).object().root()};
    return field.codec->write(field.address(component.type()->self(component)), context);
}

void setField(Component& component, std::string_view name, const Value& value, AssetResolver* resolver,
              std::string_view bundle) {
    const FieldInfo& field = fieldOf(component, name);
    FieldContext context(component.object().root(), std::string(bundle), resolver);
    // Puts the field's name in front of the problems that its codec reports.
    context.enter(field.name);
    field.codec->read(field.address(component.type()->self(component)), value, context);
    if (!context.problems.empty())
        throw LoadError(component.object().path() + ": " + component.typeName(), context.problems);
}

void registerSceneTypes() {
    registerType<Transform>("engine::Transform");
    // Registered without a loader; the flag says that the text of a reference is a bundle name.
    registerAssetKind<Template>("templates", {}, true);
    registerAssetKind<DataAsset>("data", [](const AssetRequest& request) -> std::shared_ptr<void> {
        // Inline data takes precedence, and the file is read when there is none. The parsed value
        // may be local, since load() copies what it keeps.
        Value value = request.inlineData ? *request.inlineData
                                         : Value::parseJson(request.readFile ? request.readFile(request.file) : "");
        return DataAsset::load(value, request.name.name, request.name.bundle, request.resolver);
    });
}

}  // namespace engine
