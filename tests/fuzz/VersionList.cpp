// The version list "VersionAndroid.ver" as the asset host serves it, and the lookups the downloads make in it.
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "assets/download/CVerification.h"

MARLOWEN_FUZZ_TARGET(version_list) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    assets::CVerification& list = assets::CVerification::GetInstance();
    list.onInitVersionList(text, "VersionAndroid.ver");
    (void)list.GetFileVerification();
    for (const auto& entry : list.getRequisiteFileList()) {
        (void)list.GetFileHash(entry.sFileName);
        (void)list.GetFileSize(entry.sFileName);
        (void)assets::CVerification::IsSafeEntry(entry.sFileName, entry.sSubfolder);
    }
    for (const auto& entry : list.getPreFileList()) (void)list.GetEntry(entry.sFileName);
    (void)list.GetEntry("readSystem.en_us.ver");
}
