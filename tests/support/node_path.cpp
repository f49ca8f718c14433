/*
 * Looks up nodes by a path and prints trees for failure messages. findNode cuts the path at each
 * '/', parses the piece into a Step and searches below the node found so far. The choice at each
 * step is final: "a/b" gives null when the nearest "a" has no "b" below it, even if another "a"
 * does.
 */
#include "support/node_path.h"

#include <cxxabi.h>

#include <charconv>
#include <deque>
#include <memory>
#include <typeinfo>

#include "platform/engine/node.h"

namespace testing_support {

namespace {

struct Step {
    // Points into the caller's path, so a Step must not outlive that string.
    std::string_view name;
    bool byTag = false;
    int tag = 0;
};

// A step "#12" names a tag; anything else (also "#" followed by text) a name.
Step parseStep(std::string_view text) {
    Step step{text};
    if (text.size() > 1 && text.front() == '#') {
        const char* first = text.data() + 1;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, step.tag);
        // The number must reach the end of the text: "#12" is tag 12, while "#12a" stays a name,
        // '#' included.
        step.byTag = error == std::errc{} && end == last;
    }
    return step;
}

bool matches(const engine::Node& node, const Step& step) {
    return step.byTag ? node.getTag() == step.tag : node.getName() == step.name;
}

// The queue starts with the children, so a step can't match the node it starts from.
engine::Node* nearestBelow(engine::Node* from, const Step& step) {
    std::deque<engine::Node*> queue(from->getChildren().begin(), from->getChildren().end());
    while (!queue.empty()) {
        engine::Node* node = queue.front();
        queue.pop_front();
        if (matches(*node, step)) return node;
        queue.insert(queue.end(), node->getChildren().begin(), node->getChildren().end());
    }
    return nullptr;
}

std::string kindOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. The mangled name
    // serves when demangling fails.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

void describe(const engine::Node& node, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node.getName().empty() ? "(unnamed)" : "\"" + node.getName() + "\"";
    out += " #" + std::to_string(node.getTag()) + " " + kindOf(node);
    if (!node.isVisible()) out += " hidden";
    out += '\n';
    for (const engine::Node* child : node.getChildren()) describe(*child, depth + 1, out);
}

}  // namespace

engine::Node* findNode(engine::Node* root, std::string_view path) {
    engine::Node* node = root;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty pieces are skipped, so "/a//b" means "a/b", and an empty path gives the root
        // itself.
        if (step.empty()) continue;
        node = nearestBelow(node, parseStep(step));
    }
    return node;
}

std::string describeTree(const engine::Node* root) {
    std::string out;
    if (root) describe(*root, 0, out);
    return out;
}

}  // namespace testing_support
