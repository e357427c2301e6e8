// Whole packs of a small content folder: the same bytes every time, reuse of unchanged work, the version list and the
// manifest, loops, and the command line.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "Error.h"
#include "Fixture.h"
#include "Packer.h"
#include "Preview.h"

namespace pack::test {
namespace {

using nlohmann::json;

// Holds a shape, a text in a named font and an emoji reference, so each rendering goes through all
// three. The colour is pasted in as it is, which lets a test pass a placeholder such as
// "${colour}" instead.
std::string svg(const std::string& colour, int w = 40, int h = 40) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
           "'><circle cx='20' cy='20' r='18' fill='" + colour +
           "'/><text x='4' y='30' font-family='League Spartan' font-weight='800' font-size='20'>7</text>"
           "<image href='emoji:🪙' x='20' y='20' width='20' height='20'/></svg>";
}

// a uses b, b uses c; a and c ship in the application, b only on the host.
std::map<std::string, std::string> threeBundles() {
    // The references make the dependencies: 'b:ring' in a, 'c:dot' in b. The tests count on what
    // is here: three pictures (dot, coin, ring), one sound and three bundles. The first table has
    // a carriage return and no newline at its end, so that a test can see both put right.
    return {
        {"c/bundle.yaml", "name: c\nmain: main.yaml\n"},
        {"c/main.yaml", "name: C\n"},
        {"c/pictures.yaml", "- {name: dot, svg: dot.svg}\n- {name: coin, emoji: \"🪙\"}\n"},
        {"c/dot.svg", svg("#f00")},
        {"c/sounds/tick.yaml", "tempo: 240\ntail: 0.2\ntracks:\n  - {program: 9, notes: \"C6/16\"}\n"},
        {"c/data/font.yaml", "glyphs: {\"0\": dot}\n"},
        {"c/clips/blink.yaml", "length: 0.5\n"},
        {"c/materials/add.yaml", "blend: Additive\n"},
        {"b/bundle.yaml", "name: b\nmain: main.yaml\napp: false\n"},
        {"b/main.yaml", "name: B\nX::Y: {m_s: 'c:dot'}\n"},
        {"b/pictures.yaml", "- {name: ring, svg: ring.svg, border: 12}\n"},
        {"b/ring.svg", svg("#00f", 60, 40)},
        {"a/bundle.yaml", "name: a\nmain: main.yaml\n"},
        {"a/main.yaml", "name: A\nX::Y: {m_s: 'b:ring'}\n"},
        {"tables/readGameMachine.ver", "3\t3\t100,20,500,10\tDolphin Reef\r\n4\t4\t100,20,500,10\tGreen Highlands"},
        {"tables/readMaplevel.ver.yaml",
         "rows:\n  - repeat: {count: 3, from: 1, as: s}\n    row: ['${s}', '${s + 2}', 'Stage ${s}']\n"},
    };
}

TEST(Pack, SameContentGivesTheSameBytes) {
    // The cache lies inside the output folder, so two folders make the second pack do all its work
    // again and not copy the first. The third option differs as well, 1 against 8, and must not
    // show in the bytes.
    Fixture fixture(threeBundles());
    packContent({fixture.content(), fixture.out("one"), 1, true});
    packContent({fixture.content(), fixture.out("two"), 8, true});
    auto one = Fixture::tree(fixture.out("one")), two = Fixture::tree(fixture.out("two"));
    ASSERT_FALSE(one.empty());
    // Equal counts, and each path of one found in the other with the same bytes, make the two
    // trees equal. Going path by path lets a failure name the file.
    EXPECT_EQ(one.size(), two.size());
    for (const auto& [path, bytes] : one) EXPECT_TRUE(two.count(path) && two[path] == bytes) << path << " differs";
}

TEST(Pack, AChangedPictureRepacksOnlyItsBundle) {
    Fixture fixture(threeBundles());
    PackReport first = packContent({fixture.content(), fixture.out(), 4, true});
    EXPECT_EQ(first.picturesRendered, 3);
    EXPECT_EQ(first.soundsRendered, 1);
    EXPECT_EQ(first.bundlesBuilt, 3);
    auto before = Fixture::tree(fixture.out());

    PackReport again = packContent({fixture.content(), fixture.out(), 4, true});
    // No counter can fall below zero, so a sum of 0 means that nothing was rendered or built.
    EXPECT_EQ(again.picturesRendered + again.soundsRendered + again.bundlesBuilt, 0);
    EXPECT_EQ(Fixture::tree(fixture.out()), before);

    // The new colour keeps the size, so only the pixels of b change. The bundle a uses b:ring but
    // holds just the reference, so its bytes stay. The version list changes, since it carries the
    // checksum of b.
    fixture.write("b/ring.svg", svg("#0f0", 60, 40));
    PackReport changed = packContent({fixture.content(), fixture.out(), 4, true});
    EXPECT_EQ(changed.picturesRendered, 1);
    EXPECT_EQ(changed.soundsRendered, 0);
    EXPECT_EQ(changed.bundlesBuilt, 1);
    auto after = Fixture::tree(fixture.out());
    EXPECT_EQ(after["host/Android/a"], before["host/Android/a"]);
    EXPECT_EQ(after["host/Android/c"], before["host/Android/c"]);
    EXPECT_NE(after["host/Android/b"], before["host/Android/b"]);
    EXPECT_NE(after["host/VersionAndroid.ver"], before["host/VersionAndroid.ver"]);

    std::filesystem::remove_all(fixture.content() / "b");
    // a has to let go of b:ring in the same step, or it would refer to a bundle that is no longer
    // there.
    fixture.write("a/main.yaml", "name: A\n");
    packContent({fixture.content(), fixture.out(), 4, true});
    EXPECT_FALSE(std::filesystem::exists(fixture.out() / "host" / "Android" / "b")) << "a removed bundle goes";
}

// b is on the host alone but a depends on it: jobs never download dependencies, so it is fetched after login (1).
// d is on the host and nobody needs it first: downloaded when used (0).
TEST(Pack, VersionListAndManifest) {
    auto files = threeBundles();
    files["d/bundle.yaml"] = "name: d\nmain: main.yaml\napp: false\n";
    files["d/main.yaml"] = "name: D\n";
    files["c/pictures.yaml"] += "- {name: wall, svg: wall.svg}\n";
    // The rectangle covers the whole picture, while the dot leaves its corners clear; together
    // they test the "opaque" mark both ways.
    files["c/wall.svg"] =
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>";
    Fixture fixture(files);
    packContent({fixture.content(), fixture.out(), 4, true});
    auto host = Fixture::tree(fixture.out() / "host"), app = Fixture::tree(fixture.out() / "app");
    // The reference stays good although `host[...]` below may insert: a std::map does not move its
    // entries.
    const std::string& list = host["VersionAndroid.ver"];
    EXPECT_EQ(list, app["VersionAndroid.ver"]);
    EXPECT_EQ(list.find('\r'), std::string::npos);
    ASSERT_TRUE(list.starts_with("Version,2.17\n"));

    // A row is the name, a checksum of eight hex digits, the size in bytes, a flag from 0 to 2 and
    // the folder, which is empty for files at the top.
    const std::regex line("([^,\n]+),([0-9a-f]{8}),([0-9]+),([012]),([A-Za-z]*)");
    std::map<std::string, std::smatch> rows;
    std::istringstream lines(list.substr(list.find('\n') + 1));
    // A std::smatch keeps iterators into the string it matched. The lines are therefore all stored
    // first and matched in a second loop; matching while the vector still grows could leave the
    // earlier rows pointing at moved strings.
    std::vector<std::string> kept;
    for (std::string l; std::getline(lines, l);) kept.push_back(l);
    for (const std::string& l : kept) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << l;
        ASSERT_FALSE(rows.count(m[1])) << "names are unique: " << l;
        rows[m[1]] = m;
        std::string path = m[5].str().empty() ? m[1].str() : m[5].str() + "/" + m[1].str();
        ASSERT_TRUE(host.count(path)) << path;
        // The list is held against the files themselves, so a checksum or size left over from an
        // earlier state of a file would show here.
        EXPECT_EQ(m[2], crc32Hex(host[path])) << path;
        EXPECT_EQ(std::stoul(m[3]), host[path].size()) << path;
    }
    struct Expect {
        const char* name;
        const char* flag;
        const char* folder;
        bool inApp;
    };
    // The name "Android" is the manifest bundle, which is listed like the others and lies in the
    // folder of the same name. The tables have flag 2 and no folder. Only b and d, marked `app:
    // false`, must be absent from the application.
    for (const Expect& e :
         {Expect{"Android", "1", "Android", true}, Expect{"a", "1", "Android", true},
          Expect{"b", "1", "Android", false}, Expect{"c", "1", "Android", true}, Expect{"d", "0", "Android", false},
          Expect{"readGameMachine.ver", "2", "", true}, Expect{"readMaplevel.ver", "2", "", true}}) {
        ASSERT_TRUE(rows.count(e.name)) << e.name;
        EXPECT_EQ(rows[e.name][4], e.flag) << e.name;
        EXPECT_EQ(rows[e.name][5], e.folder) << e.name;
        std::string path = std::string(e.folder).empty() ? e.name : std::string(e.folder) + "/" + e.name;
        EXPECT_EQ(app.count(path), e.inApp ? 1u : 0u) << path;
    }
    // The loop above finds the rows it expects; the count rules out any others.
    EXPECT_EQ(rows.size(), 7u);
    // The carriage return is gone and the last line has gained its newline.
    EXPECT_EQ(host["readGameMachine.ver"], "3\t3\t100,20,500,10\tDolphin Reef\n4\t4\t100,20,500,10\tGreen Highlands\n");
    // The rule counts s from 1 to 3 and writes s, s + 2 and the stage name, so the first row is 1,
    // 3, "Stage 1".
    EXPECT_EQ(host["readMaplevel.ver"], "1\t3\tStage 1\n2\t4\tStage 2\n3\t5\tStage 3\n");

