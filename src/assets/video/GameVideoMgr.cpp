/*
 * Names a game's video files, queues their downloads and turns the files on the device into
 * sources, which a screen area then plays by index. Initial fixes the folder and the number of
 * slots and has to run before LoadGameVideo, which fills one address per slot and hands the
 * finished sources to m_LoadVideoComplete. VideoPlay takes such a list through InitVideoUrl and
 * gives its sources one render texture. The file name is the key throughout: it is built for the
 * download, looked up again on loading and parsed back into a slot.
 */
#include "assets/video/GameVideoMgr.h"

#include <cctype>

#include <fmt/format.h>

#include "assets/Hooks.h"
#include "assets/Language.h"
#include "assets/download/CDownloadFileManager.h"
#include "assets/files/CFileManager.h"
#include "assets/files/IoSpecification.h"
#include "assets/jobs/CDataProcessingChain.h"
#include "assets/jobs/CDownloadData.h"
#include "assets/video/VideoSource.h"
#include "base/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace Video_Play {

void GameVideoMgr::describe(engine::Type<GameVideoMgr>& type) {
    type.field("m_iTotalVideos", &GameVideoMgr::m_iTotalVideos);
}

namespace {

// The numbers in a name, split at every run of other characters.
std::vector<std::string> numbersIn(const std::string& name) {
    // For "game062video01.mp4" this gives "062", "01" and "4": the extension's digit counts as
    // well, so a caller has to go by position from the front.
    std::vector<std::string> numbers;
    std::string run;
    for (char c : name) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            run += c;
        } else if (!run.empty()) {
            numbers.push_back(std::move(run));
            run.clear();
        }
    }
    if (!run.empty()) numbers.push_back(std::move(run));
    return numbers;
}

std::string fileAddress(const std::string& folder, const std::string& name) {
    return "file://" + folder + (folder.ends_with('/') ? "" : "/") + name;
}

}  // namespace

void GameVideoMgr::Awake() {
    m_iGameId = assets::hooks().currentGameNumber();
}

std::string GameVideoMgr::videoFolder() const {
    return fmt::format("gamevideo/game{:03d}/{}", m_iGameId,
                       assets::Language::GetLanguageAbbreviation(assets::Language::GameLanguage()));
}

void GameVideoMgr::Initial() {
    m_iGameId = assets::hooks().currentGameNumber();
    m_sSubfolders = videoFolder();
    // A negative total would turn into a huge size_t, so it is raised to 0 first.
    const size_t count = size_t(std::max(m_iTotalVideos, 0));
    m_sAryUrl.assign(count, "");
    m_AryVideoSource.assign(count, nullptr);
}

// The download and the later lookup both rely on getting the same name for the same number: game
// 66 gives "game066video01.webm" for 1 but "game066video02.mp4" for 2.
std::string GameVideoMgr::RunDownloadFileName(int n) const {
    bool webm = false;
    switch (m_iGameId) {
        case 25:
            webm = true;
            break;
        case 62:
            webm = n == 3;
            break;
        case 23:  // game 023's own machine, whose turn into the free games is drawn over the reels as machine 66's
        case 66:
            webm = n != 2;
            break;
        default:
            break;
    }
    return fmt::format("game{:03d}video{:02d}{}", m_iGameId, n, webm ? WEBM_TYPE : MP4_TYPE);
}

void GameVideoMgr::AddDownloadGameVideoChain(assets::CDataProcessingChain& dataChain, base::Callback<> callBack) {
    base::log::info("game videos of game {}", m_iGameId);
    auto videos = assets::CDataProcessingChain::create(assets::ELoadType::NONE, false);
    // Initial stores the result of the same function, so files are looked up where they were put
    // as long as game and language stay the same in between.
    const std::string folder = videoFolder();
    for (int n = 1; n <= m_iTotalVideos; ++n) {
        videos->addData(assets::CDownloadData::create(RunDownloadFileName(n), folder,
                                                      assets::CDownloadData::Priority::Lowest, false));
    }
    videos->_replyResult(std::move(callBack));
    dataChain.addData(videos);
}

void GameVideoMgr::LoadGameVideo() {
    // Starting from 0 lets a second load complete too. With no videos the loop does not run, so
    // neither the sources nor the completion call follow.
    m_iDownCount = 0;
    for (int n = 1; n <= m_iTotalVideos; ++n) DownloadCallback(RunDownloadFileName(n));
}

