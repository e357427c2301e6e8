#include "core/player/CPlayerInfo.h"

namespace Public {

CPlayerInfo::CPlayerInfo() : m_playerData(std::make_shared<CPlayerData>()), m_playerHead(m_playerData) {}

CPlayerInfo::CPlayerInfo(const CPlayerData& record)
    : m_playerData(std::make_shared<CPlayerData>(record)), m_playerHead(m_playerData) {}

CPlayerInfo::CPlayerInfo(base::ByteArray& reader) : CPlayerInfo() {
    m_playerData->setPlayerData(reader);
}

}  // namespace Public