    json manifest = json::parse(zipEntry(host["Android/Android"], "main.json"));
    EXPECT_EQ(manifest["kind"], "manifest");
    // a names only b itself; c comes in through b. The list holds the whole chain, so whoever
    // loads a need not follow it.
    EXPECT_EQ(manifest["bundles"]["a"]["dependencies"], json::array({"b", "c"})) << "transitive";
    EXPECT_EQ(manifest["bundles"]["b"]["dependencies"], json::array({"c"}));
    EXPECT_EQ(manifest["bundles"]["c"]["dependencies"], json::array());
    EXPECT_NE(manifest["bundles"]["a"]["hash"], manifest["bundles"]["c"]["hash"]);

    json assets = json::parse(zipEntry(host["Android/c"], "assets.json"));
    EXPECT_EQ(assets["sounds"]["tick"], "sounds/tick.ogg");
    EXPECT_EQ(assets["data"]["font"], "data/font.json");
    EXPECT_EQ(assets["clips"]["blink"]["length"], 0.5);
    // A material takes two steps: the asset list gives the name of another entry in the zip, and
    // that entry holds the values. A clip, by contrast, stands in the list itself.
    EXPECT_EQ(json::parse(zipEntry(host["Android/c"], assets["materials"]["add"]))["blend"], "Additive");
    EXPECT_EQ(assets["sprites"]["coin"]["rect"][2], 136);
    EXPECT_EQ(assets["sprites"]["coin"]["rect"][3], 128);
    EXPECT_EQ(assets["sprites"]["wall"]["opaque"], true) << "no pixel of it is clear";
    EXPECT_FALSE(assets["sprites"]["dot"].contains("opaque"));
    EXPECT_FALSE(zipEntry(host["Android/c"], "sounds/tick.ogg").empty());
    EXPECT_FALSE(zipEntry(host["Android/c"], "atlas/0.png").empty());
}

