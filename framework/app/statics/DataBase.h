#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/app/statics/Data.h"
#include "framework/util/StringExtensions.h"
#include "platform/core/log/Log.h"

namespace Orrivane::Statics {

// The process-wide store of static-table rows, by row type and then by id or by key. Filled once at
// start-up; nothing is ever removed. Readers may look values up every time they need them.
class DataBase {
public:
    // Which map a bulk read walks.
    enum class TYPE_BY { ID = 0, KEY = 1 };

    // Parses one table (a JSON array: a header, then rows) into rows of type T, adding to and replacing
    // rows of earlier tables of the same type.
    template <typename T>
    static void Parse(std::string_view jsonString);
    // The row of type T with that id, or nullptr.
    template <typename T>
    static T* Get(int id);
    // The row of type T with that key, or nullptr.
    template <typename T>
    static T* Get(const std::string& key);
    // Whether type T has a row with that key.
    template <typename T>
    static bool ContainsKey(const std::string& key);
    // How many rows of type T are reachable by id.
    template <typename T>
    static int GetCount();
    // The ids of type T in table order.
    template <typename T>
    static std::vector<int> GetIds();
    // The keys of type T in table order.
    template <typename T>
    static std::vector<std::string> GetKeys();
    // Every row of type T in the order of the map `by` chooses; empty for any other `by`.
    template <typename T>
    static std::vector<T*> GetValues(TYPE_BY by);
    // The same rows, as the list form the callers of the template used.
    template <typename T>
    static std::vector<T*> GetValuesToList(TYPE_BY by) {
        return GetValues<T>(by);
    }
    // Whether the version list was found at start-up.
    static bool Initialized() { return _initialized; }
    // Marks the store as loaded.
    static void SetInitialized() { _initialized = true; }

private:
    // Rows under one kind of name, enumerated in the order their names were first stored.
    template <typename Name>
    struct Rows {
        std::vector<Name> order;
        std::unordered_map<Name, std::shared_ptr<Data>> byName;

        // Stores `row` under `name`; a name already there keeps its place.
        void Put(const Name& name, std::shared_ptr<Data> row) {
            auto [slot, added] = byName.try_emplace(name, row);
            if (added) {
                order.push_back(name);
            } else {
                slot->second = std::move(row);
            }
        }
        // The row under `name`, or nullptr.
        Data* Find(const Name& name) const {
            const auto found = byName.find(name);
            return found != byName.end() ? found->second.get() : nullptr;
        }
    };

    template <typename Name>
    using Store = std::unordered_map<std::type_index, Rows<Name>>;

    // The rows of type T under one kind of name, or nullptr when T has none.
    template <typename T, typename Name>
    static const Rows<Name>* RowsOf(const Store<Name>& store) {
        const auto found = store.find(typeid(T));
        return found != store.end() ? &found->second : nullptr;
    }

    static inline bool _initialized = false;
    static inline Store<int> object_set_by_id;
    static inline Store<std::string> object_set_by_key;
};

template <typename T>
void DataBase::Parse(std::string_view jsonString) {
    const auto table = nlohmann::ordered_json::parse(jsonString, nullptr, false);
    if (!table.is_array() || table.size() < 2) {
        platform::Log::Error(std::string("Static - ") + T::TypeName + "이 비어있습니다.");
        return;
    }
    const bool hasId = table[0].is_object() && table[0].contains("id");
    const bool hasKey = table[0].is_object() && table[0].contains("key");
    Rows<int>* byId = hasId ? &object_set_by_id[typeid(T)] : nullptr;
    Rows<std::string>* byKey = hasKey ? &object_set_by_key[typeid(T)] : nullptr;
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (!table[i].is_object()) {
            continue;
        }
        auto row = std::make_shared<T>();
        Util::StringExtensions::DecodeTo(&table[i], *row);
        if (byId != nullptr && row->id > 0) {
            byId->Put(row->id, row);
        }
        if (byKey != nullptr && !row->key.empty()) {
            byKey->Put(row->key, row);
        }
        row->ParseJson();
    }
}

template <typename T>
T* DataBase::Get(int id) {
    const Rows<int>* rows = RowsOf<T>(object_set_by_id);
    return rows != nullptr ? dynamic_cast<T*>(rows->Find(id)) : nullptr;
}

template <typename T>
T* DataBase::Get(const std::string& key) {
    const Rows<std::string>* rows = RowsOf<T>(object_set_by_key);
    return rows != nullptr ? dynamic_cast<T*>(rows->Find(key)) : nullptr;
}

template <typename T>
bool DataBase::ContainsKey(const std::string& key) {
    const Rows<std::string>* rows = RowsOf<T>(object_set_by_key);
    return rows != nullptr && rows->byName.contains(key);
}

template <typename T>
int DataBase::GetCount() {
    const Rows<int>* rows = RowsOf<T>(object_set_by_id);
    return rows != nullptr ? static_cast<int>(rows->order.size()) : 0;
}

template <typename T>
std::vector<int> DataBase::GetIds() {
    const Rows<int>* rows = RowsOf<T>(object_set_by_id);
    return rows != nullptr ? rows->order : std::vector<int>();
}

template <typename T>
std::vector<std::string> DataBase::GetKeys() {
    const Rows<std::string>* rows = RowsOf<T>(object_set_by_key);
    return rows != nullptr ? rows->order : std::vector<std::string>();
}

template <typename T>
std::vector<T*> DataBase::GetValues(TYPE_BY by) {
    std::vector<T*> values;
    const auto collect = [&values](const auto* rows) {
        if (rows == nullptr) {
            return;
        }
        for (const auto& name : rows->order) {
            if (T* row = dynamic_cast<T*>(rows->Find(name))) {
                values.push_back(row);
            }
        }
    };
    if (by == TYPE_BY::ID) {
        collect(RowsOf<T>(object_set_by_id));
    } else if (by == TYPE_BY::KEY) {
        collect(RowsOf<T>(object_set_by_key));
    }
    return values;
}

}  // namespace Orrivane::Statics
