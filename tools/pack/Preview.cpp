/*
 * Turns a packed bundle back into a picture by writing one SVG document and handing it to
 * renderSvg, encodePng and writeFile. writePreview checks that the bundle exists, then a Drawer
 * parses main.json and walks the object tree, working out a screen rectangle for each active
 * object and appending its components as SVG elements. Sprites may come from other bundles, which
 * are opened on first use and cached. Atlas pages collect in one stream and drawn shapes in
 * another, and the two are joined only after the walk has ended.
 */
#include "Preview.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Error.h"
#include "Files.h"
#include "Image.h"
#include "Svg.h"

namespace pack {

namespace {

using nlohmann::json;

// Drawer::svg spells the same two numbers out in its svg element and background rectangle, so all
// three places change together.
constexpr double kWidth = 1280, kHeight = 720;

// Gives the unpacked bytes of one entry, or an empty string when the archive does not open, the
// entry is absent or the read falls short. A caller that passes an empty result to json::parse
// gets its exception.
std::string entryOf(const std::string& zipBytes, const std::string& entry) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads straight from zipBytes and does not
    // free it, so the string has to live until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // The archive owns the source only once the open succeeds, and zip_close then releases it.
    // After a failed open it must be freed here.
    if (!archive) {
        if (source) zip_source_free(source);
        return "";
    }
    std::string out;
    zip_stat_t st;
    if (zip_stat(archive, entry.c_str(), 0, &st) == 0) {
        zip_file_t* file = zip_fopen(archive, entry.c_str(), 0);
        out.resize(st.size);
        if (!file || zip_fread(file, out.data(), st.size) != static_cast<zip_int64_t>(st.size)) out.clear();
        if (file) zip_fclose(file);
    }
    zip_close(archive);
    return out;
}

// Packs three bytes into 24 bits and writes them as four characters, with '=' for each byte
// missing at the end. The single byte "M" (0x4D) gives 19 and 16, so "TQ==".
std::string base64(const std::string& bytes) {
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += a[(v >> 18) & 63];
        out += a[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? a[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? a[v & 63] : '=';
    }
    return out;
}

// Makes text fit to stand between SVG tags. Going character by character means the ampersands it
// adds are not escaped again.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

/// A colour field ([r, g, b, a] from 0 to 1) as an SVG colour and its opacity; `fallback` when absent.
std::pair<std::string, double> paint(const json& fields, const char* key, const char* fallback) {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array() || it->size() != 4) return {fallback, 1.0};
    char buffer[32];
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, written as 80. Alpha stays out of
    // the hex form and is returned beside it.
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", int((*it)[0].get<double>() * 255 + 0.5),
                  int((*it)[1].get<double>() * 255 + 0.5), int((*it)[2].get<double>() * 255 + 0.5));
    return {buffer, (*it)[3].get<double>()};
}

struct Rect {
    double x, y, w, h;  // Screen pixels, y down.
};

// Holds the state of one drawing. The streams are not cleared between calls, so a Drawer serves
// for a single svg() call.
class Drawer {
public:
    Drawer(const std::filesystem::path& host, const std::string& bundle) : m_host(host), m_self(bundle) {}

    std::string svg() {
        json main = json::parse(bundle(m_self).entry("main.json"));
        Rect screen{0, 0, kWidth, kHeight};
        // A scene has a list of roots, drawn in order so that later ones cover earlier ones; any
        // other kind has a single root.
        if (main.value("kind", "") == "scene") {
            for (const json& root : main["roots"]) draw(root, screen, m_self);
        } else {
            draw(main["root"], screen, m_self);
        }
        return "<svg xmlns='http://www.w3.org/2000/svg' width='1280' height='720'><defs>" + m_defs.str() +
               "</defs><rect width='1280' height='720' fill='#120630'/>" + m_svg.str() + "</svg>";
    }

private:
    struct Packed {
        std::string zip;
        json assets;
        std::map<std::string, std::string> pages;  // Entry to data URI.
        std::string entry(const std::string& name) const { return entryOf(zip, name); }
    };

    // Loads a bundle once and returns a reference into the map. The entry is added only after both
    // the read and the parse succeed, so a failure leaves no half-filled bundle behind.
    Packed& bundle(const std::string& name) {
        auto it = m_bundles.find(name);
        if (it != m_bundles.end()) return it->second;
        Packed p;
        p.zip = readFile(m_host / "Android" / name);
        p.assets = json::parse(entryOf(p.zip, "assets.json"));
        return m_bundles.emplace(name, std::move(p)).first->second;
    }

