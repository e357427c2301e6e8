/*
 * Turns two sources of banner entries, a kept server message and a settings row, into a queue that
 * one dialog shows. An entry first waits for its picture; with it on disk it moves to the ready
 * list, and when no entry waits any more the dialog is asked for. The dialog's view registers as a
 * listener, which starts the reading of the first picture, and each decoded banner is raised to
 * it. Taking a timed banner or a like invitation from the ready list also makes it the permanent
 * one.
 */
#include "activities/banners/Banner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "assets/download/CDownloadFileManager.h"
#include "assets/files/CIO.h"
#include "base/Log.h"
#include "core/Hooks.h"
#include "core/tables/TableText.h"
#include "core/timers/CTaskRunner.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"

namespace activities {

namespace {

constexpr int kEntriesAt = 2;
constexpr int kShortestMessage = 4;
constexpr int kSecondsBytes = 3;

// The whole text has to be one number: "60" gives 60, while "60s", an empty text or a value too
// large for an int gives nullopt.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Banner& Banner::_instance() {
    if (!s_instance) s_instance = std::make_unique<Banner>();
    return *s_instance;
}

void Banner::doDestroy() {
    if (!s_instance) return;
    s_instance->m_listBannerdataFormat.clear();
    // The countdown's callback captures this instance, so it leaves the task runner while the
    // instance still exists.
    s_instance->stopCountdown();
    s_instance.reset();
}

bool Banner::isPlainFileName(std::string_view name) {
    return KestIO::CIO::IsSafeName(name) && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

// ---- Where banners come from ----

void Banner::receive(const base::ByteArray& message) {
    m_s2cBanerData = message;
}

void Banner::CheckRevBannerDataAndOpen() {
    if (!m_s2cBanerData) return;
    base::ByteArray message = *m_s2cBanerData;
    if (message.length() < kShortestMessage) {
        m_s2cBanerData.reset();
        return;
    }
    try {
        message.setPosition(kEntriesAt);
        while (message.available() > 0) {
            const auto type = static_cast<EBannerDataType>(message.readUnsignedByte());
            std::string picture = message.readStringByLength();
            std::string parameter = message.readStringByLength();
            // Only a timed entry carries the seconds field; reading it for another kind would take
            // the next entry's first bytes and shift all that follow.
            const int seconds =
                type == EBannerDataType::LIMITED_TIME ? static_cast<int>(message.readUInt(kSecondsBytes)) : 0;
            setBannerDataAndDownLoadImage(
                std::make_shared<BannerDataFormat>(type, std::move(picture), std::move(parameter), seconds));
        }
    } catch (const std::exception& error) {
        base::log::warn("banner:{}", error.what());
        throw;
    }
    m_s2cBanerData.reset();
}

void Banner::receive(const std::vector<std::string>& row) {
    if (row.size() < 2) return;
    // Entries have no fixed width: "3,a.png,x,60,0,b.png,y" is a timed banner of four items, then
    // a plain one of three. The walk ends at the first type that is no number or entry that is cut
    // short; entries before it stay registered.
    const auto items = ReadFile::splitText(row[1], ',');
    for (size_t i = 0; i < items.size();) {
        const auto type = parseInt(items[i]);
        if (!type || i + 2 >= items.size()) return;
        std::string picture(items[i + 1]);
        std::string parameter(items[i + 2]);
        i += 3;
        int seconds = 0;
        if (*type == static_cast<int>(EBannerDataType::LIMITED_TIME)) {
            if (i >= items.size()) return;
            seconds = parseInt(items[i]).value_or(0);
            ++i;
        }
        setBannerDataAndDownLoadImage(std::make_shared<BannerDataFormat>(
            static_cast<EBannerDataType>(*type), std::move(picture), std::move(parameter), seconds));
    }
}

// ---- Pictures ----

void Banner::setBannerDataAndDownLoadImage(BannerPtr banner) {
    if (!banner) return;
    // The name becomes a path under the save folder and part of the host's address: only a file of the folder.
    if (!isPlainFileName(banner->m_sImageUrl)) {
        base::log::warn("banner: picture \"{}\" is no file name of the folder; the banner is dropped",
                        banner->m_sImageUrl);
        return;
    }
    const std::string file = banner->m_sImageUrl;
    const bool alreadyWaiting = std::ranges::any_of(m_dictionaryWaitDownloadBannerData,
                                                    [&](const BannerPtr& b) { return b->m_sImageUrl == file; });
    // The picture's name is the key of the waiting list, so a second banner with the same picture
    // is dropped while the first waits, whatever its type.
    if (alreadyWaiting) return;
    m_dictionaryWaitDownloadBannerData.push_back(std::move(banner));
    // The banner has to be in the waiting list already, since `setListDataAndOpenBanner` looks it
    // up there. With pictures on disk this path runs once per entry and may reach `openViewBanner`
    // each time.
    if (assets::CDownloadFileManager::getInstance().checkFileDownload(file, SUBFOLDER)) {
        setListDataAndOpenBanner(file);
        return;
    }
    downloadPicture(file);
}

void Banner::downloadPicture(const std::string& fileName) {
    // A failed download keeps its banner waiting: the dialog waits for every picture of the list.
    core::hooks().downloadHostFile(fileName, std::string(SUBFOLDER),
                                   base::Callback<core::HostFile>(m_lifetime, [this](const core::HostFile& file) {
                                       if (file.error.empty()) setListDataAndOpenBanner(file.fileName);
                                   }));
}

// The ready list keeps the order of arrival: with a and b waiting and b's picture done first, b is
// shown before a, and only a's arrival opens the dialog.
void Banner::setListDataAndOpenBanner(const std::string& fileName) {
    const auto it = std::ranges::find_if(m_dictionaryWaitDownloadBannerData,
                                         [&](const BannerPtr& b) { return b->m_sImageUrl == fileName; });
    if (it == m_dictionaryWaitDownloadBannerData.end()) return;
    m_listBannerdataFormat.push_back(*it);
    m_dictionaryWaitDownloadBannerData.erase(it);
    if (m_dictionaryWaitDownloadBannerData.empty()) openViewBanner();
}

void Banner::readImage(BannerPtr banner) {
    if (!banner) return;
    // Marks the read in progress; while it is set, `openViewBanner` starts no other.
    m_tempBannerdataFormat = banner;
    core::hooks().downloadHostFile(
        banner->m_sImageUrl, std::string(SUBFOLDER),
        base::Callback<core::HostFile>(m_lifetime, [this, banner](const core::HostFile& file) {
            if (!file.error.empty()) return onImageFailed(banner);
            std::string error;
            auto texture = engine::gfx::Texture::decode(file.bytes, file.fileName, &error);
            if (!texture) {
                base::log::warn("banner: picture {} cannot be shown: {}", file.fileName, error);
                return onImageFailed(banner);
            }
            onImageRead(banner, std::move(texture));
        }));
}

void Banner::onImageRead(const BannerPtr& banner, std::shared_ptr<engine::gfx::Texture> texture) {
    // The texture goes in before the event, because the view takes it from the banner. The mark is
    // cleared after it, and only if no listener has begun another read meanwhile.
    banner->m_texture = std::move(texture);
    m_delegateBannerView.raise(banner);
    if (m_tempBannerdataFormat == banner) m_tempBannerdataFormat.reset();
}

// A picture that cannot be read must not hold the dialog, which only its own close button closes: the next banner
// is shown instead, and with none left the dialog goes.
void Banner::onImageFailed(const BannerPtr& banner) {
    if (m_tempBannerdataFormat != banner) return;
    m_tempBannerdataFormat.reset();
    if (m_delegateBannerView.empty()) return;
    // A further failure comes back here, until a picture can be read. It ends because each try
    // takes its banner off the list or uses up the request for the permanent one.
    if (isNextData() || m_bOpenPermanentData) return readImage(getNextData());
    m_delegateNothingLeft.raise();
}

// ---- Showing ----

void Banner::addDelegateBannerView(Listener listener, CloseListener nothingLeft) {
    m_delegateBannerView.remove(listener);
    m_delegateBannerView.add(std::move(listener));
    if (nothingLeft) {
        m_delegateNothingLeft.remove(nothingLeft);
        m_delegateNothingLeft.add(std::move(nothingLeft));
    }
    readImage(getNextData());
}

void Banner::removeDelegateBannerView(const Listener& listener) {
    m_delegateBannerView.remove(listener);
    if (m_delegateBannerView.empty()) m_delegateNothingLeft.clear();
}

void Banner::addDelegateBannerUpdata(Listener listener) {
    m_delegateBannerPermanentButton.remove(listener);
    m_delegateBannerPermanentButton.add(std::move(listener));
    // Raised at once, null included, so that a new listener starts from the current state.
    m_delegateBannerPermanentButton.raise(m_PermanentData);
}

void Banner::removeDelegateBannerUpdata(const Listener& listener) {
    m_delegateBannerPermanentButton.remove(listener);
}

void Banner::openViewBanner() {
    if (m_delegateBannerView.empty()) {
        // The dialog on its way shows the next banner when its view wakes.
        if (!m_queuedView || !ui::DialogMgr::IsAppearing(m_queuedView))
            m_queuedView = ui::DialogViewSetUp::openBanner();
        return;
    }
    // With a dialog listening, the next banner goes to it; during a read nothing is taken from the
    // list.
    if (!m_tempBannerdataFormat) readImage(getNextData());
}

void Banner::openPermanentData() {
    if (!m_PermanentData) return;
    m_bOpenPermanentData = true;
    openViewBanner();
}

BannerPtr Banner::getNextData() {
    // A request for the permanent banner comes before the list and is used up here. It returns
    // without `setPermanent`, so the countdown goes on instead of starting again.
    if (m_bOpenPermanentData) {
        m_bOpenPermanentData = false;
        return m_PermanentData;
    }
    if (m_listBannerdataFormat.empty()) return nullptr;
    BannerPtr next = m_listBannerdataFormat.front();
    m_listBannerdataFormat.erase(m_listBannerdataFormat.begin());
    // Happens before the picture is read: a timed offer starts counting, and gets its button, even
    // if its picture then fails.
    if (next->permanent()) setPermanent(next);
    return next;
}

// ---- The permanent banner and its countdown ----

void Banner::setPermanent(BannerPtr banner) {
    // A new permanent banner starts its own count: the last one's seconds do not carry over.
    m_fTimer = 0;
    m_PermanentData = std::move(banner);
    if (m_PermanentData->m_eType == EBannerDataType::LIMITED_TIME)
        startCountdown();
    else
        stopCountdown();
    m_delegateBannerPermanentButton.raise(m_PermanentData);
}

void Banner::startCountdown() {
    // A timed banner that replaces another keeps the registered callback; a second one would count
    // each frame twice.
    if (m_bCountdown) return;
    m_bCountdown = true;
    core::CTaskRunner& runner = core::CTaskRunner::getInstance();
    engine::Ref<core::CTaskRunner> held(&runner);
    m_countdownCallback = base::Callback<>(m_lifetime, [this, held] {
        if (held) countdownStep(held->world().clock().deltaTime());
    });
    runner.addUpdateDelegate(m_countdownCallback);
}

void Banner::stopCountdown() {
    if (!m_bCountdown) return;
    m_bCountdown = false;
    if (engine::World::current()) core::CTaskRunner::getInstance().removeUpdateDelegate(m_countdownCallback);
    m_countdownCallback = {};
}

void Banner::countdownStep(float seconds) {
    if (!m_bCountdown || !m_PermanentData || m_PermanentData->m_eType != EBannerDataType::LIMITED_TIME) return;
    m_fTimer += seconds;
    // Frame times add up and only a new whole second rewrites the text: 0.4 and 0.7 give 1.1, so a
    // banner of 60 seconds now shows "00:59".
    const int whole = static_cast<int>(std::floor(m_fTimer));
    if (whole > m_PermanentData->m_iTiming()) {
        m_PermanentData->m_iTiming(whole);
        // The end needs a count above the total: a banner of 60 seconds shows "00:00" at 60 and is
        // dropped at 61. The raise below then passes null, which hides the permanent button.
        if (m_PermanentData->m_iTimeLeft < m_PermanentData->m_iTiming()) {
            m_PermanentData.reset();
            stopCountdown();
            m_fTimer = 0;
        }
    }
    m_delegateBannerPermanentButton.raise(m_PermanentData);
}

}  // namespace activities
