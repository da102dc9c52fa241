/*
 * Splits C++ code into tokens with one regular expression and files each string literal under the
 * innermost open bracket. In f("a", g("b")), "a" belongs to f and "b" to g.
 */
#include "tools/check/code_literals.h"

#include <algorithm>

#include "engine/base/regex.h"

namespace wm {

std::vector<CallLiterals> ScanLiterals(const std::string& code, const std::string& fileName) {
    // Comments and characters are matched only to be passed over.
    static const Regex kToken(
        R"re(//.*|/\*(?s:.*?)\*/|'(?:\\.|[^'\\])'|"((?:\\.|[^"\\\n])*)"(\s*\+)?|([\w:]*)(?:<[\w:]*>)?\(|\))re");
    const auto file = std::make_shared<const std::string>(fileName);
    std::vector<CallLiterals> calls(1);
    // Indices into `calls`, which stay valid as it grows. Entry 0 collects literals outside all
    // brackets and is not popped, so back() works even after a surplus ")".
    std::vector<std::size_t> open{0};
    for (const Regex::Match& token : kToken.FindAll(code)) {
        const std::string& whole = token.groups[0];
        if (whole.starts_with('"')) {
            CallLiterals& call = calls[open.back()];
            const std::string& text = token.groups[1];
            const auto line = 1 + std::count(code.data(), code.data() + token.position, '\n');
            call.literals.push_back({
                .value = {.kind = DataNode::EKind::Text,
                          .text = text.substr(0, text.find('{')),
                          .file = file,
                          .line = static_cast<int>(line)},
                .isPrefix =
                    !token.groups[2].empty() || text.find('{') != std::string::npos || call.function == "Concat",
            });
        } else if (whole == ")") {
            if (open.size() > 1) open.pop_back();
        } else if (!whole.starts_with('/') && whole.ends_with('(')) {
            open.push_back(calls.size());
            calls.push_back({.function = token.groups[3]});
        }
    }
    std::erase_if(calls, [](const CallLiterals& call) { return call.literals.empty(); });
    return calls;
}

}  // namespace wm
