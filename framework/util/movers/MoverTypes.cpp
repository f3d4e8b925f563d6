/*
 * Enters the movers' component classes into the type registry under dotted names and binds a few
 * of their methods by name. The names are plain strings, so renaming a class or method in C++ does
 * not change them.
 */
#include "framework/util/movers/MoverTypes.h"

#include <string>

#include "framework/util/movers/CameraController.h"
#include "framework/util/movers/CameraInfo.h"
#include "framework/util/movers/SimpleTransformInfo.h"
#include "framework/util/movers/SimpleTransformer.h"
#include "framework/util/movers/SimpleTransformer2.h"
#include "platform/core/objects/TypeRegistry.h"

namespace Orrivane::Util {

void MoverTypes::Register() {
    using SimpleTF::SimpleTransformer;
    using Jump = void (SimpleTransformer::*)(const std::string&);
    platform::TypeRegistry::Register<SimpleTF::SimpleTransformInfo>(
        "Orrivane.Util.SimpleTF.SimpleTransformInfo");
    // Just the jumps that take a single key are bound; the animated moves, with two keys and two
    // times, are not. The cast to Jump pins the signature, so a changed parameter list stops the
    // build here.
    platform::TypeRegistry::Register<SimpleTransformer>("Orrivane.Util.SimpleTF.SimpleTransformer")
        .Method("ChangePositionImmediate", static_cast<Jump>(&SimpleTransformer::ChangePositionImmediate))
        .Method("ChangeLocalPositionImmediate",
                static_cast<Jump>(&SimpleTransformer::ChangeLocalPositionImmediate))
        .Method("ChangeRotationImmediate", static_cast<Jump>(&SimpleTransformer::ChangeRotationImmediate))
        .Method("ChangeLocalRotationImmediate",
                static_cast<Jump>(&SimpleTransformer::ChangeLocalRotationImmediate))
        .Method("ChangeLocalScaleImmediate",
                static_cast<Jump>(&SimpleTransformer::ChangeLocalScaleImmediate));
    platform::TypeRegistry::Register<SimpleTF::SimpleTransformer2>(
        "Orrivane.Util.SimpleTF.SimpleTransformer2");
    platform::TypeRegistry::Register<SimpleCC::CameraInfo>("Orrivane.Util.SimpleCC.CameraInfo");
    // CameraMoveToImmediate has a single overload, so its address needs no cast.
    platform::TypeRegistry::Register<SimpleCC::CameraController>("Orrivane.Util.SimpleCC.CameraController")
        .Method("CameraMoveToImmediate", &SimpleCC::CameraController::CameraMoveToImmediate);
}

}  // namespace Orrivane::Util
