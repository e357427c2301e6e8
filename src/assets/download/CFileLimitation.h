#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/CConfiguration.h"

namespace assets {

/// The download cache of content bundles: remembers the bundles in the order of their last use ("UseOrderFile.ver")
/// and, once more than 96 are kept, deletes the one used longest ago with its manifest and, for a game's resource
/// bundle, that game's help pictures and videos. The pre-download files are left out once that run has finished.
/// Names that would leave the bundle folder are never recorded, so never deleted. Engine thread.
class CFileLimitation {
public:
    static constexpr size_t kFileUpperLimit = core::CConfiguration::FILE_UPPER_LIMIT;
    static constexpr const char* kUseOrderFileName = core::CConfiguration::FILE_USE_ORDER_FILE_NAME.data();
    static constexpr const char* kBundleFolder = core::CConfiguration::CURRENT_MAIN_BUILD_FILE.data();

    /// Created on first use, which loads the order file.
    static CFileLimitation& getInstance();
    static void Destroy();

    /// Records a use of the bundle and evicts the least recently used one when above the limit.
    void LimitFile(std::string_view name);
    /// Adds every pre-download entry of the version list, as the list spells it, to the names left out.
    void checkExcludeList();

    const std::vector<std::string>& order() const { return m_listUseFileOrder; }
    const std::vector<std::string>& excluded() const { return m_aryStringExcludeDelete; }

    /// A game's resource bundle: at least 16 characters, "game" and three digits, which are the game number.
    static bool isGameResource(std::string_view name, int& gameNumber);

private:
    CFileLimitation();
    bool IsAddFileOrderList(const std::string& name) const;
    void evict(const std::string& name) const;
    void writeUpdateFileOrder() const;

    std::vector<std::string> m_listUseFileOrder;
    std::vector<std::string> m_aryStringExcludeDelete;
};

}  // namespace assets
