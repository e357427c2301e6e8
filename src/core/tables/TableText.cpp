#include "core/tables/TableText.h"

#include "base/NumberParse.h"

namespace ReadFile {

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int32_t toInt(std::string_view field) {
    return base::parseInt32(field).value_or(0);
}

}  // namespace ReadFile
