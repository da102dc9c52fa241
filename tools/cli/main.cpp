#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "engine/base/text.h"
#include "tools/cli/command.h"

namespace wm::tool {
namespace {

template <class T>
void AddValue(CLI::App& app, const std::string& name, T& value, const std::string& help) {
    app.add_option(name, value, help)->required(!name.starts_with("--"))->capture_default_str();
}

std::string Quoted(const std::string& text) {
    return '"' + ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
}

int Run(Command& command) {
    Figures figures;
    bool succeeded = false;
    try {
        succeeded = command.Run(figures);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        figures.SetText("error", error.what());
    }
    std::cout << figures.Json() << '\n';
    return succeeded ? 0 : 1;
}

}  // namespace

void Options::Add(const std::string& name, std::string& value, const std::string& help) {
    AddValue(mApp, name, value, help);
}

void Options::Add(const std::string& name, int& value, const std::string& help) {
    AddValue(mApp, name, value, help);
}

void Options::Add(const std::string& name, bool& flag, const std::string& help) {
    mApp.add_flag(name, flag, help);
}

void Figures::SetText(const std::string& name, const std::string& text) {
    Append(name, Quoted(text));
}

void Figures::Append(const std::string& name, const std::string& json) {
    mMembers += Concat(mMembers.empty() ? "" : ", ", Quoted(name), ": ", json);
}

Command::Command(std::string name, std::string help) : mName(std::move(name)), mHelp(std::move(help)) {
    All().push_back(this);
}

std::vector<Command*>& Command::All() {
    static std::vector<Command*> commands;
    return commands;
}

}  // namespace wm::tool

int main(int argc, char** argv) {
    using namespace wm::tool;
    CLI::App app("What Wildmarch's authors and tests need and players don't.", "wildmarch-tool");
    app.require_subcommand(1);
    CLI::App* bench = app.add_subcommand("bench", "Measure speed")->require_subcommand(1);

    std::map<CLI::App*, Command*> commands;
    for (Command* command : Command::All()) {
        const auto words = wm::Split(command->mName, " ");
        CLI::App* parser = (words.front() == "bench" ? bench : &app)->add_subcommand(words.back(), command->mHelp);
        Options options(*parser);
        command->Declare(options);
        commands[parser] = command;
    }
    CLI11_PARSE(app, argc, argv);
    for (const auto& [parser, command] : commands) {
        if (parser->parsed()) return Run(*command);
    }
    return 1;
}
