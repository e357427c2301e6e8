#pragma once

#include <map>
#include <string>

namespace pack {

/// A bundle's entries by path. Written sorted by path, with one fixed time stamp, so equal entries give equal bytes.
/// PNG and Ogg entries are stored as they are (already compressed); the rest is deflated.
std::string writeZip(const std::map<std::string, std::string>& entries);

}  // namespace pack
