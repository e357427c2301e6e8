/*
 * Opens the bundles that the manifest lists into one shared asset set, then examines them in two
 * passes: the first names the animation clips, the second checks each bundle. A template or scene
 * is examined twice over, once by letting the loader build it in a World and turning what it
 * throws into problems, and once by walking the stored document for calls and message numbers.
 * Clip events are read from the clips' own stored entries. Checker writes its findings through one
 * report method, which puts the content line found by Sources in front when there is one.
 */
#include "engine/app/ContentCheck.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPose.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/bundle/Manifest.h"
#include "engine/platform/PackedFiles.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/UiEvent.h"

namespace engine {

namespace {

// Where each object, component and field of a bundle came from: "Top/BtnHome#engine::Button.m_onClick" to
// "content/ui/kit/kit.yaml:12", as the packer records it.
class Sources {
public:
    // A missing or unparsable record file is no error: the map stays without entries, find answers
    // with empty text, and the problems are still reported, only without their content line.
    Sources(const std::filesystem::path& packed, const std::string& bundle) {
        const auto bytes = platform::readFileBytes(packed / "sources" / (bundle + ".json"));
        if (!bytes) return;
        try {
            m_map = Value::parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        } catch (const std::exception&) {
            m_map = {};
        }
    }

    /// The line of the field, else of the component, else of the object or its nearest ancestor; empty when unknown.
    /// A scene's keys start with its root's name; a template's leave its root's name out.
    std::string find(std::string path, const std::string& type, const std::string& field) const {
        // Goes from the most exact key to the least. For Top/Bar/Btn with engine::Button and
        // m_onClick it asks for the field's key, then the component's, then the object's own, then
        // those of Top/Bar and Top. Only the last step climbs to ancestors, so a line found for a
        // parent never claims to be that of the component.
        if (!m_map.isRecord()) return {};
        if (!type.empty()) {
            if (!field.empty()) {
                if (auto at = lookup(path, "#" + type + "." + field)) return *at;
            }
            if (auto at = lookup(path, "#" + type)) return *at;
        }
        for (;;) {
            if (auto at = lookup(path, "")) return *at;
            const auto slash = path.rfind('/');
            if (slash == std::string::npos) return {};
            path.resize(slash);
        }
    }

private:
    // Tries the path as given, then without its first name, which covers both scenes and templates
    // without knowing which one it has. Top/BtnHome is looked up as Top/BtnHome and then as
    // BtnHome; a template's root, Top alone, shortens to the empty path, so its component key is
    // just "#engine::Button".
    std::optional<std::string> lookup(const std::string& path, const std::string& suffix) const {
        if (const Value* at = m_map.find(path + suffix); at && at->isText()) return at->asText();
        const auto slash = path.find('/');
        const std::string inner = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        if (const Value* at = m_map.find(inner + suffix); at && at->isText()) return at->asText();
        return std::nullopt;
    }

    Value m_map;
};

// Keeps references to the options and the output list, so both must outlive it. The bundle name
// and the sources are set for one bundle at a time, and the reporting methods depend on them. Call
// nameClips for all bundles before the first call of bundle, as an object may play a clip of
// another bundle.
class Checker {
public:
    Checker(const ContentCheck::Options& options, std::vector<std::string>& out) : m_options(options), m_out(out) {
        // The list is taken once, here: a type registered after the checker is made is not seen by
        // the method searches.
        for (const TypeInfo* info : Types::instance().all()) m_types.push_back(info);
    }

    /// Names every clip of the bundles, for the faults of the objects that play them.
    void nameClips(const Bundle& bundle, BundleAssets& assets) {
        for (const BundleAsset* clip : bundle.assets("clips")) {
            try {
                // Keyed by the clip's address, so a name is found later only if the object plays
                // this very instance; otherwise the report shows "?" in its place.
                if (auto built = assets.get<AnimationClip>(clip->name, bundle.name()))
                    m_clipNames[built.get()] = bundle.name() + ":" + clip->name;
            } catch (const std::exception&) {
                // The clip's loader reports it when an object plays it.
            }
        }
    }

    void bundle(const Bundle& bundle, const std::shared_ptr<BundleAssets>& assets, World& world) {
        const Sources sources(m_options.packed, bundle.name());
        m_bundle = bundle.name();
        // Points at a local of this call, and is therefore cleared again before the local goes
        // away. Everything that looks up a line through it must run between these two assignments.
        m_sources = &sources;
        if (bundle.kind() == "template" || bundle.kind() == "scene") load(bundle, assets, world);
        clipEvents(bundle);
        m_sources = nullptr;
    }

