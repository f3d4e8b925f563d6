/*
 * Keeps the registered cheats by id, grouped under the panel's tabs, and connects them to the view
 * and the saved record. Init must come first, as it makes the groups that registration looks up.
 * The typed Register functions wrap their action as text in, text out, and Register adds the
 * saving of the value. Selecting a tab or calling Show rebuilds the rows from the selected group,
 * each row starting from its saved status.
 */
#include "framework/ui/cheat/CheatRegistry.h"

#include <algorithm>
#include <optional>

#include "framework/util/ObjectUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Util {

namespace {

std::string Named(const std::string& group, const std::string& name) {
    return "groupType(" + group + ")Name(" + name + ")";
}

}  // namespace

// The root was exempted from scene unloading, so it is destroyed here; the view, made under it,
// has a callback that holds `this`.
CheatRegistry::~CheatRegistry() {
    if (root_) {
        platform::Object::Destroy(root_.Get());
    }
}

void CheatRegistry::Init(const std::vector<std::string>& groupNames) {
    if (_isInit) {
        platform::Log::Error("CheatManager 싱글턴은 이미 Initialize 되었습니다.");
        return;
    }
    // Loaded before the view is made, which needs the last selected index.
    _metaData = CheatMetaData::CreateMetaData();
    // Added first, so the app's own group is tab 0 and an enumeration member of the same name is
    // the one left out.
    _cheatGroups.emplace_back(APP_INFO_NAME, std::vector<int>{});
    for (const std::string& name : groupNames) {
        // A member named like a group already made would merge two groups: it is left out.
        if (Group(name) != nullptr) {
            platform::Log::Error("[Orrivane.Util.CheatManager.Init] the group \"" + name +
                                 "\" is there already");
            continue;
        }
        _cheatGroups.emplace_back(name, std::vector<int>{});
    }
    platform::GameObject* root = platform::GameObject::Create("[CheatManager]");
    platform::Object::DontDestroyOnLoad(root);
    root_ = root;
    // Cheats can be registered without a view; Show, Hide and the row list then do nothing.
    _cheatView = ObjectUtil::LoadAndInstantiate<CheatView>("CheatView", &root->transform());
    if (_cheatView) {
        std::vector<std::string> names;
        // Names go out in the order of _cheatGroups, so a tab's index is also the index of its
        // group.
        for (const auto& [name, ids] : _cheatGroups) {
            names.push_back(name);
        }
        _cheatView->Init(
            names, [this](int index) { return SelectGroup(index); }, _metaData.LastSelectGroupIndex());
    }
    // These labels need their group to exist, and are registered even when no view could be made.
    RegisterLabel(APP_INFO_NAME, "Product Id", "게임 이름입니다.",
                  [] { return platform::Application::productName(); });
    RegisterLabel(APP_INFO_NAME, "BuildVersion", "게임 빌드 버전 정보입니다.",
                  [] { return platform::Application::version(); });
    _isInit = true;
}

int CheatRegistry::RegisterButton(const std::string& group, const std::string& name,
                                  const std::string& description, std::function<void()> action) {
    // The value text is ignored; a button has none to give.
    return Register(group, name, description, E_CheatType::Button, [action](const std::string&) {
        action();
        return std::string();
    });
}

int CheatRegistry::RegisterCheckBox(const std::string& group, const std::string& name,
                                    const std::string& description, std::function<void(bool)> action) {
    return Register(group, name, description, E_CheatType::CheckBox, [action](const std::string& value) {
        // The check box row sends "True" or "False"; for a text that is neither, the action is not
        // called.
        if (const std::optional<bool> on = CheatItem::ReadBool(value)) {
            action(*on);
        } else {
            platform::Log::Error("bool으로 형변환에 실패했습니다.");
        }
        return std::string();
    });
}

int CheatRegistry::RegisterInputField(const std::string& group, const std::string& name,
                                      const std::string& description,
                                      std::function<void(const std::string&)> action) {
    return Register(group, name, description, E_CheatType::InputField, [action](const std::string& value) {
        action(value);
        return std::string();
    });
}

int CheatRegistry::RegisterSlider(const std::string& group, const std::string& name,
                                  const std::string& description, std::function<void(float)> action) {
    return Register(group, name, description, E_CheatType::Slider, [action](const std::string& value) {
        // Turns the slider row's text back into a number; the action is skipped when it does not
        // parse.
        if (const std::optional<float> number = platform::Number::ParseFloat(value)) {
            action(*number);
        } else {
            platform::Log::Error("float으로 형변환에 실패했습니다.");
        }
        return std::string();
    });
}

