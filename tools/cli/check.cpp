#include <cstdio>

#include "tools/check/content_check.h"
#include "tools/cli/command.h"

namespace wm::tool {
namespace {

class CheckCommand : public Command {
public:
    CheckCommand()
        : Command("check", "Look for faults in the tables, texts and scenes, and for what the code misses") {}

    void Declare(Options& options) override {
        options.Add("--content", mContent, "The folder that holds tables/, strings/ and objects/");
        options.Add("--code", mCode, "The folder of the game's sources");
    }

    bool Run(Figures& figures) override {
        const std::vector<std::string> faults = CheckContent(mContent, mCode);
        for (const std::string& fault : faults) std::puts(fault.c_str());
        figures.Set("faults", faults.size());
        return faults.empty();
    }

private:
    std::string mContent = "content";
    std::string mCode = "src";
} command;

}  // namespace
}  // namespace wm::tool
