/*
 * Registers the interface layer's enums, animated colours and component types with the engine
 * under fixed names. registerUiTypes() is the entry point: it makes sure the two asset kinds
 * exist, names the enum values, binds the colour of graphics for animation and then registers the
 * components one by one. The names are plain strings, separate from the C++ identifiers, and other
 * code such as PersistentCall finds types by them.
 */
#include "engine/ui/UiTypes.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RadialMesh.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

// Each entry pairs a string with an enumerator, and only this table ties the two together.
// Renaming an enumerator in C++ leaves its string as it was, and a new enumerator has no name here
// until it gets an entry.
void registerEnums() {
    registerEnum<RenderMode>("engine::RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                    {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                    {"WorldSpace", RenderMode::WorldSpace}});
    registerEnum<ScaleMode>("engine::ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                  {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    registerEnum<ScreenMatchMode>("engine::ScreenMatchMode",
                                  {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                   {"Expand", ScreenMatchMode::Expand},
                                   {"Shrink", ScreenMatchMode::Shrink}});
    registerEnum<ImageType>("engine::ImageType", {{"Simple", ImageType::Simple},
                                                  {"Sliced", ImageType::Sliced},
                                                  {"Tiled", ImageType::Tiled},
                                                  {"Filled", ImageType::Filled}});
    registerEnum<FillMethod>("engine::FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                    {"Vertical", FillMethod::Vertical},
                                                    {"Radial90", FillMethod::Radial90},
                                                    {"Radial180", FillMethod::Radial180},
                                                    {"Radial360", FillMethod::Radial360}});
    // The registered name leaves out the gfx namespace of the C++ type, so the two differ when
    // searching for one or the other.
    registerEnum<gfx::BlendMode>(
        "engine::BlendMode",
        {{"Alpha", gfx::BlendMode::Alpha}, {"Additive", gfx::BlendMode::Additive}, {"Opaque", gfx::BlendMode::Opaque}});
    // The strings do not depend on the order of the enumerators, but anchorFraction() does: it
    // reads the value as row * 3 + column. MiddleRight is 5, so 5 % 3 = 2 gives 1 from the left
    // and 5 / 3 = 1 gives 0.5 from the top. Reordering the enum would leave these names valid and
    // move the content.
    registerEnum<TextAnchor>("engine::TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                    {"UpperCenter", TextAnchor::UpperCenter},
                                                    {"UpperRight", TextAnchor::UpperRight},
                                                    {"MiddleLeft", TextAnchor::MiddleLeft},
                                                    {"MiddleCenter", TextAnchor::MiddleCenter},
                                                    {"MiddleRight", TextAnchor::MiddleRight},
                                                    {"LowerLeft", TextAnchor::LowerLeft},
                                                    {"LowerCenter", TextAnchor::LowerCenter},
                                                    {"LowerRight", TextAnchor::LowerRight}});
    // Registered as HorizontalWrapMode although the C++ type is HorizontalOverflow; the vertical
    // enum below differs in the same way. A Text starts with Wrap here and Overflow there.
    registerEnum<text::HorizontalOverflow>(
        "engine::HorizontalWrapMode",
        {{"Wrap", text::HorizontalOverflow::Wrap}, {"Overflow", text::HorizontalOverflow::Overflow}});
    // "Overflow" is a name in both wrap enums and stands for a value of a different type in each,
    // so it has a meaning only together with its enum.
    registerEnum<text::VerticalOverflow>("engine::VerticalWrapMode", {{"Overflow", text::VerticalOverflow::Overflow},
                                                                      {"Truncate", text::VerticalOverflow::Truncate}});
    registerEnum<Transition>("engine::Transition", {{"None", Transition::None},
                                                    {"ColorTint", Transition::ColorTint},
                                                    {"SpriteSwap", Transition::SpriteSwap},
                                                    {"Animation", Transition::Animation}});
    // These four corner names also occur in TextAnchor, which has nine positions. The two enums
    // are separate types, so a value of one cannot be carried over to the other by its number:
    // LowerLeft in TextAnchor is 6, after two full rows of three.
    registerEnum<GridCorner>("engine::GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                                    {"UpperRight", GridCorner::UpperRight},
                                                    {"LowerLeft", GridCorner::LowerLeft},
                                                    {"LowerRight", GridCorner::LowerRight}});
    // Both names are also fill methods above; the registered enum name keeps the two sets apart.
    registerEnum<GridAxis>("engine::GridAxis",
                           {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
    registerEnum<GridConstraint>("engine::GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                            {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                            {"FixedRowCount", GridConstraint::FixedRowCount}});
    registerEnum<ScrollDirection>("engine::ScrollDirection", {{"LeftToRight", ScrollDirection::LeftToRight},
                                                              {"RightToLeft", ScrollDirection::RightToLeft},
                                                              {"BottomToTop", ScrollDirection::BottomToTop},
                                                              {"TopToBottom", ScrollDirection::TopToBottom}});
    registerEnum<MovementType>("engine::MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                        {"Elastic", MovementType::Elastic},
                                                        {"Clamped", MovementType::Clamped}});
    registerEnum<ContentType>("engine::ContentType", {{"Standard", ContentType::Standard},
                                                      {"IntegerNumber", ContentType::IntegerNumber},
                                                      {"DecimalNumber", ContentType::DecimalNumber},
                                                      {"Alphanumeric", ContentType::Alphanumeric},
                                                      {"Password", ContentType::Password}});
    registerEnum<LineType>("engine::LineType", {{"SingleLine", LineType::SingleLine},
                                                {"MultiLineSubmit", LineType::MultiLineSubmit},
                                                {"MultiLineNewline", LineType::MultiLineNewline}});
    registerEnum<EventTriggerType>("engine::EventTriggerType", {{"PointerEnter", EventTriggerType::PointerEnter},
                                                                {"PointerExit", EventTriggerType::PointerExit},
                                                                {"PointerDown", EventTriggerType::PointerDown},
                                                                {"PointerUp", EventTriggerType::PointerUp},
                                                                {"PointerClick", EventTriggerType::PointerClick}});
    registerEnum<FitMode>("engine::FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                              {"MinSize", FitMode::MinSize},
                                              {"PreferredSize", FitMode::PreferredSize}});
}

}  // namespace

