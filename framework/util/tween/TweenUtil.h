#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "framework/util/tween/ITweenJob.h"
#include "framework/util/tween/ManualJob.h"
#include "framework/util/tween/TweenParams.h"
#include "framework/util/tween/TweenTimeType.h"
#include "framework/util/tween/TweenToken.h"
#include "platform/core/objects/Component.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {
class Graphic;
class Material;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace Orrivane::Util {

// The framework's own tweens, apart from the engine's tween library: a value goes from a start to an end
// over a duration on one of five clocks, once (Tween...) or endlessly (Loop...), optionally there and back,
// through a replaceable time mapping. Every tween is one job of UpdateService, so it needs no component and
// survives scene loads; its first step (ratio 0) runs inside the call that starts it. One-shots hand their
// done callback the tween's key; loops have none. The quick forms run on the Scale clock from now.
//
// `to` is the component whose transform is driven, or the material, sprite renderer or graphic whose
// colour is; an absent or destroyed one throws "TweenUtil : to is null", an absent or destroyed component
// `from` throws "TweenUtil : form is null". Components are taken as handles (a plain pointer converts), so
// that a destroyed one is told from a live one. Start, end and the current values are read once, at the call.
// Main thread only.
class TweenUtil {
public:
    using TimeType = TweenTimeType;
    using Params = TweenParams;
    using Token = TweenToken;
    using DoneCallback = std::function<void(int key)>;
    template <typename T>
    using Interpolate = std::type_identity_t<std::function<void(T, float)>>;
    using ComponentRef = platform::Ref<platform::Component>;
    using SpriteRef = platform::Ref<platform::SpriteRenderer>;
    using GraphicRef = platform::Ref<platform::Graphic>;
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;
    using Color = platform::Color;
    using MaterialPtr = std::shared_ptr<platform::Material>;

    // The clocks by TimeType value.
    static const std::array<TweenParams::Clock, 5> TIME;

    static const std::invalid_argument Except_JobNull;
    static const std::invalid_argument Except_ToNull;
    static const std::invalid_argument Except_FromNull;
    static const std::invalid_argument Except_InterpolateNull;

    // Ratio functions: the ratio itself; 0 -> 1 -> 0 over 0..1; t wrapped into one length, as a ratio.
    static float Linear(float t) { return t; }
    static float Yoyo(float t);
    static float Repeat(double t, double length);

