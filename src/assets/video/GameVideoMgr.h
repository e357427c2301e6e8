#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace assets {
class CDataProcessingChain;
}

namespace Video_Play {

class VideoSource;

/// The videos of a slot game: it names the game's video files, adds their downloads to the game's load chain, and
/// makes a video source of each once they are on the device. Each source plays the copy of its file that passed
/// verification (saved, else packed); a file that passed nowhere gives a source that ends as soon as it is played.
class GameVideoMgr : public engine::Component {
public:
    using OnVideoLoadComplete = base::Callback<const std::vector<std::shared_ptr<VideoSource>>&>;

    static constexpr const char* FILE_NAME = "game{0}video{1}";
    static constexpr const char* WEBM_TYPE = ".webm";
    static constexpr const char* MP4_TYPE = ".mp4";

    static void describe(engine::Type<GameVideoMgr>& type);

    /// The game number again, the video folder "gamevideo/gameNNN/<language>", and room for every video.
    void Initial();
    /// A chain (no overlay, no progress) of one file job per video, with `callBack` as its completion, added to the
    /// game's start chain.
    void AddDownloadGameVideoChain(assets::CDataProcessingChain& dataChain, base::Callback<> callBack);
    /// Takes the address of every video and makes the sources.
    void LoadGameVideo();

    /// "game{NNN}video{MM}" and the video's extension, for video number `n` from 1.
    std::string RunDownloadFileName(int n) const;
    /// The video folder of the current game.
    std::string videoFolder() const;

    int m_iTotalVideos = 0;
    int m_iGameId = 0;
    int m_iDownCount = 0;
    std::vector<std::string> m_sAryUrl;
    std::string m_sSubfolders;
    std::vector<std::shared_ptr<VideoSource>> m_AryVideoSource;
    OnVideoLoadComplete m_LoadVideoComplete;

protected:
    void Awake() override;

private:
    /// Records the address of the video that `fileName` names; the last one makes the sources.
    void DownloadCallback(const std::string& fileName);
    void CreateVideoSource();
};

/// One on-screen video area: a raw image on a canvas that plays any of the game's sources through one shared
/// 1280 by 720 render texture.
class VideoPlay : public engine::Component {
public:
    static void describe(engine::Type<VideoPlay>& type);

    void InitVideoUrl(std::vector<std::shared_ptr<VideoSource>> sources);
    /// Plays source `_iMovie` on the area; an index outside the sources (or an area without its picture) plays
    /// nothing, and a play that is not looping then ends at once.
    void PlayVideo(int _iMovie, base::Callback<> _Callback, bool _bLoop, bool _isDisplayAfterPlayOver,
                   bool bTransparency, int _iOrderInLayer);
    int64_t getNowFrame(int index) const;
    void Stop(int index);
    void Close();
    void Reset();
    void Reset(int index);

    const std::shared_ptr<engine::gfx::RenderTexture>& renderTexture() const { return m_RenderTexture; }
    const std::vector<std::shared_ptr<VideoSource>>& sources() const { return m_AryVideoSource; }

protected:
    void OnDestroy() override;

private:
    VideoSource* source(int index) const;

    engine::Ref<engine::RawImage> m_RawImage;
    std::shared_ptr<engine::gfx::RenderTexture> m_RenderTexture;
    std::vector<std::shared_ptr<VideoSource>> m_AryVideoSource;
    engine::AssetRef<engine::gfx::Material> m_Material;
    engine::Ref<engine::Canvas> m_Canvas;
};

}  // namespace Video_Play
