#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/core/guarded.h"
#include "engine/graphics/sprite.h"

namespace wm {

BOOST_DEFINE_ENUM_CLASS(ETipType, TextOnly, TextIcon, Progress)

/// One notice for a banner. `mType` says which of the three kinds below it is.
struct TipBase {
    ETipType mType = ETipType::TextOnly;
    std::string mText;
    Action mFinishAction;  ///< Runs when the next notice takes its place or the banner has gone.
};

struct TextOnlyTip : TipBase {};

struct TextIconTip : TipBase {
    Asset<Sprite> mIconSprite;
};

struct ProgressTip : TipBase {
    Asset<Sprite> mIconSprite;
    float mFromPercent = 0;  ///< 0 to 1.
    float mToPercent = 0;
};

using TipList = std::vector<std::shared_ptr<const TipBase>>;

}  // namespace wm
