#include "engine/gfx/detail/BuiltinShaders.h"

namespace engine::gfx::detail {
namespace {

// Shared by every built-in pass: positions arrive in world units, already transformed.
constexpr const char* kVertex = R"(
uniform mat4 u_viewProj;
uniform vec4 _MainTex_ST;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec3 a_normal;
in vec4 a_extra;
out vec2 v_uv;
out vec2 v_rawUv;
out vec4 v_color;
out vec3 v_normal;
out vec4 v_extra;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_rawUv = a_uv;
    v_color = a_color;
    v_normal = a_normal;
    v_extra = a_extra;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

constexpr const char* kFragmentHead = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Color;
uniform float u_alphaClip;
in vec2 v_uv;
in vec2 v_rawUv;
in vec4 v_color;
in vec3 v_normal;
in vec4 v_extra;
out vec4 o_color;
// Position inside the sprite, 0..1, when the vertices carry its texture rectangle in `extra`.
vec2 localUv() {
    vec2 size = v_extra.zw - v_extra.xy;
    if (size.x <= 0.0 || size.y <= 0.0) return v_rawUv;
    return (v_rawUv - v_extra.xy) / size;
}
void emit(vec4 c) {
    if (c.a <= u_alphaClip) discard;
    o_color = c;
}
)";

// Smooth value noise of a point: 0..1, changing over about one unit.
constexpr const char* kValueNoise = R"(
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0)), u.x), u.y);
}
)";

std::string fragment(const char* body) {
    return std::string(kFragmentHead) + body;
}

// A fragment body that calls `noise(p)`.
std::string noisyFragment(const char* body) {
    return std::string(kFragmentHead) + kValueNoise + body;
}

ShaderProperty floatProperty(const char* name, float value) {
    return {name, PropertyType::Float, glm::vec4(value)};
}
ShaderProperty colorProperty(const char* name, glm::vec4 value) {
    return {name, PropertyType::Color, value};
}
ShaderProperty vectorProperty(const char* name, glm::vec4 value) {
    return {name, PropertyType::Vector, value};
}

