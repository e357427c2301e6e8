#include "activities/banners/BannerDataFormat.h"

#include <algorithm>

#include <fmt/core.h>

namespace activities {

BannerDataFormat::BannerDataFormat(EBannerDataType type, std::string picture, std::string parameter, int secondsLeft)
    : m_eType(type),
      m_sImageUrl(std::move(picture)),
      m_sParameter(std::move(parameter)),
      m_iTimeLeft(type == EBannerDataType::LIMITED_TIME ? secondsLeft : 0) {
    m_iTiming(0);
}

void BannerDataFormat::m_iTiming(int seconds) {
    m_timing = seconds;
    m_sTiming = timingText(m_iTimeLeft - m_timing);
}

std::string BannerDataFormat::timingText(int secondsLeft) {
    // A banner a moment past its end still shows 00:00 (it is dropped on the next step).
    const int left = std::max(0, secondsLeft);
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace activities
