/*
 * Builds a content folder into an app tree, a host tree and the version list that describes their
 * files. packContent runs the stages in a fixed order over one Context: scanning queues picture,
 * sound and video jobs, rendering fills them in, buildBundle packs each bundle, and the results
 * are then written and stale files removed. Bundles refer to jobs by index into shared vectors,
 * which stop growing before threads start. Slow results are cached under a hash of their inputs,
 * so a new input has to go into its key, or an old result is reused.
 */
#include "Packer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "Atlas.h"
#include "Audio.h"
#include "Emoji.h"
#include "Expand.h"
#include "Files.h"
#include "Pool.h"
#include "SceneWriter.h"
#include "Score.h"
#include "Svg.h"
#include "Table.h"
#include "Video.h"
#include "Zip.h"

#ifndef MARLOWEN_VERSION
#define MARLOWEN_VERSION "2.17"
#endif

namespace pack {

namespace {

// Cache keys start with the packer's own identity (the hash of its program file), so that a changed packer never
// reuses what an older one made.
const std::string& packerIdentity() {
    // Hashed once, at first use: a function's static is initialised under a lock, so the threads
    // that build bundles may call this too.
    static const std::string identity = [] {
        std::error_code ec;
        std::string self = fs::is_regular_file("/proc/self/exe", ec) ? readFile("/proc/self/exe") : "";
        return "marlowen-pack " + sha256Hex(self);
    }();
    return identity;
}
constexpr const char* kManifestName = "Android";  // The manifest bundle, named after the platform folder.
constexpr const char* kBundleFolder = "Android";  // Subfolder of bundles on the host and in the application.
constexpr const char* kVersionList = "VersionAndroid.ver";
constexpr const char* kFlagPacked = "1";          // Fetched after login unless its packed copy passes.
constexpr const char* kFlagRequisite = "2";       // A data table read at start-up from the application.
constexpr const char* kFlagOnDemand = "0";        // Downloaded when first used.
constexpr const char* kLoginBundle = "prelogin";  // The login scene's bundle.

// Exactly one of svg and emoji is set, and svg holds the drawing's text with its variables filled
// in, not a path. For a loose file, bundle holds the host folder. The key leaves out border and
// pivot, which change no pixel; buildBundle adds them to the bundle's own key.
struct PictureJob {
    std::string bundle, name, key, svg, emoji, where;
    double scale = 1;
    Trim trim = Trim::None;
    std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top
    std::array<double, 2> pivot{0.5, 0.5};
    Image image;
    bool rendered = false;
};

// The score is parsed while scanning; renderAll fills in ogg from the cache or by encoding, and
// rendered records which of the two it was.
struct SoundJob {
    std::string bundle, name, key, where;
    Score score;
    std::string ogg;
    bool rendered = false;
};

// Scanning fills everything up to materials; dependencies, zip, cacheName and sources come from
// buildBundle. pictures and sounds hold indexes rather than pointers because the shared vectors
// still grow, and move their elements, while later bundles are scanned.
struct Bundle {
    std::string name, templatePrefix;
    fs::path dir, main;
    Value mainAt;  // The bundle.yaml node naming the main file.
    bool app = true;
    bool looseSounds = false;  // Sounds go to the host's root as files of their own, not into the bundle.
    std::vector<std::pair<std::string, Value>> extraDependencies;
    std::vector<size_t> pictures, sounds;
    std::map<std::string, Json> clips, curves, renderTextures;
    std::map<std::string, std::string> data;       // Asset name to JSON text.
    std::map<std::string, std::string> materials;  // Asset name to JSON text.
    std::set<std::string> dependencies;
    std::string zip;
    std::string cacheName;  // File of the packed zip in the cache.
    std::string sources;    // Source places of the main's objects and fields (SceneWriter::sources).
    bool built = false;
};

/// Pictures that the host serves one by one as PNG files (head pictures, icons, logos), from a folder's files.yaml.
struct FileSet {
    std::string folder;  // The host subfolder, as the client asks for it.
    fs::path dir, file;
    std::vector<size_t> pictures;
};

/// A video the host serves, made from an SVG drawing with the frame's time in it (videos.yaml).
struct VideoJob {
    std::string name, key, where;
    VideoFormat format;
    double scale = 1;
    std::vector<std::string> frames;  // the drawing of each frame, emoji not yet embedded
    std::string bytes;
    bool made = false;
};

/// Videos that the host serves under each of its folders (one per language: the same file in each).
struct VideoSet {
    std::vector<std::string> folders;
    std::vector<VideoJob> videos;
};

// bundleIndex gives a bundle's position in bundles, so neither that vector nor pictures and sounds
// may be reordered after scanning. Threads hold references into them from renderAll on, so nothing
// may be added then either.
struct Context {
    PackOptions options;
    fs::path cache;
    std::vector<Bundle> bundles;
    std::vector<FileSet> fileSets;
    std::vector<VideoSet> videoSets;
    std::map<std::string, size_t> bundleIndex;
    std::vector<PictureJob> pictures;
    std::vector<SoundJob> sounds;
    std::map<std::string, TemplateSource> templates;

    std::string shown(const fs::path& path) const {
        return (options.content / path.lexically_relative(options.content)).lexically_normal().string();
    }
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name android is refused because the manifest bundle takes it once names are compared in
// lower case. Upper case is refused altogether, so two bundle names cannot differ by case alone.
bool validBundleName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_' &&
            c != '-' && c != '.')
            return false;
    }
    return name != "android";
}

/// Slot games, bonus games and music stay on the host unless their bundle.yaml says otherwise, so that downloading
/// is their normal path; everything else is packed in the application.
bool shippedByDefault(const fs::path& relative) {
    // The first folder below the content decides, and so does a last folder named music: games/a
    // and lobby/music stay on the host, while lobby/main goes into the application.
    std::string top = relative.begin() == relative.end() ? "" : relative.begin()->string();
    return top != "games" && top != "bonus" && top != "music" && relative.filename() != "music";
}

