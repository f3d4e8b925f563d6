#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/util/IPoolBase.h"
#include "framework/util/IPoolObject.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Util {

// The core of the framework's generic pools. T is the handle the pool keeps of each object: a
// std::shared_ptr of a plain object or a platform::Ref of an engine component, so that a destroyed
// component is told from a null one without touching freed memory. Objects are made by the generator
// from Origin and disposed of by the terminator; the total stays within Capacity, which grows on demand
// up to Limit. The last object returned is the first handed out again.
//
// C++ does not reach a derived class's hooks while the base is being built, so every derived pool calls
// Initialize at the end of its own constructor: that is where the first `capacity` objects are made.
template <typename T>
class PoolBase : public IPoolBase {
public:
    using Generator = std::function<T(const T&)>;
    using Terminator = std::function<void(const T&)>;

    // The largest capacity a pool may have.
    static constexpr int Limit = 2147483591;

protected:
    // The objects handed out and not yet returned.
    std::vector<T> actives;
    // The stored objects; Get takes from the end, Return appends.
    std::vector<T> inactives;
    // The template given to the generator.
    T Origin;
    // Makes one object from Origin; may answer a null handle.
    Generator generator;
    // Disposes of an object for good.
    Terminator terminator;

private:
    // The most objects, active and stored together, the pool holds.
    int capacity_ = 0;

public:
    // Keeps the template and the two functions; throws "PoolBase : generator is null" or
    // "PoolBase : terminator is null" when one is missing.
    PoolBase(T origin, Generator makeOne, Terminator disposeOne);
    // Lets every object still held forget the pool; disposing of them is the owner's Clear.
    ~PoolBase() override;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    // 4 below 4, else the smallest power of two not below `count`, at most Limit; the job runner sizes its
    // key buffer by it too.
    static int GetOptimalCapacity(int count);

    // The capacity.
    int Capacity() const { return capacity_; }
    // Active plus stored objects.
    int Count() const { return ActiveCount() + InactiveCount(); }
    // Objects handed out.
    int ActiveCount() const { return static_cast<int>(actives.size()); }
    // Objects stored.
    int InactiveCount() const { return static_cast<int>(inactives.size()); }
    // Capacity minus the active objects.
    int AvailableCount() const { return capacity_ - ActiveCount(); }
    // How many more objects may be made.
    int EmptyCount() const { return capacity_ - Count(); }

    // A stored object, else a new one (growing the capacity by one when allowed); a null handle when the
    // pool is full or making one failed.
    T Get(bool increaseCapacity);
    // Takes a handed-out object back; anything else is ignored.
    void Return(const T& item);
    // Takes every handed-out object back.
    void ReturnAll();
    // Disposes of an object the pool holds (a handed-out one is returned first); Capacity stays.
    void Terminate(const T& item);
    // Disposes of every object, handed out or stored; Capacity stays.
    virtual void Clear(bool trimExcess);
    // Whether the object is active or stored here.
    bool Contains(const T& item) const {
        return Find(actives, item) != actives.end() || Find(inactives, item) != inactives.end();
    }
    // Sets the capacity, disposing of stored objects beyond it; refused below ActiveCount or above Limit.
    virtual void Resize(int capacity, bool trimExcess);
    // Makes up to `count` objects ahead of need and stores them; nothing when they would not all fit.
    void Prepare(int count, bool increaseCapacity);
    // Sorts the stored objects; the one that sorts last is handed out next.
    void SortInactives(const std::function<bool(const T&, const T&)>& less) {
        std::sort(inactives.begin(), inactives.end(), less);
    }
    // The live handed-out and stored objects; the pool must not change during a walk.
    const std::vector<T>& GetActives() const { return actives; }
    const std::vector<T>& GetInactives() const { return inactives; }
    // Snapshots of the handed-out and stored objects.
    std::vector<T> CloneActives() const { return actives; }
    std::vector<T> CloneInactives() const { return inactives; }