    void report(const std::string& where, const std::string& what) {
        // With a known place the line reads "content/ui/kit/kit.yaml:12: kit: ...", without one
        // just "kit: ...".
        m_out.push_back(where.empty() ? fmt::format("{}: {}", m_bundle, what)
                                      : fmt::format("{}: {}: {}", where, m_bundle, what));
    }

private:
    // Parsing and building share one try block, but the document is kept outside it: when the
    // build fails, the stored calls and message numbers are still checked, so one run shows both
    // kinds of problem. Only a failed parse leaves the pointer null and ends the work here.
    void load(const Bundle& bundle, const std::shared_ptr<BundleAssets>& assets, World& world) {
        std::shared_ptr<const Document> document;
        try {
            document = Document::parse(bundle.mainJson(), bundle.name());
            world.check(Template(document, assets), [this](Object& object) { deadTracks(object); });
        } catch (const LoadError& e) {
            // One LoadError can carry many problems, and each gets its own line and source lookup.
            // An error with an empty list falls back to its message, so that a failure is never
            // silent.
            for (const std::string& problem : e.problems()) loadProblem(problem);
            if (e.problems().empty()) report({}, e.what());
        } catch (const std::exception& e) {
            report({}, e.what());
        }
        if (!document) return;
        for (const Value& root : document->roots()) object(root, {});
    }