// The extension includes its dot. A missing folder gives an empty list, which makes the asset
// folders optional. Directory iteration has no defined order, so the sort is what gives equal
// content the same job order in each run.
std::vector<fs::path> sortedFiles(const fs::path& dir, std::string_view extension, bool recursive) {
    std::vector<fs::path> out;
    if (!fs::is_directory(dir)) return out;
    auto take = [&](const fs::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    };
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) take(e);
    } else {
        for (const auto& e : fs::directory_iterator(dir)) take(e);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// ---- scanning ---------------------------------------------------------------------------------------------------

/// Every declaration file named `name` below the content, in path order.
std::vector<fs::path> declarationsNamed(const Context& ctx, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& e : fs::recursive_directory_iterator(ctx.options.content)) {
        if (e.is_regular_file() && e.path().filename() == name) found.push_back(e.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

/// The declaration `file` of loose files, which shares no folder with a bundle.
Value loadLooseDeclaration(const fs::path& file, const std::string& shown) {
    if (fs::is_regular_file(file.parent_path() / "bundle.yaml"))
        throw PackError(shown, 0, "a folder holds a bundle or loose files, not both");
    return loadYamlFile(file.string(), shown);
}

// Reads the bundle declarations and registers each bundle's name and templates. All of them must
// be known before any main is compiled, since templates and references may cross bundles.
void scanBundles(Context& ctx) {
    for (const fs::path& file : declarationsNamed(ctx, "bundle.yaml")) {
        std::string shown = ctx.shown(file);
        Value decl = loadYamlFile(file.string(), shown);
        if (!decl.isMap()) decl.fail("bundle.yaml must be a map with name and main");
        Bundle b;
        b.dir = file.parent_path();
        // The default from the folder goes in before the keys are read, so an `app:` key can
        // override it.
        b.app = shippedByDefault(b.dir.lexically_relative(ctx.options.content));
        for (const auto& [key, v] : decl.fields) {
            if (key == "name") {
                b.name = v.scalar("name");
                if (!validBundleName(b.name)) v.fail("a bundle name is lower case letters, digits, '-', '_' or '.'");
            } else if (key == "main") {
                b.main = b.dir / v.scalar("main");
                b.mainAt = v;
            } else if (key == "app") {
                b.app = v.boolean("app");
            } else if (key == "templates") {
                b.templatePrefix = v.scalar("templates");
            } else if (key == "sounds") {
                const std::string where = v.scalar("sounds");
                if (where != "files" && where != "bundle") v.fail("sounds: is files or bundle");
                b.looseSounds = where == "files";
            } else if (key == "dependencies") {
                if (!v.isList()) v.fail("dependencies must be a list of bundle names");
                for (const Value& d : v.items) b.extraDependencies.emplace_back(d.scalar("a dependency"), d);
            } else {
                v.fail("unknown bundle key '" + key + "'");
            }
        }
        if (b.name.empty()) decl.fail("bundle.yaml needs a name");
        if (b.main.empty()) decl.fail("bundle.yaml needs main: (the file of its template or scene)");
        if (!fs::is_regular_file(b.main)) b.mainAt.fail("the main file " + b.main.filename().string() + " is missing");
        // Filled in after the loop because the keys may come in any order; a bundle may choose
        // another prefix than its name for the templates it offers.
        if (b.templatePrefix.empty()) b.templatePrefix = b.name;
        if (ctx.bundleIndex.count(b.name)) decl.find("name")->fail("the bundle name '" + b.name + "' is taken");
        ctx.bundleIndex[b.name] = ctx.bundles.size();
        for (const fs::path& t : sortedFiles(b.dir / "templates", ".yaml", true)) {
            // The path below templates, without its extension, names the template: with the prefix
            // lobby, templates/buttons/ok.yaml is used as lobby/buttons/ok.
            std::string rel = t.lexically_relative(b.dir / "templates").replace_extension().generic_string();
            ctx.templates[b.templatePrefix + "/" + rel] = {t.string(), ctx.shown(t)};
        }
        ctx.bundles.push_back(std::move(b));
    }
    // A second pass, because a bundle may name one that is found after it.
    for (const Bundle& b : ctx.bundles) {
        for (const auto& [dep, at] : b.extraDependencies) {
            if (!ctx.bundleIndex.count(dep)) at.fail("unknown bundle '" + dep + "'");
        }
    }
}

// Returns left, bottom, right, top, the order of PictureJob::border. A pair gives x to left and
// right and y to bottom and top: [4, 9] becomes 4, 9, 4, 9.
std::array<int, 4> parseBorder(const Value& v) {
    if (v.isScalar()) {
        int n = v.integer("border");
        return {n, n, n, n};
    }
    if (v.isList() && v.items.size() == 2) {
        int x = v.items[0].integer("border"), y = v.items[1].integer("border");
        return {x, y, x, y};
    }
    if (!v.isList() || v.items.size() != 4) v.fail("border is N, [x, y] or [left, bottom, right, top]");
    return {v.items[0].integer("border"), v.items[1].integer("border"), v.items[2].integer("border"),
            v.items[3].integer("border")};
}

// Checks one entry and queues it: the job goes to ctx.pictures and its index to list. The entry is
// substituted as a whole first, so a repeated one can build its name from the round's variables.
// names spans the whole list, so two rounds that yield the same name fail.
void addPicture(Context& ctx, const std::string& owner, const fs::path& dir, std::vector<size_t>& list,
                const Value& entry, const Vars& vars, std::set<std::string>& names) {
    Value e = substitute(entry, vars);
    PictureJob job;
    job.bundle = owner;
    job.where = e.where();
    std::string svgFile;
    for (const auto& [key, v] : e.fields) {
        if (key == "name")
            job.name = v.scalar("name");
        else if (key == "svg")
            svgFile = v.scalar("svg");
        else if (key == "emoji")
            job.emoji = v.scalar("emoji");
        else if (key == "scale")
            job.scale = v.number("scale");
        else if (key == "border")
            job.border = parseBorder(v);
        else if (key == "pivot")
            job.pivot = {v.items.size() == 2 ? v.items[0].number("pivot") : 0,
                         v.items.size() == 2 ? v.items[1].number("pivot") : 0};
        else if (key == "trim") {
            const std::string& t = v.scalar("trim");
            job.trim = t == "sides" ? Trim::Sides : t == "all" || t == "true" ? Trim::All : Trim::None;
            if (t != "sides" && t != "all" && t != "true" && t != "false" && t != "none")
                v.fail("trim is none, sides or all");
        } else if (key != "params")
            v.fail("unknown picture key '" + key + "'");
    }
    if (job.name.empty()) e.fail("a picture needs a name");
    // Both empty or both filled make the two tests equal, so this one comparison catches either
    // mistake.
    if (svgFile.empty() == job.emoji.empty()) e.fail("a picture needs either svg: or emoji:");
    if (!names.insert(job.name).second) e.find("name")->fail("the picture '" + job.name + "' appears twice");
    if (!svgFile.empty()) {
        fs::path path = dir / svgFile;
        if (!fs::is_regular_file(path)) e.find("svg")->fail("the SVG file " + svgFile + " is missing");
        // The entry's params follow the round's variables and so win over one of the same name.
        // They were substituted with the entry, so a param may itself use `${it}`.
        Vars svgVars = vars;
        if (const Value* params = e.find("params")) {
            for (const auto& [key, v] : params->fields) svgVars.emplace_back(key, v);
        }
        // Wrapped as a scalar so that substitute works on it. It carries the drawing's own path as
        // its place, which keeps errors in a `${...}` from pointing at the list.
        Value text = Value::scalarOf(readFile(path), e);
        text.file = std::make_shared<const std::string>(ctx.shown(path));
        text.line = 0;
        // The key below is taken from the text after embedding, so what embedEmoji puts into it
        // counts as an input.
        job.svg = embedEmoji(substitute(text, svgVars).text, *text.file);
        job.where = e.where() + ": " + svgFile;
    }
    char options[128];
    std::snprintf(options, sizeof options, "|%g|%d", job.scale, static_cast<int>(job.trim));
    // Everything that decides the pixels has to be in here. A picture at scale 2 with its sides
    // trimmed contributes `|2|1`; the emoji and the drawing follow, one of them empty.
    job.key = sha256Hex(packerIdentity() + options + "|" + job.emoji + "|" + job.svg);
    list.push_back(ctx.pictures.size());
    ctx.pictures.push_back(std::move(job));
}

/// A list of pictures (pictures.yaml, or the pictures: of a files.yaml), each entry once or repeated over each: [...].
void scanPictureList(Context& ctx, const std::string& owner, const fs::path& dir, std::vector<size_t>& pictures,
                     const Value& list) {
    std::set<std::string> names;
    for (const Value& entry : list.items) {
        if (!entry.isMap()) entry.fail("a picture must be a map");
        const Value* repeat = entry.find("repeat");
        if (!repeat) {
            addPicture(ctx, owner, dir, pictures, entry, {}, names);
            continue;
        }
        Value once = entry;
        // addPicture knows no key `repeat` and would refuse the entry with it.
        once.erase("repeat");
        const Value* each = repeat->find("each");
        if (!each || !each->isList()) repeat->fail("a picture repeats over each: [...]");
        std::string as = repeat->find("as") ? repeat->find("as")->scalar("repeat.as") : "it";
        for (const Value& item : each->items) {
            // An item that is a map also lends its fields as variables: for {id: 3, file: a.svg}
            // the entry can use `${id}` and `${file}`. They come after the item itself, so a field
            // named like it wins.
            Vars vars{{as, item}};
            if (item.isMap()) {
                for (const auto& [k, v] : item.fields) vars.emplace_back(k, v);
            }
            addPicture(ctx, owner, dir, pictures, once, vars, names);
        }
    }
}

// Accepts `a/b` and refuses `/a`, `a/` and `a//b`. Dots are not allowed, so `..` cannot lead out
// of the host tree when the folder is joined to a path.
bool validHostFolder(const std::string& folder) {
    if (folder.empty() || folder.front() == '/' || folder.back() == '/') return false;
    for (char c : folder) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '/') return false;
    }
    return folder.find("//") == std::string::npos;
}

// One path component: no slash, and no dot in front, which rules out `.` and `..`. Dots inside are
// needed for the extension.
bool validFileName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

void scanFileSets(Context& ctx) {
    for (const fs::path& file : declarationsNamed(ctx, "files.yaml")) {
        const std::string shown = ctx.shown(file);
        Value decl = loadLooseDeclaration(file, shown);
        if (!decl.isMap()) decl.fail("files.yaml must be a map with folder: and pictures:");
        FileSet set{.dir = file.parent_path(), .file = file};
        const Value* pictures = nullptr;
        for (const auto& [key, v] : decl.fields) {
            if (key == "folder") {
                set.folder = v.scalar("folder");
                if (!validHostFolder(set.folder))
                    v.fail("a folder is names of letters, digits, '-' or '_' joined by '/'");
            } else if (key == "pictures") {
                if (!v.isList()) v.fail("pictures: must be a list of pictures");
                // Only remembered here, as the folder may come later and the scan below needs it;
                // the pointer stays valid because decl is not changed before the end of the round.
                pictures = &v;
            } else {
                v.fail("unknown key '" + key + "' (files.yaml holds folder: and pictures:)");
            }
        }
        if (set.folder.empty()) decl.fail("files.yaml needs folder: (the host subfolder of its files)");
        if (!pictures) decl.fail("files.yaml needs pictures:");
        scanPictureList(ctx, set.folder, set.dir, set.pictures, *pictures);
        // Checked after the scan, once substitution has settled the names. Only these pictures
        // become files of their own, so a bundle's pictures are not held to this rule.
        for (size_t i : set.pictures) {
            if (!validFileName(ctx.pictures[i].name + ".png"))
                throw PackError(ctx.pictures[i].where, 0, "'" + ctx.pictures[i].name + "' cannot name a file");
        }
        ctx.fileSets.push_back(std::move(set));
    }
}

/// A number as a value of the expander, for a frame's own variables.
Value numberValue(double x, const Value& at) {
    // Gives five decimals and no exponent, so 1/3 is 0.33333 and frame 7 is 7.00000. A bare
    // `${frame}` inserts that text as it is; `${frame+0}` goes through formatNumber and inserts 7.
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", x);
    return Value::scalarOf(text, at);
}

/// One video of a videos.yaml: its drawing once per frame, with the frame's time in `${t}` (0 at the first frame, 1
/// at the last; a looping video's last frame stops one step short of 1, so that its first frame follows) and what is
/// worked out of it: `${ease}` (slow, fast, slow), `${pulse}` (0 up to 1 at the middle and back), `${wave}` and
/// `${cosWave}` (one sine and cosine period over the video), `${early}` and `${late}` (0 to 1 over the first half,
/// and over the second). The drawing, at `scale`, is `size` (the colour picture's).
VideoJob scanVideo(Context& ctx, const fs::path& dir, const Value& entry) {
    VideoJob job;
    job.where = entry.where();
    std::string svgFile;
    double seconds = 0;
    bool loop = false;
    const Value* params = nullptr;
    const Value* size = nullptr;
    for (const auto& [key, v] : entry.fields) {
        if (key == "name")
            job.name = v.scalar("name");
        else if (key == "svg")
            svgFile = v.scalar("svg");
        else if (key == "size")
            size = &v;
        else if (key == "seconds")
            seconds = v.number("seconds");
        else if (key == "fps")
            job.format.fps = static_cast<int>(v.number("fps"));
        else if (key == "stacked")
            job.format.stacked = v.scalar("stacked") == "true";
        else if (key == "loop")
            loop = v.scalar("loop") == "true";
        else if (key == "scale")
            job.scale = v.number("scale");
        else if (key == "params")
            params = &v;
        else
            v.fail("unknown video key '" + key + "' (name, svg, scale, size, seconds, fps, loop, stacked, params)");
    }
    if (!isVideoName(job.name) || !validFileName(job.name))
        entry.fail("a video's name is a file name ending .mp4 or .webm");
    if (svgFile.empty()) entry.fail("a video needs svg: (the drawing of its frames)");
    if (!size || !size->isList() || size->items.size() != 2) entry.fail("a video needs size: [width, height]");
    job.format.width = static_cast<int>(size->items[0].number("width"));
    job.format.height = static_cast<int>(size->items[1].number("height"));
    if (seconds <= 0 || job.format.fps <= 0 || job.format.fps > 60)
        entry.fail("a video needs seconds: and fps: 1 to 60");
    // Rounds to the nearest whole frame: 2.5 seconds at 30 fps are 75. The lower bound covers
    // videos shorter than half a frame, where 0.01 seconds at 30 fps would round to 0.
    job.format.frames = std::max(1, static_cast<int>(seconds * job.format.fps + 0.5));
    const fs::path path = dir / svgFile;
    if (!fs::is_regular_file(path)) entry.find("svg")->fail("the SVG file " + svgFile + " is missing");
    Value text = Value::scalarOf(readFile(path), entry);
    text.file = std::make_shared<const std::string>(ctx.shown(path));
    text.line = 0;
    Vars vars;
    if (params) {
        for (const auto& [key, v] : params->fields) vars.emplace_back(key, v);
    }
    const double pi = 3.14159265358979323846;
    const int n = job.format.frames;
    // The key takes in the format and the text of each frame, so a changed parameter or drawing
    // counts through the frames. Unlike a picture's key, it is taken before emoji are embedded,
    // which happens only when the frames are drawn.
    std::string all = packerIdentity() + "|" + job.name;
    char head[96];
    std::snprintf(head, sizeof head, "|%d|%d|%d|%d|%d|%g", job.format.width, job.format.height, job.format.fps, n,
                  job.format.stacked ? 1 : 0, job.scale);
    all += head;
    for (int i = 0; i < n; ++i) {
        // Four frames run 0, 0.25, 0.5, 0.75 when looping and 0, 1/3, 2/3, 1 otherwise. A single
        // frame takes t = 0, which avoids a division by n - 1 = 0.
        const double t = loop ? double(i) / n : n > 1 ? double(i) / (n - 1) : 0;
        // The frame's own values go behind the parameters, so a parameter named t or wave cannot
        // replace them.
        Vars frame = vars;
        frame.emplace_back("t", numberValue(t, entry));
        frame.emplace_back("frame", numberValue(i, entry));
        // At t = 0.25 this is 0.0625 * 2.5 = 0.15625; the slope is zero at both ends.
        frame.emplace_back("ease", numberValue(t * t * (3 - 2 * t), entry));
        frame.emplace_back("pulse", numberValue(std::sin(pi * t), entry));
        frame.emplace_back("wave", numberValue(std::sin(2 * pi * t), entry));
        frame.emplace_back("cosWave", numberValue(std::cos(2 * pi * t), entry));
        // At t = 0.25 early is 0.5 and late is still 0; at t = 0.75 early is 1 and late is 0.5.
        frame.emplace_back("early", numberValue(std::min(1.0, 2 * t), entry));
        frame.emplace_back("late", numberValue(std::max(0.0, 2 * t - 1), entry));
        job.frames.push_back(substitute(text, frame).text);
        all += "|" + job.frames.back();
    }
    job.key = sha256Hex(all);
    job.where = entry.where() + ": " + svgFile;
    return job;
}

void scanVideoSets(Context& ctx) {
    for (const fs::path& file : declarationsNamed(ctx, "videos.yaml")) {
        const std::string shown = ctx.shown(file);
        Value decl = loadLooseDeclaration(file, shown);
        if (!decl.isMap()) decl.fail("videos.yaml must be a map with folders: and videos:");
        VideoSet set;
        const Value* videos = nullptr;
        for (const auto& [key, v] : decl.fields) {
            if (key == "folders") {
                if (!v.isList() || v.items.empty()) v.fail("folders: must be a list of host folders");
                for (const Value& f : v.items) {
                    set.folders.push_back(f.scalar("folder"));
                    if (!validHostFolder(set.folders.back()))
                        f.fail("a folder is names of letters, digits, '-' or '_' joined by '/'");
                }
            } else if (key == "videos") {
                if (!v.isList()) v.fail("videos: must be a list of videos");
                videos = &v;
            } else {
                v.fail("unknown key '" + key + "' (videos.yaml holds folders: and videos:)");
            }
        }
        if (set.folders.empty()) decl.fail("videos.yaml needs folders: (the host folders of its files)");
        if (!videos) decl.fail("videos.yaml needs videos:");
        for (const Value& entry : videos->items) {
            if (!entry.isMap()) entry.fail("a video must be a map");
            set.videos.push_back(scanVideo(ctx, file.parent_path(), entry));
        }
        ctx.videoSets.push_back(std::move(set));
    }
}

/// Makes every video not in the cache: its frames drawn a few at a time on every thread, then encoded in order.
void makeVideos(Context& ctx) {
    // Limits memory, since only one batch of drawn frames is held at a time, whatever the video's
    // length.
    constexpr int kBatch = 12;
    for (VideoSet& set : ctx.videoSets) {
        for (VideoJob& v : set.videos) {
            const std::string extension = fs::path(v.name).extension().string();
            const fs::path cached = ctx.cache / "videos" / (v.key + extension);
            std::error_code ec;
            if (!fs::is_regular_file(cached, ec)) {
                std::vector<Image> batch;
                int first = 0;
                // encodeVideo has to leave its result in the cache file, as both paths read the
                // bytes from there below.
                encodeVideo(
                    cached, v.format,
                    [&](int i) {
                        // Frames have to be asked for in rising order. With 75 frames the batches
                        // start at 0, 12 and so on up to 72, and the last one holds 75 - 72 = 3.
                        if (batch.empty() || i >= first + int(batch.size())) {
                            first = i;
                            batch.assign(size_t(std::min(kBatch, v.format.frames - i)), Image());
                            parallelFor(batch.size(), ctx.options.jobs, [&](size_t k) {
                                const std::string& svg = v.frames[size_t(first) + k];
                                batch[k] = renderSvg(embedEmoji(svg, v.where), v.scale, v.where);
                            });
                        }
                        // Moves the picture out to avoid a copy, so a frame can be fetched only
                        // once.
                        return std::move(batch[size_t(i - first)]);
                    },
                    v.where);
                v.made = true;
            }
            v.bytes = readFile(cached);
        }
    }
}

// Gathers a bundle's assets from its fixed file and folder names; apart from pictures, the file's
// name without extension is the asset's name. It appends to the shared job vectors, so bundles are
// scanned one after another.
void scanAssets(Context& ctx, Bundle& b) {
    fs::path picturesFile = b.dir / "pictures.yaml";
    if (fs::is_regular_file(picturesFile)) {
        Value list = loadYamlFile(picturesFile.string(), ctx.shown(picturesFile));
        if (!list.isList() && !list.isNull()) list.fail("pictures.yaml must be a list of pictures");
        scanPictureList(ctx, b.name, b.dir, b.pictures, list);
    }
    for (const fs::path& file : sortedFiles(b.dir / "sounds", ".yaml", false)) {
        SoundJob job;
        job.bundle = b.name;
        job.name = file.stem().string();
        job.where = ctx.shown(file);
        std::string text = readFile(file);
        job.score = parseScore(parseYaml(text, job.where));
        // Hashes the file's text, not the parsed score, so an edited comment also renders the
        // sound again.
        job.key = sha256Hex(packerIdentity() + "|" + text);
        b.sounds.push_back(ctx.sounds.size());
        ctx.sounds.push_back(std::move(job));
    }
    for (const char* kind : {"clips", "curves"}) {
        for (const fs::path& file : sortedFiles(b.dir / kind, ".yaml", false)) {
            Json value = SceneWriter::plain(loadYamlFile(file.string(), ctx.shown(file)));
            (std::strcmp(kind, "clips") == 0 ? b.clips : b.curves)[file.stem().string()] = std::move(value);
        }
    }
    for (const fs::path& file : sortedFiles(b.dir / "materials", ".yaml", false))
        b.materials[file.stem().string()] = SceneWriter::plain(loadYamlFile(file.string(), ctx.shown(file))).dump();
    for (const fs::path& file : sortedFiles(b.dir / "rendertextures", ".yaml", false))
        b.renderTextures[file.stem().string()] = SceneWriter::plain(loadYamlFile(file.string(), ctx.shown(file)));
    for (const char* ext : {".yaml", ".json"}) {
        for (const fs::path& file : sortedFiles(b.dir / "data", ext, false)) {
            std::string name = file.stem().string();
            // The two extensions share one set of names: prices.yaml and prices.json would both
            // become prices.
            if (b.data.count(name)) throw PackError(ctx.shown(file), 0, "a data asset '" + name + "' exists twice");
            // The last argument turns exceptions off: bad JSON comes back as a discarded value,
            // which the test below turns into an error with the file's name. dump then writes it
            // without the file's own spacing.
            Json value = std::string(ext) == ".json" ? Json::parse(readFile(file), nullptr, false)
                                                     : SceneWriter::plain(loadYamlFile(file.string(), ctx.shown(file)));
            if (value.is_discarded()) throw PackError(ctx.shown(file), 0, "is not valid JSON");
            b.data[name] = value.dump();
        }
    }
}

// ---- rendering with a cache -------------------------------------------------------------------------------------

void storePicture(const fs::path& path, const Image& image) {
    // The cache format is raw: width and height as four bytes each in the machine's byte order,
    // then the pixels. A 2 x 3 picture takes 8 + 24 = 32 bytes.
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &image.width, 4);
    std::memcpy(bytes.data() + 4, &image.height, 4);
    bytes.append(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    writeFile(path, bytes);
}

// A missing, short or inconsistent file is a cache miss, not an error, and the picture is rendered
// again.
std::optional<Image> loadPicture(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::string bytes = readFile(path);
    if (bytes.size() < 8) return std::nullopt;
    int w = 0, h = 0;
    std::memcpy(&w, bytes.data(), 4);
    std::memcpy(&h, bytes.data() + 4, 4);
    // The signs are tested first, because a negative size cast to size_t would turn into a huge
    // number.
    if (w <= 0 || h <= 0 || bytes.size() != 8 + static_cast<size_t>(w) * h * 4) return std::nullopt;
    Image image(w, h);
    std::memcpy(image.rgba.data(), bytes.data() + 8, image.rgba.size());
    return image;
}

void renderAll(Context& ctx) {
    size_t total = ctx.pictures.size() + ctx.sounds.size();
    // One index runs over both kinds of job: with 3 sounds, 0 to 2 are sounds and 3 is the first
    // picture. Each call writes only its own job, so no lock is needed. Two jobs with equal keys
    // may store the same cache file at once, which writeFile's separate temporary names allow.
    parallelFor(total, ctx.options.jobs, [&](size_t i) {
        if (i < ctx.sounds.size()) {  // Sounds first: they take longest.
            SoundJob& s = ctx.sounds[i];
            fs::path cached = ctx.cache / "sounds" / (s.key + ".ogg");
            std::error_code ec;
            if (fs::is_regular_file(cached, ec)) {
                s.ogg = readFile(cached);
                return;
            }
            s.ogg = encodeVorbis(renderScore(s.score, s.where), s.score.loop, s.where);
            s.rendered = true;
            writeFile(cached, s.ogg);
            return;
        }
        PictureJob& p = ctx.pictures[i - ctx.sounds.size()];
        fs::path cached = ctx.cache / "pictures" / p.key;
        if (auto image = loadPicture(cached)) {
            p.image = std::move(*image);
            return;
        }
        Image raw = p.emoji.empty() ? renderSvg(p.svg, p.scale, p.where) : renderEmoji(p.emoji, p.where);
        p.image = trimmed(raw, p.trim);
        p.rendered = true;
        storePicture(cached, p.image);
    });
}

// ---- bundles ----------------------------------------------------------------------------------------------------

AssetLookup makeLookup(const Context& ctx, const Bundle& self) {
    // An empty bundle name means the bundle being compiled. The lambdas refer to ctx and self, so
    // the lookup must not outlive them. They read only what scanning and rendering left, not
    // another bundle's build results, so bundles can be built in parallel.
    auto find = [&ctx, &self](const std::string& bundle) -> const Bundle* {
        if (bundle.empty()) return &self;
        auto it = ctx.bundleIndex.find(bundle);
        return it == ctx.bundleIndex.end() ? nullptr : &ctx.bundles[it->second];
    };
    AssetLookup lookup;
    lookup.isBundle = [&ctx](const std::string& bundle) { return ctx.bundleIndex.count(bundle) != 0; };
    lookup.has = [&ctx, find](const std::string& bundle, const std::string& asset) {
        const Bundle* b = find(bundle);
        if (!b) return false;
        for (size_t i : b->pictures) {
            if (ctx.pictures[i].name == asset) return true;
        }
        for (size_t i : b->sounds) {
            // Loose sounds are not in the zip, so for a reference they count as missing.
            if (!b->looseSounds && ctx.sounds[i].name == asset) return true;
        }
        return b->clips.count(asset) || b->curves.count(asset) || b->data.count(asset) || b->materials.count(asset);
    };
    // Gives the size after trimming, so it holds real numbers only once renderAll is done.
    lookup.size = [&ctx, find](const std::string& bundle,
                               const std::string& picture) -> std::optional<std::pair<int, int>> {
        const Bundle* b = find(bundle);
        if (!b) return std::nullopt;
        for (size_t i : b->pictures) {
            const PictureJob& p = ctx.pictures[i];
            if (p.name == picture) return std::pair{p.image.width, p.image.height};
        }
        return std::nullopt;
    };
    return lookup;
}

// Turns the bundle's main file into JSON, either a scene with several roots or a template with
// one. The order is the same for both: mark references, expand, place the root, write it, then
// resolve references over the finished tree.
Json compileMain(const Context& ctx, const Bundle& b, SceneWriter& writer) {
    Value file = loadYamlFile(b.main.string(), ctx.shown(b.main));
    if (!file.isMap()) file.fail("a main file must be a map: an object, or scene: with roots:");
    // A fresh expander starts its instance ids at 1, so a bundle's ids do not depend on which
    // other bundles are built at the same time, and neither does its cache key.
    Expander expander(ctx.templates);
    Value params, body;
    splitParams(file, params, body);
    Vars vars;
    // Nothing passes parameters to a main file, so its defaults are the values.
    for (const auto& [key, v] : params.fields) vars.emplace_back(key, v);
    if (const Value* scene = body.find("scene")) {
        const Value* roots = body.find("roots");
        if (!roots || !roots->isList()) body.fail("a scene needs roots: (a list of objects)");
        for (const auto& [key, v] : body.fields) {
            if (key != "scene" && key != "roots") v.fail("a scene file holds scene: and roots: only");
        }
        // Scenes are found at run time in the bundle named after them in lower case.
        if (lower(scene->scalar("scene")) != b.name)
            scene->fail("the scene '" + scene->text + "' must be the main of the bundle '" + lower(scene->text) + "'");
        Json out = {{"kind", "scene"}, {"name", scene->text}, {"roots", Json::array()}};
        // Scene roots count -1, -2 and so on, which keeps them apart from the expander's ids,
        // counted up from 1, and from the 0 of a template's root.
        int id = 0;
        for (const Value& root : roots->items) {
            // A scene's paths start with the name of their root object.
            Value marked = root;
            markReferences(marked, --id);
            for (Value& o : expander.expandObject(marked, vars)) {
                const Value* name = o.find("name");
                std::string path = name && name->isScalar() ? name->text : "";
                writer.place(std::to_string(id), path);
                out["roots"].push_back(writer.object(o, path));
            }
        }
        writer.resolveReferences(out);
        return out;
    }
    markReferences(body, 0);
    Value root = expander.expandSingle(body, vars);
    writer.place("0", "");
    Json object = writer.object(root, "");
    writer.resolveReferences(object);
    // Braced lists are evaluated from left to right, so the name is copied before the object is
    // moved away.
    Json out = {{"kind", "template"}, {"name", object["name"]}, {"root", std::move(object)}};
    return out;
}

// Compiles the main in each run, since dependencies and sources are needed even when the packed
// zip comes from the cache. It runs on several threads and writes only to its own bundle.
void buildBundle(Context& ctx, Bundle& b) {
    SceneWriter writer(makeLookup(ctx, b));
    std::string mainJson = compileMain(ctx, b, writer).dump();
    b.sources = writer.sources().dump(1);
    b.dependencies = writer.dependencies();
    b.dependencies.erase(b.name);
    for (const auto& [dep, at] : b.extraDependencies) b.dependencies.insert(dep);

    // Everything the bundle's bytes depend on; an equal key reuses the zip packed before.
    std::vector<size_t> pictures = b.pictures;
    // Sorted by name, so moving entries about in pictures.yaml changes neither the key nor the
    // atlas.
    std::sort(pictures.begin(), pictures.end(),
              [&](size_t x, size_t y) { return ctx.pictures[x].name < ctx.pictures[y].name; });
    // Each job's key stands in for its bytes. mainJson is the compiled result, so a changed
    // template counts through it without being named here.
    std::string key = packerIdentity() + "\n" + mainJson + "\n";
    for (size_t i : pictures) {
        const PictureJob& p = ctx.pictures[i];
        char extra[96];
        // Border and pivot go into assets.json but are not in the picture's key, so they are added
        // here, as in `|4,9,4,9|0.5,0.5`.
        std::snprintf(extra, sizeof extra, "|%d,%d,%d,%d|%g,%g\n", p.border[0], p.border[1], p.border[2], p.border[3],
                      p.pivot[0], p.pivot[1]);
        key += p.name + "|" + p.key + extra;
    }
    // The same sounds give another zip when they stay out of it, so the switch is part of the key.
    if (b.looseSounds) key += "loose sounds\n";
    for (size_t i : b.sounds) key += ctx.sounds[i].name + "|" + ctx.sounds[i].key + "\n";
    for (const auto& [n, v] : b.clips) key += "clip " + n + v.dump() + "\n";
    for (const auto& [n, v] : b.curves) key += "curve " + n + v.dump() + "\n";
    for (const auto& [n, v] : b.data) key += "data " + n + v + "\n";
    for (const auto& [n, v] : b.materials) key += "material " + n + v + "\n";
    for (const auto& [n, v] : b.renderTextures) key += "render texture " + n + v.dump() + "\n";
    b.cacheName = sha256Hex(key) + ".zip";
    fs::path cached = ctx.cache / "bundles" / b.cacheName;
    std::error_code ec;
    // On a hit built stays false, and the zip is used without packing an atlas or encoding a PNG.
    if (fs::is_regular_file(cached, ec)) {
        b.zip = readFile(cached);
        return;
    }

    std::map<std::string, std::string> entries;
    entries["main.json"] = mainJson;
    Json assets = {{"sprites", Json::object()}, {"clips", Json::object()}, {"curves", Json::object()},
                   {"sounds", Json::object()},  {"data", Json::object()},  {"materials", Json::object()},
                   {"videos", Json::object()}};
    std::vector<AtlasInput> inputs;
    // The inputs hold pointers into ctx.pictures, which is why that vector must not change while
    // bundles are built.
    for (size_t i : pictures) inputs.push_back({ctx.pictures[i].name, &ctx.pictures[i].image});
    Atlas atlas = packAtlas(inputs);
    for (size_t k = 0; k < atlas.pages.size(); ++k)
        entries["atlas/" + std::to_string(k) + ".png"] = encodePng(atlas.pages[k]);
    for (size_t k = 0; k < pictures.size(); ++k) {
        const PictureJob& p = ctx.pictures[pictures[k]];
        // Placements are read in the order of the inputs, so k counts both.
        const Placement& at = atlas.placements[k];
        assets["sprites"][p.name] = {{"atlas", "atlas/" + std::to_string(at.page) + ".png"},
                                     {"rect", {at.x, at.y, at.w, at.h}},
                                     {"border", {p.border[0], p.border[1], p.border[2], p.border[3]}},
                                     {"pivot", {p.pivot[0], p.pivot[1]}}};
        // The padding repeats the edge pixels, so a sampled edge of an opaque picture stays opaque.
        if (opaque(p.image)) assets["sprites"][p.name]["opaque"] = true;
    }
    for (size_t i : b.sounds) {
        const SoundJob& s = ctx.sounds[i];
        if (b.looseSounds) continue;
        std::string path = "sounds/" + s.name + ".ogg";
        entries[path] = s.ogg;
        assets["sounds"][s.name] = path;
    }
    for (const auto& [n, v] : b.clips) assets["clips"][n] = v;
    for (const auto& [n, v] : b.curves) assets["curves"][n] = v;
    if (!b.renderTextures.empty()) {
        assets["renderTextures"] = Json::object();
        for (const auto& [n, v] : b.renderTextures) assets["renderTextures"][n] = v;
    }
    for (const auto& [n, v] : b.data) {
        entries["data/" + n + ".json"] = v;
        assets["data"][n] = "data/" + n + ".json";
    }
    for (const auto& [n, v] : b.materials) {
        entries["materials/" + n + ".json"] = v;
        assets["materials"][n] = "materials/" + n + ".json";
    }
    // The index of the zip: sprites, sounds, data and materials point to other entries, while
    // clips, curves and render textures are held in it directly.
    entries["assets.json"] = assets.dump();
    b.zip = writeZip(entries);
    b.built = true;
    writeFile(cached, b.zip);
}

// Collects direct and indirect dependencies with a work list. A name is queued only when first
// seen, so cycles end, and the start itself is left out: if a needs b and b needs a, the closure
// of a is just b. It reads what buildBundle stored, so the bundles have to be built before.
std::set<std::string> closure(const Context& ctx, const std::string& name) {
    std::set<std::string> seen;
    std::vector<std::string> todo{name};
    while (!todo.empty()) {
        std::string n = todo.back();
        todo.pop_back();
        for (const std::string& d : ctx.bundles[ctx.bundleIndex.at(n)].dependencies) {
            if (d != name && seen.insert(d).second) todo.push_back(d);
        }
    }
    return seen;
}

/// Bundles that others depend on. A load job never downloads a dependency, so those on the host alone are flagged to
/// be fetched after login; those of the login scene, which opens before any download, must be packed.
std::set<std::string> fetchedAhead(const Context& ctx) {
    std::set<std::string> needed;
    for (const Bundle& b : ctx.bundles) {
        // A bundle in another's closure counts here whether it is shipped or not; the flag it gets
        // changes only for those outside the application.
        for (const std::string& d : closure(ctx, b.name)) needed.insert(d);
    }
    if (const auto login = ctx.bundleIndex.find(kLoginBundle); login != ctx.bundleIndex.end()) {
        for (const std::string& d : closure(ctx, kLoginBundle)) {
            const Bundle& dep = ctx.bundles[ctx.bundleIndex.at(d)];
            if (!dep.app) {
                throw PackError(ctx.shown(dep.dir / "bundle.yaml"), 0,
                                "'" + d +
                                    "' is a dependency of the login scene, which opens before any download: "
                                    "pack it (app: true)");
            }
        }
    }
    return needed;
}

std::string manifestZip(const Context& ctx) {
    Json bundles = Json::object();
    for (const Bundle& b : ctx.bundles) {
        Json deps = Json::array();
        for (const std::string& d : closure(ctx, b.name)) deps.push_back(d);
        // The hash is the first 32 hex digits, or 128 bits, of the zip's SHA-256, and the
        // dependencies include the indirect ones. Both come from buildBundle, so the manifest can
        // only be made afterwards.
        bundles[b.name] = {{"hash", sha256Hex(b.zip).substr(0, 32)}, {"dependencies", std::move(deps)}};
    }
    Json main = {{"kind", "manifest"}, {"bundles", std::move(bundles)}};
    Json assets = {{"sprites", Json::object()}, {"clips", Json::object()}, {"curves", Json::object()},
                   {"sounds", Json::object()},  {"data", Json::object()},  {"materials", Json::object()},
                   {"videos", Json::object()}};
    return writeZip({{"main.json", main.dump()}, {"assets.json", assets.dump()}});
}

// ---- tables, fonts, the version list ----------------------------------------------------------------------------

std::map<std::string, std::string> buildTables(const Context& ctx) {
    std::map<std::string, std::string> tables;
    fs::path dir = ctx.options.content / "tables";
    if (!fs::is_directory(dir)) return tables;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string name = file.filename().string();
        std::string text;
        if (name.ends_with(".yaml")) {
            // Cuts off the five characters of .yaml: the rule file shop.csv.yaml makes the table
            // shop.csv, and would clash with a plain shop.csv beside it.
            name.resize(name.size() - 5);
            text = tableFromRule(loadYamlFile(file.string(), ctx.shown(file)));
        } else {
            text = tableFromText(readFile(file));
        }
        if (tables.count(name)) throw PackError(ctx.shown(file), 0, "the table " + name + " is given twice");
        // A row of the version list separates its fields with commas and ends at the line break,
        // so such a name would break the row apart.
        if (name.find_first_of(", \t\r\n") != std::string::npos)
            throw PackError(ctx.shown(file), 0, "a table's name cannot hold a comma or white space");
        tables[name] = std::move(text);
    }
    return tables;
}