// A table rule picks the items of list parameters by number, round the list, and counts them: the map's levels take
// their page's machines so, and a page list shorter than the map goes round.
TEST(Pack, ATableRulePicksListItemsRoundTheListAndCountsThem) {
    // Each `let` value may use those before it. For i = 1 the page is [[4, 80]], so n is 1; j is
    // 2, which goes round a list of one to item 0; m is [4, 80] and the price 160. For i = 2 the
    // two pages start again at the first, and j = 3 goes round its two items to [8, 50], price
    // 100.
    const std::string rule =
        "params:\n"
        "  pages: [[[3, 100], [8, 50]], [[4, 80]]]\n"
        "rows:\n"
        "  - repeat:\n"
        "      count: 4\n"
        "      as: i\n"
        "      let: {page: '${pages[i]}', n: '${count(page)}', j: '${i + 1}', m: '${page[j]}', v: '${m[1]}', price: "
        "'${v * 2}'}\n"
        "    row: ['${i}', '${n}', '${m[0]}', '${price}']\n";
    Fixture fixture({{"tables/t.ver.yaml", rule}});
    packContent({fixture.content(), fixture.out(), 1, true});
    EXPECT_EQ(Fixture::tree(fixture.out() / "host")["t.ver"],
              "0\t2\t8\t100\n1\t1\t4\t160\n2\t2\t8\t100\n3\t1\t4\t160\n");

    struct Case {
        const char* let;
        const char* message;
    };
    // Indexes go round only past the end: -1 is refused and not taken as the last item. A name
    // that holds no number is quoted by its value, here 'x'.
    for (const Case& c : {Case{"{k: x, m: '${pages[k]}'}", "'pages' is a list: 'x' is not a whole number from 0"},
                          Case{"{m: '${pages[-1]}'}", "'pages' is a list: '-1' is not a whole number from 0"},
                          Case{"{m: '${count(nothing)}'}", "unknown parameter 'nothing'"},
                          Case{"{m: '${count(i)}'}", "'i' is not a list or a map"},
                          Case{"{m: '${sum(pages)}'}", "unknown function 'sum'"}}) {
        Fixture faulty({{"tables/t.ver.yaml", "params: {pages: [1, 2]}\nrows:\n  - repeat: {count: 1, as: i, let: " +
                                                  std::string(c.let) + "}\n    row: ['${m}']\n"}});
        const std::string fault = packFault(faulty);
        EXPECT_NE(fault.find("t.ver.yaml:3"), std::string::npos) << fault;
        EXPECT_NE(fault.find(c.message), std::string::npos) << c.let << " gave: " << fault;
    }
}

