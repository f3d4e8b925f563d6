#pragma once

#include <cstddef>
#include <memory_resource>
#include <new>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/objects/FieldOwner.h"

namespace platform {

// The fields of one object or record on their way to its copy: the values the original's `Serialize`
// hands over are gathered (copied into the arena, as `Serialize` may hand over temporaries), then handed
// in the same order to the copy's `Serialize`. A handed field must have the name and the type of the
// gathered one; the first that does not ends the copy of these fields, logged, and every later field
// keeps the value it has.
class FieldCopy {
    struct Gathered {
        const char* name;
        const std::type_info* type;
        void* value;
        // Null for a value that needs no destructor.
        void (*destroy)(void*);
    };

    // Fields a component commonly lists: the list grows past them only for long ones.
    static constexpr std::size_t kUsualFields = 16;

    std::pmr::memory_resource& arena_;
    std::pmr::vector<Gathered> fields_;
    // The next field to hand over.
    std::size_t next_ = 0;
    bool handing_ = false;
    // A handed field did not match: nothing more is handed over.
    bool broken_ = false;

public:
    explicit FieldCopy(std::pmr::memory_resource& arena) : arena_(arena), fields_(&arena) {
        fields_.reserve(kUsualFields);
    }
    FieldCopy(const FieldCopy&) = delete;
    FieldCopy& operator=(const FieldCopy&) = delete;
    ~FieldCopy();

    // Where the gathered values live; nested records gather theirs there too.
    std::pmr::memory_resource& arena() const { return arena_; }
    // True once the gathering is over and the fields go to the copy.
    bool handing() const { return handing_; }
    void StartHanding() { handing_ = true; }

    // Keeps a copy of one field of the original.
    template <typename T>
    void Gather(const char* name, const T& value) {
        Gathered& gathered = fields_.emplace_back(Gathered{name, &typeid(T), nullptr, nullptr});
        gathered.value = new (arena_.allocate(sizeof(T), alignof(T))) T(value);
        if constexpr (!std::is_trivially_destructible_v<T>) {
            gathered.destroy = [](void* held) { static_cast<T*>(held)->~T(); };
        }
    }

    // The gathered value of the next field, or nullptr when it has another name or type or the gathering
    // ran out (logged with `owner`, once) or an earlier field did not match.
    template <typename T>
    const T* Next(const char* name, const FieldOwner& owner) {
        if (broken_) {
            return nullptr;
        }
        if (next_ < fields_.size() && *fields_[next_].type == typeid(T) &&
            std::string_view(fields_[next_].name) == name) {
            return static_cast<const T*>(fields_[next_++].value);
        }
        Break(name, owner);
        return nullptr;
    }

    // Logs gathered fields that the copy's `Serialize` never asked for.
    void Finish(const FieldOwner& owner);

private:
    void Break(const char* name, const FieldOwner& owner);
};

}  // namespace platform
