#include "Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "Error.h"

namespace pack {

namespace {

constexpr int kMaxSide = 2048;  // Nothing larger fits an atlas page.

// Releases the handle when the scope ends, including when renderSvg() throws.
struct Handle {
    RsvgHandle* handle = nullptr;
    ~Handle() {
        if (handle) g_object_unref(handle);
    }
};
struct Surface {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    ~Surface() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
};

}  // namespace

Image renderSvg(const std::string& svg, double scale, const std::string& where) {
    GError* error = nullptr;
    Handle h;
    h.handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!h.handle) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw PackError(where, 0, "the SVG does not parse: " + why);
    }
    gdouble w = 0, h2 = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(h.handle, &w, &h2) || w <= 0 || h2 <= 0)
        throw PackError(where, 0, "the SVG needs width and height in pixels on its <svg> element");
    // Rounded to whole pixels, so 24.3 at scale 2 gives 49.
    int width = static_cast<int>(std::lround(w * scale)), height = static_cast<int>(std::lround(h2 * scale));
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw PackError(where, 0,
                        "the picture is " + std::to_string(width) + "x" + std::to_string(height) +
                            " pixels; it must be between 1 and 2048 on each side");
    Surface s;
    s.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    s.cr = cairo_create(s.surface);
    // The viewport does the scaling: librsvg fits the document into this rectangle.
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(h.handle, s.cr, &viewport, &error)) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw PackError(where, 0, "the SVG does not render: " + why);
    }
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(s.surface);
    Image out(width, height);
    unpremultiplyBgra(cairo_image_surface_get_data(s.surface), cairo_image_surface_get_stride(s.surface), out);
    return out;
}

}  // namespace pack