// Loose pictures (heads, icons) lie on the host one file each, in their folder, downloaded when first used.
TEST(Pack, LoosePicturesArePngFilesOfTheirFolderOnTheHostAlone) {
    auto files = threeBundles();
    // A folder with files.yaml in place of bundle.yaml holds loose pictures. The `each` list gives
    // two rounds: n = 0 with red and n = 1 with blue, named photo_0 and photo_1.
    files["heads/files.yaml"] =
        "folder: playerHead\npictures:\n"
        "  - {name: 'photo_${n}', svg: head.svg, params: {colour: '${c}'}, repeat: {each: [{n: 0, c: '#f00'}, {n: 1, "
        "c: '#00f'}]}}\n";
    // The placeholder stays in the SVG and is filled from `params` for each picture, so one
    // drawing serves both.
    files["heads/head.svg"] = svg("${colour}");
    Fixture fixture(files);
    packContent({fixture.content(), fixture.out(), 2, true});
    auto host = Fixture::tree(fixture.out() / "host"), app = Fixture::tree(fixture.out() / "app");
    for (const char* name : {"photo_0.png", "photo_1.png"}) {
        const std::string& png = host[std::string("playerHead/") + name];
        // The first four bytes of the PNG signature. The hex escape ends at the P, which is not a
        // hex digit.
        ASSERT_TRUE(png.starts_with("\x89PNG")) << name;
        // The whole row is built from the file's own bytes, its newline included, so the flag 0
        // and the folder are checked along with the checksum and the size.
        const std::string row =
            std::string(name) + "," + crc32Hex(png) + "," + std::to_string(png.size()) + ",0,playerHead\n";
        EXPECT_NE(host["VersionAndroid.ver"].find(row), std::string::npos) << name;
        EXPECT_FALSE(app.count(std::string("playerHead/") + name));
    }
    // The two pictures differ only in their colour, so equal bytes would mean that the parameter
    // never reached the drawing.
    EXPECT_NE(host["playerHead/photo_0.png"], host["playerHead/photo_1.png"]);

    struct Case {
        std::string file, text, message;
    };
    // Each case replaces or adds one file in content that otherwise packs, so the fault can only
    // come from that file. The last one uses a different folder and still clashes: a file name has
    // to be unique across all folders.
    const Case cases[] = {
        {"heads/files.yaml", "folder: ../up\npictures: []\n", "heads/files.yaml:1: a folder is names"},
        {"heads/files.yaml", "pictures: []\n", "files.yaml needs folder:"},
        {"heads/files.yaml", "folder: a\npictures:\n  - {name: 'a b', svg: head.svg, params: {colour: red}}\n",
         "cannot name a file"},
        {"heads/bundle.yaml", "name: heads\nmain: files.yaml\n", "a bundle or loose files, not both"},
        {"more/files.yaml",
         "folder: b\npictures:\n  - {name: photo_0, svg: ../heads/head.svg, params: {colour: red}}\n",
         "the file photo_0.png is listed already"},
    };
    for (const Case& c : cases) {
        Fixture broken(files);
        broken.write(c.file, c.text);
        const std::string fault = packFault(broken);
        EXPECT_NE(fault.find(c.message), std::string::npos) << c.file << " gave: " << fault;
    }
}

