#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/CConfiguration.h"

namespace assets {

/// The application's page in the store, opened when the version list names a newer application. The desktop client
/// has no store: its stand-in only logs the address and remembers it.
class StoreLink {
public:
    static constexpr const char* kPageAddress = core::CConfiguration::ENVIRONMENT_URL_DOWNLOAD.data();

    virtual ~StoreLink() = default;
    virtual void open(std::string_view address) = 0;

    /// The one in use; the local stand-in until `use` replaces it.
    static StoreLink& current();
    static void use(std::unique_ptr<StoreLink> link);
    /// The store page of this application.
    static std::string pageAddress();
};

/// Sends nothing anywhere.
class LocalStoreLink : public StoreLink {
public:
    void open(std::string_view address) override;
    const std::string& lastAddress() const { return m_lastAddress; }

private:
    std::string m_lastAddress;
};

}  // namespace assets