    /// The sprite `ref` names, seen from `owner`: its entry, and its atlas page as a data URI.
    const json* sprite(const std::string& ref, const std::string& owner, std::string& page) {
        // "other:coin" looks up coin in the bundle other, while plain "coin" looks in the owner's.
        // A bundle or sprite that is not there gives null, and the callers leave that picture out.
        size_t colon = ref.find(':');
        std::string name = colon == std::string::npos ? owner : ref.substr(0, colon);
        std::string asset = colon == std::string::npos ? ref : ref.substr(colon + 1);
        if (!std::filesystem::exists(m_host / "Android" / name)) return nullptr;
        Packed& p = bundle(name);
        auto it = p.assets["sprites"].find(asset);
        if (it == p.assets["sprites"].end()) return nullptr;
        std::string atlas = (*it)["atlas"];
        if (!p.pages.count(atlas)) {
            // Each page is embedded once and drawn through references.
            std::string id = "page" + std::to_string(m_pageCount++);
            m_defs << "<image id='" << id << "' href='data:image/png;base64," << base64(p.entry(atlas)) << "'/>";
            p.pages[atlas] = id;
        }
        // What is handed out is the id of the embedded image, such as page0, which piece() refers
        // to after a '#'. The data URI itself stands only in m_defs.
        page = p.pages[atlas];
        return &*it;
    }

    // Draws the source area (sx, sy, sw, sh) of a page into a target area. The nested svg's
    // viewBox picks the area and clips the rest of the page, and preserveAspectRatio='none' lets
    // width and height stretch separately. Empty areas are skipped, as sliced pictures without a
    // border on some side produce them.
    void piece(const std::string& page, double sx, double sy, double sw, double sh, double x, double y, double w,
               double h) {
        if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return;
        m_svg << "<svg x='" << x << "' y='" << y << "' width='" << w << "' height='" << h << "' viewBox='" << sx << ' '
              << sy << ' ' << sw << ' ' << sh << "' preserveAspectRatio='none'><use href='#" << page << "'/></svg>";
    }

