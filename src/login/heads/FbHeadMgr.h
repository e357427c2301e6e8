#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Lifetime.h"
#include "core/Hooks.h"

namespace Login {

/// The memory cache of social-network pictures: at most 100, the one read longest ago dropped first.
class FBHeadList {
public:
    static constexpr size_t MaxHeadCount = 100;
    struct FbHeadInfo {
        std::string m_sId;
        core::SpritePtr m_sprite;
        int64_t m_readTime = 0;  // 100-nanosecond ticks of the local clock at the last store or read.
    };

    /// Ticks of "now"; tests replace it (none: the system's clock again).
    static void setClock(std::function<int64_t()> clock);
    static int64_t now();

    void AddHead(core::SpritePtr sprite, const std::string& id);
    core::SpritePtr GetHead(const std::string& id);
    /// With 100 or more records, drops the one read longest ago.
    void checkMaxCount();
    size_t size() const { return m_listHeadInfo.size(); }

private:
    std::vector<FbHeadInfo> m_listHeadInfo;
};

/// Downloads one social-network picture: from the saved copy ("FacebookHead/ID.png" in the save folder) while it is
/// younger than 12 hours, else from the network's picture endpoint, saving what came.
class FBHeadDownload {
public:
    static constexpr int MERGE_WIDTH_AND_HEIGHT = 160;
    static constexpr const char* DOWNLOAD_SUBFOLDER = "FacebookHead";
    static constexpr int OverTimeHour = 12;

    /// The picture endpoint's base address (a setting); "{base}/{id}/picture?width=160&height=160" is asked.
    static void setEndpoint(std::string base);
    static std::string endpoint();

    /// Only ids of ASCII letters, digits, '_' and '-' name a picture: an id comes from another player's account
    /// text and becomes a file name and part of an address.
    static bool isSafeId(std::string_view id);
    /// Whether a saved copy of that last write time (100-ns ticks since 1601) may be used now.
    static bool savedCopyUsable(int64_t lastWrite, int64_t now);
    static std::string savedFolder();

    using Listener = base::Callback<core::SpritePtr, std::string>;
    void AddDelegateHeadDownload(Listener listener);
    void RemoveDelegateHeadDownload(const Listener& listener) { m_onDownloadHead.remove(listener); }
    void GetFbHead(const std::string& id);

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    base::Event<core::SpritePtr, std::string> m_onDownloadHead;
    base::Lifetime m_lifetime;
};

/// The social-network pictures by user id, for every listener; kept for the whole run.
class FbHeadMgr {
public:
    static FbHeadMgr& _instance();
    using Listener = base::Callback<core::SpritePtr, std::string>;
    void AddGetHeadCallback(Listener listener);
    void RemoveGetHeadCallback(const Listener& listener) { m_onGetHeadCallback.remove(listener); }
    /// A picture id that is not safe asks for nothing: the waiting head keeps its default.
    void GetFbHead(const std::string& id);

    FBHeadList& list() { return m_fbHeadList; }
    const base::Lifetime& lifetime() const { return m_lifetime; }
    static void reset();

private:
    FbHeadMgr();
    void onDownloaded(core::SpritePtr sprite, std::string id);

    base::Event<core::SpritePtr, std::string> m_onGetHeadCallback;
    FBHeadDownload m_headDownload;
    FBHeadList m_fbHeadList;
    base::Lifetime m_lifetime;
};

}  // namespace Login
