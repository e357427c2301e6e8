#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine::gfx {
class Texture;
}

namespace activities {

/// The kinds of banner: what its action button does and whether it stays on the lobby's permanent button.
enum class EBannerDataType {
    ADVERTISING = 0,            // a picture alone: no action button
    STOREDVALUE = 1,            // an offer of the store (there is none here: the button does nothing)
    LIMITED_TIME = 3,           // a timed offer: counts down, and stays on the permanent button until it runs out
    FB_BINDING = 4,             // invites binding the account to the social network
    FB_PRESS_LIKE = 5,          // invites a like of the community page; stays on the permanent button
    AdvertisingAndOpenUrl = 6,  // opens its parameter, a web address
};

/// One banner: its picture's file name in the asset host's "Banner" folder, its action's argument and, for a timed
/// one, its seconds and the time left as text.
struct BannerDataFormat {
    EBannerDataType m_eType = EBannerDataType::ADVERTISING;
    std::string m_sImageUrl;
    std::string m_sParameter;
    int m_iTimeLeft = 0;  // seconds the banner lasts (LIMITED_TIME only)
    std::string m_sTiming;
    std::shared_ptr<engine::gfx::Texture> m_texture;

    BannerDataFormat(EBannerDataType type, std::string picture, std::string parameter, int secondsLeft);

    int m_iTiming() const { return m_timing; }
    /// Seconds counted so far; rewrites `m_sTiming`.
    void m_iTiming(int seconds);

    /// The seconds left as "mm:ss", minutes padded to two digits but not limited to them (7200 gives "120:00").
    static std::string timingText(int secondsLeft);
    /// Whether the banner stays on the permanent button once shown.
    bool permanent() const {
        return m_eType == EBannerDataType::LIMITED_TIME || m_eType == EBannerDataType::FB_PRESS_LIKE;
    }

private:
    int m_timing = 0;
};

using BannerPtr = std::shared_ptr<BannerDataFormat>;

}  // namespace activities
