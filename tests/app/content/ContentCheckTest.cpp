// The content check: every packed bundle read by the real loader with every registered type, and the faults it must
// name with their file and line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/Client.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/app/ContentCheck.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "login/sdk/DravikLoginResult.h"

namespace {

namespace fs = std::filesystem;

// The game's language decides the message table's name; the packed tables are in English.
constexpr const char* kMessageTable = "readSystem.en_us.ver";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Checks message numbers against the packed message table when there is one.
engine::ContentCheck::Options optionsFor(const fs::path& packed, core::CMessageLibrary& messages) {
    engine::ContentCheck::Options options{.packed = packed};
    const fs::path table = packed / "host" / kMessageTable;
    if (fs::exists(table)) {
        messages.SetLibraryTranslation(readText(table));
        options.knowsMessage = [&messages](int64_t number) {
            return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max() &&
                   messages.contains(int32_t(number));
        };
    }
    return options;
}

TEST(ContentCheck, EveryPackedBundleLoads) {
    app::registerTypes();
    const char* env = std::getenv("MARLOWEN_PACKED");
    const fs::path packed = env ? fs::path(env) : app::defaultPackedDir();
    ASSERT_TRUE(fs::exists(packed / "host" / "Android" / "Android")) << "no packed content in " << packed;
    core::CMessageLibrary messages;
    const auto problems = engine::ContentCheck::run(optionsFor(packed, messages));
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

/// The message numbers that the client's and the practice server's code can show, each with where it stands: every
/// constant named kMessage..., k...Message, kNotEnough... or kError... (an error number that a refusal carries and
/// the client shows; kError...At, ...Length and ...Bytes are its place and size in a message, no number), every
/// number or constant that a call of GetSystemMsg
/// names (its value found in the same file, the header or source beside it, or else the one constant of that name),
/// and the account answers' error codes, which the settings show as the message of that number. A constant whose
/// value cannot be found stands with the number -1, which no message has.
std::vector<std::pair<std::string, int64_t>> messageNumbersInCode(const fs::path& source) {
    static const std::regex constant(R"(constexpr\s+(?:u?int(?:32_t|64_t)?)\s+(k[A-Z]\w*)\s*=\s*(\d+)\s*;)");
    static const std::regex named(R"(k(?:Message\w*|\w+Message|NotEnough\w+|Error\w+))");
    static const std::regex placeOrSize(R"(kError\w*(?:At|Length|Bytes))");
    static const std::regex use(R"(GetSystemMsg\(\s*(?:(k[A-Z]\w*)|(\d+))\s*[,)])");
    struct File {
        fs::path path;
        std::map<std::string, int64_t> constants;
        std::string text;
    };
    std::vector<File> files;
    std::map<std::string, std::set<int64_t>> everywhere;  // every value each constant name has somewhere
    for (const char* folder : {"src", "server"})
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp") continue;
            File& file = files.emplace_back(File{entry.path(), {}, readText(entry.path())});
            for (std::sregex_iterator it(file.text.begin(), file.text.end(), constant), end; it != end; ++it) {
                const int64_t value = std::stoll((*it)[2].str());
                file.constants[(*it)[1].str()] = value;
                everywhere[(*it)[1].str()].insert(value);
            }
        }
    const auto constantsOf = [&files](const fs::path& path) -> const std::map<std::string, int64_t>* {
        for (const File& file : files)
            if (file.path == path) return &file.constants;
        return nullptr;
    };
    std::vector<std::pair<std::string, int64_t>> found;
    for (const File& file : files) {
        const std::string at = fs::relative(file.path, source).string() + ": ";
        for (const auto& [name, value] : file.constants)
            // kMessageBox: the box's sorting order.
            if (name != "kMessageBox" && std::regex_match(name, named) && !std::regex_match(name, placeOrSize))
                found.emplace_back(at + name, value);
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), use), end; it != end; ++it) {
            if ((*it)[2].matched) {
                found.emplace_back(at + "GetSystemMsg(" + (*it)[2].str() + ")", std::stoll((*it)[2].str()));
                continue;
            }
            const std::string name = (*it)[1].str();
            std::optional<int64_t> value;
            for (const char* beside : {"", ".h", ".cpp"}) {
                const fs::path path = *beside ? fs::path(file.path).replace_extension(beside) : file.path;
                if (const auto* constants = constantsOf(path); constants && constants->contains(name)) {
                    value = constants->at(name);
                    break;
                }
            }
            if (!value && everywhere[name].size() == 1) value = *everywhere[name].begin();
            found.emplace_back(at + "GetSystemMsg(" + name + ")", value.value_or(-1));
        }
    }
    found.emplace_back("the account answer's kErrorNoLoginType", Login::DravikLoginResult::kErrorNoLoginType);
    found.emplace_back("the account answer's kErrorUnchanged", Login::DravikLoginResult::kErrorUnchanged);
    return found;
}

TEST(ContentCheck, EveryMessageTheCodeShowsIsInTheTable) {
    const char* source = std::getenv("MARLOWEN_SOURCE");
    ASSERT_TRUE(source);
    core::CMessageLibrary messages;
    messages.SetLibraryTranslation(readText(fs::path(source) / "content/tables" / kMessageTable));
    const auto numbers = messageNumbersInCode(source);
    // The scan finds what it is meant to: the connection-lost box and the server's refusals among them.
    ASSERT_GT(numbers.size(), 80u);
    for (const auto& [where, number] : numbers)
        EXPECT_TRUE(messages.contains(int32_t(number))) << where << " = " << number << ": no such system message";
}

