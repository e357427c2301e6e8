#include "ui/imagefx/OpenLink.h"

#include "engine/platform/System.h"

namespace ui {

bool OpenLink::openURL(std::string_view url) {
    return engine::platform::openAddress(url);
}

}  // namespace ui
