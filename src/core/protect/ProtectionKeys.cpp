#include "core/protect/ProtectionKeys.h"

#include "core/protect/CDES.h"
#include "core/protect/CMD5.h"

namespace core {

void ProtectionKeys::apply() const {
    CDES::SetKey(desKey);
    CDES::SetIV(desIv);
    CMD5::SetSalt(codeSalt);
}

}  // namespace core
