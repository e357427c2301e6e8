// Sanitizer hooks, linked into each program that packs (the packer and its tests).
//
// The SVG renderer's font stack keeps caches that it never frees, and the renderer, the synthesizer and the font
// library synchronise their threads inside code the thread checker cannot see into, so it would report their own
// handovers as races. Our code keeps both checks.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libharfbuzz\nleak:librsvg\nleak:libglib\nleak:libgobject\n"
           "leak:libgio\n";
}

extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libfreetype.so.6\n"
           "called_from_lib:librsvg-2.so.2\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libgdk_pixbuf-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libcairo.so.2\n"
           "called_from_lib:libfluidsynth.so.3\n"
           "called_from_lib:libgomp.so.1\n"
           "called_from_lib:libpangocairo-1.0.so.0\n"
           "called_from_lib:libpango-1.0.so.0\n"
           "called_from_lib:libpangoft2-1.0.so.0\n"
           "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libharfbuzz.so.0\n"
           "called_from_lib:libinstpatch-1.0.so.2\n"
           "called_from_lib:libsndfile.so.1\n"
           "called_from_lib:libxml2.so.2\n"
           "called_from_lib:libpixman-1.so.0\n"
           "race:libfreetype*\n"
           "race:libfluidsynth*\n"
           "race:libinstpatch*\n"
           "race:libg*\n"
           "race:librsvg*\n"
           "race:libpango*\n"
           "race:libcairo*\n"
           "race:libfontconfig*\n"
           "race:libharfbuzz*\n"
           "race:libxml2*\n"
           "race:libpixman*\n"
           "race:libsndfile*\n"
           "mutex:libfreetype*\n"
           "mutex:libfluidsynth*\n"
           "mutex:libinstpatch*\n"
           "mutex:libg*\n"
           "mutex:librsvg*\n"
           "mutex:libpango*\n"
           "mutex:libcairo*\n"
           "mutex:libfontconfig*\n"
           "mutex:libharfbuzz*\n"
           "mutex:libxml2*\n"
           "mutex:libpixman*\n"
           "mutex:libsndfile*\n"
           "deadlock:libfreetype*\n"
           "deadlock:libfluidsynth*\n"
           "deadlock:libinstpatch*\n"
           "deadlock:libg*\n"
           "deadlock:librsvg*\n"
           "deadlock:libpango*\n"
           "deadlock:libcairo*\n"
           "deadlock:libfontconfig*\n"
           "deadlock:libharfbuzz*\n"
           "deadlock:libxml2*\n"
           "deadlock:libpixman*\n"
           "deadlock:libsndfile*\n";
}
