#pragma once

namespace Orrivane::Util {

// How the small loading overlay moves its icon.
enum class EPartsOfScreenIconDirectingStyle { Rotation = 0, HeartBeat = 1 };

}  // namespace Orrivane::Util
