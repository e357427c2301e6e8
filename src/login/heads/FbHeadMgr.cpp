/*
 * Supplies social-network pictures by user id from three places in turn: the memory list, a saved
 * file, and the network. FbHeadMgr answers from its FBHeadList at once when it can; otherwise it
 * makes room there and passes the id to FBHeadDownload, which picks file or network and runs a
 * download job. The finished sprite comes back through FbHeadMgr::onDownloaded, which tells the
 * listeners and stores it. Cache ages and file ages are both measured with the one replaceable
 * clock of FBHeadList.
 */
#include "login/heads/FbHeadMgr.h"

#include <algorithm>
#include <chrono>

#include "assets/download/CDownloadFileManager.h"
#include "assets/files/CIO.h"
#include "assets/files/IoSpecification.h"
#include "assets/jobs/CDownloadData.h"
#include "base/Log.h"
#include "core/timers/CTaskRunner.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "login/window/AccountService.h"

namespace Login {
namespace {

// 100-ns ticks between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochTicks = 116'444'736'000'000'000;
// 3600 seconds of 10,000,000 ticks each.
constexpr int64_t kTicksPerHour = 36'000'000'000;

// Nanoseconds since 1970 divided by 100 give ticks, and the epoch offset moves them to 1601, the
// same scale savedCopyUsable expects for file times.
int64_t systemTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// A static inside a function is built on first use, so the clock can be read or replaced during
// static initialisation too.
std::function<int64_t()>& clock() {
    static std::function<int64_t()> c = systemTicks;
    return c;
}

std::string& endpointBase() {
    static std::string base;
    return base;
}

std::unique_ptr<FbHeadMgr>& slot() {
    static std::unique_ptr<FbHeadMgr> instance;
    return instance;
}

}  // namespace

void FBHeadList::setClock(std::function<int64_t()> c) {
    // An empty function would throw when called, so it is exchanged for the system clock here and
    // now() can call without a check.
    clock() = c ? std::move(c) : std::function<int64_t()>(systemTicks);
}

int64_t FBHeadList::now() {
    return clock()();
}

// An id has at most one record: a known id gets the new sprite and a fresh time in place, and only
// an unknown one makes the list longer.
void FBHeadList::AddHead(core::SpritePtr sprite, const std::string& id) {
    for (FbHeadInfo& info : m_listHeadInfo) {
        if (info.m_sId != id) continue;
        info.m_sprite = std::move(sprite);
        info.m_readTime = now();
        return;
    }
    m_listHeadInfo.push_back({id, std::move(sprite), now()});
}

core::SpritePtr FBHeadList::GetHead(const std::string& id) {
    for (FbHeadInfo& info : m_listHeadInfo) {
        if (info.m_sId != id) continue;
        // A hit renews the time, which is what makes the eviction go by last use and not by age.
        info.m_readTime = now();
        return info.m_sprite;
    }
    return nullptr;
}

void FBHeadList::checkMaxCount() {
    // At 100 records one is erased, leaving 99 and a free place for the picture about to be asked
    // for; at 99 nothing happens. Among equal times min_element picks the first, which is the
    // record added earliest. The size check also keeps erase from being called on an empty list.
    if (m_listHeadInfo.size() < MaxHeadCount) return;
    m_listHeadInfo.erase(
        std::min_element(m_listHeadInfo.begin(), m_listHeadInfo.end(),
                         [](const FbHeadInfo& a, const FbHeadInfo& b) { return a.m_readTime < b.m_readTime; }));
}

void FBHeadDownload::setEndpoint(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Trailing slashes are gone by now because GetFbHead puts its own "/" before the id.
    endpointBase() = std::move(base);
}

// A configured base wins over the account service's address with "/social" added. With neither set
// the result is empty, which GetFbHead takes as having no network source.
std::string FBHeadDownload::endpoint() {
    if (!endpointBase().empty()) return endpointBase();
    return AccountService::address().empty() ? std::string() : AccountService::address() + "/social";
}

bool FBHeadDownload::isSafeId(std::string_view id) {
    if (id.empty()) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool FBHeadDownload::savedCopyUsable(int64_t lastWrite, int64_t now) {
    // A negative time, or one not earlier than now, is refused, so a clock that was set back does
    // not keep a file valid for an unknown time. The limit is 12 x 36,000,000,000 =
    // 432,000,000,000 ticks, and a copy exactly that old is already too old.
    if (lastWrite < 0 || lastWrite >= now) return false;
    return now - lastWrite < OverTimeHour * kTicksPerHour;
}

std::string FBHeadDownload::savedFolder() {
    return KestIO::CIO::PathCombine(DOWNLOAD_SUBFOLDER, KestIO::IoSpecification::DEFAULT_SAVE_PATH());
}

void FBHeadDownload::AddDelegateHeadDownload(Listener listener) {
    m_onDownloadHead.remove(listener);
    m_onDownloadHead.add(std::move(listener));
}

void FBHeadDownload::GetFbHead(const std::string& id) {
    // The id is checked before it goes into the file name and the address below; this method is
    // public and does not rely on the manager's own check.
    if (!isSafeId(id)) return;
    const std::string fileName = id + ".png";
    const std::string folder = savedFolder();
    const bool saved = KestIO::CIO::IsFileExists(fileName, folder) &&
                       savedCopyUsable(KestIO::CIO::ReadFileLastWriteTime(fileName, folder), FBHeadList::now());
    std::string address;
    if (saved) {
        // A usable copy is read through the same download job as a network picture, so both
        // sources share the reply code below.
        address = "file://" + KestIO::CIO::PathCombine(fileName, folder);
    } else {
        if (endpoint().empty()) return;
        const std::string size = std::to_string(MERGE_WIDTH_AND_HEIGHT);
        address = endpoint() + "/" + id + "/picture?width=" + size + "&height=" + size;
    }
    // A job of its own, run as a task of the shared runner: low priority, no progress on the overlay.
    auto job = assets::CDownloadData::createForUrl(address, engine::platform::LoadPriority::Low, false);
    // The id travels with the job and is read back from the reply as _sInfo.
    job->setDataInfo(id);
    // The lambda uses this after the call has returned, so it is tied to m_lifetime. The file
    // name, folder and saved flag are captured by value for the same reason.
    job->_replyResult(base::Callback<const assets::CDownloadData::Data&>(
        m_lifetime, [this, fileName, folder, saved](const assets::CDownloadData::Data& reply) {
            if (!reply.m_sError.empty() || !reply.m_result || !reply.m_result->m_www) return;  // Nobody is told.
            const std::string& id = reply._sInfo;
            const std::vector<uint8_t>& bytes = reply.m_result->m_www->bytes();
            std::string error;
            auto texture = engine::gfx::Texture::decode(bytes, fileName, &error);
            if (texture && !m_onDownloadHead.empty()) {
                auto sprite = engine::gfx::Sprite::whole(texture, id);
                sprite->pivot = {0.0f, 0.0f};
                m_onDownloadHead.raise(sprite, id);
            }
            // A picture that came from the file is not written again. Rewriting would renew its
            // write time, and a copy read often enough would then never reach the 12-hour limit.
            if (saved) return;
            std::string writeError;
            KestIO::CIO::WriteFile(std::span<const uint8_t>(bytes), fileName, folder, writeError);
            if (!writeError.empty()) base::log::warn("WriteOrdinary:{}", writeError);
        }));
    core::CTaskRunner::getInstance().RunStartTask(assets::CDownloadFileManager::getInstance().RunDownloadFile(job));
}

FbHeadMgr& FbHeadMgr::_instance() {
    if (!slot()) slot().reset(new FbHeadMgr);
    return *slot();
}

void FbHeadMgr::reset() {
    slot().reset();
}

FbHeadMgr::FbHeadMgr() {
    // Connects the downloader to this manager for the life of the instance; without it finished
    // pictures would reach neither the list nor the listeners.
    m_headDownload.AddDelegateHeadDownload(FBHeadDownload::Listener::member(this, &FbHeadMgr::onDownloaded));
}

void FbHeadMgr::AddGetHeadCallback(Listener listener) {
    m_onGetHeadCallback.remove(listener);
    m_onGetHeadCallback.add(std::move(listener));
}

void FbHeadMgr::GetFbHead(const std::string& id) {
    if (!FBHeadDownload::isSafeId(id)) return;
    // On a hit the listeners run inside this call, before it returns, so a caller has to register
    // its listener before asking.
    if (core::SpritePtr cached = m_fbHeadList.GetHead(id)) {
        m_onGetHeadCallback.raise(cached, id);
        return;
    }
    // Room is made when a picture is requested and not when it arrives, so a request that later
    // fails may still have dropped the oldest record.
    m_fbHeadList.checkMaxCount();
    m_headDownload.GetFbHead(id);
}

void FbHeadMgr::onDownloaded(core::SpritePtr sprite, std::string id) {
    if (!sprite) return;
    m_onGetHeadCallback.raise(sprite, id);
    m_fbHeadList.AddHead(sprite, id);
}

}  // namespace Login
