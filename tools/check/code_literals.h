#pragma once

#include <string>
#include <vector>

#include "engine/core/data_node.h"

namespace wm {

/// The string literals that stand directly between one pair of brackets of C++ code, or outside all of them.
struct CallLiterals {
    struct Literal {
        DataNode value;
        bool isPrefix = false;  ///< The code appends to it, or it has a placeholder, where `value` then ends.
    };

    std::string function;  ///< As written, such as "StringMgr::Get"; empty when the brackets are no call.
    std::vector<Literal> literals;
};

std::vector<CallLiterals> ScanLiterals(const std::string& code, const std::string& fileName);

}  // namespace wm
