/*
 * Turns an amount of money into the vertical scales of a pile's meshes. SetScale spreads the
 * amount through Counts, ClearMoney animates the scales down to zero, and the height getters read
 * the scales back. No separate copy of the shown amount is kept, so a height read during the
 * shrink returns a value in between.
 */
#include "game/park/income/MoneyMeshScaleController.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/core/objects/GameObject.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Component::GameObjects::Buildings {

namespace {
// Seconds the cleared pile takes to shrink.
constexpr float kClearSeconds = 0.3f;
}  // namespace

MoneyMeshScaleController::MoneyMeshScaleController(platform::Transform& meshParentTransform) {
    for (platform::Transform* mesh : meshParentTransform.children()) {
        _moneyMeshTransform.emplace_back(mesh);
        mesh->gameObject().SetActive(false);
    }
}

std::vector<int> MoneyMeshScaleController::Counts(int money, int meshes) {
    std::vector<int> counts(static_cast<std::size_t>(std::max(meshes, 0)), 0);
    if (meshes <= 0 || money <= 0) {
        return counts;
    }
    // With 7 money on 3 meshes, base is 2 and rest is 1, giving 3, 2 and 2.
    const int base = money / meshes;
    const int rest = money % meshes;
    for (int i = 0; i < meshes; ++i) {
        counts[static_cast<std::size_t>(i)] = base + (i < rest ? 1 : 0);
    }
    return counts;
}

void MoneyMeshScaleController::SetScale(int money) {
    const std::vector<int> counts = Counts(money, static_cast<int>(_moneyMeshTransform.size()));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        platform::Transform* mesh = _moneyMeshTransform[i].Get();
        // A mesh that is gone is skipped, and its share is not moved to the others.
        if (!mesh) {
            continue;
        }
        mesh->gameObject().SetActive(counts[i] != 0);
        mesh->set_localScale({1.0f, SCALE_FACTOR * static_cast<float>(counts[i]), 1.0f});
    }
}

void MoneyMeshScaleController::ClearMoney() {
    std::vector<std::pair<platform::Ref<platform::Transform>, float>> recorded;
    for (const auto& mesh : _moneyMeshTransform) {
        if (mesh) {
            // The starting height is kept because each step scales from it: a height of 9 at
            // factor 0.5 gives 4.5, where scaling the current height would compound.
            recorded.emplace_back(mesh, mesh->localScale().y);
        }
    }
    // The link below needs a first entry.
    if (recorded.empty()) {
        return;
    }
    // Shared because the getter and setter are still used after this method has returned.
    auto value = std::make_shared<float>(1.0f);
    auto apply = [recorded](float factor) {
        for (const auto& [mesh, height] : recorded) {
            if (mesh) {
                mesh->set_localScale({1.0f, height * factor, 1.0f});
            }
        }
    };
    platform::Tweens::To<float>([value] { return *value; },
                                [value, apply](const float& next) {
                                    *value = next;
                                    apply(next);
                                },
                                0.0f, kClearSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLink(&recorded.front().first->gameObject())
        .OnComplete([recorded] {
            for (const auto& [mesh, height] : recorded) {
                if (mesh) {
                    mesh->set_localScale({1.0f, 0.0f, 1.0f});
                    mesh->gameObject().SetActive(false);
                }
            }
        });
}

// After SetScale(7) on 3 meshes the scales are 9, 6 and 6, so this returns 21.
float MoneyMeshScaleController::TotalHeight() const {
    float total = 0.0f;
    for (const auto& mesh : _moneyMeshTransform) {
        if (mesh) {
            total += mesh->localScale().y;
        }
    }
    return total;
}

float MoneyMeshScaleController::FirstHeight() const {
    return !_moneyMeshTransform.empty() && _moneyMeshTransform.front()
               ? _moneyMeshTransform.front()->localScale().y
               : 0.0f;
}

}  // namespace TALMERIX::Component::GameObjects::Buildings
