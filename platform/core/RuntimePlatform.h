#pragma once

namespace platform {

// The kinds of device the application can run on.
enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

// The device's language, as the engine reports it.
enum class SystemLanguage {
    English,
    Korean,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    German,
    French,
    Spanish,
    Unknown
};

}  // namespace platform
