#pragma once
// Bundles of the packed content (MARLOWEN_PACKED, which ./check sets) for tests that build a screen from its real
// template. Header only, so that only the programs that build on the engine need its libraries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/bundle/Bundle.h"

namespace testkit {

/// The packed bundle `name`, or null (a failure is added when it is there but cannot be read).
inline std::shared_ptr<const engine::Bundle> openPacked(const std::string& name) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    if (!packed) return nullptr;
    auto opened = engine::Bundle::openFile(name, std::filesystem::path(packed) / "host" / "Android" / name);
    if (!opened.bundle) ADD_FAILURE() << name << ": " << opened.error;
    return opened.bundle;
}

}  // namespace testkit
