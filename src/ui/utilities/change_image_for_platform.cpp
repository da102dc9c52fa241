#include "engine/base/device.h"
#include "engine/core/reflection.h"
#include "ui/widgets/show_sprite.h"

namespace wm {

/// Gives its object the first picture that is listed for the running platform.
class ChangeImageForPlatform : public Component {
public:
    struct Config {
        EPlatform Platform = EPlatform::Linux;
        Asset<wm::Sprite> Sprite;
    };

    std::vector<Config> mConfigs;

protected:
    void OnStart() override {
        const auto config = std::ranges::find(mConfigs, Device::Platform(), &Config::Platform);
        if (config != mConfigs.end()) ShowSprite(GetObject(), config->Sprite);
    }
};
WM_RECORD(ChangeImageForPlatform::Config, Platform, Sprite);
WM_COMPONENT(ChangeImageForPlatform, Component, mConfigs);

}  // namespace wm
