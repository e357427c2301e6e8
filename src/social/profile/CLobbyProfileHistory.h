#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/player/CFriendInfo.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Social {

/// The history panel of a profile: largest wins, totals, ranks, and the three machines the history names with
/// their scores and logos (the map's logo, else one downloaded from "MissionLogo/").
class CLobbyProfileHistory : public engine::Component {
public:
    static constexpr int kTexts = 14;
    static constexpr const char* kEmpty = "\xEF\xBC\x8D";  // U+FF0D, the full-width hyphen-minus

    static void describe(engine::Type<CLobbyProfileHistory>& type);

    /// Fills the texts and the machine logos from a history.
    void initData(const Public::CFriendHistory& history);
    /// The download key of a machine's logo: "icon_sphoto_" + service part ("00") + "_" + game ("000"); the service
    /// part is the machine table's service number less 25000, -1 without an entry.
    static std::string logoKey(int gameNo);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct MachinceLogo {
        engine::Ref<engine::Image> imgLogo;
        engine::Ref<engine::Object> goLogoMask;
    };
    void setLogos(const std::array<uint16_t, 3>& games);
    void onSprite(core::SpritePtr sprite, std::string key);
    core::CSpriteDownloadMgr::DelegateSpriteInfo listener();
    void unregister();

    std::vector<engine::Ref<engine::Text>> m_aryTextItem;
    std::vector<engine::Ref<engine::Object>> m_aryMask;
    std::vector<engine::Ref<engine::Image>> m_aryImgLogo;
    bool isSetDownLoadDeleget = false;
    std::map<std::string, MachinceLogo> m_dicLogoBuffer;
};

}  // namespace Social
