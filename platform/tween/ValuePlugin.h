#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenPlugin.h"
#include "platform/tween/TweenValue.h"

namespace platform {

// Drives any value through a getter and a setter: from the value it reads at the start to `end`. A shape
// replaces the straight way for motions that leave it (jumps, punches, shakes).
template <typename T>
class ValuePlugin final : public TweenPlugin {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // The value at `ratio` of the way from `from` to `to`.
    using Shape = std::function<T(const T& from, const T& to, float ratio)>;

private:
    Getter getter_;
    Setter setter_;
    Shape shape_;
    T end_;
    T from_{};
    T to_{};

public:
    ValuePlugin(Getter getter, Setter setter, T end, Shape shape = {})
        : getter_(std::move(getter)), setter_(std::move(setter)), shape_(std::move(shape)), end_(end) {}

    // Reads the start; a relative end is added to it.
    void Startup(bool relative) override {
        from_ = getter_();
        to_ = relative ? TweenValue::Add(from_, end_) : end_;
    }
    // Writes the value; each finished incremental loop adds one more whole way.
    void Apply(float eased, int increments) override {
        const float ratio = eased + static_cast<float>(increments);
        setter_(shape_ ? shape_(from_, to_, ratio) : TweenValue::Lerp(from_, to_, ratio));
    }
    // From start to end.
    float Distance() const override { return TweenValue::Distance(from_, to_); }
};

}  // namespace platform