TEST(Pack, PreviewDrawsABundleWithItsDependencies) {
    Fixture fixture(threeBundles());
    // The picture comes from b, so the preview has to load the dependency to draw it. It is also
    // stretched from 60 by 40 to 300 by 200 as a sliced image, which uses the border of 12 set in
    // b.
    fixture.write("a/main.yaml",
                  "name: A\nanchor: stretch\nchildren:\n"
                  "  - {name: Ring, size: [300, 200], engine::Image: {m_sprite: 'b:ring', m_type: Sliced}}\n"
                  "  - {name: Word, size: [300, 60], at: [0, -200], engine::Text: {m_text: Hello, m_fontSize: 40}}\n");
    packContent({fixture.content(), fixture.out(), 2, true});
    writePreview(fixture.out(), "a", fixture.out() / "a.png");
    std::string png = readFile(fixture.out() / "a.png");
    ASSERT_GT(png.size(), 24u);
    // Reads a big-endian number, as PNG stores them. The casts to uint8_t come first because char
    // may be signed, and a byte from 0x80 up would then spread its sign over the higher bits.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint8_t(png[at + 3]);
    };
    // The width stands at byte 16, after the signature of 8 bytes and the length and type of the
    // first chunk, 4 bytes each; the height follows at 20. The size check above keeps both reads
    // inside the file.
    EXPECT_EQ(be32(16), 1280u);
    EXPECT_EQ(be32(20), 720u);
    // Stays empty when nothing is thrown, and the search below then fails, so a preview that
    // wrongly succeeds is noticed.
    std::string fault;
    try {
        writePreview(fixture.out(), "nothing", fixture.out() / "n.png");
    } catch (const PackError& e) {
        fault = e.what();
    }
    EXPECT_NE(fault.find("no packed bundle 'nothing'"), std::string::npos);
}

