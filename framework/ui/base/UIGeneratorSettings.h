#pragma once

#include <string>
#include <vector>

#include "framework/ui/base/TokenData.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ScriptableObject.h"

namespace Orrivane::UIv2 {

// The naming rules the view generator follows when it writes a view's bound base, shipped as the settings
// asset "UIv2/UIGeneratorSettings". The generator runs at authoring time; the running game reads none of it.
class UIGeneratorSettings : public platform::ScriptableObject {
public:
    // The part-name keys with the field class each binds to.
    std::vector<TokenData> _tokenDataList;
    // Part-name keys the generator skips.
    std::vector<std::string> _ignoreTokenList;

    // Lists the asset's fields in its order.
    void Serialize(platform::FieldVisitor& visitor) override;

    // The asset, loaded on first use; nullptr, logged, while the build ships none.
    static UIGeneratorSettings* Instance();
    // The part-name rules.
    const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
    // The skipped keys.
    const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

private:
    static inline platform::Ref<UIGeneratorSettings> _instance;
};

}  // namespace Orrivane::UIv2
