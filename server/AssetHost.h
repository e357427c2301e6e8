#pragma once
#include <filesystem>
#include <memory>

namespace server {

struct AssetHostOptions {
    std::filesystem::path root;       // Served as static files under the asset paths.
    std::filesystem::path reportLog;  // Error reports are appended here, one a line.
    int port = 0;                     // 0 picks a free one.
};

/// The asset host on loopback: the packed content as static files under the client's asset path (and its spare
/// path), and `POST /report` for error reports. Each
/// report becomes one line of its form fields, "name=value" separated by tabs, with backslash, tab, CR and LF
/// escaped. Runs on threads of its own until destroyed.
class AssetHost {
public:
    static constexpr const char* kReportPath = "/report";
    /// Where the client looks for files below the host's address: "Andriod" is the folder's own spelling.
    static constexpr const char* kAssetPath = "/velmor2.0/velmor2.0/Andriod/AssetBundles";
    static constexpr const char* kSpareAssetPath = "/velmor2.0/velmor2.0/Andriod_Spare/AssetBundles";
    static constexpr size_t kMaxReportBytes = 64 * 1024;

    explicit AssetHost(AssetHostOptions options);
    ~AssetHost();
    AssetHost(const AssetHost&) = delete;
    AssetHost& operator=(const AssetHost&) = delete;

    int port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace server
