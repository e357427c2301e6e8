#pragma once
#include <memory>

#include "engine/text/Font.h"

namespace ui {

/// The process-wide default font of texts made in code: M PLUS 1 Black, looked up once and kept.
class CFontManager {
public:
    static CFontManager& getInstance();
    /// None while no font library is set.
    std::shared_ptr<engine::text::Font> _fontDefaule();

private:
    std::shared_ptr<engine::text::Font> m_font;
};

}  // namespace ui
