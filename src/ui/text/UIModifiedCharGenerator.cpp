/*
 * Shows text through the shared sprite row with a font built on demand from a picture list. Each
 * show stores the text, lets an empty row adopt existing children, rebuilds the font if its size
 * differs from the list, and then lays the text out.
 */
#include "ui/text/UIModifiedCharGenerator.h"

#include "base/Utf.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace UITools {

void UIModifiedCharGenerator::describe(engine::Type<UIModifiedCharGenerator>& type) {
    type.field("m_ArrSpriteWords", &UIModifiedCharGenerator::m_ArrSpriteWords)
        .field("m_eAlinmentType", &UIModifiedCharGenerator::m_eAlinmentType)
        .field("m_fInterval", &UIModifiedCharGenerator::m_fInterval)
        .field("m_fBlankApacing", &UIModifiedCharGenerator::m_fBlankApacing)
        .field("m_sWords", &UIModifiedCharGenerator::m_sWords);
}

void UIModifiedCharGenerator::Start() {
    // The text written with the content shows without a call.
    if (!m_laidOut && !m_sWords.empty()) ShowWords(m_sWords);
}

void UIModifiedCharGenerator::_ArrSpriteWords(std::vector<engine::AssetRef<engine::gfx::Sprite>> sprites) {
    m_ArrSpriteWords = std::move(sprites);
}

const std::u32string& UIModifiedCharGenerator::_cArrWords() {
    if (m_cArrWords.empty()) ConstructionSpriteWords();
    return m_cArrWords;
}

bool UIModifiedCharGenerator::AddSprite(const std::shared_ptr<engine::gfx::Sprite>& sprite, char32_t& character) {
    if (!sprite) {
        character = U' ';
        return true;
    }
    character = spriteCharacter(sprite->name);
    // Must be read before the assignment below, which creates the entry. The later picture
    // replaces the earlier one, and the result tells the caller whether the character is new.
    const bool added = !m_dictionaryWordsAllSprite.contains(character);
    m_dictionaryWordsAllSprite[character] = sprite;
    return added;
}

void UIModifiedCharGenerator::SetSpriteWords(char32_t character, const std::shared_ptr<engine::gfx::Sprite>& sprite) {
    m_dictionaryWordsAllSprite.try_emplace(character, sprite);
}

void UIModifiedCharGenerator::ConstructionSpriteWords() {
    if (m_ArrSpriteWords.empty()) return;
    // Without this, a character left from an earlier build would count as a duplicate and not be
    // found in the new `order`, giving an invalid index below.
    m_dictionaryWordsAllSprite.clear();
    std::u32string order;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> winners;
    for (const auto& ref : m_ArrSpriteWords) {
        if (!ref) continue;
        char32_t c = 0;
        if (AddSprite(ref.shared(), c)) {
            order.push_back(c);
            winners.push_back(ref);
        } else {
            // `order` and `winners` grow together, so a character's position in one is its
            // picture's index in the other. For pictures of 1, 2 and 1 again, `order` is "12" and
            // the third picture takes slot 0.
            winners[order.find(c)] = ref;
        }
    }
    m_cArrWords = std::move(order);
    // The list shrinks to one picture per character, so its size matches the map and
    // `rebuildIfStale` does not rebuild at the next show.
    m_ArrSpriteWords = std::move(winners);
}

void UIModifiedCharGenerator::rebuildIfStale() {
    if (!m_ArrSpriteWords.empty() && m_dictionaryWordsAllSprite.size() != m_ArrSpriteWords.size())
        ConstructionSpriteWords();
}

void UIModifiedCharGenerator::ShowWords(const std::string& sWords) {
    // `Start` passes this member itself, so this can be a self-assignment, which std::string
    // allows.
    m_sWords = sWords;
    m_laidOut = true;
    if (m_row.empty()) m_row.adoptChildren(object(), base::utf16Length(m_sWords));
    rebuildIfStale();
    m_row.layout(
        object(), m_sWords, m_dictionaryWordsAllSprite,
        {.interval = float(m_fInterval), .blankSpacing = float(m_fBlankApacing), .alignment = m_eAlinmentType});
}

void UIModifiedCharGenerator::SetColor(float r, float g, float b, float a) {
    // Colours the images that exist now; ones created later for a longer text do not get it.
    for (engine::Image* image : m_row.images()) image->setColor({r, g, b, a});
}

void UIModifiedCharGenerator::SetAlpha(float alpha) {
    for (engine::Image* image : m_row.images()) {
        glm::vec4 c = image->color();
        c.a = alpha;
        image->setColor(c);
    }
}

float UIModifiedCharGenerator::GetTextWidth() const {
    const size_t length = base::utf16Length(m_sWords);
    // An empty text uses index 0, because subtracting 1 from an unsigned zero would wrap round.
    return m_row.widthTo(length == 0 ? 0 : length - 1);
}

}  // namespace UITools