std::vector<fs::path> fontFiles(const Context& ctx) {
    std::vector<fs::path> out;
    fs::path file = ctx.options.content / "fonts.yaml";
    if (!fs::is_regular_file(file)) return out;
    Value decl = loadYamlFile(file.string(), ctx.shown(file));
    const Value* list = decl.isMap() ? decl.find("fonts") : nullptr;
    if (!list || !list->isList()) decl.fail("fonts.yaml needs fonts: (a list of installed font files)");
    for (const Value& f : list->items) {
        fs::path path = f.scalar("a font file");
        if (!fs::is_regular_file(path)) f.fail("the font file " + path.string() + " is not installed");
        out.push_back(path);
    }
    return out;
}

/// Deletes files under `dir` that this run did not write, and folders left empty.
void removeStale(const fs::path& dir, const std::set<fs::path>& written) {
    // Files are only noted during the walk and deleted after it, because changing a tree while
    // iterating over it has unspecified results.
    if (!fs::is_directory(dir)) return;
    std::vector<fs::path> stale, folders;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_directory())
            folders.push_back(e.path());
        else if (!written.count(e.path().lexically_normal()))
            stale.push_back(e.path());
    }
    for (const auto& p : stale) fs::remove(p);
    // Descending order puts a/b before a, so a folder that held nothing but empty folders is
    // itself empty when its turn comes.
    std::sort(folders.rbegin(), folders.rend());
    for (const auto& p : folders) {
        std::error_code ec;
        if (fs::is_empty(p, ec)) fs::remove(p, ec);
    }
}

