/*
 * Hashes the given name once and compares it with both stored hashes, so either form matches.
 */
#include "platform/render/animation/AnimatorStateInfo.h"

#include "platform/render/animation/Animator.h"

namespace platform {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

}  // namespace platform
