#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orrivane::Core {

// A reader for a small, line-based subset of YAML: a version line, optional tag lines, a "--- " line, then
// "name: value" scalars, "name:" followed by "- item" lines, and "name:" followed by a block indented by two
// more blanks. Lines that fit no rule are skipped; lookups of missing children give empty nodes.
class SimpleYaml {
public:
    static constexpr std::string_view TOKEN_YAMLVERSION = "%YAML ";
    static constexpr std::string_view TOKEN_TAG = "%TAG ";
    static constexpr std::string_view TOKEN_BEGIN_LINE = "--- ";
    static constexpr std::string_view TOKEN_VALUE_LINE = "- ";
    static constexpr std::string_view TOKEN_DEPTH = "  ";
    static constexpr int INDEX_OF_NAME = 0;
    static constexpr int INDEX_OF_VALUE = 1;

    // The root of `token`, or nullptr when it is empty (logged) or has no version line.
    static std::unique_ptr<SimpleYaml> TryParseYaml(std::string_view token);
    // Parses `token` into this node; false when it is empty or has no version line.
    bool TryParse(std::string_view token);

    // The first value, or "".
    std::string Value() const;
    // Every value: one for a scalar, one per item for a list, none for a map.
    const std::vector<std::string>& Values() const { return _values; }
    // The node's name; "" on the root.
    const std::string& Name() const { return _name; }
    // The tag line's text; set on the root only.
    const std::string& Tag() const { return _tag; }
    // The version line's text; set on the root only.
    const std::string& YamlVersion() const { return _yamlVersion; }
    // Whether the node has at least one child.
    bool HasChild() const { return !_childs.empty(); }
    // How many children the node has.
    int CountOfChild() const { return static_cast<int>(_childs.size()); }
    // The child `name`, or an empty node, so that chains of lookups never fail.
    const SimpleYaml& operator[](const std::string& name) const;

private:
    using Lines = std::vector<std::string>;

    // Parses the block at `depth` from line `index` into this node; answers where the caller goes on.
    std::size_t _TryParseValues(const Lines& lines, std::size_t index, const std::string& depth);
    // Adds the list child `name` from the lines after `index`; where parsing goes on, or nullopt.
    std::optional<std::size_t> TryAddValues(const Lines& lines, std::size_t index, const std::string& name,
                                            const std::string& depth);
    // Adds the nested block `name` from the lines after `index`; where parsing goes on, or nullopt.
    std::optional<std::size_t> TryAddChildNode(const Lines& lines, std::size_t index, const std::string& name,
                                               const std::string& depth);
    // A child named `name`, replacing one of that name.
    SimpleYaml& AddChild(const std::string& name);

    std::map<std::string, std::unique_ptr<SimpleYaml>> _childs;
    std::string _yamlVersion;
    std::string _tag;
    std::string _name;
    std::vector<std::string> _values;
};

}  // namespace Orrivane::Core
