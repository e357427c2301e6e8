/*
 * Lays pictures out on pages and copies their pixels there. packAtlas turns the inputs into padded
 * cells, sorts them, and tries skyline on growing page sizes until one takes all that are left. It
 * then blits the cells that fitted, drops them from the front of the list and starts another page
 * for the rest. skyline keeps nothing between calls, so the sort order alone decides the layout.
 */
#include "Atlas.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace pack {

namespace {

struct Cell {
    // Index into the inputs, needed because sorting moves the cells.
    size_t input;
    int w, h;  // With padding.
};

/// Skyline packing, lowest top edge first: the tallest pictures go first, each where its top edge ends lowest (then
/// leftmost). Returns how many of `cells` (from the front) fit the page, with their positions in `at`.
size_t skyline(const std::vector<Cell>& cells, int pageW, int pageH, std::vector<std::pair<int, int>>& at) {
    struct Segment {
        int x, y, w;
    };
    // The segments run left to right without gaps or overlaps over the whole page width; y is the
    // first free row below each.
    std::vector<Segment> line{{0, 0, pageW}};
    at.clear();
    for (size_t n = 0; n < cells.size(); ++n) {
        const Cell& c = cells[n];
        int bestTop = INT32_MAX, bestX = 0, bestY = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            int x = line[i].x;
            if (x + c.w > pageW) break;
            int y = 0;
            // The cell rests on the deepest segment it spans: over segments {0,40,32} and
            // {32,10,32}, a cell 40 wide at x 0 gets y 40.
            for (size_t k = i; k < line.size() && line[k].x < x + c.w; ++k) y = std::max(y, line[k].y);
            if (y + c.h <= pageH && y + c.h < bestTop) bestTop = y + c.h, bestX = x, bestY = y;
        }
        // Stops at the first cell that does not fit, even if a later one would, because the caller
        // removes a run from the front.
        if (bestTop == INT32_MAX) return n;
        at.emplace_back(bestX, bestY);
        // The new top edge replaces the segments under it; a segment cut at its right end keeps its remainder.
        std::vector<Segment> next;
        for (const Segment& s : line) {
            int right = s.x + s.w;
            if (right <= bestX || s.x >= bestX + c.w) {
                next.push_back(s);
                continue;
            }
            if (s.x < bestX) next.push_back({s.x, s.y, bestX - s.x});
            // Adds the new edge once, although the cell may span several segments: after the
            // first, the last entry already ends beyond bestX. A 20x10 cell on {0,0,64} leaves
            // {0,10,20} and {20,0,44}.
            if (next.empty() || next.back().x + next.back().w <= bestX) next.push_back({bestX, bestTop, c.w});
            if (right > bestX + c.w) next.push_back({bestX + c.w, s.y, right - bestX - c.w});
        }
        line.clear();
        for (const Segment& s : next) {
            if (!line.empty() && line.back().y == s.y)
                line.back().w += s.w;
            else
                line.push_back(s);
        }
    }
    return cells.size();
}

// left and top are the picture's own corner, so the caller must leave room for the padding around
// it. Clamping repeats the edge: in a picture 10 wide, x -2 and -1 read column 0, x 10 and 11
// column 9.
void blit(const Image& from, Image& page, int left, int top) {
    const int pad = kAtlasPadding;
    for (int y = -pad; y < from.height + pad; ++y) {
        int sy = std::clamp(y, 0, from.height - 1);
        for (int x = -pad; x < from.width + pad; ++x) {
            int sx = std::clamp(x, 0, from.width - 1);
            std::copy_n(from.at(sx, sy), 4, page.at(left + x, top + y));
        }
    }
}

}  // namespace

Atlas packAtlas(const std::vector<AtlasInput>& inputs) {
    std::vector<Cell> cells;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const Image& image = *inputs[i].image;
        cells.push_back({i, image.width + 2 * kAtlasPadding, image.height + 2 * kAtlasPadding});
        // The padded size counts, so a picture may be at most 2044 pixels a side.
        if (cells.back().w > kAtlasMaxSide || cells.back().h > kAtlasMaxSide)
            throw std::runtime_error("the picture " + inputs[i].name + " is too large for an atlas page");
    }
    std::sort(cells.begin(), cells.end(), [&](const Cell& a, const Cell& b) {
        if (a.h != b.h) return a.h > b.h;
        if (a.w != b.w) return a.w > b.w;
        // The name settles ties between equal sizes, so the layout is independent of input order
        // as long as names are unique.
        return inputs[a.input].name < inputs[b.input].name;
    });

    Atlas atlas;
    atlas.placements.resize(inputs.size());
    std::vector<std::pair<int, int>> at;
    while (!cells.empty()) {
        // The smallest page that holds everything left; else a full page and another after it.
        int pageW = kAtlasMaxSide, pageH = kAtlasMaxSide;
        size_t fitted = 0;
        // Tries 32x16, 32x32, 64x32 and so on, doubling the area each time up to 2048x2048.
        for (int side = 32; side <= kAtlasMaxSide; side *= 2) {
            if (skyline(cells, side, side / 2, at) == cells.size()) {
                pageW = side, pageH = side / 2;
                break;
            }
            if (skyline(cells, side, side, at) == cells.size()) {
                pageW = pageH = side;
                break;
            }
        }
        fitted = skyline(cells, pageW, pageH, at);
        if (fitted == 0) throw std::runtime_error("a picture does not fit an atlas page");
        Image page(pageW, pageH);
        int index = static_cast<int>(atlas.pages.size());
        for (size_t k = 0; k < fitted; ++k) {
            const Cell& c = cells[k];
            const Image& image = *inputs[c.input].image;
            int left = at[k].first + kAtlasPadding, top = at[k].second + kAtlasPadding;
            blit(image, page, left, top);
            atlas.placements[c.input] = {inputs[c.input].name, index, left, top, image.width, image.height};
        }
        atlas.pages.push_back(std::move(page));
        cells.erase(cells.begin(), cells.begin() + static_cast<long>(fitted));
    }
    return atlas;
}

}  // namespace pack
