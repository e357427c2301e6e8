#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "ui/text/SpriteRow.h"

namespace UITools {

/// The older sprite-font text, kept by a few lobby screens. It lays out like `UIModifiedCharGenerator`, except that
/// its font is built once when it wakes with the first picture of each character winning, the same text twice is
/// laid out once, it never adopts children, and its gaps are fractional.
class UICharGenerator : public engine::Component {
public:
    using EAlinmentType = UITools::EAlinmentType;
    static void describe(engine::Type<UICharGenerator>& type);

    void ShowWork(const std::string& sWork);
    const std::string& _sWork() const { return m_sWork; }
    const std::string& sWork() const { return m_sWork; }

    EAlinmentType eAlinmentType() const { return m_eAlinmentType; }
    void eAlinmentType(EAlinmentType type) { m_eAlinmentType = type; }
    float fInterval() const { return m_fInterval; }
    void fInterval(float interval) { m_fInterval = interval; }
    float fBlankApacing() const { return m_fBlankApacing; }
    void fBlankApacing(float spacing) { m_fBlankApacing = spacing; }

    /// Maps a picture under the character its name tells (or the one given), unless that character has one.
    void SetSpriteWork(const std::shared_ptr<engine::gfx::Sprite>& sprite);
    void SetSpriteWork(char32_t character, const std::shared_ptr<engine::gfx::Sprite>& sprite);
    void SetWorkColor(float r, float g, float b, float a);
    /// The font pictures, read into the character map when the widget wakes.
    void _ArrSpriteWork(std::vector<engine::AssetRef<engine::gfx::Sprite>> sprites) {
        m_ArrSpriteWork = std::move(sprites);
    }

    size_t poolSize() const { return m_row.poolSize(); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_ArrSpriteWork;
    EAlinmentType m_eAlinmentType = EAlinmentType::Center;
    float m_fInterval = 0;
    float m_fBlankApacing = 5;
    std::string m_sWork;

    SpriteRow::Font m_dictionaryWorkAllSprite;
    SpriteRow m_row;
};

}  // namespace UITools
