#include "framework/app/ShellTypes.h"

#include "framework/app/App.h"
#include "framework/app/BuildSetting.h"
#include "platform/core/TypeRegistry.h"

namespace Orrivane::Core {

void ShellTypes::Register() {
    platform::TypeRegistry::Register<App>("Orrivane.Core.App");
    platform::TypeRegistry::Register<BuildTools::BuildSetting>("Orrivane.BuildTools.BuildSetting");
}

}  // namespace Orrivane::Core
