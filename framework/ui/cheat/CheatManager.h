#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/cheat/CheatRegistry.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Util {

// The cheat panel of one group enumeration: one manager per enumeration, made and set up on first use, with
// a group per member ("AppInfo" first, then the members in ascending value order, named by the members).
template <platform::ListedEnum T_Group>
class CheatManager : public CheatRegistry {
public:
    // The manager of T_Group.
    static CheatManager& Instance() {
        if (!_instance) {
            _instance = std::make_unique<CheatManager>();
            _instance->Init(GroupNames());
        }
        return *_instance;
    }
    // The group names of T_Group's members.
    static std::vector<std::string> GroupNames() {
        std::vector<std::string> names;
        for (const std::string_view name : platform::Enum<T_Group>::Names()) {
            names.emplace_back(name);
        }
        return names;
    }

    using CheatRegistry::RegisterButton;
    using CheatRegistry::RegisterCheckBox;
    using CheatRegistry::RegisterInputField;
    using CheatRegistry::RegisterLabel;
    using CheatRegistry::RegisterSlider;

    int RegisterButton(T_Group group, const std::string& name, const std::string& description,
                       std::function<void()> action) {
        return RegisterButton(Name(group), name, description, std::move(action));
    }
    int RegisterCheckBox(T_Group group, const std::string& name, const std::string& description,
                         std::function<void(bool)> action) {
        return RegisterCheckBox(Name(group), name, description, std::move(action));
    }
    int RegisterInputField(T_Group group, const std::string& name, const std::string& description,
                           std::function<void(const std::string&)> action) {
        return RegisterInputField(Name(group), name, description, std::move(action));
    }
    int RegisterSlider(T_Group group, const std::string& name, const std::string& description,
                       std::function<void(float)> action) {
        return RegisterSlider(Name(group), name, description, std::move(action));
    }
    int RegisterLabel(T_Group group, const std::string& name, const std::string& description,
                      std::function<std::string()> function) {
        return RegisterLabel(Name(group), name, description, std::move(function));
    }

private:
    static std::string Name(T_Group group) { return platform::Enum<T_Group>::Name(group); }

    static inline std::unique_ptr<CheatManager> _instance;
};

}  // namespace Orrivane::Util
