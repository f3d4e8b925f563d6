/*
 * Turns both token calls into UpdateService calls keyed by Value; no job pointer is held.
 */
#include "framework/util/tween/TweenToken.h"

#include "framework/util/tween/UpdateService.h"

namespace Orrivane::Util {

bool TweenToken::IsValid() const {
    return UpdateService::ContainsJob(Value);
}

bool TweenToken::Stop() const {
    return UpdateService::RemoveJob(Value);
}

}  // namespace Orrivane::Util
