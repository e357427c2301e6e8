#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/banners/BannerDataFormat.h"
#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Event.h"
#include "base/Lifetime.h"

namespace ui {
class DlgInfo;
}

namespace activities {

/// The server banners of one login. Their list comes from the item settings' row "banner" (read when the lobby
/// wakes) and from the server's message [251, 13], kept until the sign-in flow has ended. Each picture comes from
/// the asset host's folder "Banner"; once every picture of the list is on disk the banner dialog opens and shows them
/// in the order they became ready. A timed banner or a like invitation stays on the lobby's permanent button, the
/// timed one with its countdown. Engine thread.
class Banner {
public:
    static constexpr std::string_view SUBFOLDER = "Banner";
    using Listener = base::Callback<BannerPtr>;
    /// What the model asks of its dialog: nothing is left to show (a picture could not be read and none follows).
    using CloseListener = base::Callback<>;

    static Banner& _instance();
    static bool exists() { return s_instance != nullptr; }
    /// The per-login reset: the ready list goes, the countdown stops, the instance is dropped.
    static void doDestroy();

    /// [251, 13, entries...]: kept whole until `CheckRevBannerDataAndOpen`.
    void receive(const base::ByteArray& message);
    /// The item settings' row "banner": key, then "type,picture,parameter[,seconds],..." in its second column.
    void receive(const std::vector<std::string>& row);
    /// The lobby's arrival after the sign-in (or with none due): reads the kept message.
    void CheckRevBannerDataAndOpen();
    /// Registers a banner as waiting for its picture and starts the picture.
    void setBannerDataAndDownLoadImage(BannerPtr banner);

    void addDelegateBannerView(Listener listener, CloseListener nothingLeft = {});
    void removeDelegateBannerView(const Listener& listener);
    void addDelegateBannerUpdata(Listener listener);
    void removeDelegateBannerUpdata(const Listener& listener);

    void openViewBanner();
    /// The permanent button: its banner is shown next.
    void openPermanentData();
    BannerPtr getNextData();
    bool isNextData() const { return !m_listBannerdataFormat.empty(); }
    void readImage(BannerPtr banner);

    /// A picture's file name from the server or the settings is used only when it names a file in the folder
    /// itself: not empty, no separator, not "." or "..".
    static bool isPlainFileName(std::string_view name);

    // What tests and the dialog look at.
    const BannerPtr& permanent() const { return m_PermanentData; }
    const BannerPtr& beingRead() const { return m_tempBannerdataFormat; }
    size_t waiting() const { return m_dictionaryWaitDownloadBannerData.size(); }
    size_t ready() const { return m_listBannerdataFormat.size(); }
    bool hasStoredMessage() const { return m_s2cBanerData.has_value(); }
    float timer() const { return m_fTimer; }
    bool countingDown() const { return m_bCountdown; }
    /// One step of the timed banner's countdown by `seconds` of frame time.
    void countdownStep(float seconds);

private:
    void setListDataAndOpenBanner(const std::string& fileName);
    void onImageRead(const BannerPtr& banner, std::shared_ptr<engine::gfx::Texture> texture);
    void onImageFailed(const BannerPtr& banner);
    void setPermanent(BannerPtr banner);
    void startCountdown();
    void stopCountdown();
    void downloadPicture(const std::string& fileName);

    static inline std::unique_ptr<Banner> s_instance;
    // Banners waiting for their picture, by file name, in the order they came.
    std::vector<BannerPtr> m_dictionaryWaitDownloadBannerData;
    std::vector<BannerPtr> m_listBannerdataFormat;
    BannerPtr m_tempBannerdataFormat;
    BannerPtr m_PermanentData;
    bool m_bOpenPermanentData = false;
    float m_fTimer = 0;
    bool m_bCountdown = false;
    base::Callback<> m_countdownCallback;
    std::optional<base::ByteArray> m_s2cBanerData;
    base::Event<BannerPtr> m_delegateBannerView;
    base::Event<> m_delegateNothingLeft;
    base::Event<BannerPtr> m_delegateBannerPermanentButton;
    // The dialog asked for and not yet gone: a second one asked for before its view wakes would stand over it.
    std::shared_ptr<ui::DlgInfo> m_queuedView;
    base::Lifetime m_lifetime;
};

}  // namespace activities
