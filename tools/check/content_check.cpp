/*
 * Runs the whole content check: it lists the resources, bakes and loads the tables, then lets the
 * separate checks add to one Inspection. The objects folder stays laid over the resources
 * throughout. The tables must be loaded before the checks, which read them from StaticDataMgr.
 */
#include "tools/check/content_check.h"

#include <filesystem>

#include "engine/base/resources.h"
#include "engine/base/temp_folder.h"
#include "tools/check/inspection.h"
#include "tools/tables/table_compiler.h"
#include "tools/tables/table_writer.h"

namespace wm {
namespace {

/// Lays a folder over the resources while it lives.
class Overlay {
public:
    explicit Overlay(std::string folder) : mFolder(std::move(folder)) { Resources::AddRoot(mFolder); }
    ~Overlay() { Resources::RemoveRoot(mFolder); }
    // A copy would remove the same root a second time.
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

private:
    std::string mFolder;
};

/// Through the table files, as the game gets them.
void LoadTables(const TableSource& source) {
    // Declared before the overlay, so the folder is deleted only after its root is removed.
    const TempFolder baked;
    WriteTables(CompileTables(source).tables, baked.Path("Xml"));
    const Overlay overlay(baked.Path());
    // Clears what an earlier load left behind.
    StaticDataMgr::Instance() = {};
    StaticDataMgr::Instance().LoadData();
    StringMgr::Initialize();
}

void ListResources(const std::string& root, std::set<std::string>& paths) {
    if (!std::filesystem::exists(root)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The file Cards/ant.png below the root is listed as "Cards/ant".
        if (entry.is_regular_file())
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
}

}  // namespace

std::vector<std::string> CheckContent(const std::string& contentFolder, const std::string& codeFolder) {
    const std::string objectsFolder = contentFolder + "/objects";
    const Overlay objects(objectsFolder);
    Inspection inspection;
    try {
        ListResources(Resources::Root(), inspection.resources);
        ListResources(objectsFolder, inspection.resources);
        inspection.source = TableSource::Read(contentFolder);
        LoadTables(inspection.source);
        CheckTables(inspection);
        CheckAbilities(inspection);
        CheckTexts(inspection);
        CheckRequests(inspection, objectsFolder, codeFolder);
    } catch (const Error& error) {
        // An error ends the run, but the faults found before it are still returned.
        inspection.Fault(error.what());
    }
    return inspection.faults;
}

}  // namespace wm
