/*
 * Keeps one optional scope for the running test. BeginTestScope fills it and points the device at
 * it, the accessors work on it in between, and EndTestScope empties it. Outside that span value()
 * throws on the empty optional.
 */
#include "tests/support/test_scope.h"

#include <optional>

#include "engine/base/device.h"
#include "engine/base/preferences.h"
#include "engine/base/temp_folder.h"

namespace wm::test {
namespace {

struct Scope {
    TempFolder data;
    std::vector<std::string> urls;
    std::vector<std::function<void()>> cleanUps;
};

std::optional<Scope> gScope;

}  // namespace

const std::vector<std::string>& OpenedUrls() {
    return gScope.value().urls;
}

void AtTestEnd(std::function<void()> cleanUp) {
    gScope.value().cleanUps.push_back(std::move(cleanUp));
}

void BeginTestScope() {
    Device::SetDataFolder(gScope.emplace().data.Path());
    Device::SetSystemLanguage(ESystemLanguage::English);
    Device::SetUrlRecorder([](const std::string& url) { gScope.value().urls.push_back(url); });
}

void EndTestScope() {
    auto& cleanUps = gScope.value().cleanUps;
    for (; !cleanUps.empty(); cleanUps.pop_back()) cleanUps.back()();
    // Comes before the reset, so the scope's folder object is still alive here.
    Preferences::Unload();
    gScope.reset();
}

}  // namespace wm::test
