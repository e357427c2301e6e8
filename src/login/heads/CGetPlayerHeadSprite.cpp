/*
 * Fetches numbered head pictures through the shared sprite downloader and turns each into a sprite
 * that is kept by number. A request only registers this object with the downloader and asks for a
 * file; the answer comes back through onDownloaded, which reads the number out of the file name
 * and raises the event. The pool and the listeners live in one instance, made on first use and
 * dropped by DoDestroy.
 */
#include "login/heads/CGetPlayerHeadSprite.h"

#include "base/NumberParse.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "engine/gfx/Sprite.h"

namespace Login {
namespace {

std::unique_ptr<CGetPlayerHeadSprite>& slot() {
    static std::unique_ptr<CGetPlayerHeadSprite> instance;
    return instance;
}

}  // namespace

CGetPlayerHeadSprite& CGetPlayerHeadSprite::_instance() {
    if (!slot()) slot().reset(new CGetPlayerHeadSprite);
    return *slot();
}

void CGetPlayerHeadSprite::DoDestroy() {
    slot().reset();
}

CGetPlayerHeadSprite::CGetPlayerHeadSprite() = default;

void CGetPlayerHeadSprite::AddEventLoadHeadEnd(Listener listener) {
    // Removing an equal listener first keeps one entry for it, so a screen that registers twice is
    // told once per picture.
    m_eventLoadHeadSpriteEnd.remove(listener);
    m_eventLoadHeadSpriteEnd.add(std::move(listener));
}

std::optional<uint8_t> CGetPlayerHeadSprite::headNumberOf(const std::string& fileName) {
    const auto at = fileName.find(m_sLoadHeadName);
    if (at == std::string::npos) return std::nullopt;
    // Cuts the prefix and then the extension, leaving the digits: "photo_12.png" becomes "12.png",
    // then "12", and gives 12. "photo_256.png" gives nothing, because the number has to fit the
    // uint8_t key of the pool.
    std::string rest = fileName.substr(0, at) + fileName.substr(at + m_sLoadHeadName.size());
    if (const auto png = rest.find(".png"); png != std::string::npos) rest.erase(png, 4);
    const auto number = base::parseInt32(rest);
    if (!number || *number < 0 || *number > 255) return std::nullopt;
    return static_cast<uint8_t>(*number);
}

void CGetPlayerHeadSprite::getHeadNo(int headNo) {
    if (headNo < 0) return;
    core::CSpriteDownloadMgr& downloads = core::CSpriteDownloadMgr::getInstance();
    downloads.AddDelegateSpriteData(
        core::CSpriteDownloadMgr::DelegateSpriteData::member(this, &CGetPlayerHeadSprite::onDownloaded));
    downloads.getSpriteDownload(m_sLoadHeadName + std::to_string(headNo) + ".png", m_sHeadSubfolder);
}

void CGetPlayerHeadSprite::onDownloaded(const core::SpriteDownload& download) {
    const auto number = headNumberOf(download.fileName);
    if (!number) return;
    // A number already in the pool is answered with its first sprite, so listeners share one
    // sprite per head however often it is asked for. This comes before the texture check, so a
    // pooled head needs no texture in the reply.
    if (auto pooled = m_dictionarySpritePool.find(*number); pooled != m_dictionarySpritePool.end()) {
        m_eventLoadHeadSpriteEnd.raise(pooled->second, *number);
        return;
    }
    if (!download.texture) return;
    auto sprite = engine::gfx::Sprite::whole(download.texture, m_sLoadHeadName + std::to_string(*number));
    sprite->pivot = {0.0f, 0.0f};
    m_dictionarySpritePool[*number] = sprite;
    m_eventLoadHeadSpriteEnd.raise(sprite, *number);
}

}  // namespace Login
