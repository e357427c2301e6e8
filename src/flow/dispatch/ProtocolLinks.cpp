#include "flow/dispatch/ProtocolLinks.h"

namespace flow {

ProtocolLinks& ProtocolLinks::instance() {
    static ProtocolLinks* links = new ProtocolLinks;  // never destroyed: late statics may still ask
    return *links;
}

}  // namespace flow
