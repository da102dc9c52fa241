#include "engine/base/resources.h"
#include "engine/base/settings.h"
#include "tools/cli/command.h"
#include "tools/tables/table_compiler.h"
#include "tools/tables/table_writer.h"

namespace wm::tool {
namespace {

class TablesCommand : public Command {
public:
    TablesCommand()
        : Command("tables", "Bake the tables and texts of a content folder into the encrypted table files") {}

    void Declare(Options& options) override {
        options.Add("--content", mContent, "The folder that holds tables/ and strings/");
        options.Add("--out", mOut, "The folder for the table files");
        options.Add("--settings", mSettings, "A settings file, with other table keys, to lay over the build's");
    }

    bool Run(Figures& figures) override {
        if (!mSettings.empty()) Settings::Overlay(mSettings);
        const CompiledTables compiled = CompileTables(TableSource::Read(mContent));
        WriteTables(compiled.tables, mOut);
        StaticDataMgr::ForEachTable(compiled.tables,
                                    [&](const char* name, const auto& table) { figures.Set(name, table.size()); });
        figures.Set("missing_translations", compiled.missingTranslations.size());
        return true;
    }

private:
    std::string mContent = "content";
    std::string mOut = Resources::Root() + "/Xml";
    std::string mSettings;
} command;

}  // namespace
}  // namespace wm::tool