// Both colour names, "color" and "m_color", are bound to the same getter and setter of Graphic, so
// a clip using either one changes the colour through setColor() and not by writing the field. The
// binding is made once on the base class and not per component.
void registerUiTypes() {
    // The lookup by type keeps an asset kind that was registered earlier, under whatever name it
    // was given, and adds one here only when there is none. The same holds for materials below.
    if (!findAssetKind(typeid(gfx::Sprite))) registerAssetKind<gfx::Sprite>("sprites");
    if (!findAssetKind(typeid(gfx::Material))) registerAssetKind<gfx::Material>("materials");
    registerEnums();
    // Clips fade and tint interface pictures and texts through their colour ("color.a", or the field's own name
    // "m_color.a"), and the picture is drawn again.
    for (const char* name : {"color", "m_color"})
        AnimatedProperties::addColor<Graphic>(name, &Graphic::color, &Graphic::setColor);
    // The string given with each component is the registered name that a stored call is compared
    // with. The "engine::" prefix can be left out there, since nameMatches() accepts the part
    // after "::".
    registerType<Canvas>("engine::Canvas");
    registerType<CanvasScaler>("engine::CanvasScaler");
    registerType<CanvasGroup>("engine::CanvasGroup");
    registerType<Image>("engine::Image");
    // A target type "Image" does not reach this one: the two characters before the tail of
    // "engine::RawImage" are "aw" and not "::". It matches "engine::Image" alone among these
    // names.
    registerType<RawImage>("engine::RawImage");
    registerType<RadialMesh>("engine::RadialMesh");
    registerType<RingMesh>("engine::RingMesh");
    // Text is a Graphic, so the colour binding above covers it too. Its layout cache records the
    // colour the glyphs were laid out in, so a fade on a text costs a new layout whenever the
    // colour changes, not just a redraw.
    registerType<Text>("engine::Text");
    registerType<RectMask2D>("engine::RectMask2D");
    registerType<Mask>("engine::Mask");
    registerType<LayoutElement>("engine::LayoutElement");
    registerType<HorizontalLayoutGroup>("engine::HorizontalLayoutGroup");
    registerType<VerticalLayoutGroup>("engine::VerticalLayoutGroup");
    // The shared ending of the three layout groups is no name for them as a set: "LayoutGroup"
    // matches none, because "id", "al" and "al" stand before it where "::" is needed.
    registerType<GridLayoutGroup>("engine::GridLayoutGroup");
    registerType<ContentSizeFitter>("engine::ContentSizeFitter");
    registerType<EventSystem>("engine::EventSystem");
    registerType<Button>("engine::Button");
    // Toggle::describe() names Selectable as its base, and Selectable has no registration of its
    // own in this list. The fields of the toggle itself include its event, which is stored as a
    // text or a list of texts.
    registerType<Toggle>("engine::Toggle");
    // Toggle holds a reference to this type, yet is registered a line earlier. The group describes
    // only its switch-off setting; its members are not a described field, and the list fills as
    // toggles are enabled.
    registerType<ToggleGroup>("engine::ToggleGroup");
    registerType<Slider>("engine::Slider");
    registerType<Scrollbar>("engine::Scrollbar");
    registerType<ScrollRect>("engine::ScrollRect");
    registerType<InputField>("engine::InputField");
    registerType<Dropdown>("engine::Dropdown");
    registerType<EventTrigger>("engine::EventTrigger");
    // A type of its own beside VerticalLayoutGroup. Matching compares the end of a name, so a
    // target "VerticalLayout" finds this one and not the group, whose name merely begins the same
    // way.
    registerType<VerticalLayout>("engine::VerticalLayout");
}

}  // namespace engine
