#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/routines/Routine.h"
#include "platform/services/http/HttpOperation.h"

namespace Orrivane::Core {

// Development builds post every new error to the team's chat: a main message with the error, a thread
// reply with the device and the call stack, and a screenshot in the thread; each report also raises the
// build's error flag in the realtime database. A call stack is reported once per process, and an error
// that comes without one once per text. Release builds, and builds whose settings name no chat, post
// nothing. The bot token and the chat and database
// addresses are settings, never logged.
class SlackLogger {
public:
    static inline const std::string JNN_COLOR = "color";
    static inline const std::string JNN_TITLE = "title";
    static inline const std::string JNN_TEXT = "text";
    static inline const std::string JNN_THREAD_TS = "ts";
    static inline const std::string PLATFORM_TYPE = "Android";
    // The file the screenshot is written to, in the persistent data folder.
    static inline const std::string SCREENSHOT_FILE = "screen_shot.png";

    // Hashes of the call stacks (or, for errors without one, the texts) already reported.
    static inline std::vector<std::int32_t> _reportedHashes;
    // The device attachments of every thread reply.
    static inline std::vector<nlohmann::ordered_json> _additionalDatas;
    static inline bool IsInited = false;

    // Once per process: gathers the device attachments.
    static void Init();
    // Reports one logged error or exception, unless its call stack (or text, without one) was reported
    // already.
    static void Send(const std::string& condition, const std::string& stackTrace);
    // Raises this build's error flag in the realtime database, without waiting for the answer.
    static void SendErrorEvent();
    // Posts the main message, the thread reply and the screenshot, one request after the other.
    static platform::Routine Co_Send(std::string condition, std::string stackTrace);
    static std::string SlackChannelId();
    static std::string SlackUserId();

private:
    static nlohmann::ordered_json Attachment(const std::string& color, const std::string& title,
                                             const std::string& text);
    static std::string MainText();
    static platform::HttpOperation PostMessage(const std::string& threadTs,
                                               const nlohmann::ordered_json& attachments,
                                               const std::string& text);
    // The thread identifier of a chat answer; empty (logged with `failedParse`) when the chat did not
    // take the message.
    static std::string ThreadTs(const platform::HttpOperation& post, const std::string& failedSend,
                                const std::string& sent, const std::string& failedParse);
    static platform::Routine Co_CaptureScreen();
    // The chat's address with its closing slash; empty when the settings name none, and then nothing
    // is posted.
    static std::string ChatRoot();
    static std::string ChatUrl(const std::string& method);
};

}  // namespace Orrivane::Core