/// A component that shows a numbered system message, as screens have.
class Notice : public engine::Component {
public:
    static void describe(engine::Type<Notice>& type) {
        type.messageNumber("m_iMsgNo", &Notice::m_iMsgNo).messageNumber("m_tips", &Notice::m_tips);
    }
    int m_iMsgNo = 0;
    std::vector<int> m_tips;
};

constexpr const char* kFaults = R"(name: Faults
children:
  - name: Ghost
    engine::Phantom: {m_x: 1}
  - name: Picture
    engine::Image: {m_sprite: no-such-picture, m_colour: "#ffffff"}
  - name: Button
    engine::Image: {}
    engine::Button: {m_onClick: [StateText.Vanish, StateText.Show(2), ParticleSystem.Play(3)]}
  - name: Label
    engine::StateText: {m_texts: [a, b]}
  - name: Notice
    Test::Notice: {m_iMsgNo: 2, m_tips: [1, 7]}
)";

// Fades of a field the object has not got: an untyped alpha on an image, a canvas group it lacks; the image's own
// alpha and a child that is not there pass.
constexpr const char* kFades = R"(name: Fades
children:
  - name: Fade
    engine::Image: {}
    engine::Animator: {m_clips: [fade]}
)";
constexpr const char* kFade = R"(length: 1
tracks:
  - {path: "", property: alpha, keys: [[0, 0], [1, 1]]}
  - {path: "", type: engine::CanvasGroup, property: m_alpha, keys: [[0, 0], [1, 1]]}
  - {path: "", type: engine::Image, property: color.a, keys: [[0, 0], [1, 1]]}
  - {path: Later, property: alpha, keys: [[0, 0], [1, 1]]}
)";

TEST(ContentCheck, NamesEachFaultWithItsFileAndLine) {
    app::registerTypes();
    engine::registerType<Notice>("Test::Notice");
    const char* source = std::getenv("MARLOWEN_SOURCE");
    const char* bin = std::getenv("MARLOWEN_BIN");
    ASSERT_TRUE(source && bin);
    char dir[] = "/tmp/marlowen-content-check-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const fs::path root = dir;
    fs::create_directories(root / "content/engine/faults");
    fs::create_directories(root / "content/tables");
    fs::copy_file(fs::path(source) / "content/fonts.yaml", root / "content/fonts.yaml");
    std::ofstream(root / "content/engine/faults/bundle.yaml") << "name: faults\nmain: faults.yaml\napp: false\n";
    std::ofstream(root / "content/engine/faults/faults.yaml") << kFaults;
    fs::create_directories(root / "content/engine/fades/clips");
    std::ofstream(root / "content/engine/fades/bundle.yaml") << "name: fades\nmain: fades.yaml\napp: false\n";
    std::ofstream(root / "content/engine/fades/fades.yaml") << kFades;
    std::ofstream(root / "content/engine/fades/clips/fade.yaml") << kFade;
    std::ofstream(root / "content/tables" / kMessageTable) << "1\tWelcome\n2\tGood luck\n";
    // Packed from inside the folder, so that the sources name files as the project's own do.
    const std::string pack =
        "cd " + root.string() + " && " + bin + "/marlowen-pack --content content --out packed > pack.log 2>&1";
    ASSERT_EQ(std::system(pack.c_str()), 0) << readText(root / "pack.log");

    core::CMessageLibrary messages;
    std::vector<std::string> problems, fades;
    for (std::string& problem : engine::ContentCheck::run(optionsFor(root / "packed", messages)))
        (problem.find(": fades: ") != std::string::npos ? fades : problems).push_back(std::move(problem));
    fs::remove_all(root);
    const std::string fadesFile = "content/engine/fades/fades.yaml";
    EXPECT_EQ(fades, (std::vector<std::string>{
                         fadesFile + ":5: fades: Fades/Fade: clip fades:fade: its track of alpha on the object drives "
                                     "nothing there",
                         fadesFile + ":5: fades: Fades/Fade: clip fades:fade: its track of engine::CanvasGroup.m_alpha "
                                     "on the object drives nothing there",
                     }));
    const std::string file = "content/engine/faults/faults.yaml";
    const std::vector<std::string> expected = {
        file + ":3: faults: Faults/Ghost: unknown component type 'engine::Phantom'",
        file + ":6: faults: Faults/Picture: engine::Image.m_sprite: no sprites asset 'no-such-picture'",
        file + ":6: faults: Faults/Picture: engine::Image: no field 'm_colour' in engine::Image",
        file + ":11: faults: Faults/Label: engine::StateText.m_label: required reference is empty",
        file +
            ":9: faults: Faults/Button: engine::Button.m_onClick: no registered type StateText has the method Vanish",
        file + ":9: faults: Faults/Button: engine::Button.m_onClick: ParticleSystem.Play takes no number",
        file + ":13: faults: Faults/Notice: Test::Notice.m_tips: no system message 7",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
