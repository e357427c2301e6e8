#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "base/ByteArray.h"

namespace net {

/// One gateway: host (a name or a dotted IPv4 address) and TCP port, keyed by "host:port".
class CDispatcherAddr {
public:
    CDispatcherAddr(std::string ip, int port);
    /// From a 6-byte server record: the four octets of an IPv4 address, then the port in 2 bytes big-endian.
    explicit CDispatcherAddr(base::ByteArray& bt);
    /// "HOST:PORT", as given on the command line; none when it is malformed.
    static std::optional<CDispatcherAddr> parse(std::string_view text);

    const std::string& _sKey() const { return m_sKey; }
    const std::string& _sIP() const { return m_sIP; }
    int _iPort() const { return m_iPort; }
    void set_sIP(std::string ip);
    void set_iPort(int port);

    friend bool operator==(const CDispatcherAddr& a, const CDispatcherAddr& b) { return a.m_sKey == b.m_sKey; }

private:
    void rekey() { m_sKey = m_sIP + ":" + std::to_string(m_iPort); }

    std::string m_sKey;
    std::string m_sIP;
    int m_iPort = 0;
};

}  // namespace net
