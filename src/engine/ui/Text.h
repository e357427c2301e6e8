#pragma once
#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// Text on a canvas, set by the engine's text layout: wrapping, alignment, line spacing, outline, shadow, colour
/// tags, best fit, Chinese and emoji. Sizes and counts read right after a change reflect it (the layout runs then).
class Text : public Graphic, public ILayoutElement {
public:
    static void describe(Type<Text>& type);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::string& font() const { return m_font; }
    void setFont(std::string font);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor alignment);
    float lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(float spacing);
    void setOutline(float width, Color color);
    float outlineWidth() const { return m_outlineWidth; }
    Color outlineColor() const { return m_outlineColor; }
    void setBestFit(bool on);
    void setHorizontalOverflow(text::HorizontalOverflow overflow);
    void setVerticalOverflow(text::VerticalOverflow overflow);
    void setRichText(bool on);

    /// The layout for the current rectangle and settings (made now when anything changed).
    const text::TextLayout& layout();
    /// Characters shown (colour tags and line breaks excluded): the count at once after `setText`.
    uint32_t visibleCharacterCount() { return layout().visibleCharacterCount; }
    /// The size the text asks for: its widest line unwrapped, and its height wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    text::TextSettings settings() const;
    std::shared_ptr<gfx::Texture> mainTexture() const override;

protected:
    void populateMesh(UiMesh& mesh) override;
    bool meshStale() const override;

private:
    void changed();
    float pixelScale() const;

    std::string m_text;
    std::string m_font = "body";
    float m_fontSize = 24;
    float m_lineSpacing = 1;
    float m_characterSpacing = 0;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    text::HorizontalOverflow m_horizontalOverflow = text::HorizontalOverflow::Wrap;
    text::VerticalOverflow m_verticalOverflow = text::VerticalOverflow::Overflow;
    bool m_richText = true;
    bool m_bestFit = false;
    float m_minSize = 10;
    float m_maxSize = 40;
    std::optional<Color> m_gradientColor;
    float m_outlineWidth = 0;
    Color m_outlineColor{0, 0, 0, 1};
    glm::vec2 m_shadowOffset{0, 0};
    Color m_shadowColor{0, 0, 0, 0.5f};

    // The last layout and what it was made for.
    struct Cache {
        text::TextLayout layout;
        glm::vec2 size{-1};
        float scale = 0;
        uint64_t epoch = ~uint64_t(0);
        glm::vec4 color{-1};  // the colour the glyphs were laid out in: a new one (a fade, a tint) lays them out again
        bool valid = false;
    };
    mutable Cache m_cache;
    const text::TextLayout& cachedLayout() const;
};

}  // namespace engine
