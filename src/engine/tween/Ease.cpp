/*
 * Turns normalised time into an eased fraction and looks eases up by their written name. easeValue
 * settles both ends itself, then picks one formula per ease for the times in between. Many of
 * those formulas lean on a few helpers: an In curve is turned into its Out form as 1 - in(1 - t),
 * and inOut joins two half-size In curves. Nothing here keeps state, but the name table has to be
 * kept in step with the Ease enum by hand.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// Larger than the plain overshoot because inOut halves the curve. About 2.595 dips by 0.2 at full
// size and by 0.1 once halved, which matches the 0.1 dip of InBack.
constexpr float kBackInOut = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// Counted in the doubled time that inOut passes on, so one swing takes 0.225 of the whole run.
constexpr float kElasticInOutPeriod = 0.45f;

// Four parabolas that meet at 1, where the ball hits the floor. As n is d squared, the first one
// reaches 1 exactly at t = 1 / 2.75; the later ones are shifted so that their low points are 0.75,
// 0.9375 and 0.984375. At t = 0.5 the second applies: 0.125² + 0.75 = 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The second half is the first turned by 180 degrees, so `in` must map 1 to 1 for the halves to
// meet at 0.5. With a square, 0.25 gives 0.125 and 0.75 gives 0.875. It takes a plain function
// pointer, so the lambdas passed here cannot capture.
float inOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inPower(float t, int power) {
    float r = 1;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}

float inElastic(float t, float period) {
    // Without this the curve would start near 0.001 in size instead of at 0, since 2^-10 is not
    // zero.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // A quarter period of shift puts the sine at -1 when t is 1, so the negated product ends on
    // exactly 1.
    float s = period / 4;
    float u = t - 1;
    return -(std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / period));
}

// The order is free, but the size must equal the number of entries: spare slots would hold an
// empty name paired with Linear, and easeByName would match an empty string.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float easeValue(Ease ease, float t) {
    // The exponential curves miss their ends by about 0.001, so the ends are returned outright.
    // This also keeps times outside 0..1 away from the square roots of the Circ shapes, which
    // would give NaN.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return inPower(t, 2);
        case Ease::OutQuad:
            return 1 - inPower(1 - t, 2);
        case Ease::InOutQuad:
            return inOut(t, [](float u) { return inPower(u, 2); });
        case Ease::InCubic:
            return inPower(t, 3);
        case Ease::OutCubic:
            return 1 - inPower(1 - t, 3);
        case Ease::InOutCubic:
            return inOut(t, [](float u) { return inPower(u, 3); });
        case Ease::InQuart:
            return inPower(t, 4);
        case Ease::OutQuart:
            return 1 - inPower(1 - t, 4);
        case Ease::InOutQuart:
            return inOut(t, [](float u) { return inPower(u, 4); });
        case Ease::InQuint:
            return inPower(t, 5);
        case Ease::OutQuint:
            return 1 - inPower(1 - t, 5);
        case Ease::InOutQuint:
            return inOut(t, [](float u) { return inPower(u, 5); });
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return inOut(t, [](float u) { return u <= 0 ? 0.0f : std::pow(2.0f, 10 * (u - 1)); });
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return inOut(t, [](float u) { return 1 - std::sqrt(1 - u * u); });
        case Ease::InBack:
            // Goes below 0 before it rises: t = 0.5 gives about -0.088. Callers must accept
            // fractions outside 0..1.
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            float u = t - 1;
            // InBack mirrored through u, which runs from -1 to 0; t = 0.5 gives about 1.088.
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Ease::InOutBack:
            return inOut(t, [](float u) { return u * u * ((kBackInOut + 1) * u - kBackInOut); });
        case Ease::InElastic:
            return inElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return 1 - inElastic(1 - t, kElasticPeriod);
        case Ease::InOutElastic:
            return inOut(t, [](float u) { return inElastic(u, kElasticInOutPeriod); });
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(t, [](float u) { return 1 - outBounce(1 - u); });
    }
    // Reached only by a value that is no enumerator, such as a cast integer, which then moves
    // linearly.
    return t;
}

// Compares whole names with case, so "outquad" finds nothing.
std::optional<Ease> easeByName(std::string_view name) {
    for (const auto& [text, ease] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

}  // namespace engine