    // A track of a clip that an object plays must drive something there: a fade of a field the object has not got
    // does nothing on screen. Tracks towards children the object lacks are left alone (one clip serves several
    // shapes, and some children come later).
    void deadTracks(Object& object) {
        std::vector<const AnimationClip*> clips;
        const char* player = nullptr;
        // The Animation component is looked at only when the object has no Animator. The player's
        // type name is kept along with the clips, because the report points at the component that
        // plays them.
        if (auto* animator = object.getComponent<Animator>()) {
            clips = animator->clips();
            player = "engine::Animator";
        } else if (auto* animation = object.getComponent<Animation>()) {
            clips = animation->clips();
            player = "engine::Animation";
        }
        if (clips.empty()) return;
        std::string path = object.name();
        // Walks up to the root and puts each name in front, giving Top/Bar/Btn, the same form of
        // path that the source lookup expects.
        for (Object* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
        for (const AnimationClip* clip : clips) {
            for (const FloatTrack* track : BoundClip::deadTracks(*clip, object)) {
                const auto named = m_clipNames.find(clip);
                const auto& b = track->binding;
                report(m_sources->find(path, player, ""),
                       fmt::format("{}: clip {}: its track of {}{} on {} drives nothing there", path,
                                   named == m_clipNames.end() ? "?" : named->second, b.type.empty() ? "" : b.type + ".",
                                   b.property, b.path.empty() ? "the object" : "'" + b.path + "'"));
            }
        }
    }

    // "Path/To/Object: Type.field[2].sub: what" or "Path/To/Object: what".
    void loadProblem(const std::string& problem) {
        // Takes apart "Top/BtnHome: engine::Button.m_onClick[2].sub: what". The search is for a
        // colon followed by a blank, so the "::" of a type does not split it. The path is
        // Top/BtnHome, the type engine::Button, and the field m_onClick, cut at the first "." or
        // "[" because the lookup goes by whole fields.
        const auto colon = problem.find(": ");
        if (colon == std::string::npos) return report({}, problem);
        const std::string path = problem.substr(0, colon);
        std::string type, field;
        const auto next = problem.find(": ", colon + 2);
        if (next != std::string::npos) {
            const std::string place = problem.substr(colon + 2, next - colon - 2);
            // Text between two separators counts as a type only if it holds "::". Otherwise it is
            // part of the message, and the line is looked up for the object alone.
            if (place.find("::") != std::string::npos) {
                // The dot is searched from the last "::" on. Without one the problem concerns the
                // whole component: the type takes all of the text and the field stays empty.
                const auto dot = place.find('.', place.rfind("::"));
                type = place.substr(0, dot);
                if (dot != std::string::npos)
                    field = place.substr(dot + 1, place.find_first_of(".[", dot + 1) - dot - 1);
            }
        }
        report(m_sources->find(path, type, field), problem);
    }

    // Walks the stored tree depth first, building the same slash-separated paths as the loaded
    // objects have, with the root's name first.
    void object(const Value& node, const std::string& parent) {
        if (!node.isRecord()) return;
        const Value* name = node.find("name");
        const std::string path = parent.empty() ? (name && name->isText() ? name->asText() : "")
                                                : parent + "/" + (name ? name->asText() : "");
        if (const Value* components = node.find("components"); components && components->isList()) {
            for (const Value& component : components->asList()) this->component(component, path);
        }
        if (const Value* children = node.find("children"); children && children->isList()) {
            for (const Value& child : children->asList()) object(child, path);
        }
    }

    void component(const Value& component, const std::string& path) {
        const Value* typeName = component.find("type");
        const Value* fields = component.find("fields");
        if (!typeName || !typeName->isText() || !fields || !fields->isRecord()) return;
        const TypeInfo* info = Types::instance().find(typeName->asText());
        if (!info) return;  // The loader has reported it.
        // Goes by the registered fields and skips those that the content does not store, so a
        // default value is not examined here.
        for (const FieldInfo& field : info->fields()) {
            const Value* value = fields->find(field.name);
            if (!value) continue;
            // Both are functions so that the line lookup and the formatting happen only when there
            // is a fault to report.
            auto where = [&] { return m_sources->find(path, info->name(), field.name); };
            auto place = [&] { return fmt::format("{}: {}.{}", path, info->name(), field.name); };
            if (field.codec->name == "event") calls(*value, where, place);
            if (field.messageNumber) messageNumbers(*value, where, place);
        }
    }

    template <class Where, class Place>
    void calls(const Value& value, Where where, Place place) {
        auto one = [&](const Value& text) {
            // An empty entry means that no call is set, which is allowed.
            if (!text.isText() || text.asText().empty()) return;
            const auto call = PersistentCall::parse(text.asText());
            if (!call) return;  // The loader has reported it.
            const MethodInfo* method = findMethod(call->type, call->method);
            if (!method) {
                report(where(),
                       fmt::format("{}: no registered type {} has the method {}", place(), call->type, call->method));
            } else if (call->argument && !method->takesInt) {
                report(where(), fmt::format("{}: {}.{} takes no number", place(), call->type, call->method));
            }
        };
        if (value.isList()) {
            for (const Value& item : value.asList()) one(item);
        } else {
            one(value);
        }
    }

    template <class Where, class Place>
    void messageNumbers(const Value& value, Where where, Place place) {
        // Calling an empty std::function throws, so this test must stay ahead of the checks below.
        if (!m_options.knowsMessage) return;
        auto one = [&](const Value& number) {
            if (!number.isNumber()) return;
            if (!m_options.knowsMessage(number.asInt())) {
                report(where(), fmt::format("{}: no system message {}", place(), number.asInt()));
            }
        };
        if (value.isList()) {
            for (const Value& item : value.asList()) one(item);
        } else {
            one(value);
        }
    }

    // A stored call names its type by its full or its last name, as it is resolved at the event.
    const MethodInfo* findMethod(std::string_view type, std::string_view method) const {
        // Both engine::Button and Button match the type engine::Button. The search goes on when a
        // matching type lacks the method, because types of different namespaces can share a last
        // name.
        for (const TypeInfo* info : m_types) {
            const std::string& name = info->name();
            const auto colons = name.rfind("::");
            const std::string_view last =
                colons == std::string::npos ? std::string_view(name) : std::string_view(name).substr(colons + 2);
            if (name != type && last != type) continue;
            if (const MethodInfo* found = info->method(method)) return found;
        }
        return nullptr;
    }

    // Clip events are sent to the animated object's components by method name.
    void clipEvents(const Bundle& bundle) {
        // Reads the stored entry, not the built clip, and runs for bundles of every kind. An event
        // gives only a method name and no type, so one registered type that has the method is
        // enough to accept it.
        for (const BundleAsset* clip : bundle.assets("clips")) {
            Value entry;
            try {
                entry = Value::parseJson(clip->entryJson);
            } catch (const std::exception&) {
                continue;  // The clip's loader reports it.
            }
            const Value* events = entry.find("events");
            if (!events || !events->isList()) continue;
            for (const Value& event : events->asList()) {
                const Value* method = event.find("method");
                if (!method || !method->isText() || anyHasMethod(method->asText())) continue;
                report({}, fmt::format("clip {}: no registered type has the method {} of its event", clip->name,
                                       method->asText()));
            }
        }
    }

    bool anyHasMethod(std::string_view method) const {
        for (const TypeInfo* info : m_types) {
            if (info->method(method)) return true;
        }
        return false;
    }

    const ContentCheck::Options& m_options;
    std::vector<std::string>& m_out;
    std::vector<const TypeInfo*> m_types;
    std::string m_bundle;
    const Sources* m_sources = nullptr;
    std::map<const AnimationClip*, std::string> m_clipNames;
};

}  // namespace

std::vector<std::string> ContentCheck::run(const Options& options) {
    std::vector<std::string> problems;
    const std::filesystem::path folder = options.packed / "host" / "Android";
    auto opened = Bundle::openFile(Manifest::kBundleName, folder / Manifest::kBundleName);
    // Without the manifest there are no bundle names to go through, so this failure is the only
    // line returned.
    if (!opened.bundle) return {fmt::format("{}: {}", (folder / Manifest::kBundleName).string(), opened.error)};
    std::string error;
    const auto manifest = Manifest::fromBundle(*opened.bundle, &error);
    if (!manifest) return {fmt::format("{}: {}", (folder / Manifest::kBundleName).string(), error)};

    auto assets = BundleAssets::create();
    std::vector<std::shared_ptr<const Bundle>> bundles;
    for (const std::string& name : manifest->names()) {
        auto bundle = Bundle::openFile(name, folder / name);
        if (!bundle.bundle) {
            // A bundle that does not open costs one line and is left out; the others are still
            // checked. What refers to its assets may then be reported as well.
            problems.push_back(fmt::format("{}: {}", (folder / name).string(), bundle.error));
            continue;
        }
        assets->add(bundle.bundle);
        bundles.push_back(bundle.bundle);
    }
    World world;
    world.setAssetResolver(assets);
    world.setSceneSource(assets);
    Checker checker(options, problems);
    // Two full loops, after all bundles have been added: objects can refer to assets and clips of
    // bundles that come later in the manifest.
    for (const auto& bundle : bundles) checker.nameClips(*bundle, *assets);
    for (const auto& bundle : bundles) checker.bundle(*bundle, assets, world);
    return problems;
}

}  // namespace engine