int CheatRegistry::RegisterLabel(const std::string& group, const std::string& name,
                                 const std::string& description, std::function<std::string()> function) {
    // The one kind whose result matters: the returned text is what the row displays. The value
    // passed in is ignored.
    return Register(group, name, description, E_CheatType::Label,
                    [function](const std::string&) { return function ? function() : std::string(); });
}

// An unknown id changes nothing. The saved status stays, so a cheat registered again under the
// same group and name finds its last value.
void CheatRegistry::UnRegister(int id) {
    _cheatItems.erase(id);
    for (auto& [name, ids] : _cheatGroups) {
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
}

void CheatRegistry::UnRegisterAll() {
    for (auto& [name, ids] : _cheatGroups) {
        ids.clear();
    }
    _cheatGroups.clear();
}

std::string CheatRegistry::GetStatus(const std::string& groupName, const std::string& cheatName) {
    return _metaData.GetStatus(groupName, cheatName);
}

void CheatRegistry::SaveStatus(const std::string& groupName, const std::string& name,
                               const std::string& status) {
    _metaData.SetStatus(groupName, name, status);
}

std::string CheatRegistry::GetSelectGroupName() const {
    // Needed before the clamp, which is undefined when its upper bound, here -1, lies below 0.
    if (_cheatGroups.empty()) {
        return "";
    }
    const int last = static_cast<int>(_cheatGroups.size()) - 1;
    // The saved index may come from a run with other groups: with 4 groups, 7 becomes 3 and -2
    // becomes 0.
    return _cheatGroups[static_cast<std::size_t>(std::clamp(_metaData.LastSelectGroupIndex(), 0, last))]
        .first;
}

void CheatRegistry::Show() {
    if (_cheatGroups.empty() || !_cheatView) {
        return;
    }
    _cheatView->Show();
    // Rebuilt on each Show, so cheats registered since the last time appear.
    ShowGroupCheatItemList(GetSelectGroupName());
}

void CheatRegistry::Hide() {
    if (_cheatView) {
        _cheatView->Hide();
    }
}

// Answers the new cheat's id, or -1 after logging when the group is unknown or already has a cheat
// of that name.
int CheatRegistry::Register(const std::string& group, const std::string& name, const std::string& description,
                            E_CheatType kind, Wrapper wrapper) {
    std::vector<int>* ids = Group(group);
    if (ids == nullptr) {
        platform::Log::Error("해당 그룹이 초기화되지 않았습니다." + Named(group, name));
        return -1;
    }
    // Names must be unique within a group because group and name form the key of the saved status;
    // the same name in another group is fine.
    for (const int id : *ids) {
        if (_cheatItems.contains(id) && _cheatItems.at(id).Name == name) {
            platform::Log::Error("해당 그룹에 동일한 이름의 치트가 존재합니다." + Named(group, name));
            return -1;
        }
    }
    const int id = _cheatAutoIndex++;
    // Captures copies, as the closure outlives the reference parameters. It also holds `this`, so
    // the registry must stay at its address while the cheat can run.
    CheatItem::Execute execute = [this, group, name, wrapper](const std::string& value) {
        const std::string result = wrapper(value);
        // Saves the value passed in, not the result, and after the action, so an action that
        // throws leaves the old status in place.
        SaveStatus(group, name, value);
        return result;
    };
    _cheatItems[id] = CheatItem{id, name, description, std::move(execute), kind};
    // Appending keeps the ids, and with them the rows, in order of registration.
    ids->push_back(id);
    return id;
}

// The pointer leads into _cheatGroups, so it holds until a group is added or the groups are
// cleared.
std::vector<int>* CheatRegistry::Group(const std::string& name) {
    for (auto& [groupName, ids] : _cheatGroups) {
        if (groupName == name) {
            return &ids;
        }
    }
    return nullptr;
}

int CheatRegistry::SelectGroup(int index) {
    // Stored first, because GetSelectGroupName reads the index back from the record.
    _metaData.set_LastSelectGroupIndex(index);
    ShowGroupCheatItemList(GetSelectGroupName());
    return _metaData.LastSelectGroupIndex();
}

void CheatRegistry::ShowGroupCheatItemList(const std::string& groupName) {
    if (!_cheatView) {
        return;
    }
    // Cleared before the lookup, so an unknown group leaves an empty list and not the previous
    // tab's rows.
    _cheatView->ClearRows();
    const std::vector<int>* ids = Group(groupName);
    if (ids == nullptr) {
        return;
    }
    for (const int id : *ids) {
        if (const auto found = _cheatItems.find(id); found != _cheatItems.end()) {
            _cheatView->CreateCheatItemView(found->second, GetStatus(groupName, found->second.Name));
        }
    }
}

}  // namespace Orrivane::Util
