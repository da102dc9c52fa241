#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/format.h"

namespace CLI {
class App;
}

namespace wm::tool {

/// The options of one command. The variables must live until the command has run.
class Options {
public:
    explicit Options(CLI::App& app) : mApp(app) {}

    /// "--name" is an option whose default is the variable's value; a bare name is a required argument.
    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, int& value, const std::string& help);
    void Add(const std::string& name, bool& flag, const std::string& help);

private:
    CLI::App& mApp;
};

/// What a command measured. The tool prints it as one JSON object on its last line.
class Figures {
public:
    void SetText(const std::string& name, const std::string& text);
    template <class Number>
    void Set(const std::string& name, Number number) {
        Append(name, ToText(number));
    }
    std::string Json() const { return "{" + mMembers + "}"; }

private:
    void Append(const std::string& name, const std::string& json);

    std::string mMembers;
};

/// One command of wildmarch-tool. A static instance adds it; "bench rules" is the command "rules" under "bench".
class Command {
public:
    Command(std::string name, std::string help);
    virtual ~Command() = default;

    virtual void Declare(Options&) {}
    /// Says whether it succeeded. An Error fails it too.
    virtual bool Run(Figures& figures) = 0;

    static std::vector<Command*>& All();

    const std::string mName;
    const std::string mHelp;
};

}  // namespace wm::tool
