#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::gfx {
class RenderTexture;
class Texture;
}  // namespace engine::gfx

namespace ui {

/// Dissolves a canvas image: its own material of the dissolve shader takes the amount, and every vertex carries the
/// sprite's rectangle in texture coordinates, so the pattern covers the sprite alone even inside an atlas.
class Dissolove : public engine::Component, public engine::IMeshModifier {
public:
    static void describe(engine::Type<Dissolove>& type);

    float _Dissolove() const { return m_fDissolove; }
    /// Clamped to 0..1; the image rebuilds.
    void _Dissolove(float value);
    /// The material, made from the shader on first use.
    const std::shared_ptr<engine::gfx::Material>& m_Material();
    glm::vec4 m_Result{0.0f, 0.0f, 1.0f, 1.0f};  // u min, v min, u max, v max

    void modifyMesh(engine::UiMesh& mesh) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void readRect();

    std::string m_Shader = "Sprites/Dissolve";
    float m_fDissolove = 0.25f;
    std::shared_ptr<engine::gfx::Material> m_material;
    engine::Ref<engine::Image> m_Image;
};

/// Steps a mosaic's cell size through 1, 3, 5 ... 59 and round again.
class MosaicScript : public engine::Component {
public:
    static void describe(engine::Type<MosaicScript>& type);
    static constexpr float kStepAfter = 0.03f;  // seconds before a step
    static constexpr float kTimeBack = 0.3f;    // taken off the clock at each step, so later steps come slower
    static constexpr int kLargest = 60;

    int current = 1;
    float m_time = 0.0f;
    engine::AssetRef<engine::gfx::Material> m_material;

protected:
    void Update() override;

private:
    int Speed = 200;  // kept for the templates; not read
};

/// Runs a shine value from 0.5 up to 1, a hundredth each frame, and round again.
class TestImage01 : public engine::Component {
public:
    static void describe(engine::Type<TestImage01>& type);
    float current = 0.5f;
    engine::AssetRef<engine::gfx::Material> m_material;

protected:
    void Update() override;
};

/// Keeps a material's yellow off.
class TestImage02 : public engine::Component {
public:
    static void describe(engine::Type<TestImage02>& type);

protected:
    void Update() override;

private:
    engine::AssetRef<engine::gfx::Material> m_material;
};

/// Gives a scrolling material the vertical extent of its image's sprite in texture coordinates.
class ImageScroll : public engine::Component {
public:
    static void describe(engine::Type<ImageScroll>& type);
    glm::vec3 min{99.0f, 99.0f, 0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 size{0.0f};

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Image> m_imgTest;
    engine::AssetRef<engine::gfx::Material> m_material;
    float m_fScrollSpeed = 0.1f;  // not read
};

/// A one-off snapshot: a second after it starts, the cameras drawing into the render texture draw it and its square
/// is read into a picture that the listed images then show.
class ImageProcess : public engine::Component {
public:
    static void describe(engine::Type<ImageProcess>& type);
    static constexpr float kCaptureAfter = 1.0f;  // seconds

    engine::AssetRef<engine::gfx::Material> m_material;

    /// The texture read: a render texture asset named in content (`m_RenderTexture`), or one set by code.
    void setRenderTexture(std::shared_ptr<engine::gfx::RenderTexture> texture) {
        m_RenderTexture.set({}, std::move(texture));
    }
    const std::shared_ptr<engine::gfx::Texture>& screenTexture() const { return m_ScreenTexture; }
    bool captured() const { return m_bCapture; }
    /// The same read, shown on the component's own material instead.
    engine::Task RenderImage2();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Task RenderImage();
    bool readSquare();

    std::string m_curShander;
    engine::AssetRef<engine::gfx::RenderTexture> m_RenderTexture;
    std::shared_ptr<engine::gfx::Texture> m_ScreenTexture;
    std::vector<engine::Ref<engine::Image>> m_arrayImages;
    int sqr = 1024;
    float m_fTime = 0.0f;
    bool m_bCapture = false;
};

/// A map texture bundle's data: the block texture and the decoration group of a new map.
class MapTexture : public engine::Component {
public:
    static void describe(engine::Type<MapTexture>& type);
    engine::AssetRef<engine::gfx::Sprite> m_Texture;
    engine::AssetRef<engine::Template> m_templateMapDecoration;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SmallLogo, m_RoundLogo;  // not read
};

/// A sprite list a game's bundle hands to its code.
class SpriteAdd : public engine::Component {
public:
    static void describe(engine::Type<SpriteAdd>& type);
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprDollDownBody;
};

/// Material swaps kept by templates for renderers; nothing reads them.
class CSetMat : public engine::Component {
public:
    struct SMat {
        engine::Ref<engine::Object> gameObjRenderer;
        std::vector<engine::AssetRef<engine::gfx::Material>> mats;
        static void describe(engine::Type<SMat>& type);
    };
    static void describe(engine::Type<CSetMat>& type);
    engine::AssetRef<engine::gfx::Material> m_materialToFind;
    std::vector<engine::AssetRef<engine::gfx::Material>> m_materialsToReplace;
    std::vector<SMat> m_listOrderState;
    std::vector<engine::Ref<engine::MeshRenderer>> m_renderOfObj;
    int m_iObjCounter = 0;
};

class CSetSkMat : public engine::Component {
public:
    static void describe(engine::Type<CSetSkMat>& type);
    std::vector<CSetMat::SMat> m_listOrderState;
    std::vector<engine::Ref<engine::MeshRenderer>> m_renderOfObj;
    int m_iObjCounter = 0;
};

/// Placeholders that templates still carry.
class PatchSystemMgr : public engine::Component {
public:
    static void describe(engine::Type<PatchSystemMgr>&);
};
class ScreenProcess : public engine::Component {
public:
    static void describe(engine::Type<ScreenProcess>&);
};

/// Registers the image effects.
void registerImageEffectTypes();

}  // namespace ui
