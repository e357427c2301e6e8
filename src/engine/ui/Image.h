#pragma once
#include <memory>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

enum class ImageType {
    Simple,  // The picture stretched over the rectangle.
    Sliced,  // Corners kept, edges and centre stretched (the sprite's border).
    Tiled,   // The picture repeated at its native size, the last row and column cut.
    Filled,  // Part of the picture shown, by `fillAmount` along `fillMethod`.
};
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
/// Fill origins by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 BottomLeft 0, TopLeft 1,
/// TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.
enum class FillOrigin { Origin0, Origin1, Origin2, Origin3 };

/// A sprite on a canvas, simple, sliced, tiled or filled, tinted by its colour.
class Image : public Graphic, public ILayoutElement {
public:
    static void describe(Type<Image>& type);

    const std::shared_ptr<gfx::Sprite>& sprite() const { return m_sprite.shared(); }
    void setSprite(std::shared_ptr<gfx::Sprite> sprite);
    ImageType imageType() const { return m_type; }
    void setType(ImageType type);
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool on);
    bool fillCenter() const { return m_fillCenter; }
    void setFillCenter(bool on);
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method);
    int fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(int origin);
    /// 0..1; values outside are clamped.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool on);
    gfx::BlendMode blend() const { return m_blend; }
    void setBlend(gfx::BlendMode blend) { m_blend = blend; }

    /// Sizes the rectangle to the sprite's size in canvas units.
    void setNativeSize();
    /// The sprite's size in canvas units (pixels at 72 a world unit are canvas units).
    glm::vec2 nativeSize() const;

    std::shared_ptr<gfx::Texture> mainTexture() const override;
    const std::shared_ptr<gfx::Material>& drawMaterial() const override;

    // ILayoutElement: the native size (the borders, for sliced and tiled pictures).
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void populateMesh(UiMesh& mesh) override;

private:
    void buildMesh(UiMesh& mesh);

    AssetRef<gfx::Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    float m_pixelsPerUnitMultiplier = 1.0f;
    gfx::BlendMode m_blend = gfx::BlendMode::Alpha;
};

}  // namespace engine
