/*
 * Bridges the live-ops SDK and the remote-configuration rows held in DataBase. Init places the
 * SDK's object and starts the SDK. UpdateRemoveConfig registers for the arriving configuration
 * and, on the main thread, runs Overwrite, which edits the rows in place and then records the test
 * group. Each remote string passes through Clean before it is compared, stored or used as a key,
 * and an empty result counts as no value.
 */
#include "framework/app/abtest/ByteBrewABTestHelper.h"

#include <utility>
#include <vector>

#include "framework/analytics/Handlers/OvAnalyticHelper.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/util/CollectionExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/MainThread.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Resources.h"
#include "platform/services/Services.h"
#include "platform/services/liveops/LiveOps.h"

namespace Orrivane::Core::ABTestHelper {

namespace {

platform::LiveOps& LiveOps() {
    return platform::Services::Get<platform::LiveOps>();
}

// The cleaned remote value of `key`, empty when the service holds none.
std::string RemoteValue(const std::string& key) {
    return ByteBrewABTestHelper::Clean(LiveOps().GetRemoteConfigValue(key, ""));
}

// The range test also drops non-ASCII bytes: where char is signed they are negative and fail the
// first half, where it is unsigned they lie above 0x7f and fail the second. A UTF-8 letter outside
// ASCII therefore vanishes whole.
bool IsKept(char c) {
    switch (c) {
        case '"':
        case '\'':
        case '[':
        case ']':
        case '\\':
        case '{':
        case '}':
        case '|':
            return false;
        default:
            return c > ' ' && c < '\x7f';
    }
}

}  // namespace

bool ByteBrewABTestHelper::IsInited() {
    return LiveOps().IsLibraryReady();
}

void ByteBrewABTestHelper::Init() {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Init");
    log.Begin();
    const platform::GameObject* prefab = platform::Resources::Load(SDK_PREFAB_PATH);
    if (prefab == nullptr) {
        platform::Log::Error("[ByteBrewABTestHelper.Init] ByteBrew 프리팹 로드에 실패했습니다.");
        return;
    }
    platform::GameObject* instance = platform::Object::Instantiate(*prefab);
    if (instance == nullptr) {
        platform::Log::Error("[ByteBrewABTestHelper.Init] ByteBrew 오브젝트 생성에 실패했습니다.");
        return;
    }
    instance->set_name(prefab->name());
    // Reached only with the settings object in place, since both failures above return first. The
    // result logged is the state right after this call; waiting for the configuration is left to
    // UpdateRemoveConfig.
    LiveOps().Initialize();
    log.End(std::string("result: ") + (LiveOps().IsInitialized() ? "True" : "False"));
}

void ByteBrewABTestHelper::UpdateRemoveConfig(std::function<void(bool)> doneCallback) {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("UpdateRemoveConfig");
    log.Begin();
    log.Call("ByteBrew.RemoteConfigsUpdated");
    auto overwrite = [&log, done = std::move(doneCallback)] {
        log.Callback("ByteBrew.RemoteConfigsUpdated");
        const bool isChanged = Overwrite();
        if (done) {
            done(isChanged);
        }
    };
    // The sheet is read on the main thread without a lock, so the overwrite is made there.
    LiveOps().RemoteConfigsUpdated([overwrite = std::move(overwrite)] {
        if (platform::MainThread::IsMainThread()) {
            overwrite();
        } else {
            platform::MainThread::Post(overwrite);
        }
    });
}

bool ByteBrewABTestHelper::Overwrite() {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("UpdateRemoveConfig");
    const std::vector<Statics::RemoteConfig*> rows =
        Statics::DataBase::GetValues<Statics::RemoteConfig>(Statics::DataBase::TYPE_BY::KEY);
    if (rows.empty()) {
        log.End("not found remoteconfig. isChanged: FALSE");
        return false;
    }
    bool isChanged = false;
    for (Statics::RemoteConfig* row : rows) {
        const std::string fresh = RemoteValue(row->key);
        log.Log("key: " + row->key + ",  cur: " + row->value + ",  new: " + fresh);
        // An empty remote value leaves the shipped one, so a key the service lacks cannot blank a
        // row. With a row at 10, a remote 12 wrapped in quotes is cleaned to 12, stored and
        // reported as a change; a remote 10 changes nothing.
        if (!fresh.empty() && fresh != row->value) {
            row->value = fresh;
            isChanged = true;
        }
    }
    RecordTestGroup();
    log.End(std::string("isChanged: ") + (isChanged ? "True" : "False"));
    return isChanged;
}

void ByteBrewABTestHelper::RecordTestGroup() {
    // Two lookups: if AB_TEST holds shop1, the second reads the key shop1, and its value, say B,
    // is the group.
    const std::string test = RemoteValue(AB_TEST_KEY);
    if (!Util::CollectionExtensions::IsNullOrEmpty(test)) {
        AnalyticsV2::Handlers::OvAnalyticHelper::SetAbStatus(test, RemoteValue(test));
    }
}

std::string ByteBrewABTestHelper::Clean(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (IsKept(c)) {
            kept.push_back(c);
        }
    }
    return kept;
}

}  // namespace Orrivane::Core::ABTestHelper
