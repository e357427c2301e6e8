#pragma once
#include <filesystem>
#include <string>

namespace engine::platform {

/// The device's identifier: 32 lower-case hex digits, made once from the system's random source and kept in
/// `dir`/"device-id" (owner-only), so it stays the same across runs. The game's guest login names the device by it.
/// An unreadable or malformed file is replaced by a new identifier. Empty only when none can be kept.
std::string deviceIdentifier(const std::filesystem::path& dir);
/// The same in the save folder.
std::string deviceIdentifier();

/// A line that describes the device for error reports: system, release and machine ("Linux 6.1.0 x86_64"), and the
/// distribution's name when it has one. Holds nothing that names the user or the host.
std::string deviceDescription();

}  // namespace engine::platform
