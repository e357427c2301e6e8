#pragma once
#include <string>

namespace engine {
class Text;
}

namespace core {

/// Cuts a text so that a label shows it whole: nicknames in lists and rankings.
class CTextCalculator {
public:
    /// The text when the label shows all of it at its size and settings; otherwise the longest beginning of it
    /// followed by "..." that it shows ("..." alone at worst). An empty text or no label gives the text.
    static std::string getTextLimit(const std::string& text, engine::Text* label);
    /// Puts `getTextLimit` into the label; nothing without one.
    static void setShowTextLimit(const std::string& text, engine::Text* label);
};

}  // namespace core
