#pragma once

namespace Orrivane::UI {

// The look a sprite-digit printer draws in; settings entry k - 1 describes theme k.
enum class ImageTextTheme { None = 0, Theme01 = 1, Theme02 = 2, Theme03 = 3 };

}  // namespace Orrivane::UI
