#include "platform/core/scenes/SceneSerializer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ReferenceTable.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/scenes/World.h"

namespace platform {

namespace {

// Whether an integer in the file is one an int holds (an instance id, for one).
bool FitsInt(const nlohmann::json& number) {
    if (number.is_number_unsigned()) {
        return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    const std::int64_t value = number.get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

class FileReferences final : public ReferenceTable {
public:
    // The ids of the file and what they name, in the order the builder met them until `Seal` sorts them.
    std::vector<std::pair<long long, Object*>> byId;
    std::unordered_map<const Object*, long long> idOf;
    // The file the references come from, for the log.
    std::string source;

    // Sorts the ids for `Resolve`; an id met twice names what it was given last.
    void Seal() {
        const auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(byId.begin(), byId.end(), byNumber)) {
            std::stable_sort(byId.begin(), byId.end(), byNumber);
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < byId.size(); ++i) {
            if (i + 1 == byId.size() || byId[i + 1].first != byId[i].first) {
                byId[kept++] = byId[i];
            }
        }
        byId.resize(kept);
    }

    Object* Resolve(const nlohmann::json& reference) const override {
        if (!reference.is_object()) {
            return nullptr;
        }
        if (const auto ref = reference.find("ref"); ref != reference.end() && ref->is_number_integer()) {
            const long long id = ref->get<long long>();
            const auto found =
                std::lower_bound(byId.begin(), byId.end(), id,
                                 [](const auto& entry, long long key) { return entry.first < key; });
            if (found == byId.end() || found->first != id) {
                Log::Warning(source + ": a reference names id " + std::to_string(id) +
                             ", which the file does not hold; it stays empty");
                return nullptr;
            }
            return found->second;
        }
        if (const auto asset = reference.find("asset"); asset != reference.end() && asset->is_string()) {
            return Resources::Load(asset->get<std::string>());
        }
        if (const auto instance = reference.find("instance"); instance != reference.end()) {
            if (!instance->is_number_integer() || !FitsInt(*instance)) {
                Log::Warning(source + ": a reference names the instance " + instance->dump() +
                             ", which no object can have; it stays empty");
                return nullptr;
            }
            return Engine::Current().world().FindByInstanceId(instance->get<int>());
        }
        return nullptr;
    }

    nlohmann::json Describe(const Object& target) const override {
        if (const auto found = idOf.find(&target); found != idOf.end()) {
            return {{"ref", found->second}};
        }
        const GameObject* owner = dynamic_cast<const GameObject*>(&target);
        if (const auto* component = dynamic_cast<const Component*>(&target)) {
            owner = &component->gameObject();
        }
        if (owner != nullptr && !owner->assetPath().empty() &&
            &owner->transform().root() == &owner->transform()) {
            return {{"asset", owner->assetPath()}};
        }
        return {{"instance", target.GetInstanceID()}};
    }
};

struct PendingFields {
    Component* component;
    // The type's name where it stands in the file, for messages.
    std::string_view type;
    const nlohmann::json* fields;
};

// The members of an object of the file named in `names` (sorted as the object keeps its members), found
// in one pass over the object: found[i] is the member named names[i], or null. Other members are passed
// over. Anything but an object is refused with the error reading a member of it would give.
template <std::size_t N>
std::array<const nlohmann::json*, N> MembersOf(const nlohmann::json& object,
                                               const std::array<std::string_view, N>& names) {
    if (!object.is_object()) {
        throw nlohmann::json::type_error::create(
            306, std::string("cannot use value() with ") + object.type_name(), &object);
    }
    std::array<const nlohmann::json*, N> found{};
    std::size_t next = 0;
    for (const auto& [key, member] : object.get_ref<const nlohmann::json::object_t&>()) {
        while (next < N && names[next] < key) {
            ++next;
        }
        if (next == N) {
            break;
        }
        if (names[next] == key) {
            found[next++] = &member;
        }
    }
    return found;
}

// A text member where it stands, or `fallback` when there is none; one of another kind is refused with the
// error reading it as a text gives.
std::string_view TextOf(const nlohmann::json* member, std::string_view fallback) {
    if (member == nullptr) {
        return fallback;
    }
    if (const auto* text = member->get_ptr<const std::string*>()) {
        return *text;
    }
    throw nlohmann::json::type_error::create(
        302, std::string("type must be string, but is ") + member->type_name(), member);
}

// A coordinate of the file as a float; nullopt for anything else, a number beyond the float range too
// (converting 1e300 to a float is undefined).
std::optional<float> FloatOf(const nlohmann::json& number) {
    if (!number.is_number()) {
        return std::nullopt;
    }
    const double value = number.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// The first `count` numbers of a list, or nullopt when the list is missing (null), of another length or
// holds something else (`bad` says which of the last two).
std::optional<std::array<float, 4>> ReadFloats(const nlohmann::json* list, std::size_t count, bool& bad) {
    bad = false;
    if (list == nullptr) {
        return std::nullopt;
    }
    std::array<float, 4> values{};
    bad = !list->is_array() || list->size() != count;
    for (std::size_t i = 0; !bad && i < count; ++i) {
        const std::optional<float> value = FloatOf((*list)[i]);
        bad = !value;
        values[i] = value.value_or(0.0f);
    }
    return bad ? std::nullopt : std::optional(values);
}

struct EntryCount {
    std::size_t objects = 0;
    std::size_t components = 0;
};

// How many objects and components a list of entries holds, children included (walked without recursion,
// so a file nested too deep to build is still only counted).
EntryCount CountEntries(const nlohmann::json& entries) {
    EntryCount count;
    std::vector<const nlohmann::json*> lists{&entries};
    while (!lists.empty()) {
        const nlohmann::json& list = *lists.back();
        lists.pop_back();
        for (const nlohmann::json& entry : list) {
            if (!entry.is_object()) {
                continue;
            }
            ++count.objects;
            static constexpr std::array<std::string_view, 2> kLists = {"children", "components"};
            const auto [children, components] = MembersOf(entry, kLists);
            if (components != nullptr && components->is_array()) {
                count.components += components->size();
            }
            if (children != nullptr && children->is_array()) {
                lists.push_back(children);
            }
        }
    }
    return count;
}

class TreeBuilder {
    // The members of an object entry, in the order the entry keeps them.
    enum Member { kActive, kChildren, kComponents, kId, kLayer, kName, kPosition, kRotation, kScale, kTag };
    static constexpr std::array<std::string_view, 10> kMembers = {
        "active", "children", "components", "id", "layer", "name", "position", "rotation", "scale", "tag"};
    // The members of a component entry.
    enum ComponentMember { kEnabled, kFields, kComponentId, kType };
    static constexpr std::array<std::string_view, 4> kComponentMembers = {"enabled", "fields", "id", "type"};

public:
    // What `Mark` notes: how much of each list the entries before the next one made.
    struct Marked {
        std::size_t made;
        std::size_t pending;
        std::size_t ids;
    };

    // `count` is what the file holds, so that the builder's lists and the world's maps grow once.
    TreeBuilder(World& world, const std::string& source, EntryCount count) : world_(world), source_(source) {
        references_.source = source;
        references_.byId.reserve(count.objects + count.components);
        made_.reserve(count.objects);
        pending_.reserve(count.components);
        world_.Reserve(count.objects, count.components);
    }

    // Objects nest at most this deep; a deeper file is damaged or hostile, and building it would run the
    // stack out.
    static constexpr int kMaxDepth = 128;

    GameObject& BuildEntry(const nlohmann::json& entry, int depth = 1) {
        const auto members = MembersOf(entry, kMembers);
        const nlohmann::json* components = members[kComponents];
        GameObject& object = world_.CreateDetached(std::string(TextOf(members[kName], "GameObject")));
        made_.push_back(&object);
        Remember(members[kId], object);
        if (members[kTag] != nullptr) {
            object.set_tag(std::string(TextOf(members[kTag], "")));
        }
        object.set_layer(ReadLayer(members[kLayer]));
        Transform& transform = object.transform();
        transform.set_localPosition(ReadVector(members[kPosition], "position", Vector3::zero(), object));
        transform.set_localRotation(ReadRotation(members[kRotation], object));
        transform.set_localScale(ReadVector(members[kScale], "scale", Vector3::one(), object));
        if (components != nullptr) {
            for (const nlohmann::json& component : *components) {
                AddComponent(object, component);
            }
        }
        if (const nlohmann::json* children = members[kChildren]; children != nullptr && !children->empty()) {
            if (depth >= kMaxDepth) {
                Log::Error(source_ + ": \"" + object.name() + "\" nests deeper than " +
                           std::to_string(kMaxDepth) + " levels; its children are skipped");
            } else {
                for (const nlohmann::json& child : *children) {
                    BuildEntry(child, depth + 1).transform().SetParent(&transform, false);
                }
            }
        }
        // The active flag goes last so that building children under it never runs hooks.
        object.SetActive(members[kActive] == nullptr || members[kActive]->get<bool>());
        return object;
    }

    // A vector of three numbers; anything else is `fallback`, logged.
    Vector3 ReadVector(const nlohmann::json* list, const char* key, Vector3 fallback,
                       const GameObject& object) const {
        bool bad = false;
        const auto values = ReadFloats(list, 3, bad);
        if (bad) {
            Log::Error(source_ + ": the " + key + " of \"" + object.name() +
                       "\" is not three numbers of the float range; the default is used");
        }
        return values ? Vector3((*values)[0], (*values)[1], (*values)[2]) : fallback;
    }

    // Four numbers (a quaternion) or three (angles in degrees); anything else is no rotation, logged.
    Quaternion ReadRotation(const nlohmann::json* list, const GameObject& object) const {
        // What angles of nought make, worked out once: most entries have no rotation.
        static const Quaternion kNone = Quaternion::Euler(Vector3::zero());
        if (list == nullptr) {
            return kNone;
        }
        bool bad = false;
        if (list->is_array() && list->size() == 4) {
            if (const auto values = ReadFloats(list, 4, bad)) {
                return {(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
            }
        }
        if (!bad) {
            return Quaternion::Euler(ReadVector(list, "rotation", Vector3::zero(), object));
        }
        Log::Error(source_ + ": the rotation of \"" + object.name() +
                   "\" is not four numbers of the float range; no rotation is used");
        return Quaternion::identity();
    }

    // Marks where the next root entry begins, so that a damaged one can be taken back whole.
    Marked Mark() const { return {made_.size(), pending_.size(), references_.byId.size()}; }

    // Takes back what a damaged entry made since `mark`: its objects leave the world, their fields are not
    // read and no reference of the file reaches them, nor any earlier one by an id the entry gave again.
    void Abandon(Marked mark) {
        pending_.resize(mark.pending);
        std::unordered_set<long long> given;
        for (std::size_t i = mark.ids; i < references_.byId.size(); ++i) {
            given.insert(references_.byId[i].first);
        }
        references_.byId.resize(mark.ids);
        std::erase_if(references_.byId, [&given](const auto& entry) { return given.contains(entry.first); });
        for (std::size_t i = made_.size(); i > mark.made; --i) {
            const Ref<GameObject> object(made_[i - 1]);
            if (object) {
                world_.DestroyImmediate(*object);
            }
        }
        made_.resize(mark.made);
    }

    // The entry's layer, one of the 32; anything else (1e300 would not even convert) is layer 0, logged.
    int ReadLayer(const nlohmann::json* layer) const {
        if (layer == nullptr) {
            return 0;
        }
        if (layer->is_number_integer() && layer->get<std::int64_t>() >= 0 &&
            layer->get<std::int64_t>() < 32 &&
            !(layer->is_number_unsigned() && layer->get<std::uint64_t>() >= 32)) {
            return layer->get<int>();
        }
        Log::Error(source_ + ": the layer " + layer->dump() + " is none of the 32 layers; layer 0 is used");
        return 0;
    }

    void ReadFields() {
        references_.Seal();
        for (const PendingFields& pending : pending_) {
            FieldVisitor visitor = FieldVisitor::Reading(*pending.fields, references_, OwnerOf(pending));
            pending.component->Serialize(visitor);
        }
    }

private:
    // "<source>: <type> on <object>", put together at once.
    std::string OwnerOf(const PendingFields& pending) const {
        const std::string& name = pending.component->name();
        std::string owner;
        owner.reserve(source_.size() + pending.type.size() + name.size() + 6);
        owner.append(source_).append(": ").append(pending.type).append(" on ").append(name);
        return owner;
    }

    void Remember(const nlohmann::json* id, Object& object) {
        if (id != nullptr && id->is_number_integer()) {
            references_.byId.emplace_back(id->get<long long>(), &object);
        }
    }

    void AddComponent(GameObject& object, const nlohmann::json& entry) {
        const auto members = MembersOf(entry, kComponentMembers);
        const std::string_view type = TextOf(members[kType], "");
        std::unique_ptr<Component> component = TypeRegistry::CreateComponent(type);
        if (!component) {
            Log::Error(source_ + ": unknown component type \"" + std::string(type) + "\" on " +
                       object.name() + "; skipped");
            return;
        }
        Component* added = object.AddComponent(std::move(component));
        if (Behaviour* behaviour = added->AsBehaviour()) {
            behaviour->set_enabled(members[kEnabled] == nullptr || members[kEnabled]->get<bool>());
        }
        Remember(members[kComponentId], *added);
        if (const nlohmann::json* fields = members[kFields]; fields != nullptr && fields->is_object()) {
            pending_.push_back({added, type, fields});
        }
    }

    World& world_;
    const std::string& source_;
    FileReferences references_;
    std::vector<PendingFields> pending_;
    // Every object built, in order.
    std::vector<GameObject*> made_;
};

class TreeWriter {
public:
    void Number(const GameObject& object) {
        const long long id = nextId_++;
        references_.idOf[&object] = id;
        // The transform is written as part of its object's entry, so a reference to it names the object.
        references_.idOf[&object.transform()] = id;
        for (const auto& component : object.components()) {
            if (component->IsAlive() && component.get() != &object.transform()) {
                references_.idOf[component.get()] = nextId_++;
            }
        }
        for (const Transform* child : object.transform().children()) {
            Number(child->gameObject());
        }
    }

    nlohmann::json Entry(const GameObject& object) {
        const Transform& transform = object.transform();
        const Vector3 p = transform.localPosition();
        const Quaternion r = transform.localRotation();
        const Vector3 s = transform.localScale();
        nlohmann::json entry = {{"id", references_.idOf.at(&object)},
                                {"name", object.name()},
                                {"active", object.activeSelf()},
                                {"tag", object.tag()},
                                {"layer", object.layer()},
                                {"position", {p.x, p.y, p.z}},
                                {"rotation", {r.x, r.y, r.z, r.w}},
                                {"scale", {s.x, s.y, s.z}}};
        nlohmann::json components = nlohmann::json::array();
        for (const auto& component : object.components()) {
            if (component.get() != &transform && component->IsAlive()) {
                components.push_back(ComponentEntry(*component));
            }
        }
        entry["components"] = std::move(components);
        nlohmann::json children = nlohmann::json::array();
        for (const Transform* child : transform.children()) {
            children.push_back(Entry(child->gameObject()));
        }
        entry["children"] = std::move(children);
        return entry;
    }

private:
    nlohmann::json ComponentEntry(Component& component) {
        const std::string type = TypeRegistry::NameOf(component);
        if (type.empty()) {
            Log::Error("Component of an unregistered type on " + component.name() + " cannot be copied");
        }
        nlohmann::json fields = nlohmann::json::object();
        FieldVisitor visitor = FieldVisitor::Writing(fields, references_, component.name());
        component.Serialize(visitor);
        nlohmann::json entry = {{"id", references_.idOf.at(&component)}, {"type", type}, {"fields", fields}};
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) {
            entry["enabled"] = behaviour->enabled();
        }
        return entry;
    }

    FileReferences references_;
    long long nextId_ = 1;
};

// A tree copied without its file form: the objects built as TreeBuilder builds an entry of it (detached,
// the active flags last, so that no hook runs), then every component's fields handed over from the
// original's `Serialize` to the copy's (FieldVisitor::Copy). What it makes is what writing the tree and
// building the entry makes, except that values a file cannot carry (a coordinate that is not a finite
// number) are copied as they are.
class TreeCopier {
public:
    TreeCopier(World& world, const GameObject& root) : world_(world), root_(root) {}

    GameObject& Copy() {
        const EntryCount count = Count(root_);
        world_.Reserve(count.objects, count.components);
        copies_.reserve(2 * count.objects + count.components);
        pending_.reserve(count.components);
        GameObject& copy = CopyObject(root_, 1);
        CopyFields();
        return copy;
    }

private:
    struct Pending {
        Component* original;
        Component* copy;
        // The registered name of the component's type.
        const std::string* type;
    };

    // Whom the log names for fields of the copy: what was copied, then the component.
    struct Owner {
        const TreeCopier* copier;
        const Pending* pending;
    };

    static bool Copied(const Component& component, const GameObject& object) {
        return component.IsAlive() && &component != &object.transform();
    }

    static EntryCount Count(const GameObject& object) {
        EntryCount count{1, 0};
        for (const auto& component : object.components()) {
            count.components += Copied(*component, object) ? 1 : 0;
        }
        for (const Transform* child : object.transform().children()) {
            const EntryCount below = Count(child->gameObject());
            count.objects += below.objects;
            count.components += below.components;
        }
        return count;
    }

    // What the log names as the source of the copy.
    std::string Source() const { return "copy of " + root_.name(); }

    static std::string Describe(const void* subject) {
        const Owner& owner = *static_cast<const Owner*>(subject);
        return owner.copier->Source() + ": " + *owner.pending->type + " on " + owner.pending->copy->name();
    }

    GameObject& CopyObject(const GameObject& original, int depth) {
        GameObject& object = world_.CreateDetached(original.name());
        const Transform& from = original.transform();
        // A reference to the transform names its object, as in a file.
        copies_[&original] = &object;
        copies_[&from] = &object;
        object.set_tag(original.tag());
        object.set_layer(original.layer());
        Transform& transform = object.transform();
        transform.set_localPosition(from.localPosition());
        transform.set_localRotation(from.localRotation());
        transform.set_localScale(from.localScale());
        for (const auto& component : original.components()) {
            if (Copied(*component, original)) {
                AddComponent(object, *component);
            }
        }
        if (!from.children().empty()) {
            if (depth >= TreeBuilder::kMaxDepth) {
                Log::Error(Source() + ": \"" + object.name() + "\" nests deeper than " +
                           std::to_string(TreeBuilder::kMaxDepth) + " levels; its children are skipped");
            } else {
                for (const Transform* child : from.children()) {
                    CopyObject(child->gameObject(), depth + 1).transform().SetParent(&transform, false);
                }
            }
        }
        object.SetActive(original.activeSelf());
        return object;
    }

    // The copy is made by the registration of the original's own type, so it is a component of that
    // type too.
    void AddComponent(GameObject& object, Component& original) {
        const TypeInfo* info = TypeRegistry::Find(typeid(original));
        if (info == nullptr) {
            Log::Error("Component of an unregistered type on " + original.name() + " cannot be copied");
            copies_[&original] = nullptr;
            return;
        }
        Component* added = object.AddComponent(
            std::unique_ptr<Component>(static_cast<Component*>(info->create().release())));
        if (Behaviour* behaviour = added->AsBehaviour()) {
            // The copy is of the original's own type, so the original is a behaviour as well.
            behaviour->set_enabled(static_cast<const Behaviour&>(original).enabled());
        }
        copies_[&original] = added;
        pending_.push_back({&original, added, &info->name});
    }

    void CopyFields() {
        for (const Pending& pending : pending_) {
            const Owner owner{this, &pending};
            FieldVisitor::Copy(*pending.original, *pending.copy, copies_, arena_,
                               FieldOwner(&owner, Describe));
            // Nothing gathered outlives the component's copy: the next one starts the buffer afresh.
            arena_.release();
        }
    }

    World& world_;
    const GameObject& root_;
    // The entries of `copies_`; more than the buffer holds goes to the heap.
    std::array<std::byte, 16 * 1024> entryBuffer_;
    std::pmr::monotonic_buffer_resource entries_{entryBuffer_.data(), entryBuffer_.size()};
    FieldVisitor::CopyMap copies_{&entries_};
    std::vector<Pending> pending_;
    // The gathered field values of one component; more than the buffer holds goes to the heap.
    std::array<std::byte, 16 * 1024> buffer_;
    std::pmr::monotonic_buffer_resource arena_{buffer_.data(), buffer_.size()};
};

}  // namespace

std::vector<GameObject*> SceneSerializer::Build(World& world, const nlohmann::json& entries,
                                                const std::string& source) {
    std::vector<GameObject*> roots;
    if (!entries.is_array()) {
        Log::Error(source + ": expected a list of objects");
        return roots;
    }
    TreeBuilder builder(world, source, CountEntries(entries));
    for (const nlohmann::json& entry : entries) {
        if (!entry.is_object()) {
            Log::Error(source + ": an object entry is not an object; skipped");
            continue;
        }
        const auto mark = builder.Mark();
        try {
            roots.push_back(&builder.BuildEntry(entry));
        } catch (const nlohmann::json::exception& error) {
            builder.Abandon(mark);
            Log::Error(source + ": a damaged object entry was skipped (" + error.what() + ")");
        }
    }
    builder.ReadFields();
    return roots;
}

GameObject& SceneSerializer::Copy(World& world, const GameObject& root) {
    return TreeCopier(world, root).Copy();
}

nlohmann::json SceneSerializer::Write(const GameObject& root) {
    TreeWriter writer;
    writer.Number(root);
    return writer.Entry(root);
}

}  // namespace platform
