#include "net/CDispatcherAddr.h"

#include <charconv>
#include <optional>

namespace net {

CDispatcherAddr::CDispatcherAddr(std::string ip, int port) : m_sIP(std::move(ip)), m_iPort(port) {
    rekey();
}

CDispatcherAddr::CDispatcherAddr(base::ByteArray& bt) {
    for (int i = 0; i < 4; ++i) m_sIP += (i ? "." : "") + std::to_string(bt.readUnsignedByte());
    m_iPort = bt.readInt(2);
    rekey();
}

std::optional<CDispatcherAddr> CDispatcherAddr::parse(std::string_view text) {
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    int port = 0;
    const std::string_view digits = text.substr(colon + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (ec != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) return std::nullopt;
    std::string host(text.substr(0, colon));
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return CDispatcherAddr(std::move(host), port);
}

void CDispatcherAddr::set_sIP(std::string ip) {
    m_sIP = std::move(ip);
    rekey();
}

void CDispatcherAddr::set_iPort(int port) {
    m_iPort = port;
    rekey();
}

}  // namespace net
