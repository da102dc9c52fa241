/*
 * Fills in the `$` parts of one text from left to right and copies the rest as it stands. A name,
 * bracketed or not, is looked up among the parameters; any other bracket is evaluated by Sum,
 * Product and Factor, whose recursion gives nesting and precedence. All of them eat from the front
 * of the same view of the text, and inserted values are not scanned again.
 */
#include "engine/core/parameters.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm {
namespace {

bool IsNameCharacter(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Reads through one text, a recursive descent where it meets arithmetic.
class Substitution {
public:
    Substitution(const DataNode& node, const Parameters& parameters)
        : mNode(node), mParameters(parameters), mRest(node.text) {}

    DataNode Run() {
        DataNode result = mNode;
        result.text.clear();
        while (!mRest.empty()) {
            // A doubled `$` yields one: Take drops the first, and the second is appended like a
            // plain character.
            if (!Take('$') || mRest.starts_with('$')) {
                result.text += mRest.front();
                mRest.remove_prefix(1);
                continue;
            }
            // True when the `$` just taken opened the text. If the parameter also ends it, as in
            // `$size`, the value replaces the whole node under the old key; `$size px` inserts
            // only the value's text.
            const bool first = mRest.size() + 1 == mNode.text.size();
            const DataNode* value = TakeParameter();
            if (value && first && mRest.empty()) {
                result = *value;
                result.key = mNode.key;
            } else {
                // Factor rather than Sum, so that arithmetic ends with its own bracket: `$(2+1)*2`
                // gives `3*2`.
                result.text += value ? value->Text() : NumberText(Factor());
            }
        }
        return result;
    }

private:
    static std::string NumberText(double number) {
        // A whole result such as 6 / 2 is written as an integer, 3. The bound keeps the cast
        // within the range of long long and turns away infinity.
        const bool whole = number == std::floor(number) && std::abs(number) < 1e15;
        return whole ? ToText(static_cast<long long>(number)) : ToText(number);
    }

    bool Take(char c) {
        if (!mRest.starts_with(c)) return false;
        mRest.remove_prefix(1);
        return true;
    }

    bool TakeToken(char c) {
        // The spaces stay taken even when the character does not follow. Factor relies on this to
        // reach its word.
        while (Take(' ')) {
        }
        return Take(c);
    }

    template <class Belongs>
    std::string_view TakeWhile(Belongs belongs) {
        const std::string_view word(mRest.begin(), std::ranges::find_if_not(mRest, belongs));
        mRest.remove_prefix(word.size());
        return word;
    }

    const DataNode& Named(std::string_view name) const {
        const auto found = mParameters.find(name);
        if (found == mParameters.end()) mNode.Fail(Format("unknown parameter '{0}' in '{1}'", name, mNode.text));
        return found->second;
    }

    /// "name" or "(name)"; null, with nothing taken, for arithmetic.
    const DataNode* TakeParameter() {
        const std::string_view before = mRest;
        const bool bracketed = Take('(');
        const std::string_view name = TakeWhile(IsNameCharacter);
        // `(2)` and `(hp+1)` both go on to the rewind: the first is a number, and in the second no
        // bracket follows the name.
        if (!bracketed || (!ParseNumber<double>(name) && Take(')'))) return &Named(name);
        mRest = before;
        return nullptr;
    }

    double Sum() {
        double sum = Product();
        for (;;) {
            if (TakeToken('+'))
                sum += Product();
            else if (TakeToken('-'))
                sum -= Product();
            else
                return sum;
        }
    }

    double Product() {
        double product = Factor();
        for (;;) {
            if (TakeToken('*'))
                product *= Factor();
            else if (TakeToken('/'))
                product /= Factor();
            else if (TakeToken('%'))
                product = std::fmod(product, Factor());
            else
                return product;
        }
    }

    double Factor() {
        if (TakeToken('-')) return -Factor();
        if (TakeToken('(')) {
            const double sum = Sum();
            if (!TakeToken(')')) mNode.Fail("a bracket is not closed in '" + mNode.text + "'");
            return sum;
        }
        const std::string_view word = TakeWhile([](char c) { return IsNameCharacter(c) || c == '.'; });
        // A number wins over a parameter whose name reads as one.
        const auto number = ParseNumber<double>(word);
        return number ? *number : Named(word).Number();
    }

    const DataNode& mNode;
    const Parameters& mParameters;
    std::string_view mRest;
};

}  // namespace

DataNode Substitute(const DataNode& node, const Parameters& parameters) {
    return node.text.find('$') == std::string::npos ? node : Substitution(node, parameters).Run();
}

}  // namespace wm
