#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "ui/text/SpriteRow.h"

namespace UITools {

/// Numbers and short labels in a sprite font: each character a picture, the text a row of images on this object.
/// Callers format the text (thousands separators, a leading icon letter, "%"); a character without a picture is
/// skipped and a blank leaves a gap. A font picture's name tells its character (`spriteCharacter`); of two pictures
/// of one character the later wins.
class UIModifiedCharGenerator : public engine::Component {
public:
    using EAlinmentType = UITools::EAlinmentType;
    static void describe(engine::Type<UIModifiedCharGenerator>& type);

    /// Lays the text out again, always (counters call it every frame; the images are reused).
    void ShowWords(const std::string& sWords);
    const std::string& _sWords() const { return m_sWords; }

    int32_t _fInterval() const { return m_fInterval; }
    void _fInterval(int32_t interval) { m_fInterval = interval; }
    int32_t _fBlankApacing() const { return m_fBlankApacing; }
    void _fBlankApacing(int32_t spacing) { m_fBlankApacing = spacing; }
    EAlinmentType GetAlinmentType() const { return m_eAlinmentType; }
    void SetAlinmentType(EAlinmentType type) { m_eAlinmentType = type; }

    const std::vector<engine::AssetRef<engine::gfx::Sprite>>& _ArrSpriteWords() const { return m_ArrSpriteWords; }
    void _ArrSpriteWords(std::vector<engine::AssetRef<engine::gfx::Sprite>> sprites);
    /// The font's characters, parallel to the font array (the font is built first when that is empty).
    const std::u32string& _cArrWords();

    /// Rebuilds the character map from the font array: the last picture of each character wins, and the array
    /// keeps one picture per character in the order each character first appeared.
    void ConstructionSpriteWords();
    void CatchSpriteNameToArray() { ConstructionSpriteWords(); }
    /// Maps a picture under the character its name tells, given back in `character`; false when it replaced an
    /// earlier picture of that character. A missing picture gives the blank and true and changes nothing.
    bool AddSprite(const std::shared_ptr<engine::gfx::Sprite>& sprite, char32_t& character);
    /// Maps a picture only when the character has none yet.
    void SetSpriteWords(char32_t character, const std::shared_ptr<engine::gfx::Sprite>& sprite);
    /// Empties the character map; the next layout builds it again from the font array.
    void Clear() { m_dictionaryWordsAllSprite.clear(); }

    /// The colour of every image of the row, hidden ones included; `SetAlpha` keeps their colours.
    void SetColor(float r, float g, float b, float a);
    void SetAlpha(float alpha);
    /// From the first image to the end of the image at the index of the text's last character, blanks counted
    /// (so a text with blanks measures past its last visible character). Layouts rely on that.
    float GetTextWidth() const;

    size_t poolSize() const { return m_row.poolSize(); }

protected:
    void Start() override;

private:
    void rebuildIfStale();

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_ArrSpriteWords;
    EAlinmentType m_eAlinmentType = EAlinmentType::Center;
    int32_t m_fInterval = 0;
    int32_t m_fBlankApacing = 5;
    std::string m_sWords;

    SpriteRow::Font m_dictionaryWordsAllSprite;
    std::u32string m_cArrWords;
    SpriteRow m_row;
    bool m_laidOut = false;
};

}  // namespace UITools