    // The untyped face: the object is found among this pool's objects, or counts as absent.
    bool Contains(const IPoolObject* item) const final { return Contains(Typed(item)); }
    void Return(const IPoolObject* item) final { Return(Typed(item)); }
    void Terminate(const IPoolObject* item) final { Terminate(Typed(item)); }

protected:
    // Resize to `capacity` and make that many stored objects; a negative capacity throws.
    void Initialize(int capacity);
    // Hooks raised on the pool, empty here.
    virtual void OnGenerate(const T& /*item*/) {}
    virtual void OnGet(const T& /*item*/) {}
    virtual void OnReturn(const T& /*item*/) {}
    virtual void OnTerminate(const T& /*item*/) {}
    // Fits the storage to its contents.
    void TrimExcess();
    // True only for a handle never set, as opposed to one whose object was destroyed.
    static bool IsTrueNull(const T& obj);

private:
    static typename std::vector<T>::const_iterator Find(const std::vector<T>& list, const T& item) {
        return std::find(list.begin(), list.end(), item);
    }
    // The object's own face of the pool contract, when it has one (and still lives).
    static IPoolObject* PoolObjectOf(const T& item);
    // The held handle of an untyped object, or a null handle.
    T Typed(const IPoolObject* item) const;
    static void CheckCapacity(int capacity);
    bool TryGenerate(T& item);
    void RaiseGet(const T& item);
    void RaiseReturn(const T& item);
    void RaiseTerminate(const T& item);
    // Terminates the stored objects from `first` to the end and drops them.
    void TerminateStoredFrom(std::size_t first);
};

template <typename T>
PoolBase<T>::PoolBase(T origin, Generator makeOne, Terminator disposeOne) {
    if (!makeOne) {
        throw std::invalid_argument("PoolBase : generator is null");
    }
    if (!disposeOne) {
        throw std::invalid_argument("PoolBase : terminator is null");
    }
    Origin = std::move(origin);
    generator = std::move(makeOne);
    terminator = std::move(disposeOne);
}

template <typename T>
PoolBase<T>::~PoolBase() {
    for (const std::vector<T>* list : {&actives, &inactives}) {
        for (const T& item : *list) {
            if (IPoolObject* poolObject = PoolObjectOf(item); poolObject && poolObject->OwnPool() == this) {
                poolObject->set_OwnPool(nullptr);
            }
        }
    }
}

template <typename T>
void PoolBase<T>::Initialize(int capacity) {
    Resize(capacity, false);
    Prepare(capacity, true);
}

template <typename T>
T PoolBase<T>::Get(bool increaseCapacity) {
    if (!inactives.empty()) {
        T item = inactives.back();
        inactives.pop_back();
        actives.push_back(item);
        RaiseGet(item);
        return item;
    }
    if (increaseCapacity && EmptyCount() <= 0) {
        Resize(capacity_ + 1, false);
    }
    T item{};
    if (EmptyCount() < 1 || !TryGenerate(item)) {
        return T{};
    }
    actives.push_back(item);
    RaiseGet(item);
    return item;
}

template <typename T>
void PoolBase<T>::Return(const T& item) {
    const auto found = IsTrueNull(item) ? actives.end() : Find(actives, item);
    if (found == actives.end()) {
        return;
    }
    const T kept = item;
    actives.erase(found);
    RaiseReturn(kept);
    inactives.push_back(kept);
}

template <typename T>
void PoolBase<T>::ReturnAll() {
    for (const T& item : actives) {
        RaiseReturn(item);
    }
    inactives.insert(inactives.end(), actives.begin(), actives.end());
    actives.clear();
}

template <typename T>
void PoolBase<T>::Terminate(const T& item) {
    if (IsTrueNull(item)) {
        return;
    }
    const T kept = item;
    if (const auto active = Find(actives, kept); active != actives.end()) {
        actives.erase(active);
        RaiseReturn(kept);
        RaiseTerminate(kept);
    } else if (const auto stored = Find(inactives, kept); stored != inactives.end()) {
        inactives.erase(stored);
        RaiseTerminate(kept);
    }
}

template <typename T>
void PoolBase<T>::Clear(bool trimExcess) {
    for (const T& item : actives) {
        RaiseReturn(item);
        RaiseTerminate(item);
    }
    actives.clear();
    TerminateStoredFrom(0);
    if (trimExcess) {
        TrimExcess();
    }
}

template <typename T>
void PoolBase<T>::Resize(int capacity, bool trimExcess) {
    CheckCapacity(capacity);
    if (capacity == capacity_) {
        return;
    }
    if (capacity > Limit) {
        platform::Log::Info("Resize : capacity greater than Limit(" + std::to_string(capacity) + "/" +
                            std::to_string(Limit) + ")");
        return;
    }
    if (capacity < ActiveCount()) {
        return;
    }
    const bool shrinks = capacity < capacity_;
    const int surplus = Count() - capacity;
    capacity_ = capacity;
    if (!shrinks) {
        return;
    }
    if (surplus > 0) {
        const std::size_t stored = inactives.size();
        TerminateStoredFrom(
            static_cast<std::size_t>(surplus) >= stored ? 0 : stored - static_cast<std::size_t>(surplus));
    }
    if (trimExcess) {
        TrimExcess();
    }
}