std::vector<ShaderProperty> spriteProperties(std::vector<ShaderProperty> more = {}) {
    std::vector<ShaderProperty> all{{"_MainTex", PropertyType::Texture, glm::vec4(1.0f)},
                                    colorProperty("_Color", glm::vec4(1.0f))};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

ShaderSource sprite(const char* name) {
    return {name,
            {{kVertex, fragment("void main() { emit(texture(_MainTex, v_uv) * v_color * _Color); }")}},
            spriteProperties(),
            true};
}

// `_GrayDegree` 0 is full colour, 1 fully grey; `_Gray` scales the brightness (0 black, 1 as drawn).
ShaderSource grey() {
    return {"Sprites/Grey",
            {{kVertex, fragment(R"(
uniform float _GrayDegree;
uniform float _Gray;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(g), clamp(_GrayDegree, 0.0, 1.0)) * _Gray;
    emit(c);
})")}},
            spriteProperties({floatProperty("_GrayDegree", 1.0f), floatProperty("_Gray", 1.0f)}),
            true};
}

// `_GrayValue` 1 is full colour, 0 fully grey and a little darker (a lost call's picture).
ShaderSource greyValue() {
    return {"Sprites/GrayValue",
            {{kVertex, fragment(R"(
uniform float _GrayValue;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    float k = clamp(_GrayValue, 0.0, 1.0);
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(vec3(g) * 0.7, c.rgb, k);
    emit(c);
})")}},
            spriteProperties({floatProperty("_GrayValue", 1.0f)}),
            true};
}

// A video frame that carries its coverage: the colour, multiplied by the coverage, in the upper half of the picture
// and the coverage as grey in the lower half. The half-height picture it draws is the colour over what lies beneath.
ShaderSource stackedVideo() {
    return {"Video/Stacked",
            {{kVertex, fragment(R"(
void main() {
    vec3 colour = texture(_MainTex, vec2(v_uv.x, 0.5 + v_uv.y * 0.5)).rgb;
    float cover = clamp(texture(_MainTex, vec2(v_uv.x, v_uv.y * 0.5)).r, 0.0, 1.0);
    vec3 straight = cover > 0.004 ? clamp(colour / cover, 0.0, 1.0) : vec3(0.0);
    vec4 tint = v_color * _Color;
    emit(vec4(straight * tint.rgb, cover * tint.a));
})")}},
            spriteProperties()};
}

// `_Dissolove` 0 shows the whole picture, 1 none of it; a glowing rim of `_EdgeColor` runs along the edge.
ShaderSource dissolve() {
    return {"Sprites/Dissolve",
            {{kVertex, noisyFragment(R"(
uniform float _Dissolove;
uniform float _EdgeWidth;
uniform vec4 _EdgeColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    vec2 p = localUv() * 6.0;
    float n = 0.65 * noise(p) + 0.35 * noise(p * 2.7);
    float amount = clamp(_Dissolove, 0.0, 1.0);
    if (amount >= 1.0 || n < amount) discard;
    float rim = 1.0 - smoothstep(0.0, max(_EdgeWidth, 0.0001), n - amount);
    c.rgb = mix(c.rgb, _EdgeColor.rgb, rim * _EdgeColor.a * step(0.0001, amount));
    emit(c);
})")}},
            spriteProperties({floatProperty("_Dissolove", 0.0f), floatProperty("_EdgeWidth", 0.08f),
                              colorProperty("_EdgeColor", glm::vec4(1.0f, 0.62f, 0.12f, 1.0f))})};
}

// A picture that dissolves as `_ControlValue` falls from 1 (whole) to 0 (gone), along a cloudy noise; `_NoiseValue`
// is the width of the bright seam where it burns away.
ShaderSource noiseFade() {
    return {"Sprites/NoiseFade",
            {{kVertex, noisyFragment(R"(
uniform float _NoiseValue;
uniform float _ControlValue;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    vec2 p = localUv() * 5.0;
    float n = 0.65 * noise(p) + 0.35 * noise(p * 2.3);
    float shown = clamp(_ControlValue, 0.0, 1.0);
    if (shown <= 0.0 || n > shown) discard;
    float seam = 1.0 - smoothstep(0.0, max(_NoiseValue, 0.0001), shown - n);
    c.rgb = mix(c.rgb, vec3(1.0, 0.95, 0.75), seam * step(shown, 0.999));
    emit(c);
})")}},
            spriteProperties({floatProperty("_NoiseValue", 0.15f), floatProperty("_ControlValue", 1.0f)})};
}

// One face of a strip of `_Frames` pictures side by side, the face `_ImageSelect` (0 the leftmost).
ShaderSource imageSelect() {
    return {"Sprites/ImageSelect",
            {{kVertex, fragment(R"(
uniform float _ImageSelect;
uniform float _Frames;
void main() {
    float frames = max(_Frames, 1.0);
    float face = clamp(floor(_ImageSelect + 0.5), 0.0, frames - 1.0);
    vec2 l = localUv();
    vec2 strip = vec2((face + min(l.x, 0.9999)) / frames, l.y);
    vec2 size = v_extra.zw - v_extra.xy;
    vec2 uv = (size.x > 0.0 && size.y > 0.0) ? v_extra.xy + strip * size : strip;
    emit(texture(_MainTex, uv) * v_color * _Color);
})")}},
            spriteProperties({floatProperty("_ImageSelect", 0.0f), floatProperty("_Frames", 6.0f)})};
}

// A band of light crossing the picture diagonally: `_Shine` 0 is before the lower-left corner, 1 past the
// upper-right one.
ShaderSource shine() {
    return {"Sprites/Shine",
            {{kVertex, fragment(R"(
uniform float _Shine;
uniform float _ShineWidth;
uniform vec4 _ShineColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    vec2 p = localUv();
    float along = (p.x + p.y) * 0.5;
    float centre = mix(-_ShineWidth, 1.0 + _ShineWidth, _Shine);
    float band = 1.0 - smoothstep(0.0, max(_ShineWidth, 0.0001), abs(along - centre));
    c.rgb += _ShineColor.rgb * _ShineColor.a * band * c.a;
    emit(c);
})")}},
            spriteProperties({floatProperty("_Shine", 0.0f), floatProperty("_ShineWidth", 0.12f),
                              colorProperty("_ShineColor", glm::vec4(1.0f, 1.0f, 1.0f, 0.8f))}),
            true};
}

// Pass 0 down-samples with a 4-tap box; passes 1 and 2 blur horizontally and vertically with a 7-tap Gaussian.
// `_DownSampleValue` scales the sampling offsets (in source texels).
ShaderSource gaussianBlur() {
    const char* head = R"(
uniform float _DownSampleValue;
)";
    auto pass = [&](const char* body) { return ShaderPass{kVertex, fragment((std::string(head) + body).c_str())}; };
    const char* blurBody = R"(
const float weights[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
void main() {
    vec2 step = AXIS * _MainTex_TexelSize.xy * _DownSampleValue;
    vec4 c = texture(_MainTex, v_rawUv) * weights[0];
    for (int i = 1; i < 4; ++i) {
        c += texture(_MainTex, v_rawUv + step * float(i)) * weights[i];
        c += texture(_MainTex, v_rawUv - step * float(i)) * weights[i];
    }
    o_color = c;
})";
    return {"Custom/GaussianBlur",
            {pass(R"(
void main() {
    vec2 d = _MainTex_TexelSize.xy * _DownSampleValue * 0.5;
    o_color = 0.25 * (texture(_MainTex, v_rawUv + vec2(d.x, d.y)) + texture(_MainTex, v_rawUv + vec2(-d.x, d.y)) +
                      texture(_MainTex, v_rawUv + vec2(d.x, -d.y)) + texture(_MainTex, v_rawUv + vec2(-d.x, -d.y)));
})"),
             pass((std::string("#define AXIS vec2(1.0, 0.0)\n") + blurBody).c_str()),
             pass((std::string("#define AXIS vec2(0.0, 1.0)\n") + blurBody).c_str())},
            spriteProperties({floatProperty("_DownSampleValue", 1.0f)})};
}

// One directional light and an ambient term; normals arrive in world space.
ShaderSource litMesh() {
    return {"Mesh/Lit",
            {{kVertex, fragment(R"(
uniform vec4 _LightDir;
uniform vec4 _LightColor;
uniform vec4 _Ambient;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    vec3 n = normalize(v_normal);
    float diffuse = max(dot(n, normalize(_LightDir.xyz)), 0.0);
    c.rgb *= _Ambient.rgb + _LightColor.rgb * diffuse;
    emit(c);
})")}},
            spriteProperties({vectorProperty("_LightDir", glm::vec4(0.3f, 0.6f, -0.75f, 0.0f)),
                              colorProperty("_LightColor", glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)),
                              colorProperty("_Ambient", glm::vec4(0.35f, 0.35f, 0.4f, 1.0f))}),
            true};
}

// The plain sprite with no picture: its colours alone, which is what sampling the white picture gives, without the
// cost of sampling it for every pixel of a large fill.
ShaderSource fill() {
    return {std::string(kFillShader),
            {{kVertex, fragment("void main() { emit(v_color * _Color); }")}},
            spriteProperties(),
            true};
}

}  // namespace

std::vector<ShaderSource> builtinShaders() {
    return {sprite("Sprites/Default"),
            sprite("UI/Default"),
            grey(),
            greyValue(),
            stackedVideo(),
            dissolve(),
            noiseFade(),
            imageSelect(),
            shine(),
            gaussianBlur(),
            litMesh(),
            fill()};
}

}  // namespace engine::gfx::detail
