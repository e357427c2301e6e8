/*
 * Holds the GLSL sources of the sweep picture shader and registers them under the name
 * "Sprites/Sweep" with default property values. The vertex stage passes on both the tiled and the
 * raw uv; the fragment stage samples with the first and works out its place inside the picture
 * from the second.
 */
#include "ui/effects/SweepShader.h"

#include "engine/gfx/Shader.h"

namespace ui {

const char* const kSpriteVertexShader = R"(
uniform mat4 u_viewProj;
uniform vec4 _MainTex_ST;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_extra;
out vec2 v_uv;
out vec2 v_rawUv;
out vec4 v_color;
out vec4 v_extra;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_rawUv = a_uv;
    v_color = a_color;
    v_extra = a_extra;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

namespace {

// Positions are taken inside the sprite (its texture rectangle rides in `extra`), so atlas pictures sweep whole.
constexpr const char* kFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float u_alphaClip;
uniform float _MaskPosX;
uniform float _MaskPosY;
uniform float _ControlValue;
uniform vec4 _SweepColor;
in vec2 v_uv;
in vec2 v_rawUv;
in vec4 v_color;
in vec4 v_extra;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    vec2 size = v_extra.zw - v_extra.xy;
    vec2 p = (size.x <= 0.0 || size.y <= 0.0) ? v_rawUv : (v_rawUv - v_extra.xy) / size;
    float spot = 1.0 - smoothstep(0.0, 0.38, distance(p, vec2(_MaskPosX, _MaskPosY)));
    c.rgb += _SweepColor.rgb * _SweepColor.a * spot * c.a;
    if (p.x > _ControlValue) c.rgb *= 0.3;
    if (c.a <= u_alphaClip) discard;
    o_color = c;
}
)";

}  // namespace

// The fragment stage rescales the raw uv by the sprite's rectangle: with x from 0.25 to 0.5, a raw
// 0.375 becomes 0.5. A pixel 0.19 from the spot's centre gets half its light, since smoothstep is
// 0.5 midway to 0.38. Dimming to 0.3 comes after the light, so it darkens the spot too.
void defineSweepShader() {
    using engine::gfx::PropertyType;
    if (engine::gfx::Shader::find("Sprites/Sweep")) return;
    // The defaults show the picture unchanged: a spot at (-1, -1) is more than 0.38 from any point
    // of the picture, and no place inside it lies past a _ControlValue of 1.
    engine::gfx::Shader::define({"Sprites/Sweep",
                                 {{kSpriteVertexShader, kFragment}},
                                 {{"_MainTex", PropertyType::Texture, glm::vec4(1.0f)},
                                  {"_Color", PropertyType::Color, glm::vec4(1.0f)},
                                  {"_MaskPosX", PropertyType::Float, glm::vec4(-1.0f)},
                                  {"_MaskPosY", PropertyType::Float, glm::vec4(-1.0f)},
                                  {"_ControlValue", PropertyType::Float, glm::vec4(1.0f)},
                                  {"_SweepColor", PropertyType::Color, glm::vec4(1.0f, 0.95f, 0.7f, 0.9f)}}});
}

}  // namespace ui
