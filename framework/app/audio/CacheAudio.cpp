/*
 * Loads clips on first request and keeps them by path until trimmed or cleared. GetClipInfo goes
 * through Cache, which makes room before it inserts. Trimming relies on ClipInfo to tell which
 * clips still sound and how often each was started.
 */
#include "framework/app/audio/CacheAudio.h"

#include <algorithm>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/core/log/Log.h"

namespace Orrivane::Core::Audio {

namespace {

constexpr int kLeastClearCondition = 16;
constexpr int kLeastClearTarget = 8;

}  // namespace

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, kLeastClearCondition)),
      _autoClearTargetCount(std::max(autoClearTargetCount, kLeastClearTarget)) {
    // The floor of 0 keeps a negative count from turning into a huge unsigned size.
    _dict.reserve(static_cast<std::size_t>(std::max(autoClearCondition, 0)));
}

bool CacheAudio::Cache(const std::string& path, bool preloadData) {
    if (const auto cached = _dict.find(path); cached != _dict.end()) {
        if (preloadData && cached->second._clip) {
            cached->second._clip->LoadAudioData();
        }
        return true;
    }
    std::shared_ptr<platform::AudioClip> clip = platform::AudioClips::Load(path);
    if (!clip) {
        platform::Log::Warning("[CacheAudio - OnPreloadAudio] Clip(" + path + ") is null !");
        return false;
    }
    if (preloadData) {
        clip->LoadAudioData();
    }
    if (static_cast<int>(_dict.size()) >= _autoClearCondition - 1) {
        // Both limits are one lower to leave room for the new clip: with 64 and 32, the 64th clip
        // finds 63 entries, trims them to 31 and makes 32. Playing clips can keep the count
        // higher.
        ClearBasedOnPriority(_autoClearTargetCount - 1);
    }
    _dict.emplace(path, ClipInfo(path, std::move(clip)));
    return true;
}

ClipInfo* CacheAudio::GetClipInfo(const std::string& path) {
    if (!Cache(path, false)) {
        platform::Log::Warning("[CacheAudio - GetClipInfo] Clip(" + path + ") is null !");
        return nullptr;
    }
    // The pointer holds until the entry is erased; later inserts do not move it.
    return &_dict.at(path);
}

void CacheAudio::ClearBasedOnPriority(int targetRemaingCount) {
    if (static_cast<int>(_dict.size()) <= targetRemaingCount) {
        return;
    }
    struct Ranked {
        std::string path;
        bool playing;
        std::uint32_t priority;
    };
    std::vector<Ranked> ranked;
    for (auto& [path, info] : _dict) {
        // The chain is pruned and read once here, so the sort compares fixed values.
        ranked.push_back({path, info.HasValidChain(), info._priority});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.playing != b.playing ? a.playing : a.priority > b.priority;
    });
    // Playing clips sort to the front, so the walk from the back meets the least-started silent
    // ones first and ends at the first playing one.
    for (auto entry = ranked.rbegin();
         entry != ranked.rend() && !entry->playing && static_cast<int>(_dict.size()) > targetRemaingCount;
         ++entry) {
        _dict.erase(entry->path);
    }
}

void CacheAudio::ClearAll() {
    for (auto& [path, info] : _dict) {
        info.Finalized();
    }
    _dict.clear();
}

}  // namespace Orrivane::Core::Audio
