/*
 * Turns a camera's picture into a PNG on disk. The request is checked first, and a bad one is
 * logged and dropped before the camera is touched. The pixels then pass from a render texture to a
 * readable texture, to PNG bytes and to the file. The camera's target and the active render
 * texture are shared state: both are borrowed for the shot and put back before the file is
 * written.
 */
#include "framework/util/textures/ScreenShotUtil.h"

#include <memory>

#include "framework/util/textures/TextureScaleUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/render/textures/ImageConversion.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"

namespace Orrivane::Util {

namespace {

// Below this size a shot is resampled once before it is written.
constexpr int kResampleBelow = 1024;

std::shared_ptr<platform::RenderTexture> ShotTarget(int outputSize) {
    auto target = std::make_shared<platform::RenderTexture>(outputSize, outputSize, 32,
                                                            platform::RenderTextureFormat::ARGB32);
    target->set_wrapMode(platform::TextureWrapMode::Clamp);
    target->set_filterMode(platform::FilterMode::Bilinear);
    return target;
}

// The pixels of `source` as a readable texture.
std::unique_ptr<platform::Texture2D> ReadShot(const std::shared_ptr<platform::RenderTexture>& source,
                                              int outputSize) {
    // ReadPixels is given no source and takes the active render texture, so `source` has to be
    // active before the call. The one active before is put back for whatever else draws.
    const std::shared_ptr<platform::RenderTexture> active = platform::RenderTexture::active();
    platform::RenderTexture::set_active(source);
    auto shot =
        std::make_unique<platform::Texture2D>(outputSize, outputSize, platform::TextureFormat::ARGB32, false);
    shot->set_wrapMode(platform::TextureWrapMode::Clamp);
    shot->set_filterMode(platform::FilterMode::Bilinear);
    shot->ReadPixels(platform::Rect(0, 0, static_cast<float>(outputSize), static_cast<float>(outputSize)), 0,
                     0);
    shot->Apply();
    platform::RenderTexture::set_active(active);
    return shot;
}

}  // namespace

void ScreenShotUtil::SaveScene(std::string folder, std::string fileName, platform::Camera* camera,
                               int outputSize) {
    if (folder.empty()) {
        platform::Log::Error("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
        return;
    }
    // The folder is made before the remaining checks, so a request refused below can still leave
    // it behind.
    platform::Files::CreateDirectories(folder);
    // One trailing slash goes, because the path is joined with its own: "shots/" and "a.png" give
    // "shots/a.png". A bare "/" becomes empty and still gives "/a.png".
    if (folder.ends_with('/')) {
        folder.pop_back();
    }
    if (fileName.empty()) {
        platform::Log::Error("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
        return;
    }
    if (fileName.find(".png") == std::string::npos) {
        fileName += ".png";
    }
    if (camera == nullptr) {
        platform::Log::Error("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");
        return;
    }
    if (outputSize <= 0) {
        platform::Log::Error("[ScreenShotUtil.SaveScene] 출력 크기가 정상적이지 않습니다: " +
                             std::to_string(outputSize));
        return;
    }
    std::shared_ptr<platform::RenderTexture> source = camera->targetTexture();
    // Noted before `source` is replaced, since afterwards it is set in both cases and could no
    // longer tell whose target it is.
    const bool ownTarget = source != nullptr;
    if (!ownTarget) {
        source = ShotTarget(outputSize);
        camera->set_targetTexture(source);
        camera->Render();
    }
    const std::unique_ptr<platform::Texture2D> shot = ReadShot(source, outputSize);
    // The order matters: the pixels are already copied out, and the camera lets go of the
    // temporary target before it is released. A target the camera came with is left alone.
    if (!ownTarget) {
        camera->set_targetTexture(nullptr);
        source->Release();
    }
    // The size stays the same, so this pass only resamples: 1023 goes through it, 1024 does not.
    if (outputSize < kResampleBelow) {
        TextureScaleUtil::ChangeScale(shot.get(), outputSize, outputSize, true);
    }
    const std::string path = folder + "/" + fileName;
    const std::vector<std::uint8_t> png = platform::ImageConversion::EncodeToPNG(*shot);
    // An empty encoding counts as a failure, and the test stops there, so no file is written for
    // it.
    if (png.empty() || !platform::Files::WriteAllBytes(path, png)) {
        platform::Log::Error("[ScreenShotUtil.SaveScene] 화면을 저장하지 못했습니다: " + path);
        return;
    }
    platform::Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
}

}  // namespace Orrivane::Util
