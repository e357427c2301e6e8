#include "net/CShuntIp.h"

namespace net {

std::vector<CDispatcherAddr> CShuntIp::getAllShunt() {
    return {CDispatcherAddr("127.0.0.1", kGatewayPort)};
}

}  // namespace net