void GameVideoMgr::DownloadCallback(const std::string& fileName) {
    const std::vector<std::string> numbers = numbersIn(fileName);
    if (numbers.size() >= 2) {
        // Video numbers start at 1 and slots at 0: "game066video02.mp4" fills slot 1. A slot
        // beyond the room made by Initial is dropped.
        const int slot = std::stoi(numbers[1]) - 1;
        if (slot >= 0 && size_t(slot) < m_sAryUrl.size()) {
            // The copy that passed verification: the saved one, else the packed one; none gives an empty address.
            auto& files = assets::CDownloadFileManager::getInstance();
            std::string address;
            if (files.checkFileDownload(fileName, m_sSubfolders)) {
                address = fileAddress(assets::CFileManager::GetInstance().GetSubfolders(m_sSubfolders), fileName);
            } else if (files.checkFileStream(fileName, m_sSubfolders)) {
                address =
                    fileAddress(assets::CFileManager::GetInstance().GetStreamAssetSubfolders(m_sSubfolders), fileName);
            } else {
                base::log::warn("game video {} passed nowhere: it will end as soon as it plays", fileName);
            }
            m_sAryUrl[size_t(slot)] = std::move(address);
        }
    }
    // Counted even when no copy was found or no slot matched, so a missing video cannot hold up
    // the others.
    if (++m_iDownCount == m_iTotalVideos) CreateVideoSource();
}

void GameVideoMgr::CreateVideoSource() {
    m_AryVideoSource.clear();
    // An empty address gets a source as well, which keeps video n at index n - 1.
    for (const std::string& url : m_sAryUrl) m_AryVideoSource.push_back(std::make_shared<VideoSource>(url, object()));
    if (m_LoadVideoComplete) m_LoadVideoComplete(m_AryVideoSource);
}

void VideoPlay::describe(engine::Type<VideoPlay>& type) {
    type.field("m_RawImage", &VideoPlay::m_RawImage)
        .field("m_Material", &VideoPlay::m_Material)
        .field("m_Canvas", &VideoPlay::m_Canvas);
}

void VideoPlay::InitVideoUrl(std::vector<std::shared_ptr<VideoSource>> sources) {
    m_AryVideoSource = std::move(sources);
    m_RenderTexture = engine::gfx::RenderTexture::create({VideoSource::kRenderWidth, VideoSource::kRenderHeight}, false,
                                                         "Render Texture");
    for (auto& each : m_AryVideoSource) {
        if (each) each->targetTexture(m_RenderTexture);
    }
}

VideoSource* VideoPlay::source(int index) const {
    if (index < 0 || size_t(index) >= m_AryVideoSource.size()) return nullptr;
    return m_AryVideoSource[size_t(index)].get();
}

void VideoPlay::PlayVideo(int _iMovie, base::Callback<> _Callback, bool _bLoop, bool _isDisplayAfterPlayOver,
                          bool bTransparency, int _iOrderInLayer) {
    VideoSource* video = source(_iMovie);
    if (!video || !m_RawImage) {
        // Nothing to play: a play that waits for its end goes on at once, so that no caller waits for ever.
        if (!_bLoop && _Callback) _Callback();
        return;
    }
    // Set anew for each play, because a source lets go of its target when it stops and hides its
    // images.
    video->targetTexture(m_RenderTexture);
    // Both flags come before Play: it keeps the callback only when not looping, and a source
    // without an address can end inside that call.
    video->isLooping(_bLoop);
    video->isDisplayAfterPlayOver(_isDisplayAfterPlayOver);
    m_RawImage->setMaterial(bTransparency ? m_Material.shared() : nullptr);
    if (engine::Canvas* canvas = m_Canvas.get()) canvas->setSortingOrder(_iOrderInLayer);
    video->Play(*m_RawImage, std::move(_Callback));
}

int64_t VideoPlay::getNowFrame(int index) const {
    VideoSource* video = source(index);
    return video ? video->lCurrentFrame() : -1;
}

void VideoPlay::Stop(int index) {
    if (VideoSource* video = source(index)) {
        video->isLooping(false);
        video->Stop();
    }
}

void VideoPlay::Close() {
    // The picture is switched off here because a source told to stay displayed after its end does
    // not hide its images on Reset.
    if (m_RawImage) m_RawImage->setEnabled(false);
    Reset();
}

void VideoPlay::Reset() {
    for (auto& each : m_AryVideoSource) {
        if (each) each->Reset();
    }
}

void VideoPlay::Reset(int index) {
    if (VideoSource* video = source(index)) video->Reset();
}

void VideoPlay::OnDestroy() {
    m_RenderTexture.reset();
}

}  // namespace Video_Play
