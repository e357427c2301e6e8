/*
 * Shows a play history as fourteen texts and up to three machine logos. initData writes the texts,
 * then setLogos takes each logo from the map or queues a download. Queued logos wait in
 * m_dicLogoBuffer until onSprite delivers them, and the panel listens to the download manager only
 * while some are awaited.
 */
#include "social/profile/CLobbyProfileHistory.h"

#include "base/NumberFormat.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobbymap/levels/MapInfoMgr.h"

namespace Social {

namespace {
constexpr int kServiceBase = 25'000;
constexpr const char* kLogoFolder = "MissionLogo/";
}  // namespace

void CLobbyProfileHistory::describe(engine::Type<CLobbyProfileHistory>& type) {
    type.field("m_aryTextItem", &CLobbyProfileHistory::m_aryTextItem)
        .field("m_aryMask", &CLobbyProfileHistory::m_aryMask)
        .field("m_aryImgLogo", &CLobbyProfileHistory::m_aryImgLogo);
}

void CLobbyProfileHistory::Awake() {
    for (auto& text : m_aryTextItem)
        if (text) text->setText(kEmpty);
}

void CLobbyProfileHistory::OnDestroy() {
    unregister();
}

// Built afresh for both adding and removing, so removal relies on equal object and method, not on
// a kept delegate.
core::CSpriteDownloadMgr::DelegateSpriteInfo CLobbyProfileHistory::listener() {
    return core::CSpriteDownloadMgr::DelegateSpriteInfo::member(this, &CLobbyProfileHistory::onSprite);
}

void CLobbyProfileHistory::unregister() {
    core::CSpriteDownloadMgr::getInstance().removeDelegateSpriteInfo(listener());
    isSetDownLoadDeleget = false;
}

void CLobbyProfileHistory::initData(const Public::CFriendHistory& h) {
    // Missing or unbound text slots are skipped, so a shorter list is harmless.
    const auto set = [this](size_t i, const std::string& text) {
        if (i < m_aryTextItem.size() && m_aryTextItem[i]) m_aryTextItem[i]->setText(text);
    };
    set(0, base::formatNumber(h.m_iMaxGetMoeny, "n0"));
    set(1, base::formatNumber(h.m_iMaxGetDiomand, "n0"));
    set(2, base::formatNumber(h.m_lTotalScore, "n0"));
    set(3, base::formatNumber(h.m_lTotalBet, "n0"));
    set(4, base::formatNumber(h.m_lTotalGameCount, "n0"));
    // Three blocks of three follow the five totals: i = 1 fills texts 6, 9 and 12, and the last
    // index is 13.
    for (size_t i = 0; i < 3; ++i) {
        set(5 + i, base::formatNumber(h.m_aryUshortBiggestTotalScore[i], "n0"));
        set(8 + i, base::formatNumber(h.m_aryUsortDailyRanding[i], "n0"));
        set(11 + i, base::formatNumber(h.m_aryByteWeekRanding[i], "n0"));
    }
    setLogos(h.m_aryUshortBiggestWinMachine);
}

std::string CLobbyProfileHistory::logoKey(int gameNo) {
    const int service = core::CGameDataMgr::getGameNoToServiceNo(gameNo);
    // With service number 25003 and game 12 the part is 3, and the key becomes
    // "icon_sphoto_03_012".
    const int part = service > 0 ? service - kServiceBase : -1;
    return "icon_sphoto_" + base::formatNumber(part, "00") + "_" + base::formatNumber(gameNo, "000");
}

void CLobbyProfileHistory::setLogos(const std::array<uint16_t, 3>& games) {
    for (size_t i = 0; i < m_aryMask.size(); ++i) {
        // Hidden first, so a slot without a machine, or one whose logo is still downloading, shows
        // no stale picture.
        if (m_aryMask[i]) m_aryMask[i]->setActive(false);
        const int game = i < games.size() ? games[i] : 0;
        engine::Image* logo = i < m_aryImgLogo.size() ? m_aryImgLogo[i].get() : nullptr;
        if (game <= 0 || !logo) continue;
        if (auto sprite = LobbyMap::MapInfoMgr::GetGameLogoSpriteByRoomIndex(game)) {
            logo->setSprite(sprite);
            logo->setNativeSize();
            if (m_aryMask[i]) m_aryMask[i]->setActive(true);
            continue;
        }
        // Registered once, and before the request, so that even an immediate delivery finds the
        // listener.
        if (!isSetDownLoadDeleget) {
            core::CSpriteDownloadMgr::getInstance().AddDelegateSpriteInfo(listener());
            isSetDownLoadDeleget = true;
        }
        const std::string key = logoKey(game);
        // A key still awaited is not requested again, for instance when the panel is redrawn
        // before the sprite arrives.
        if (m_dicLogoBuffer.contains(key)) continue;
        m_dicLogoBuffer.emplace(key, MachinceLogo{logo, m_aryMask[i]});
        core::CSpriteDownloadMgr::getInstance().getSpriteDownload(key + ".png", kLogoFolder);
    }
}

void CLobbyProfileHistory::onSprite(core::SpritePtr sprite, std::string key) {
    // Entries are stored without the ".png" added for the request, so the delivered key has to
    // come without it. Keys this panel did not ask for match nothing.
    if (auto it = m_dicLogoBuffer.find(key); it != m_dicLogoBuffer.end()) {
        if (engine::Image* logo = it->second.imgLogo.get()) {
            logo->setSprite(sprite);
            logo->setNativeSize();
        }
        if (engine::Object* mask = it->second.goLogoMask.get()) mask->setActive(true);
        m_dicLogoBuffer.erase(it);
    }
    // Tested after the erase, so the last awaited logo ends the listening; a later setLogos can
    // register again.
    if (m_dicLogoBuffer.empty()) unregister();
}

}  // namespace Social
