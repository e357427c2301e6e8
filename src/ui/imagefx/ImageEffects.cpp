/*
 * Drives materials for interface images and holds the data components that templates refer to.
 * Dissolove works in two channels, the amount through its own material and the sprite's rectangle
 * through the vertices, so a change must reach both. The small drivers write shader properties
 * from Update, and ImageScroll first measures its sprite in Start. ImageProcess makes a square
 * texture in Start, waits in FixedUpdate, then reads the render texture once and gives the picture
 * to its images. registerImageEffectTypes makes the components known to the engine by name.
 */
#include "ui/imagefx/ImageEffects.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMesh.h"

namespace ui {

void PatchSystemMgr::describe(engine::Type<PatchSystemMgr>&) {}

void ScreenProcess::describe(engine::Type<ScreenProcess>&) {}

namespace {

/// The sprite's rectangle in texture coordinates (from the bottom-left): u min, v min, u max, v max.
std::optional<glm::vec4> spriteUv(const engine::gfx::Sprite* sprite) {
    // No sprite, no texture or a texture without area gives no rectangle, which also keeps the
    // divisions below away from zero.
    if (!sprite || !sprite->texture) return std::nullopt;
    const glm::vec2 size = sprite->texture->size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    const glm::vec4 r = sprite->rect;  // pixels from the top-left
    // The pixel rectangle counts down from the top while v counts up from the bottom, so the lower
    // edge, y plus height, gives v min. On a 256 by 128 texture, the rectangle at 64, 32 that is
    // 64 wide and 32 high becomes 0.25, 0.5, 0.5, 0.75.
    return glm::vec4(r.x / size.x, 1.0f - (r.y + r.w) / size.y, (r.x + r.z) / size.x, 1.0f - r.y / size.y);
}

}  // namespace

// ---- Dissolove ----------------------------------------------------------------------------------------------------

void Dissolove::describe(engine::Type<Dissolove>& type) {
    type.field("m_Shader", &Dissolove::m_Shader).field("m_fDissolove", &Dissolove::m_fDissolove);
    type.field("m_Result", &Dissolove::m_Result);
}

void Dissolove::_Dissolove(float value) {
    m_fDissolove = std::clamp(value, 0.0f, 1.0f);
    // The material is not created here. An amount set before it exists stays in m_fDissolove, and
    // m_Material() passes it on when it makes the material.
    if (m_material) m_material->setFloat("_Dissolove", m_fDissolove);
    if (m_Image) m_Image->setVerticesDirty();
}

const std::shared_ptr<engine::gfx::Material>& Dissolove::m_Material() {
    if (!m_material) {
        // If creation yields nothing, the member stays empty and the next call tries again, which
        // is why callers test the result.
        m_material = engine::gfx::Material::create(m_Shader, "Dissolove");
        if (m_material) m_material->setFloat("_Dissolove", m_fDissolove);
    }
    return m_material;
}

void Dissolove::readRect() {
    if (!m_Image) m_Image = object().getComponent<engine::Image>();
    if (!m_Image) return;
    // Without a usable sprite the previous rectangle stays; unless content sets another, that is
    // the full 0 to 1 square.
    if (auto uv = spriteUv(m_Image->sprite().get())) m_Result = *uv;
}

void Dissolove::Start() {
    readRect();
    // The rectangle is read and the material attached before the amount is applied, because that
    // last call also marks the vertices dirty, and the rebuilt mesh then carries the new
    // rectangle.
    if (m_Image && m_Material()) m_Image->setMaterial(m_Material());
    _Dissolove(m_fDissolove);
}

void Dissolove::OnEnable() {
    // The sprite may have changed while the component was off. modifyMesh also skips a disabled
    // component, so the mesh has to be rebuilt for its vertices to get the rectangle.
    readRect();
    if (m_Image) m_Image->setVerticesDirty();
}

void Dissolove::modifyMesh(engine::UiMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    // Each vertex gets the same four numbers, so interpolation across a triangle hands every pixel
    // the unchanged rectangle.
    for (engine::gfx::Vertex& v : mesh.vertices) v.extra = m_Result;
}

// ---- material drivers ----------------------------------------------------------------------------------------------

void MosaicScript::describe(engine::Type<MosaicScript>& type) {
    type.field("m_material", &MosaicScript::m_material)
        .field("current", &MosaicScript::current)
        .field("Speed", &MosaicScript::Speed)
        .field("m_time", &MosaicScript::m_time);
}

void MosaicScript::Update() {
    if (!m_material) return;
    m_time += engine::World::current()->clock().deltaTime();
    if (m_time <= kStepAfter) return;
    // From 57 the size goes to 59; 59 + 2 is 61, over the limit of 60, so it falls back to 1. The
    // steps of two keep it odd as long as it starts odd.
    current = current + 2 > kLargest ? 1 : current + 2;
    m_material->setFloat("_MosaicSize", static_cast<float>(current));
    // Taking off more than the threshold puts the clock below zero. A first step at 0.032 s leaves
    // -0.268 s, so the next one comes about 0.3 s later.
    m_time -= kTimeBack;
}

void TestImage01::describe(engine::Type<TestImage01>& type) {
    type.field("m_material", &TestImage01::m_material).field("current", &TestImage01::current);
}

void TestImage01::Update() {
    if (!m_material) return;
    // Advances by updates and not by the clock: about fifty of them take the value from 0.5 to 1,
    // so the time for a round depends on the frame rate.
    current += 0.01f;
    if (current > 1.0f) current = 0.5f;
    m_material->setFloat("_Shine", current);
}

void TestImage02::describe(engine::Type<TestImage02>& type) {
    type.field("m_material", &TestImage02::m_material);
}

void TestImage02::Update() {
    // Written on each update, so a value set elsewhere lasts only until the next one.
    if (m_material) m_material->setFloat("_ColorYellow", 0.0f);
}

void ImageScroll::describe(engine::Type<ImageScroll>& type) {
    type.field("m_imgTest", &ImageScroll::m_imgTest)
        .field("m_material", &ImageScroll::m_material)
        .field("m_fScrollSpeed", &ImageScroll::m_fScrollSpeed)
        .field("min", &ImageScroll::min)
        .field("max", &ImageScroll::max)
        .field("size", &ImageScroll::size);
}

void ImageScroll::Start() {
    const engine::gfx::Sprite* sprite = m_imgTest ? m_imgTest->sprite().get() : nullptr;
    if (!sprite) return;
    // The sprite's rectangle, then its rectangle on the texture, in pixels (one and the same on an atlas page).
    base::log::info("{}, {}", sprite->rect.x, sprite->rect.y);
    base::log::info("{},{},{}", sprite->rect.x, sprite->rect.y, sprite->rect.z);
    if (auto uv = spriteUv(sprite)) {
        // With the defaults, min starts at 99 and max at 0, so a sprite within the 0 to 1 range
        // replaces both. Both are registered fields, and values from content are widened to take
        // in the sprite instead of being overwritten.
        min = glm::vec3(std::min(min.x, uv->x), std::min(min.y, uv->y), 0.0f);
        max = glm::vec3(std::max(max.x, uv->z), std::max(max.y, uv->w), 0.0f);
    }
    base::log::info("{}, {}, {}, {}", min.x, min.y, max.x - min.x, max.y - min.y);
    size = max - min;
}

void ImageScroll::Update() {
    if (!m_material) return;
    // Only the vertical part is passed on. A sprite covering v from 0.5 to 0.75 gives a start of
    // 0.5 and a size of 0.25.
    m_material->setFloat("_startPosY", min.y);
    m_material->setFloat("_sizeY", size.y);
}

// ---- ImageProcess
// ----------------------------------------------------------------------------------------------------

void ImageProcess::describe(engine::Type<ImageProcess>& type) {
    type.field("m_curShander", &ImageProcess::m_curShander)
        .field("m_RenderTexture", &ImageProcess::m_RenderTexture)
        .field("m_material", &ImageProcess::m_material)
        .field("m_arrayImages", &ImageProcess::m_arrayImages)
        .field("sqr", &ImageProcess::sqr);
}

void ImageProcess::Start() {
    // At least one pixel, so a zero or negative side in content still gives a texture that can be
    // made.
    const int side = std::max(sqr, 1);
    m_ScreenTexture = engine::gfx::Texture::create(engine::gfx::Image({side, side}), "Snapshot");
}

void ImageProcess::FixedUpdate() {
    m_fTime += engine::World::current()->clock().deltaTime();
    if (m_bCapture || m_fTime <= kCaptureAfter) return;
    m_bCapture = true;  // once only, taken or not
    // captured() is already true here, even if the material or the render texture is missing, so
    // setting a texture after this moment starts no snapshot.
    if (m_material && m_RenderTexture) startTask(RenderImage());
}

bool ImageProcess::readSquare() {
    engine::gfx::Renderer* renderer = engine::gfx::Renderer::current();
    // All three are needed; a false return leaves the picture as it was.
    if (!renderer || !m_RenderTexture || !m_ScreenTexture) return false;
    // The cameras drawing into the texture draw the moment first: a frame that is not shown (stepped time draws only
    // for shots) has left nothing in it.
    for (engine::Camera* camera : engine::Camera::allCameras())
        if (camera->targetTexture().get() == m_RenderTexture.get()) camera->render();
    engine::gfx::Image square = renderer->readPixels(m_RenderTexture.get(), glm::ivec4(0, 0, sqr, sqr));
    // At equal size the pixels are replaced inside the same texture, so materials that already
    // show it get the new picture. A different size makes a new texture object, and earlier users
    // keep the old one until they are given the new.
    if (square.size() == m_ScreenTexture->size())
        m_ScreenTexture->update({0, 0}, square);
    else
        m_ScreenTexture = engine::gfx::Texture::create(std::move(square), "Snapshot");
    return true;
}

engine::Task ImageProcess::RenderImage() {
    // The result is not tested: if the read is skipped or fails, the images below are given the
    // square made in Start.
    if (m_material->hasProperty("_MainTex")) readSquare();
    for (const auto& image : m_arrayImages) {
        if (!image) continue;
        // Each image gets its own copy, so setting the picture does not alter a material that
        // other images share. An image without a material gets a new default one.
        auto material = image->material() ? image->material()->clone() : engine::gfx::Material::create("UI/Default");
        material->setMainTexture(m_ScreenTexture);
        image->setMaterial(material);
        image->setVerticesDirty();
    }
    // The images are done before this wait; the co_await is also what makes the function a
    // coroutine that can return a Task.
    co_await engine::nextFrame();
}

engine::Task ImageProcess::RenderImage2() {
    // Callers can reach this without passing FixedUpdate, so it tests the material itself. The
    // tests run in order, and the main texture changes only after a successful read.
    if (m_material && m_material->hasProperty("_MainTex") && readSquare()) m_material->setMainTexture(m_ScreenTexture);
    co_await engine::nextFrame();
}

// ---- data carriers
// ---------------------------------------------------------------------------------------------------

void MapTexture::describe(engine::Type<MapTexture>& type) {
    type.field("m_Texture", &MapTexture::m_Texture)
        .field("m_templateMapDecoration", &MapTexture::m_templateMapDecoration)
        .field("m_SmallLogo", &MapTexture::m_SmallLogo)
        .field("m_RoundLogo", &MapTexture::m_RoundLogo);
}

void SpriteAdd::describe(engine::Type<SpriteAdd>& type) {
    type.field("m_sprDollDownBody", &SpriteAdd::m_sprDollDownBody);
}

void CSetMat::SMat::describe(engine::Type<SMat>& type) {
    type.field("gameObjRenderer", &SMat::gameObjRenderer).field("mats", &SMat::mats);
}

void CSetMat::describe(engine::Type<CSetMat>& type) {
    // The first two keys are not the member names. Data is bound by the string, so renaming either
    // member must leave its key as it is.
    type.field("自動尋找材質球", &CSetMat::m_materialToFind)
        .field("自動取代材質球", &CSetMat::m_materialsToReplace)
        .field("m_listOrderState", &CSetMat::m_listOrderState)
        .field("m_renderOfObj", &CSetMat::m_renderOfObj)
        .field("m_iObjCounter", &CSetMat::m_iObjCounter);
}

void CSetSkMat::describe(engine::Type<CSetSkMat>& type) {
    // The list reuses CSetMat's SMat, so a change to that struct's fields affects both components.
    type.field("m_listOrderState", &CSetSkMat::m_listOrderState)
        .field("m_renderOfObj", &CSetSkMat::m_renderOfObj)
        .field("m_iObjCounter", &CSetSkMat::m_iObjCounter);
}

void registerImageEffectTypes() {
    // Templates name components by these strings, so a type can be renamed in code only if its
    // string stays. SMat is absent because it is a plain struct inside two components and not a
    // component itself.
    engine::registerType<Dissolove>("ui::Dissolove");
    engine::registerType<MosaicScript>("ui::MosaicScript");
    engine::registerType<TestImage01>("ui::TestImage01");
    engine::registerType<TestImage02>("ui::TestImage02");
    engine::registerType<ImageScroll>("ui::ImageScroll");
    engine::registerType<ImageProcess>("ui::ImageProcess");
    engine::registerType<MapTexture>("ui::MapTexture");
    engine::registerType<SpriteAdd>("ui::SpriteAdd");
    engine::registerType<CSetMat>("ui::CSetMat");
    engine::registerType<CSetSkMat>("ui::CSetSkMat");
    engine::registerType<PatchSystemMgr>("ui::PatchSystemMgr");
    engine::registerType<ScreenProcess>("ui::ScreenProcess");
}

}  // namespace ui
