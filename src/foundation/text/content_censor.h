#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace wm {

/// Checks what a player typed against lists of forbidden terms, which it loads at its first frame. A term counts
/// anywhere in the text and in any letter case.
class ContentCensor : public Component {
public:
    /// True as well when there is no filter.
    static bool CheckContent(std::string_view content) { return !mInstance || mInstance->IsContentValid(content); }

    bool IsContentValid(std::string_view content) const;
    /// A missing list is logged and ends the loading.
    void LoadCensoredTerms();

    std::vector<std::string> m_CensorTermsFileNames;  ///< Text resources with one term a line.

protected:
    void OnCreate() override { mInstance = this; }
    void OnStart() override { LoadCensoredTerms(); }

private:
    static inline Handle<ContentCensor> mInstance;
    /// In lower case, by their first character.
    std::unordered_map<char32_t, std::vector<std::u32string>> mCensorTermsDic;
};

}  // namespace wm