    void image(const json& fields, const Rect& r, const std::string& owner) {
        // Without a sprite the image is a flat rectangle, and without a valid colour either,
        // nothing is drawn.
        if (!fields.contains("m_sprite")) {
            auto [colour, alpha] = paint(fields, "m_color", "");
            if (!colour.empty())
                m_svg << "<rect x='" << r.x << "' y='" << r.y << "' width='" << r.w << "' height='" << r.h << "' fill='"
                      << colour << "' fill-opacity='" << alpha << "'/>";
            return;
        }
        std::string page;
        const json* s = sprite(fields["m_sprite"], owner, page);
        if (!s) return;
        double sx = (*s)["rect"][0], sy = (*s)["rect"][1], sw = (*s)["rect"][2], sh = (*s)["rect"][3];
        if (fields.value("m_type", "") != "Sliced") {
            Rect d = r;
            if (fields.value("m_preserveAspect", false)) {
                // The smaller ratio fits the whole sprite inside, centred. A 100 x 50 sprite in a
                // 200 x 200 box gets k = 2, so it is 200 x 100 with 50 free above and below.
                double k = std::min(r.w / sw, r.h / sh);
                d = {r.x + (r.w - sw * k) / 2, r.y + (r.h - sh * k) / 2, sw * k, sh * k};
            }
            piece(page, sx, sy, sw, sh, d.x, d.y, d.w, d.h);
            return;
        }
        // Borders are stored left, bottom, right, top.
        double l = (*s)["border"][0], b = (*s)["border"][1], rt = (*s)["border"][2], t = (*s)["border"][3];
        // Shrinks the borders when the target is too small for them, so opposite corners meet
        // rather than overlap: borders of 30 + 30 in a width of 30 give k = 0.5. The inner max
        // keeps borderless sprites from dividing by zero.
        double k = std::min({1.0, r.w / std::max(1.0, l + rt), r.h / std::max(1.0, t + b)});
        // Four cuts on each axis make nine pieces. With sx = 10, sw = 100, left 20 and right 30
        // the source cuts are 10, 30, 80, 110; on a target 300 wide from 0, with k = 1, they land
        // on 0, 20, 270, 300, so only the middle stretches.
        double xs[] = {sx, sx + l, sx + sw - rt, sx + sw}, ys[] = {sy, sy + t, sy + sh - b, sy + sh};
        double xd[] = {r.x, r.x + l * k, r.x + r.w - rt * k, r.x + r.w},
               yd[] = {r.y, r.y + t * k, r.y + r.h - b * k, r.y + r.h};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i)
                piece(page, xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], xd[i], yd[j], xd[i + 1] - xd[i],
                      yd[j + 1] - yd[j]);
        }
    }

    static std::string family(const std::string& font, int& weight) {
        // "ExtraBold" also contains "Bold", so it has to be tested first.
        weight = font.find("Black") != std::string::npos       ? 900
                 : font.find("ExtraBold") != std::string::npos ? 800
                 : font.find("Bold") != std::string::npos      ? 700
                                                               : 400;
        if (font.starts_with("LobsterTwo")) return "Lobster Two";
        if (font.starts_with("Mplus1")) return "M PLUS 1";
        if (font.starts_with("wqy")) return "WenQuanYi Micro Hei";
        return "League Spartan";
    }

    void text(const json& f, const Rect& r) {
        std::string content = f.value("m_text", "");
        if (content.empty()) return;
        int weight = 400;
        std::string fam = family(f.value("m_font", "LeagueSpartan-Bold"), weight);
        double size = f.value("m_fontSize", 32.0);
        // Estimates the width as 0.56 of the font size per byte. Eight bytes at size 40 give
        // 179.2, so a box 89.6 wide halves the size to 20. The height cap after it applies with or
        // without best fit.
        double guess = 0.56 * size * static_cast<double>(content.size());
        if (f.value("m_bestFit", false) && guess > r.w) size *= r.w / guess;
        size = std::min(size, r.h * 0.95);
        bool left = f.value("m_alignment", "MiddleCenter").find("Left") != std::string::npos;
        // SVG's y is the baseline, so it is set 0.35 of the size below the middle to centre the
        // letters: middle 100 and size 40 give 114.
        double x = left ? r.x : r.x + r.w / 2, y = r.y + r.h / 2 + size * 0.35;
        std::ostringstream attrs;
        attrs << "x='" << x << "' y='" << y << "' font-family='&quot;" << fam << "&quot;' font-weight='" << weight
              << "' font-size='" << size << "' text-anchor='" << (left ? "start" : "middle") << "'";
        // The outline goes first and the fill covers its inner half, hence the doubled stroke: a
        // width of 3 is drawn as 6 and shows 3 outside the letters.
        auto [outline, outlineAlpha] = paint(f, "m_outlineColor", "");
        if (!outline.empty() && outlineAlpha > 0)
            m_svg << "<text " << attrs.str() << " stroke='" << outline << "' stroke-width='"
                  << 2 * f.value("m_outlineWidth", 3.0) << "' stroke-linejoin='round'>" << escape(content) << "</text>";
        m_svg << "<text " << attrs.str() << " fill='" << paint(f, "m_color", "#ffffff").first << "'>" << escape(content)
              << "</text>";
    }

    // The character a font picture draws: the part of its name after the last underscore, as the widget reads it.
    static std::string glyphCharacter(const std::string& name) {
        size_t cut = name.rfind('_');
        std::string last = cut == std::string::npos ? name : name.substr(cut + 1);
        if (last.empty()) return cut == std::string::npos ? " " : "_";
        // This comes before the number test, so "num_5" draws the digit 5, while "num_46" draws
        // character 46, a full stop. The length limit keeps std::stoi within range.
        if (last.size() == 1) return last;
        if (last.find_first_not_of("0123456789") == std::string::npos && last.size() <= 3 && std::stoi(last) <= 255)
            return std::string(1, char(std::stoi(last)));
        return " ";
    }

    // A sprite-font row at the glyphs' own size, aligned on the object's pivot (the widget's layout, gaps included).
    void spriteText(const json& f, double pivotX, double pivotY, const std::string& owner) {
        std::string content = f.value("m_sWords", "");
        std::map<std::string, std::string> font;  // Character to picture; the last picture of a character wins.
        for (const json& ref : f.value("m_ArrSpriteWords", json::array())) {
            std::string name = ref.get<std::string>();
            // With no colon, find gives npos and adding 1 wraps to 0, so the whole name is kept.
            // The map stores the full reference because sprite() needs the bundle part.
            font[glyphCharacter(name.substr(name.find(':') + 1))] = name;
        }
        double interval = f.value("m_fInterval", 0.0), blank = f.value("m_fBlankApacing", 5.0), width = 0;
        std::vector<std::pair<const json*, std::string>> glyphs;
        std::vector<double> xs;
        for (char c : content) {
            auto found = font.find(std::string(1, c));
            std::string page;
            const json* s = found == font.end() ? nullptr : sprite(found->second, owner, page);
            if (!s) {
                // A space with no picture still moves the row on by the blank width; other
                // characters without one take no room.
                if (c == ' ') width += blank;
                continue;
            }
            xs.push_back(width);
            glyphs.emplace_back(s, page);
            // The interval is added after the last glyph too. Widths 20 and 30 with interval 2
            // start at 0 and 22 and total 54, so a centred row begins 27 left of the pivot.
            width += (*s)["rect"][2].get<double>() + interval;
        }
        std::string align = f.value("m_eAlinmentType", "Center");
        double x0 = align == "Left" ? pivotX : align == "Right" ? pivotX - width : pivotX - width / 2;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const json& s = *glyphs[i].first;
            double sw = s["rect"][2], sh = s["rect"][3];
            piece(glyphs[i].second, s["rect"][0], s["rect"][1], sw, sh, x0 + xs[i], pivotY - sh / 2, sw, sh);
        }
    }

    void draw(const json& object, const Rect& parent, const std::string& owner) {
        // An inactive object hides its whole subtree.
        if (!object.value("active", true)) return;
        Rect r = parent;
        double pivotX = r.x + r.w / 2, pivotY = r.y + r.h / 2;
        if (object.contains("rect")) {
            const json& rect = object["rect"];
            // Anchors and pivots count from the bottom left, as the engine's; the screen's y runs down.
            double minX = rect["anchorMin"][0], minY = rect["anchorMin"][1], maxX = rect["anchorMax"][0],
                   maxY = rect["anchorMax"][1], px = rect["pivot"][0], py = rect["pivot"][1];
            double left = parent.x + minX * parent.w, right = parent.x + maxX * parent.w;
            double bottom = parent.y + parent.h - minY * parent.h, top = parent.y + parent.h - maxY * parent.h;
            // Size is added to the span between the anchors. With both anchors and the pivot at
            // 0.5 in a 1280 x 720 parent, size 200 x 100 and pos (0, 100), the span is 0, the
            // pivot lands on (640, 260) and the rectangle starts at (540, 210). Anchors 0 to 1
            // with size -40 give a width of 1240.
            double w = right - left + rect["size"][0].get<double>(), h = bottom - top + rect["size"][1].get<double>();
            pivotX = left + (right - left) * px + rect["pos"][0].get<double>();
            pivotY = bottom - (bottom - top) * py - rect["pos"][1].get<double>();
            r = {pivotX - w * px, pivotY - h * (1 - py), w, h};
        }
        double scale = 1;
        if (object.contains("transform")) scale = object["transform"]["scale"][0];
        bool scaled = std::fabs(scale - 1) > 1e-9;
        // Scales about the pivot, which stays in place: at scale 2 around 640, a point at 740
        // moves to 840. The rectangles passed on stay unscaled, as the group applies the scale to
        // everything inside it, so it closes only after the children.
        if (scaled)
            m_svg << "<g transform='translate(" << pivotX << ' ' << pivotY << ") scale(" << scale << ") translate("
                  << -pivotX << ' ' << -pivotY << ")'>";
        // Components come before children, so children are painted over their parent.
        for (const json& c : object["components"]) {
            const std::string type = c["type"];
            if (type == "engine::Image")
                image(c["fields"], r, owner);
            else if (type == "engine::Text")
                text(c["fields"], r);
            else if (type == "UITools::UIModifiedCharGenerator")
                spriteText(c["fields"], pivotX, pivotY, owner);
        }
        for (const json& child : object["children"]) draw(child, r, owner);
        if (scaled) m_svg << "</g>";
    }

    std::filesystem::path m_host;
    std::string m_self;
    // sprite() returns pointers into the bundles' parsed assets, and spriteText keeps several
    // while loading more bundles. That works because std::map does not move its elements on
    // insertion.
    std::map<std::string, Packed> m_bundles;
    std::ostringstream m_svg, m_defs;
    // Counts across all bundles, so pages with the same entry name in two bundles still get
    // different ids.
    int m_pageCount = 0;
};

}  // namespace

void writePreview(const std::filesystem::path& packedOut, const std::string& bundle, const std::filesystem::path& png) {
    std::filesystem::path host = packedOut / "host";
    // Checked ahead of drawing, so a wrong bundle name ends in a one-line PackError that names it.
    if (!std::filesystem::exists(host / "Android" / bundle))
        throw PackError("no packed bundle '" + bundle + "' to preview");
    Drawer drawer(host, bundle);
    writeFile(png, encodePng(renderSvg(drawer.svg(), 1.0, "preview of " + bundle)));
}

}  // namespace pack
