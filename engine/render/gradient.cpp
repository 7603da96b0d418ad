/*
 * Evaluates a colour ramp from two independent tracks, one for colour and one for alpha. Evaluate
 * samples each track at the same time through Sample, then joins the results.
 */
#include "engine/render/gradient.h"

#include <algorithm>

#include "engine/data/reflect.h"

namespace engine {

namespace {
// Keys sorted by time; the value between the two keys around t.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, Get get) -> decltype(get(keys.front())) {
    using V = decltype(get(keys.front()));
    if (keys.empty()) return V{};
    // Keys may be stored in any order. Sorting pointers leaves the gradient untouched, and the
    // stable sort keeps keys with equal times in list order.
    std::vector<const Key*> sorted;
    for (auto& k : keys) sorted.push_back(&k);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key* a, const Key* b) { return a->time < b->time; });
    if (t <= sorted.front()->time) return get(*sorted.front());
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (t <= sorted[i]->time) {
            float span = sorted[i]->time - sorted[i - 1]->time;
            float u = span > 0 ? (t - sorted[i - 1]->time) / span : 1.0f;
            // Alpha 1 at time 0 and 0 at time 0.5, sampled at 0.125: u is 0.25 and the result
            // 0.75.
            return get(*sorted[i - 1]) + (get(*sorted[i]) - get(*sorted[i - 1])) * u;
        }
    }
    return get(*sorted.back());
}
}  // namespace

void GradientColorKey::Reflect(FieldVisitor& f) {
    f("color", color);
    f("time", time);
}

void GradientAlphaKey::Reflect(FieldVisitor& f) {
    f("alpha", alpha);
    f("time", time);
}

void Gradient::Reflect(FieldVisitor& f) {
    f("colorKeys", colorKeys);
    f("alphaKeys", alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color c =
        colorKeys.empty() ? Color::White : Sample(colorKeys, time, [](const GradientColorKey& k) { return k.color; });
    // The alpha track replaces the alpha of the colour keys, so that one has no effect. An empty
    // track means white or fully opaque.
    c.a = alphaKeys.empty() ? 1.0f : Sample(alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

}  // namespace engine