TEST(Pack, PictureAndSoundFaultsNameTheirPlace) {
    struct Case {
        std::string file, text, message;
    };
    const Case cases[] = {
        {"c/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect></svg>",
         "c/pictures.yaml:1: dot.svg: the SVG does not parse"},
        {"c/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'/></svg>",
         "c/pictures.yaml:1: dot.svg: the SVG needs width and height"},
        {"c/pictures.yaml", "- {name: dot, svg: dot.svg}\n- {name: dot, emoji: \"🪙\"}\n",
         "c/pictures.yaml:2: the picture 'dot' appears twice"},
        {"c/pictures.yaml", "- {name: dot, emoji: \"ab\"}\n", "must be one pictogram"},
        {"c/pictures.yaml", "- {name: dot, emoji: \"U+0041\"}\n", "no pictogram for U+0041"},
        {"c/pictures.yaml", "- {name: dot, svg: gone.svg}\n", "c/pictures.yaml:1: the SVG file gone.svg is missing"},
        {"c/sounds/tick.yaml", "tempo: 120\ntracks:\n  - {program: 0, notes: \"C4/4 H4\"}\n",
         "c/sounds/tick.yaml:3: 'H4' is not a note"},
        {"c/sounds/tick.yaml", "tempo: 120\ntracks:\n  - {drums: \"kick bongos\"}\n",
         "c/sounds/tick.yaml:3: unknown drum 'bongos'"},
        {"tables/readX.ver.yaml", "rows:\n  - [\"a\\tb\"]\n",
         "tables/readX.ver.yaml:2: a table field cannot hold a tab"},
        {"tables/a.yaml", "rows: [[1]]\n", "tables/a: the name is also a bundle's"},
    };
    for (const Case& c : cases) {
        Fixture fixture(threeBundles());
        fixture.write(c.file, c.text);
        std::string fault = packFault(fixture);
        EXPECT_NE(fault.find(c.message), std::string::npos) << c.file << " gave: " << fault;
    }
}

// Returns the length the stream states and fills `left` with the first channel as decoded, so a
// caller can hold one against the other. A stream that does not open gives 0 and leaves `left`
// alone.
size_t decodedFrames(const std::string& ogg, std::vector<float>& left) {
    // The file is opened for reading only, so the bytes behind the const_cast are not written to.
    // The default callbacks make ov_clear close it, hence no fclose at the end.
    FILE* f = fmemopen(const_cast<char*>(ogg.data()), ogg.size(), "rb");
    OggVorbis_File vf;
    if (ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) return 0;
    size_t total = static_cast<size_t>(ov_pcm_total(&vf, -1));
    float** pcm = nullptr;
    int section = 0;
    // ov_read_float gives the number of samples per channel, 0 at the end and a negative value on
    // an error; the loop stops on either.
    for (long n; (n = ov_read_float(&vf, &pcm, 4096, &section)) > 0;) left.insert(left.end(), pcm[0], pcm[0] + n);
    ov_clear(&vf);
    return total;
}

TEST(Pack, MusicLoopsAreExactlyTheirLengthAndJoinWithoutAJump) {
    Fixture fixture({
        {"m/bundle.yaml", "name: m\nmain: main.yaml\napp: false\n"},
        {"m/main.yaml", "name: M\n"},
        {"m/sounds/theme.yaml",
         "tempo: 120\nloop: true\nlength: 4\ntracks:\n"
         "  - {program: 48, notes: \"[C4 E4 G4]/2 [D4 F4 A4]/2\"}\n"
         "  - {drums: \"kick/4 hat\", repeat: 2}\n"},
    });
    packContent({fixture.content(), fixture.out(), 2, true});
    std::string ogg = zipEntry(readFile(fixture.out() / "host" / "Android" / "m"), "sounds/theme.ogg");
    std::vector<float> left;
    // 4 beats at 120 a minute last 2 seconds, and 2 times 44,100 is 88,200. One sample more or
    // less would shift the beat on every round of the loop.
    ASSERT_EQ(decodedFrames(ogg, left), 88200u) << "4 beats at 120 a minute, 44.1 kHz";
    ASSERT_EQ(left.size(), 88200u);
    // The largest jump between neighbouring samples is the yardstick for the seam, where the last
    // sample is followed by the first. A bigger jump there would be heard as a click. A silent
    // file would pass with 0 against 0, so the step itself has to exceed 0.01.
    float step = 0;
    for (size_t i = 1; i < left.size(); ++i) step = std::max(step, std::fabs(left[i] - left[i - 1]));
    EXPECT_LE(std::fabs(left.front() - left.back()), step) << "the seam is no bigger than a step inside the loop";
    EXPECT_GT(step, 0.01f) << "the loop is not silent";
}

