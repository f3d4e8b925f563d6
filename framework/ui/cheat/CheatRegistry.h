#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/cheat/CheatItem.h"
#include "framework/ui/cheat/CheatMetaData.h"
#include "framework/ui/cheat/CheatView.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Util {

// The cheat panel's logic for one set of group names: registered cheats by id and group, their last values
// in the meta file, and the overlay that lists them. `CheatManager<T_Group>` names the groups after an
// enumeration's members.
class CheatRegistry {
public:
    // The first group, always present.
    static constexpr const char* APP_INFO_NAME = "AppInfo";

    CheatRegistry() = default;
    // Takes the overlay with it: its rows execute through this registry.
    ~CheatRegistry();
    CheatRegistry(const CheatRegistry&) = delete;
    CheatRegistry& operator=(const CheatRegistry&) = delete;

    // Reads the meta file, makes the groups ("AppInfo", then `groupNames`), the overlay under an object
    // "[CheatManager]" that survives scene loads, and the two application labels. Once; a second call is
    // logged and does nothing.
    void Init(const std::vector<std::string>& groupNames);

    // The five kinds; each answers the new cheat's id, or -1 (logged) when refused.
    int RegisterButton(const std::string& group, const std::string& name, const std::string& description,
                       std::function<void()> action);
    int RegisterCheckBox(const std::string& group, const std::string& name, const std::string& description,
                         std::function<void(bool)> action);
    int RegisterInputField(const std::string& group, const std::string& name, const std::string& description,
                           std::function<void(const std::string&)> action);
    int RegisterSlider(const std::string& group, const std::string& name, const std::string& description,
                       std::function<void(float)> action);
    int RegisterLabel(const std::string& group, const std::string& name, const std::string& description,
                      std::function<std::string()> function);
    // Forgets a cheat.
    void UnRegister(int id);
    // Removes every group, so that nothing is registered or shown any more.
    void UnRegisterAll();

    // The last saved value of a cheat, or empty.
    std::string GetStatus(const std::string& groupName, const std::string& cheatName);
    // Saves a cheat's value.
    void SaveStatus(const std::string& groupName, const std::string& name, const std::string& status);
    // The selected group: the stored tab index within the groups.
    std::string GetSelectGroupName() const;
    // Shows the overlay with the selected group's rows, when there is a group.
    void Show();
    void Hide();

    bool IsInit() const { return _isInit; }
    // The cheat with `id`, or nullptr.
    const CheatItem* Item(int id) const {
        const auto found = _cheatItems.find(id);
        return found != _cheatItems.end() ? &found->second : nullptr;
    }
    // The overlay, or nullptr without its template.
    CheatView* View() const { return _cheatView.Get(); }
    const CheatMetaData& MetaData() const { return _metaData; }

private:
    // Turns a value text into the action's run; answers the result text.
    using Wrapper = std::function<std::string(const std::string&)>;

    int Register(const std::string& group, const std::string& name, const std::string& description,
                 E_CheatType kind, Wrapper wrapper);
    // The group's ids, or nullptr for no such group.
    std::vector<int>* Group(const std::string& name);
    // Selects tab `index`, shows its rows and answers the stored index.
    int SelectGroup(int index);
    void ShowGroupCheatItemList(const std::string& groupName);

    bool _isInit = false;
    CheatMetaData _metaData;
    platform::Ref<CheatView> _cheatView;
    // "[CheatManager]", the overlay's root.
    platform::Ref<platform::GameObject> root_;
    std::map<int, CheatItem> _cheatItems;
    // Group names with the ids of their cheats, in the order the groups were made.
    std::vector<std::pair<std::string, std::vector<int>>> _cheatGroups;
    int _cheatAutoIndex = 1;
};

}  // namespace Orrivane::Util
