/*
 * Reports errors from development builds to a chat service. Send filters by build type and by a
 * hash of the error, writes a flag to the database and starts Co_Send as a coroutine, so the
 * caller does not wait for the network. Co_Send then runs strictly in order, main message, thread
 * reply, screenshot, and ends at the first step that fails, because the later posts need an
 * identifier from the earlier answers. The hash list and the device attachments are static and
 * shared by all reports.
 */
#include "framework/app/devtools/SlackLogger.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/app/App.h"
#include "framework/app/BuildSetting.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/storage/Paths.h"
#include "platform/render/textures/ImageConversion.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/runtime/text/StringHash.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Services.h"
#include "platform/services/device/DeviceInfo.h"
#include "platform/services/http/HttpClient.h"

namespace Orrivane::Core {

namespace {

// The pause between taking the screenshot and reading its file back for the upload.
constexpr float kUploadDelaySeconds = 2.0f;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string BotToken() {
    return platform::ServiceSettings::Get<std::string>("secrets/chatBotToken", "");
}

std::string IconEmoji() {
    // The chat writes an emoji as its name between colons, so the build's code doubles as the name
    // of the icon.
    return ":" + BuildTools::BuildSetting::CODE() + ":";
}

std::filesystem::path ScreenshotPath() {
    return platform::Paths::persistentDataPath() / SlackLogger::SCREENSHOT_FILE;
}

}  // namespace

void SlackLogger::Init() {
    // Without this guard the attachments would be appended again on each Send and repeated in the
    // thread replies.
    if (IsInited) {
        return;
    }
    IsInited = true;
    auto& device = platform::Services::Get<platform::DeviceInfo>();
    // The platform names a device by its model.
    _additionalDatas.push_back(Attachment("5040ff", "Device Name", "- " + device.DeviceModel()));
    _additionalDatas.push_back(Attachment("5040ff", "Device Model", "- " + device.DeviceModel()));
    _additionalDatas.push_back(Attachment("5040ff", "Operating System", "- " + device.OperatingSystem()));
}

void SlackLogger::Send(const std::string& condition, const std::string& stackTrace) {
    if (!BuildTools::BuildSetting::IS_DEV()) {
        return;
    }
    // This has to come before Co_Send starts, which copies the device attachments into the thread
    // reply.
    Init();
    // The engine logs errors without a call stack; those are told apart by their text instead.
    const std::int32_t hash = platform::StringHash::Of(stackTrace.empty() ? condition : stackTrace);
    if (std::find(_reportedHashes.begin(), _reportedHashes.end(), hash) != _reportedHashes.end()) {
        return;
    }
    // Errors whose text contains "anzu", in any letter case, do not raise the database flag, but
    // they still go on to the chat.
    if (Lower(condition).find("anzu") == std::string::npos) {
        SendErrorEvent();
    }
    // The hash is recorded before anything is posted and is not taken back, so a report that fails
    // on the network is not tried again when the same error returns. It is also recorded when no
    // chat is configured, which keeps the database flag to one write per error.
    _reportedHashes.push_back(hash);
    if (ChatRoot().empty()) {
        return;
    }
    App::Coroutine(Co_Send(condition, stackTrace));
}

void SlackLogger::SendErrorEvent() {
    const std::string url = App::RealtimeDatabaseUrl("error_log");
    if (!url.empty()) {
        // A PUT of a constant makes repeated reports harmless: the value stays "1" however many
        // errors arrive. The returned operation is dropped, so a failure goes unnoticed here.
        platform::HttpClient::Start(platform::HttpRequest::PutText(url, "1"));
    }
}

std::string SlackLogger::SlackChannelId() {
    return BuildTools::BuildSetting::SLACK();
}

std::string SlackLogger::SlackUserId() {
    return BuildTools::BuildSetting::DEVELOPER_ID();
}

nlohmann::ordered_json SlackLogger::Attachment(const std::string& color, const std::string& title,
                                               const std::string& text) {
    // The ordered JSON type keeps the fields in the order they are added: colour, title, text.
    nlohmann::ordered_json attachment;
    attachment[JNN_COLOR] = color;
    attachment[JNN_TITLE] = title;
    attachment[JNN_TEXT] = text;
    return attachment;
}

std::string SlackLogger::MainText() {
    std::string mentions;
    for (const std::string& id : BuildTools::BuildSetting::EX_DEVELOPER_IDS()) {
        // Each extra mention brings its own leading space, since the string is appended directly
        // after the main developer's mention. An empty list adds nothing.
        mentions += " <@" + id + ">";
    }
    return "`Alert!`  `" + std::string(BuildTools::BuildSetting::IS_DeployAll() ? "QA" : "DEV") + "`  " +
           PLATFORM_TYPE + "  v" + platform::Application::version() + "  " +
           platform::Application::productName() + "\n<@" + BuildTools::BuildSetting::DEVELOPER_ID() + ">" +
           mentions;
}

std::string SlackLogger::ChatRoot() {
    std::string root = platform::ServiceSettings::Get<std::string>("endpoints/chatApi", "");
    // Settings may give the address with or without the closing slash: "host/api" and "host/api/"
    // both come out as "host/api/". An empty value stays empty, because Send tests for that to
    // decide whether to post.
    if (!root.empty() && root.back() != '/') {
        root.push_back('/');
    }
    return root;
}

std::string SlackLogger::ChatUrl(const std::string& method) {
    return ChatRoot() + method;
}

// Starts the request and returns at once; the caller has to wait until it is done before reading
// the answer. An empty threadTs leaves the thread field out and so opens a new message, and an
// empty text is left out in the same way.
platform::HttpOperation SlackLogger::PostMessage(const std::string& threadTs,
                                                 const nlohmann::ordered_json& attachments,
                                                 const std::string& text) {
    std::vector<platform::HttpField> fields{{"token", BotToken()}};
    if (!threadTs.empty()) {
        fields.push_back({"thread_ts", threadTs});
    }
    fields.push_back({"channel", BuildTools::BuildSetting::SLACK()});
    if (!text.empty()) {
        fields.push_back({"text", text});
    }
    fields.push_back({"attachments", attachments.dump()});
    fields.push_back({"icon_emoji", IconEmoji()});
    fields.push_back({"username", platform::Application::productName()});
    return platform::HttpClient::Start(platform::HttpRequest::PostForm(ChatUrl("chat.postMessage"), fields));
}

// Reads the answer of a finished post and returns an empty string for every kind of failure, so
// callers have a single test. The three texts are log lines for the outcomes; `sent` means that
// the HTTP request succeeded and can be followed by a failure line when the body is refused.
std::string SlackLogger::ThreadTs(const platform::HttpOperation& post, const std::string& failedSend,
                                  const std::string& sent, const std::string& failedParse) {
    if (post.result() != platform::HttpResult::Success || post.text().empty()) {
        platform::Log::Info(failedSend);
        return "";
    }
    platform::Log::Info(sent);
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. That
    // value is not an object, so the next test catches it along with arrays and plain values.
    const nlohmann::json answer = nlohmann::json::parse(post.text(), nullptr, false);
    if (!answer.is_object()) {
        platform::Log::Info(failedParse);
        return "";
    }
    // The chat answers every call; only "ok" says it took the message, and only then is there a thread.
    const auto ok = answer.find("ok");
    const auto ts = answer.find(JNN_THREAD_TS);
    // The order matters: each iterator is compared with end() before it is dereferenced, and the
    // type is checked before get, which would throw on a non-string.
    if (ok == answer.end() || *ok != true || ts == answer.end() || !ts->is_string() ||
        ts->get<std::string>().empty()) {
        platform::Log::Info(failedSend);
        return "";
    }
    return ts->get<std::string>();
}

// The strings are taken by value because the coroutine outlives the call to Send, whose arguments
// are references that may be gone after the first wait.
platform::Routine SlackLogger::Co_Send(std::string condition, std::string stackTrace) {
    platform::Log::Info("SEND_TO_SLACK] Begin.");
    nlohmann::ordered_json error = nlohmann::ordered_json::array();
    error.push_back(Attachment("ff5040", "Exception type", condition));
    const platform::HttpOperation main = PostMessage("", error, MainText());
    // The lambda may hold a reference because the operation lives in the coroutine's frame, which
    // is kept while it is suspended.
    co_await platform::WaitUntil([&main] { return main.isDone(); });
    std::string threadTs =
        ThreadTs(main, "SEND_TO_SLACK] Failed to send main message.", "SEND_TO_SLACK] Send main message.",
                 "SEND_TO_SLACK] Failed to parse thread ts");
    if (threadTs.empty()) {
        co_return;
    }

    nlohmann::ordered_json details = nlohmann::ordered_json::array();
    // The attachments are copied, not moved, since later reports use the same list.
    for (const nlohmann::ordered_json& device : _additionalDatas) {
        details.push_back(device);
    }
    details.push_back(Attachment("50ff40", "Callstack", stackTrace));
    // The text is empty here, so the reply consists of attachments alone.
    const platform::HttpOperation reply = PostMessage(threadTs, details, "");
    co_await platform::WaitUntil([&reply] { return reply.isDone(); });
    threadTs = ThreadTs(reply, "SEND_TO_SLACK] Failed to send thread message.",
                        "SEND_TO_SLACK] Send thread message.", "SEND_TO_SLACK] Failed to parse thread ts2");
    if (threadTs.empty()) {
        co_return;
    }

    co_await Co_CaptureScreen();
    co_await platform::WaitSeconds(kUploadDelaySeconds);
    std::ifstream file(ScreenshotPath(), std::ios::binary);
    if (!file) {
        platform::Log::Info("SEND_TO_SLACK] Failed to make a Screenshop");
        co_return;
    }
    // Stream buffer iterators copy the bytes unchanged; formatted reading would skip whitespace
    // bytes and damage the image.
    std::string picture((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<platform::HttpField> fields{{"token", BotToken()},
                                                  {"thread_ts", threadTs},
                                                  {"channels", BuildTools::BuildSetting::SLACK()},
                                                  {"icon_emoji", IconEmoji()},
                                                  {"username", platform::Application::productName()}};
    const platform::HttpOperation upload = platform::HttpClient::Start(platform::HttpRequest::PostMultipart(
        ChatUrl("files.upload"), fields, {{"file", "screenshot.png", "image/png", std::move(picture)}}));
    co_await platform::WaitUntil([&upload] { return upload.isDone(); });
    if (upload.result() != platform::HttpResult::Success || upload.text().empty()) {
        platform::Log::Info("SEND_TO_SLACK] Failed to send screenshop message.");
        co_return;
    }
    platform::Log::Info("SEND_TO_SLACK] Send screenshop message.");
    platform::Log::Info("SEND_TO_SLACK] End");
}

platform::Routine SlackLogger::Co_CaptureScreen() {
    // Waiting for the end of the frame lets rendering finish, so the pixels read back show a
    // complete picture.
    co_await platform::EndOfFrame{};
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    platform::Texture2D capture(width, height, platform::TextureFormat::RGB24, false);
    capture.ReadPixels(platform::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0,
                       0);
    capture.Apply();
    // Encoding is put off to the end of another frame, so that it does not add to the cost of
    // reading the pixels in the same one.
    co_await platform::EndOfFrame{};
    const std::vector<std::uint8_t> png = platform::ImageConversion::EncodeToPNG(capture);
    // Each capture replaces the previous file, so screenshots do not pile up in the data folder.
    std::ofstream file(ScreenshotPath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace Orrivane::Core