// Entries are compared by full file name, so the caller's set has to include the extension where
// the cache uses one. What this run did not use is dropped, so going back to earlier content
// renders it again.
void pruneCache(const fs::path& dir, const std::set<std::string>& keep) {
    if (!fs::is_directory(dir)) return;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!keep.count(e.path().filename().string())) fs::remove(e.path());
    }
}

}  // namespace

PackReport packContent(const PackOptions& options) {
    Context ctx;
    ctx.options = options;
    // Normalised once here, because shown and shippedByDefault rest on relative paths that are
    // worked out by text alone.
    ctx.options.content = options.content.lexically_normal();
    if (!fs::is_directory(ctx.options.content))
        throw PackError(options.content.string(), 0, "is not a folder of content");
    ctx.cache = options.out / ".cache";

    scanBundles(ctx);
    for (Bundle& b : ctx.bundles) scanAssets(ctx, b);
    scanFileSets(ctx);
    scanVideoSets(ctx);
    // Has to be done before any bundle is built: compiling a main may ask for picture sizes, and
    // the atlas and the zip take the rendered results.
    renderAll(ctx);
    makeVideos(ctx);
    parallelFor(ctx.bundles.size(), ctx.options.jobs, [&](size_t i) { buildBundle(ctx, ctx.bundles[i]); });
    std::string manifest = manifestZip(ctx);
    std::map<std::string, std::string> tables = buildTables(ctx);

    // Every name in the version list goes in here in lower case, so Shop and shop clash, as do a
    // table and a bundle of one name. The manifest is the first entry.
    std::set<std::string> listed{lower(kManifestName)};
    for (const Bundle& b : ctx.bundles) listed.insert(b.name);
    for (const auto& [name, text] : tables) {
        if (!listed.insert(lower(name)).second)
            throw PackError(ctx.shown(ctx.options.content / "tables" / name), 0, "the name is also a bundle's");
    }

    const fs::path app = options.out / "app", host = options.out / "host";
    std::set<fs::path> written;
    // Every output has to go through put: removeStale later deletes whatever is missing from
    // written. Paths are normalised because the comparison is by text.
    auto put = [&](const fs::path& path, std::string_view bytes) {
        writeFile(path, bytes);
        written.insert(path.lexically_normal());
    };
    std::string versions = std::string("Version,") + MARLOWEN_VERSION + "\n";
    auto row = [&](const std::string& name, std::string_view bytes, const char* flag, const char* folder) {
        // The fields are name, CRC-32, size in bytes, flag and folder. The row of a table of 120
        // bytes ends in `,120,2,`, as its folder is empty.
        versions +=
            name + "," + crc32Hex(bytes) + "," + std::to_string(bytes.size()) + "," + flag + "," + folder + "\n";
    };
    for (const auto& [name, text] : tables) {
        row(name, text, kFlagRequisite, "");
        put(host / name, text);
        put(app / name, text);
    }
    row(kManifestName, manifest, kFlagPacked, kBundleFolder);
    put(host / kBundleFolder / kManifestName, manifest);
    put(app / kBundleFolder / kManifestName, manifest);
    const std::set<std::string> dependedOn = fetchedAhead(ctx);
    for (const Bundle& b : ctx.bundles) {
        // A bundle with `app: false` that another depends on gets flag 1 here, but still no copy
        // in the app tree below.
        row(b.name, b.zip, b.app || dependedOn.count(b.name) ? kFlagPacked : kFlagOnDemand, kBundleFolder);
        put(host / kBundleFolder / b.name, b.zip);
        if (b.app) put(app / kBundleFolder / b.name, b.zip);
        if (!b.looseSounds) continue;
        for (size_t i : b.sounds) {
            const SoundJob& s = ctx.sounds[i];
            const std::string file = s.name + ".ogg";
            if (!listed.insert(lower(file)).second)
                throw PackError(s.where, 0, "the file " + file + " is also a table's or a bundle's");
            row(file, s.ogg, kFlagOnDemand, "");
            put(host / file, s.ogg);
        }
    }
    for (const FileSet& set : ctx.fileSets) {
        for (size_t i : set.pictures) {
            const PictureJob& p = ctx.pictures[i];
            const std::string file = p.name + ".png";
            if (!listed.insert(lower(file)).second)
                throw PackError(p.where, 0,
                                "the file " + file + " is listed already (names are unique across folders)");
            const std::string png = encodePng(p.image);
            row(file, png, kFlagOnDemand, set.folder.c_str());
            put(host / set.folder / file, png);
        }
    }
    for (const VideoSet& set : ctx.videoSets) {
        for (const VideoJob& v : set.videos) {
            if (!listed.insert(lower(v.name)).second)
                throw PackError(v.where, 0, "the file " + v.name + " is listed already (names are unique across sets)");
            // Listed once: the list keys a file by its name, and every folder serves the same bytes.
            row(v.name, v.bytes, kFlagOnDemand, set.folders.front().c_str());
            for (const std::string& folder : set.folders) put(host / folder / v.name, v.bytes);
        }
    }
    put(host / kVersionList, versions);
    const fs::path sources = options.out / "sources";
    for (const Bundle& b : ctx.bundles) put(sources / (b.name + ".json"), b.sources);
    // Each tree is cleaned only after its last put, since a file not yet noted in written would
    // count as stale.
    removeStale(sources, written);
    put(app / kVersionList, versions);
    for (const fs::path& font : fontFiles(ctx)) put(app / "fonts" / font.filename(), readFile(font));
    removeStale(app, written);
    removeStale(host, written);

    // Reached only when nothing above has thrown, so a failed run does not prune what earlier runs
    // cached.
    std::set<std::string> keepPictures, keepSounds, keepBundles;
    for (const auto& p : ctx.pictures) keepPictures.insert(p.key);
    for (const auto& s : ctx.sounds) keepSounds.insert(s.key + ".ogg");
    for (const auto& b : ctx.bundles) keepBundles.insert(b.cacheName);
    pruneCache(ctx.cache / "pictures", keepPictures);
    pruneCache(ctx.cache / "sounds", keepSounds);
    pruneCache(ctx.cache / "bundles", keepBundles);
    std::set<std::string> keepVideos;
    for (const VideoSet& set : ctx.videoSets) {
        for (const VideoJob& v : set.videos) keepVideos.insert(v.key + fs::path(v.name).extension().string());
    }
    pruneCache(ctx.cache / "videos", keepVideos);

    PackReport report;
    // built is false for a bundle taken from the cache, so the sum counts those packed anew.
    for (const auto& b : ctx.bundles) report.bundlesBuilt += b.built;

    report.bundles = static_cast<int>(ctx.bundles.size());
    report.pictures = static_cast<int>(ctx.pictures.size());
    report.sounds = static_cast<int>(ctx.sounds.size());
    report.tables = static_cast<int>(tables.size());
    for (const auto& p : ctx.pictures) report.picturesRendered += p.rendered;
    for (const auto& s : ctx.sounds) report.soundsRendered += s.rendered;
    for (const VideoSet& set : ctx.videoSets) {
        for (const VideoJob& v : set.videos) {
            ++report.videos;
            report.videosMade += v.made;
        }
    }
    return report;
}

}  // namespace pack
