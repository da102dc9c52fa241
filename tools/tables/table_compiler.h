#pragma once

#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "tools/tables/table_source.h"

namespace wm {

/// The rows that a source stands for, with names turned into numbers.
struct CompiledTables {
    /// A text that a language lacks, and for which it got the English one.
    struct Gap {
        StringMgr::ELanguage language;
        std::string refName;
    };

    StaticDataMgr tables;
    std::vector<Gap> missingTranslations;
};

/// The first mistake is an Error that names its file, line, row and field.
CompiledTables CompileTables(const TableSource& source);

}  // namespace wm
