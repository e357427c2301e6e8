/*
 * Holds colour and alpha as two separate key lists, converts them from and to values, and samples
 * them at a time. The constructor sorts both lists, and sampling relies on that order for its
 * search. The field traits wrap the conversion for loading, turning a ValueError into a reported
 * problem.
 */
#include "engine/fx/ColorGradient.h"

#include <algorithm>

#include "engine/fx/ParticleCurve.h"
#include "engine/scene/Type.h"

namespace engine {

namespace {

// Shared by both key types through the member pointer. The keys must be sorted by time. With
// alphas [0, 0], [0.2, 1], [1, 0] and time 0.6, the neighbours are 0.2 and 1, s is 0.4 / 0.8 =
// 0.5, and the alpha is 0.5.
template <class K, class V>
V blend(const std::vector<K>& keys, float time, V K::* member, V none) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return keys.front().*member;
    if (time >= keys.back().time) return keys.back().*member;
    // The two returns above leave times strictly inside the keys, so the first later key has one
    // before it and is not the end.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
    const K& a = *(next - 1);
    const K& b = *next;
    const float span = b.time - a.time;
    const float s = span > 0 ? (time - a.time) / span : 1.0f;
    return a.*member + (b.*member - a.*member) * s;
}

// The result refers into the item, so the item must outlive it.
const Value::List& pair(const Value& item) {
    if (!item.isList() || item.asList().size() != 2) throw ValueError("a gradient key is [time, value]");
    return item.asList();
}

}  // namespace

ColorGradient::ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : m_colors(std::move(colors)), m_alphas(std::move(alphas)) {
    // Keys may be given in any order, but blend reads the first and last as the ends and searches
    // between them.
    std::sort(m_colors.begin(), m_colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::sort(m_alphas.begin(), m_alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

ColorGradient ColorGradient::fromValue(const Value& value) {
    if (!value.isRecord()) throw ValueError("a gradient is a record with \"colors\" and \"alphas\"");
    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;
    if (const Value* list = value.find("colors")) {
        for (const Value& item : list->asList()) {
            const Value::List& key = pair(item);
            const glm::vec4 c = fxdetail::readColor(key[1]);
            colors.push_back({float(key[0].asNumber()), glm::vec3(c)});
            // Each colour's alpha becomes a key at the same time, in case no "alphas" list
            // follows.
            alphas.push_back({float(key[0].asNumber()), c.a});
        }
    }
    if (const Value* list = value.find("alphas")) {
        // A given list replaces the colours' own alphas entirely. Even an empty one does, and the
        // alpha is then 1 throughout.
        alphas.clear();
        for (const Value& item : list->asList()) {
            const Value::List& key = pair(item);
            alphas.push_back({float(key[0].asNumber()), float(key[1].asNumber())});
        }
    }
    return ColorGradient(std::move(colors), std::move(alphas));
}

Value ColorGradient::toValue() const {
    Value::List colors, alphas;
    // Colours are written opaque because the alphas go out in their own list, which replaces the
    // colours' alphas when read back.
    for (const ColorKey& k : m_colors)
        colors.push_back(Value::List{k.time, fxdetail::writeColor(glm::vec4(k.color, 1))});
    for (const AlphaKey& k : m_alphas) alphas.push_back(Value::List{k.time, k.alpha});
    Value out = Value::Record{};
    out.set("colors", std::move(colors));
    out.set("alphas", std::move(alphas));
    return out;
}

glm::vec4 ColorGradient::evaluate(float time) const {
    return {blend(m_colors, time, &ColorKey::color, glm::vec3(1.0f)), blend(m_alphas, time, &AlphaKey::alpha, 1.0f)};
}

void FieldTraits<ColorGradient>::read(ColorGradient& dst, const Value& value, LoadContext& context) {
    try {
        // The assignment happens only after the whole value has been read, so a bad gradient
        // leaves the old one in place.
        dst = ColorGradient::fromValue(value);
    } catch (const ValueError& e) {
        context.problem(std::string("bad gradient: ") + e.what());
    }
}

Value FieldTraits<ColorGradient>::write(const ColorGradient& src, const WriteContext&) {
    return src.toValue();
}

}  // namespace engine