    // A caller's own job; a null one throws "TweenUtil : job is null". A loop needs a positive duration
    // ("TweenUtil : secDuration must be positive").
    static Token TweenManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration,
                             DoneCallback doneCallback = {});
    static Token TweenManual(std::shared_ptr<ITweenJob> job, Params args, DoneCallback doneCallback = {});
    static Token LoopManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration,
                            DoneCallback doneCallback = {});
    static Token LoopManual(std::shared_ptr<ITweenJob> job, Params args, DoneCallback doneCallback = {});
    // A caller's value handed to `interpolate` with the mapped ratio at every step; a null `to` throws
    // "TweenUtil : to is null", then a missing action "TweenUtil : interpolate is null".
    template <typename T>
    static Token TweenManual(T to, bool isYoyo, float secDuration, Interpolate<T> interpolate,
                             DoneCallback doneCallback = {}) {
        return TweenManual(ManualOf(std::move(to), std::move(interpolate)), isYoyo, secDuration,
                           std::move(doneCallback));
    }
    template <typename T>
    static Token TweenManual(T to, Params args, Interpolate<T> interpolate, DoneCallback doneCallback = {}) {
        return TweenManual(ManualOf(std::move(to), std::move(interpolate)), std::move(args),
                           std::move(doneCallback));
    }
    template <typename T>
    static Token LoopManual(T to, bool isYoyo, float secDuration, Interpolate<T> interpolate,
                            DoneCallback doneCallback = {}) {
        return LoopManual(ManualOf(std::move(to), std::move(interpolate)), isYoyo, secDuration,
                          std::move(doneCallback));
    }
    template <typename T>
    static Token LoopManual(T to, Params args, Interpolate<T> interpolate, DoneCallback doneCallback = {}) {
        return LoopManual(ManualOf(std::move(to), std::move(interpolate)), std::move(args),
                          std::move(doneCallback));
    }

    // World position: to where `from` stands now, to `end`, or from `start` to `end`.
    static Token TweenPosition(ComponentRef to, ComponentRef from, bool isYoyo, double secDuration,
                               DoneCallback doneCallback = {});
    static Token TweenPosition(ComponentRef to, ComponentRef from, Params args,
                               DoneCallback doneCallback = {});
    static Token LoopPosition(ComponentRef to, ComponentRef from, bool isYoyo, double secDuration);
    static Token LoopPosition(ComponentRef to, ComponentRef from, Params args);
    static Token TweenPosition(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                               DoneCallback doneCallback = {});
    static Token TweenPosition(ComponentRef to, Vector3 end, Params args, DoneCallback doneCallback = {});
    static Token LoopPosition(ComponentRef to, Vector3 end, bool isYoyo, double secDuration);
    static Token LoopPosition(ComponentRef to, Vector3 end, Params args);
    static Token TweenPosition(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo, double secDuration,
                               DoneCallback doneCallback = {});
    static Token TweenPosition(ComponentRef to, Vector3 start, Vector3 end, Params args,
                               DoneCallback doneCallback = {});
    static Token LoopPosition(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo, double secDuration);
    static Token LoopPosition(ComponentRef to, Vector3 start, Vector3 end, Params args);

    // Local position: to `end`, or from `start` to `end`.
    static Token TweenLocalPosition(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                                    DoneCallback doneCallback = {});
    static Token TweenLocalPosition(ComponentRef to, Vector3 end, Params args,
                                    DoneCallback doneCallback = {});
    static Token LoopLocalPosition(ComponentRef to, Vector3 end, bool isYoyo, double secDuration);
    static Token LoopLocalPosition(ComponentRef to, Vector3 end, Params args);
    static Token TweenLocalPosition(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                    double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalPosition(ComponentRef to, Vector3 start, Vector3 end, Params args,
                                    DoneCallback doneCallback = {});
    static Token LoopLocalPosition(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                   double secDuration);
    static Token LoopLocalPosition(ComponentRef to, Vector3 start, Vector3 end, Params args);

    // World rotation turning to look at `from` (a component or a world point), up (0, 1, 0).
    static Token TweenLookAt(ComponentRef to, ComponentRef from, bool isYoyo, double secDuration,
                             DoneCallback doneCallback = {});
    static Token TweenLookAt(ComponentRef to, ComponentRef from, Params args, DoneCallback doneCallback = {});
    static Token LoopLookAt(ComponentRef to, ComponentRef from, bool isYoyo, double secDuration);
    static Token LoopLookAt(ComponentRef to, ComponentRef from, Params args);
    static Token TweenLookAt(ComponentRef to, Vector3 from, bool isYoyo, double secDuration,
                             DoneCallback doneCallback = {});
    static Token TweenLookAt(ComponentRef to, Vector3 from, Params args, DoneCallback doneCallback = {});
    static Token LoopLookAt(ComponentRef to, Vector3 from, bool isYoyo, double secDuration);
    static Token LoopLookAt(ComponentRef to, Vector3 from, Params args);
    // Local rotation turning to look at a point of the parent's space.
    static Token TweenLocalLookAt(ComponentRef to, Vector3 from, bool isYoyo, double secDuration,
                                  DoneCallback doneCallback = {});
    static Token TweenLocalLookAt(ComponentRef to, Vector3 from, Params args, DoneCallback doneCallback = {});
    static Token LoopLocalLookAt(ComponentRef to, Vector3 from, bool isYoyo, double secDuration);
    static Token LoopLocalLookAt(ComponentRef to, Vector3 from, Params args);

    // World rotation by Euler angles (to `end`, or `start` to `end`) or by rotations.
    static Token TweenRotation(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                               DoneCallback doneCallback = {});
    static Token TweenRotation(ComponentRef to, Vector3 end, Params args, DoneCallback doneCallback = {});
    static Token LoopRotation(ComponentRef to, Vector3 end, bool isYoyo, double secDuration);
    static Token LoopRotation(ComponentRef to, Vector3 end, Params args);
    static Token TweenRotation(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo, double secDuration,
                               DoneCallback doneCallback = {});
    static Token TweenRotation(ComponentRef to, Vector3 start, Vector3 end, Params args,
                               DoneCallback doneCallback = {});
    static Token LoopRotation(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo, double secDuration);
    static Token LoopRotation(ComponentRef to, Vector3 start, Vector3 end, Params args);
    static Token TweenRotation(ComponentRef to, Quaternion end, bool isYoyo, double secDuration,
                               DoneCallback doneCallback = {});
    static Token TweenRotation(ComponentRef to, Quaternion end, Params args, DoneCallback doneCallback = {});
    static Token LoopRotation(ComponentRef to, Quaternion end, bool isYoyo, double secDuration);
    static Token LoopRotation(ComponentRef to, Quaternion end, Params args);
    static Token TweenRotation(ComponentRef to, Quaternion start, Quaternion end, bool isYoyo,
                               double secDuration, DoneCallback doneCallback = {});
    static Token TweenRotation(ComponentRef to, Quaternion start, Quaternion end, Params args,
                               DoneCallback doneCallback = {});
    static Token LoopRotation(ComponentRef to, Quaternion start, Quaternion end, bool isYoyo,
                              double secDuration);
    static Token LoopRotation(ComponentRef to, Quaternion start, Quaternion end, Params args);

    // Local rotation, the same four shapes.
    static Token TweenLocalRotation(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                                    DoneCallback doneCallback = {});
    static Token TweenLocalRotation(ComponentRef to, Vector3 end, Params args,
                                    DoneCallback doneCallback = {});
    static Token LoopLocalRotation(ComponentRef to, Vector3 end, bool isYoyo, double secDuration);
    static Token LoopLocalRotation(ComponentRef to, Vector3 end, Params args);
    static Token TweenLocalRotation(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                    double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalRotation(ComponentRef to, Vector3 start, Vector3 end, Params args,
                                    DoneCallback doneCallback = {});
    static Token LoopLocalRotation(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                   double secDuration);
    static Token LoopLocalRotation(ComponentRef to, Vector3 start, Vector3 end, Params args);
    static Token TweenLocalRotation(ComponentRef to, Quaternion end, bool isYoyo, double secDuration,
                                    DoneCallback doneCallback = {});
    static Token TweenLocalRotation(ComponentRef to, Quaternion end, Params args,
                                    DoneCallback doneCallback = {});
    static Token LoopLocalRotation(ComponentRef to, Quaternion end, bool isYoyo, double secDuration);
    static Token LoopLocalRotation(ComponentRef to, Quaternion end, Params args);
    static Token TweenLocalRotation(ComponentRef to, Quaternion start, Quaternion end, bool isYoyo,
                                    double secDuration, DoneCallback doneCallback = {});
    static Token TweenLocalRotation(ComponentRef to, Quaternion start, Quaternion end, Params args,
                                    DoneCallback doneCallback = {});
    static Token LoopLocalRotation(ComponentRef to, Quaternion start, Quaternion end, bool isYoyo,
                                   double secDuration);
    static Token LoopLocalRotation(ComponentRef to, Quaternion start, Quaternion end, Params args);

    // Local scale: to `end`, or from `start` to `end`.
    static Token TweenScale(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                            DoneCallback doneCallback = {});
    static Token TweenScale(ComponentRef to, Vector3 end, Params args, DoneCallback doneCallback = {});
    static Token LoopScale(ComponentRef to, Vector3 end, bool isYoyo, double secDuration);
    static Token LoopScale(ComponentRef to, Vector3 end, Params args);
    static Token TweenScale(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo, double secDuration,
                            DoneCallback doneCallback = {});
    static Token TweenScale(ComponentRef to, Vector3 start, Vector3 end, Params args,
                            DoneCallback doneCallback = {});
    static Token LoopScale(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo, double secDuration);
    static Token LoopScale(ComponentRef to, Vector3 start, Vector3 end, Params args);

    // The main colour of a material, the colour of a sprite renderer or of a UI graphic.
    static Token TweenColor(const MaterialPtr& to, Color end, bool isYoyo, double secDuration,
                            DoneCallback doneCallback = {});
    static Token TweenColor(const MaterialPtr& to, Color end, Params args, DoneCallback doneCallback = {});
    static Token LoopColor(const MaterialPtr& to, Color end, bool isYoyo, double secDuration);
    static Token LoopColor(const MaterialPtr& to, Color end, Params args);
    static Token TweenColor(const MaterialPtr& to, Color start, Color end, bool isYoyo, double secDuration,
                            DoneCallback doneCallback = {});
    static Token TweenColor(const MaterialPtr& to, Color start, Color end, Params args,
                            DoneCallback doneCallback = {});
    static Token LoopColor(const MaterialPtr& to, Color start, Color end, bool isYoyo, double secDuration);
    static Token LoopColor(const MaterialPtr& to, Color start, Color end, Params args);
    static Token TweenColor(SpriteRef to, Color end, bool isYoyo, double secDuration,
                            DoneCallback doneCallback = {});
    static Token TweenColor(SpriteRef to, Color end, Params args, DoneCallback doneCallback = {});
    static Token LoopColor(SpriteRef to, Color end, bool isYoyo, double secDuration);
    static Token LoopColor(SpriteRef to, Color end, Params args);
    static Token TweenColor(SpriteRef to, Color start, Color end, bool isYoyo, double secDuration,
                            DoneCallback doneCallback = {});
    static Token TweenColor(SpriteRef to, Color start, Color end, Params args,
                            DoneCallback doneCallback = {});
    static Token LoopColor(SpriteRef to, Color start, Color end, bool isYoyo, double secDuration);
    static Token LoopColor(SpriteRef to, Color start, Color end, Params args);
    static Token TweenColor(GraphicRef to, Color end, bool isYoyo, double secDuration,
                            DoneCallback doneCallback = {});
    static Token TweenColor(GraphicRef to, Color end, Params args, DoneCallback doneCallback = {});
    static Token LoopColor(GraphicRef to, Color end, bool isYoyo, double secDuration);
    static Token LoopColor(GraphicRef to, Color end, Params args);
    static Token TweenColor(GraphicRef to, Color start, Color end, bool isYoyo, double secDuration,
                            DoneCallback doneCallback = {});
    static Token TweenColor(GraphicRef to, Color start, Color end, Params args,
                            DoneCallback doneCallback = {});
    static Token LoopColor(GraphicRef to, Color start, Color end, bool isYoyo, double secDuration);
    static Token LoopColor(GraphicRef to, Color start, Color end, Params args);

private:
    using JobPtr = std::shared_ptr<ITweenJob>;

    // Params on the Scale clock from now.
    static Params Quick(bool isYoyo, double secDuration);
    // Hands the tween routine to the runner.
    static Token Start(JobPtr job, Params args, bool isLoop, DoneCallback doneCallback);
    template <typename T>
    static JobPtr ManualOf(T to, Interpolate<T> interpolate) {
        if (IsNullValue(to)) {
            throw Except_ToNull;
        }
        if (!interpolate) {
            throw Except_InterpolateNull;
        }
        return std::make_shared<ManualJob<T>>(std::move(to), std::move(interpolate));
    }

    // The transform of a live `to` or `from`, else the matching exception.
    static platform::Transform& TransformOfTo(const ComponentRef& to);
    static platform::Transform& TransformOfFrom(const ComponentRef& from);

    // The jobs of the value shapes; each checks its targets first.
    static JobPtr MakePosition(ComponentRef to, ComponentRef from);
    static JobPtr MakePosition(ComponentRef to, Vector3 end);
    static JobPtr MakePosition(ComponentRef to, Vector3 start, Vector3 end);
    static JobPtr MakeLocalPosition(ComponentRef to, Vector3 end);
    static JobPtr MakeLocalPosition(ComponentRef to, Vector3 start, Vector3 end);
    static JobPtr MakeLookAt(ComponentRef to, ComponentRef from);
    static JobPtr MakeLookAt(ComponentRef to, Vector3 from);
    static JobPtr MakeLocalLookAt(ComponentRef to, Vector3 from);
    static JobPtr MakeRotation(ComponentRef to, Vector3 end);
    static JobPtr MakeRotation(ComponentRef to, Vector3 start, Vector3 end);
    static JobPtr MakeRotation(ComponentRef to, Quaternion end);
    static JobPtr MakeRotation(ComponentRef to, Quaternion start, Quaternion end);
    static JobPtr MakeLocalRotation(ComponentRef to, Vector3 end);
    static JobPtr MakeLocalRotation(ComponentRef to, Vector3 start, Vector3 end);
    static JobPtr MakeLocalRotation(ComponentRef to, Quaternion end);
    static JobPtr MakeLocalRotation(ComponentRef to, Quaternion start, Quaternion end);
    static JobPtr MakeScale(ComponentRef to, Vector3 end);
    static JobPtr MakeScale(ComponentRef to, Vector3 start, Vector3 end);
    static JobPtr MakeColor(const MaterialPtr& to, Color end);
    static JobPtr MakeColor(const MaterialPtr& to, Color start, Color end);
    static JobPtr MakeColor(SpriteRef to, Color end);
    static JobPtr MakeColor(SpriteRef to, Color start, Color end);
    static JobPtr MakeColor(GraphicRef to, Color end);
    static JobPtr MakeColor(GraphicRef to, Color start, Color end);
};

}  // namespace Orrivane::Util
