#include "assets/download/StoreLink.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "core/CConfiguration.h"

namespace assets {

namespace {

std::unique_ptr<StoreLink>& installed() {
    static std::unique_ptr<StoreLink> link = std::make_unique<LocalStoreLink>();
    return link;
}

}  // namespace

StoreLink& StoreLink::current() {
    return *installed();
}

void StoreLink::use(std::unique_ptr<StoreLink> link) {
    installed() = link ? std::move(link) : std::make_unique<LocalStoreLink>();
}

std::string StoreLink::pageAddress() {
    return fmt::format(fmt::runtime(kPageAddress), core::CConfiguration::APP_ID);
}

void LocalStoreLink::open(std::string_view address) {
    m_lastAddress = std::string(address);
    base::log::info("store page (no store on this device): {}", address);
}

}  // namespace assets
