#include "core/resources/CSpriteDownloadMgr.h"

#include "base/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace core {

namespace {

std::unique_ptr<CSpriteDownloadMgr>& slot() {
    static std::unique_ptr<CSpriteDownloadMgr> instance;
    return instance;
}

std::string withoutPng(std::string name) {
    for (size_t at = name.find(".png"); at != std::string::npos; at = name.find(".png", at)) name.erase(at, 4);
    return name;
}

}  // namespace

CSpriteDownloadMgr& CSpriteDownloadMgr::getInstance() {
    if (!slot()) slot() = std::make_unique<CSpriteDownloadMgr>();
    return *slot();
}

void CSpriteDownloadMgr::doDestroy() {
    slot().reset();
}

void CSpriteDownloadMgr::AddDelegateSpriteData(DelegateSpriteData listener) {
    m_delegateSpriteData.remove(listener);
    m_delegateSpriteData.add(std::move(listener));
}

void CSpriteDownloadMgr::AddDelegateSpriteInfo(DelegateSpriteInfo listener) {
    m_delegateSpriteInfo.remove(listener);
    m_delegateSpriteInfo.add(std::move(listener));
}

void CSpriteDownloadMgr::AddDelegateSpriteFailed(DelegateSpriteFailed listener) {
    m_delegateSpriteFailed.remove(listener);
    m_delegateSpriteFailed.add(std::move(listener));
}

void CSpriteDownloadMgr::getSpriteDownload(const std::string& sFileName, const std::string& sSubfolder) {
    hooks().downloadHostFile(sFileName, sSubfolder,
                             base::Callback<HostFile>::member(this, &CSpriteDownloadMgr::onReply));
}

void CSpriteDownloadMgr::onReply(HostFile file) {
    if (!file.error.empty()) {
        base::log::info("picture {} not downloaded: {}", file.fileName, file.error);
        m_delegateSpriteFailed.raise(file.fileName);
        return;
    }
    std::string error;
    auto texture = engine::gfx::Texture::decode(file.bytes, file.fileName, &error);
    if (!texture) {
        base::log::warn("picture {} is no picture: {}", file.fileName, error);
        m_delegateSpriteFailed.raise(file.fileName);
        return;
    }
    const SpriteDownload download{file.fileName, std::move(file.bytes), texture};
    m_delegateSpriteData.raise(download);
    if (m_delegateSpriteInfo.empty()) return;
    auto sprite = engine::gfx::Sprite::whole(texture, withoutPng(file.fileName));
    sprite->pivot = {0.0f, 0.0f};
    m_delegateSpriteInfo.raise(sprite, sprite->name);
}

}  // namespace core
