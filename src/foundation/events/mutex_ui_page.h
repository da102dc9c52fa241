#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace wm {

/// The base of a page that closes itself when one of certain other pages opens.
class MutexUIPage : public Component {
public:
    /// Tells the other pages that this one opens.
    void FireUIPageOpenEvent() const;

    std::string m_PageName;
    std::vector<std::string> m_MutexUIPageList;  ///< The pages whose opening closes this one.

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void CloseUIPageForMutexReason() = 0;

private:
    void OnUIPageOpen(const std::any& pageName);
};

}  // namespace wm