template <typename T>
void PoolBase<T>::Prepare(int count, bool increaseCapacity) {
    if (count <= 0) {
        return;
    }
    if (increaseCapacity && EmptyCount() < count) {
        // Growth past Limit is refused (and logged) by Resize; the sum is taken wide so that it cannot wrap
        // into a negative capacity.
        const long long grown = static_cast<long long>(capacity_) + count;
        Resize(static_cast<int>(std::min<long long>(grown, std::numeric_limits<int>::max())), false);
    }
    if (EmptyCount() < count) {
        return;
    }
    const std::size_t wanted = inactives.size() + static_cast<std::size_t>(count);
    if (inactives.capacity() < wanted) {
        inactives.reserve(static_cast<std::size_t>(GetOptimalCapacity(static_cast<int>(wanted))));
    }
    for (int i = 0; i < count; ++i) {
        T item{};
        if (TryGenerate(item)) {
            RaiseReturn(item);
            inactives.push_back(item);
        }
    }
}

template <typename T>
void PoolBase<T>::TrimExcess() {
    actives.shrink_to_fit();
    std::vector<T> trimmed;
    trimmed.reserve(static_cast<std::size_t>(GetOptimalCapacity(InactiveCount())));
    trimmed.assign(inactives.begin(), inactives.end());
    inactives.swap(trimmed);
}

template <typename T>
bool PoolBase<T>::IsTrueNull(const T& obj) {
    if constexpr (requires { obj.IsUnset(); }) {
        return obj.IsUnset();
    } else {
        return obj == nullptr;
    }
}

template <typename T>
int PoolBase<T>::GetOptimalCapacity(int count) {
    if (count < 4) {
        return 4;
    }
    if (count >= Limit) {
        return Limit;
    }
    long long power = 4;
    while (power < count) {
        power *= 2;
    }
    return power > Limit ? Limit : static_cast<int>(power);
}

template <typename T>
IPoolObject* PoolBase<T>::PoolObjectOf(const T& item) {
    if constexpr (requires { item.Get(); }) {
        return dynamic_cast<IPoolObject*>(item.Get());
    } else {
        return dynamic_cast<IPoolObject*>(item.get());
    }
}

template <typename T>
T PoolBase<T>::Typed(const IPoolObject* item) const {
    if (item == nullptr) {
        return T{};
    }
    for (const std::vector<T>* list : {&actives, &inactives}) {
        for (const T& held : *list) {
            if (PoolObjectOf(held) == item) {
                return held;
            }
        }
    }
    return T{};
}

template <typename T>
void PoolBase<T>::CheckCapacity(int capacity) {
    if (capacity < 0) {
        throw std::out_of_range("capacity");
    }
}

template <typename T>
bool PoolBase<T>::TryGenerate(T& item) {
    try {
        item = generator(Origin);
        if (IsTrueNull(item)) {
            return false;
        }
        if (IPoolObject* poolObject = PoolObjectOf(item)) {
            poolObject->set_OwnPool(this);
        }
        OnGenerate(item);
        if (IPoolObject* poolObject = PoolObjectOf(item)) {
            poolObject->OnGenerate();
        }
        return true;
    } catch (...) {
        platform::Log::Exception(std::current_exception());
        if (!IsTrueNull(item)) {
            RaiseTerminate(item);
        }
        item = T{};
        return false;
    }
}

template <typename T>
void PoolBase<T>::RaiseGet(const T& item) {
    OnGet(item);
    if (IPoolObject* poolObject = PoolObjectOf(item)) {
        poolObject->OnGet();
    }
}

template <typename T>
void PoolBase<T>::RaiseReturn(const T& item) {
    OnReturn(item);
    if (IPoolObject* poolObject = PoolObjectOf(item)) {
        poolObject->OnReturn();
    }
}

template <typename T>
void PoolBase<T>::RaiseTerminate(const T& item) {
    try {
        OnTerminate(item);
        if (IPoolObject* poolObject = PoolObjectOf(item)) {
            poolObject->OnTerminate();
            poolObject->set_OwnPool(nullptr);
        }
    } catch (...) {
        platform::Log::Exception(std::current_exception());
    }
    try {
        terminator(item);
    } catch (...) {
        platform::Log::Exception(std::current_exception());
    }
}

template <typename T>
void PoolBase<T>::TerminateStoredFrom(std::size_t first) {
    const std::vector<T> doomed(inactives.begin() + static_cast<std::ptrdiff_t>(first), inactives.end());
    inactives.erase(inactives.begin() + static_cast<std::ptrdiff_t>(first), inactives.end());
    for (const T& item : doomed) {
        RaiseTerminate(item);
    }
}

}  // namespace Orrivane::Util
