#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace wm {

class EffectBase;
class StatementBase;

/// A word of the effect formula language: the statement that the parser makes for it, and the effect that runs it.
struct CommandWord {
    /// The whole vocabulary.
    static std::span<const CommandWord> TypeDic();
    /// Null for an unknown word.
    static const CommandWord* Find(std::string_view word);

    std::string_view Word;
    std::shared_ptr<StatementBase> (*NewStatement)();
    std::unique_ptr<EffectBase> (*NewEffect)();
};

}  // namespace wm
