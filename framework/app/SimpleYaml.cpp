/*
 * Parses the text by recursive descent over its lines, with the indentation as the only sign of
 * nesting. The header lines are read first; the body then goes to a block parser that adds one
 * child per name and calls itself for deeper blocks. Each step returns the index of the first line
 * it did not use, and the caller goes on from there.
 */
#include "framework/app/SimpleYaml.h"

#include "platform/core/log/Log.h"
#include "platform/runtime/text/Text.h"

namespace Orrivane::Core {

namespace {

// `text` split at every line feed; carriage returns stay in the lines.
std::vector<std::string> SplitLines(std::string_view text) {
    const std::vector<std::string_view> parts = platform::Text::Split(text, '\n');
    return {parts.begin(), parts.end()};
}

// `text` without any occurrence of `token`.
std::string RemoveAll(std::string text, std::string_view token) {
    // The token must not be empty, or the search would find the same spot forever.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
        text.erase(at, token.size());
    }
    return text;
}

}  // namespace

std::unique_ptr<SimpleYaml> SimpleYaml::TryParseYaml(std::string_view token) {
    if (token.empty()) {
        platform::Log::Error("[Orrivane.SimpleYaml.TryParseYaml] token 이 null 입니다.");
        return nullptr;
    }
    auto root = std::make_unique<SimpleYaml>();
    return root->TryParse(token) ? std::move(root) : nullptr;
}

bool SimpleYaml::TryParse(std::string_view token) {
    if (token.empty()) {
        return false;
    }
    const Lines lines = SplitLines(token);
    if (!lines[0].starts_with(TOKEN_YAMLVERSION)) {
        platform::Log::Info("[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다.");
        return false;
    }
    _yamlVersion = RemoveAll(lines[0], TOKEN_YAMLVERSION);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].starts_with(TOKEN_TAG)) {
            _tag = RemoveAll(lines[i], TOKEN_TAG);
        } else if (lines[i].starts_with(TOKEN_BEGIN_LINE)) {
            // The empty depth is a prefix of every line, so this call runs to the end of the text
            // and its result is not needed. A text without a begin line still parses, as a root
            // without children.
            _TryParseValues(lines, i + 1, "");
            break;
        }
    }
    return true;
}

std::string SimpleYaml::Value() const {
    return _values.empty() ? "" : _values.front();
}

const SimpleYaml& SimpleYaml::operator[](const std::string& name) const {
    static const SimpleYaml empty;
    const auto found = _childs.find(name);
    return found != _childs.end() ? *found->second : empty;
}

std::size_t SimpleYaml::_TryParseValues(const Lines& lines, std::size_t index, const std::string& depth) {
    // The block ends at the first line that lacks its indentation. Every path through the body
    // moves the index forward, so the loop ends.
    while (index < lines.size() && lines[index].starts_with(depth)) {
        const std::string& line = lines[index];
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            ++index;
            continue;
        }
        // With a depth of two blanks, "  guid: abc" has its colon at 6, which gives the name
        // "guid" and, after one blank is dropped, the value "abc". Only the first colon splits, so
        // a value may hold more of them.
        const std::string name = line.substr(depth.size(), colon - depth.size());
        std::string value = line.substr(colon + 1);
        if (value.starts_with(' ')) {
            value.erase(0, 1);
        }
        if (!value.empty()) {
            AddChild(name)._values.push_back(value);
            ++index;
            continue;
        }
        // Nothing follows the colon, so the next lines decide: list items are tried first, then a
        // deeper block. When neither fits, the name gets no child and only its own line is passed
        // over.
        std::optional<std::size_t> next = TryAddValues(lines, index, name, depth);
        if (!next) {
            next = TryAddChildNode(lines, index, name, depth);
        }
        index = next.value_or(index + 1);
    }
    return index;
}

std::optional<std::size_t> SimpleYaml::TryAddValues(const Lines& lines, std::size_t index,
                                                    const std::string& name, const std::string& depth) {
    const std::string marker = depth + std::string(TOKEN_VALUE_LINE);
    std::vector<std::string> items;
    std::size_t next = index + 1;
    // An item line only has to hold the marker somewhere, and every marker in it goes.
    for (; next < lines.size() && lines[next].find(marker) != std::string::npos; ++next) {
        items.push_back(RemoveAll(lines[next], marker));
    }
    if (items.empty()) {
        return std::nullopt;
    }
    AddChild(name)._values = std::move(items);
    return next;
}

std::optional<std::size_t> SimpleYaml::TryAddChildNode(const Lines& lines, std::size_t index,
                                                       const std::string& name, const std::string& depth) {
    const std::string deeper = depth + std::string(TOKEN_DEPTH);
    if (index + 1 >= lines.size() || !lines[index + 1].starts_with(deeper)) {
        return std::nullopt;
    }
    return AddChild(name)._TryParseValues(lines, index + 1, deeper);
}

SimpleYaml& SimpleYaml::AddChild(const std::string& name) {
    auto child = std::make_unique<SimpleYaml>();
    child->_name = name;
    SimpleYaml& added = *child;
    // The child lives on the heap, so the reference taken above survives this move. An earlier
    // child of the same name is destroyed here.
    _childs[name] = std::move(child);
    return added;
}

}  // namespace Orrivane::Core
