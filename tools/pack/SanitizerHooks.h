#pragma once

// Sanitizer hooks for programs that pack. The SVG renderer's font stack keeps caches that it never frees, and the
// renderer and the synthesizer synchronise their threads inside libraries the thread checker cannot see into, so
// it would report their own handovers as races. Our code keeps both checks. Each program that packs defines the
// hooks once with MARLOWEN_PACK_SANITIZER_HOOKS.
#define MARLOWEN_PACK_SANITIZER_HOOKS                                                                                 \
    extern "C" const char* __lsan_default_suppressions() {                                                            \
        return "leak:libfontconfig\nleak:libpango\nleak:libharfbuzz\nleak:librsvg\n"                                  \
               "leak:libglib\nleak:libgobject\nleak:libgio\n";                                                        \
    }                                                                                                                 \
    extern "C" const char* __tsan_default_suppressions() {                                                            \
        return "called_from_lib:librsvg-2.so.2\ncalled_from_lib:libgio-2.0.so.0\ncalled_from_lib:libgdk_pixbuf-2.0."  \
               "so.0\n"                                                                                               \
               "called_from_lib:libgobject-2.0.so.0\ncalled_from_lib:libglib-2.0.so.0\ncalled_from_lib:libcairo.so."  \
               "2\n"                                                                                                  \
               "called_from_lib:libfluidsynth.so.3\ncalled_from_lib:libgomp.so.1\ncalled_from_lib:libpangocairo-1.0." \
               "so.0\n"                                                                                               \
               "called_from_lib:libpango-1.0.so.0\ncalled_from_lib:libpangoft2-1.0.so.0\ncalled_from_lib:"            \
               "libfontconfig.so.1\n"                                                                                 \
               "called_from_lib:libharfbuzz.so.0\ncalled_from_lib:libinstpatch-1.0.so.2\ncalled_from_lib:libsndfile." \
               "so.1\n"                                                                                               \
               "called_from_lib:libxml2.so.2\ncalled_from_lib:libpixman-1.so.0\nrace:libfluidsynth*\n"                \
               "race:libinstpatch*\nrace:libg*\nrace:librsvg*\n"                                                      \
               "race:libpango*\nrace:libcairo*\nrace:libfontconfig*\n"                                                \
               "race:libharfbuzz*\nrace:libxml2*\nrace:libpixman*\n"                                                  \
               "race:libsndfile*\nmutex:libfluidsynth*\nmutex:libinstpatch*\n"                                        \
               "mutex:libg*\nmutex:librsvg*\nmutex:libpango*\n"                                                       \
               "mutex:libcairo*\nmutex:libfontconfig*\nmutex:libharfbuzz*\n"                                          \
               "mutex:libxml2*\nmutex:libpixman*\nmutex:libsndfile*\n"                                                \
               "deadlock:libfluidsynth*\ndeadlock:libinstpatch*\ndeadlock:libg*\n"                                    \
               "deadlock:librsvg*\ndeadlock:libpango*\ndeadlock:libcairo*\n"                                          \
               "deadlock:libfontconfig*\ndeadlock:libharfbuzz*\ndeadlock:libxml2*\n"                                  \
               "deadlock:libpixman*\ndeadlock:libsndfile*\n";                                                         \
    }
