/*
 * Connects the animation code to the engine's registries: loaders that turn asset data into curves
 * and clips, names for types and enumerators, and channels for the drawing components.
 * registerAnimTypes only hands over callbacks; the loaders work from the asset request they are
 * given, and the channel accessors run when a property is read or written. The accessors cast the
 * component without a check and rely on the isA predicate registered beside them.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// Inline data wins over the file; with no reader set, an empty string goes to the parser.
Value entryOf(const AssetRequest& request) {
    if (request.inlineData) return *request.inlineData;
    return Value::parseJson(request.readFile ? request.readFile(request.file) : std::string());
}

// Passes on a bare pointer without ownership; it can be null, which the material channels check on
// each access.
gfx::Material* rendererMaterial(BaseRenderer& renderer) {
    return renderer.material().get();
}

}  // namespace

void registerAnimTypes() {
    registerAssetKind<Curve>("curves", [](const AssetRequest& request) -> std::shared_ptr<void> {
        return std::make_shared<Curve>(Curve::fromValue(entryOf(request)));
    });
    registerAssetKind<AnimationClip>("clips", [](const AssetRequest& request) -> std::shared_ptr<void> {
        return AnimationClip::fromValue(entryOf(request), request.name.name, request.name.bundle, request.resolver);
    });
    registerEnum<AnimatorParameterType>("engine::AnimatorParameterType", {{"float", AnimatorParameterType::Float},
                                                                          {"int", AnimatorParameterType::Int},
                                                                          {"bool", AnimatorParameterType::Bool},
                                                                          {"trigger", AnimatorParameterType::Trigger}});
    registerEnum<ConditionMode>("engine::ConditionMode", {{"if", ConditionMode::If},
                                                          {"ifNot", ConditionMode::IfNot},
                                                          {"greater", ConditionMode::Greater},
                                                          {"less", ConditionMode::Less},
                                                          {"equals", ConditionMode::Equals},
                                                          {"notEqual", ConditionMode::NotEqual}});
    registerType<AnimatorController>("engine::AnimatorController");
    registerType<Animator>("engine::Animator");
    registerType<Animation>("engine::Animation");

    AnimatedProperties::addColor<SpriteRenderer>("color", &SpriteRenderer::color, &SpriteRenderer::setColor);
    // Drives the same value as "color.a" under a second name, so where both are written, the later
    // write stands.
    AnimatedProperties::add("alpha", &AnimatedProperties::isA<SpriteRenderer>,
                            {[](Object&, Component* c) { return static_cast<SpriteRenderer*>(c)->color().a; },
                             [](Object&, Component* c, float v) {
                                 auto* renderer = static_cast<SpriteRenderer*>(c);
                                 glm::vec4 colour = renderer->color();
                                 // Red, green and blue are written back as they were read.
                                 colour.a = v;
                                 renderer->setColor(colour);
                             }});
    // Frames are sprite pointers, not floats, so they go to a table of their own that findSprite
    // searches.
    AnimatedProperties::addSprite<SpriteRenderer>("sprite", &SpriteRenderer::setSprite);
    // Matches derived renderers too; where several sources match a component, the one registered
    // last is used.
    AnimatedProperties::addMaterialSource(&AnimatedProperties::isA<BaseRenderer>,
                                          [](Component& c) { return rendererMaterial(static_cast<BaseRenderer&>(c)); });
}

}  // namespace engine
