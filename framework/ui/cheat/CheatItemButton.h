#pragma once

#include "framework/ui/cheat/CheatItemView.h"

namespace Orrivane::Util {

// A cheat run by a button.
class CheatItemButton : public CheatItemView {
public:
    platform::Ref<platform::Button> _buttonExecute;

    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    void OnInit(const std::string& status) override;

private:
    void Run();
};

}  // namespace Orrivane::Util