// Runs the packer through the shell and returns its output, with the error stream merged in by
// "2>&1" so that fault messages are caught too. The program is looked for in the folder the
// environment variable names, or else in a path relative to the working directory. `status` is the
// exit code, or -1 when the command could not be started.
std::string run(const std::string& args, int& status) {
    const char* bin = std::getenv("MARLOWEN_BIN");
    std::string command = std::string(bin ? bin : "build/release/bin") + "/marlowen-pack " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (p && fgets(buffer, sizeof buffer, p)) out += buffer;
    status = p ? WEXITSTATUS(pclose(p)) : -1;
    return out;
}

TEST(Pack, CommandLineFaultsAreOneLine) {
    Fixture fixture({{"x/bundle.yaml", "name: X\nmain: main.yaml\n"}, {"x/main.yaml", "name: M\n"}});
    struct Case {
        std::string args, message;
        int status;
    };
    // Status 2 means the arguments are wrong, 1 that the pack itself failed. The folder "a" need
    // not exist for the first four cases, because the options are refused before it is looked at.
    // The content written above fails on its name: X is not lower case.
    const Case cases[] = {
        {"--frobnicate", "unknown option '--frobnicate'", 2},
        {"--content", "--content needs a value", 2},
        {"--content a", "--out is missing", 2},
        {"--content a --out b -j 0", "-j needs a number from 1 to 256", 2},
        {"--content /nonexistent/x --out " + fixture.out().string(), "is not a folder of content", 1},
        {"--content " + fixture.content().string() + " --out " + fixture.out().string(),
         "x/bundle.yaml:1: a bundle name is lower case", 1},
    };
    for (const Case& c : cases) {
        int status = 0;
        std::string out = run(c.args, status);
        EXPECT_EQ(status, c.status) << c.args;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.args << " gave: " << out;
        // Exactly one newline means that the message is a single, finished line with no usage text
        // after it.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << c.args << " gave: " << out;
    }
    int status = 0;
    EXPECT_NE(run("--help", status).find("usage: marlowen-pack"), std::string::npos);
    // Asking for help is not a fault, so it ends with 0.
    EXPECT_EQ(status, 0);
}

TEST(Pack, TheLoginScenesDependenciesArePacked) {
    auto files = threeBundles();
    // The scene names only a, which ships in the application. The trouble is one step further on:
    // a needs b, and b is on the host alone. The check therefore has to follow the whole chain.
    files["login/bundle.yaml"] = "name: prelogin\nmain: main.yaml\ndependencies: [a]\n";
    files["login/main.yaml"] = "name: L\n";
    Fixture fixture(files);
    try {
        packContent({fixture.content(), fixture.out(), 2, true});
        // Reached only when the pack raises nothing; without it such a run would pass unnoticed.
        FAIL() << "a host-only dependency of the login scene was packed";
    } catch (const PackError& e) {
        // The fault points at the file of b, where `app: false` stands, and not at the login
        // bundle that started the chain.
        EXPECT_NE(std::string(e.what()).find("b/bundle.yaml"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("'b' is a dependency of the login scene"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace pack::test
