#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/ordered_map.h"

namespace wm {

/// Where one card's picture sits in its frame, and a hat on the card.
struct CardSpotConfig {
    struct Offset {
        float x = 0;
        float y = 0;
        BOOST_DESCRIBE_CLASS(Offset, (), (x, y), (), ())
    };

    Offset 卡牌相对边框的位置;
    Offset 帽子相对卡牌的位置;
    float 帽子的缩放 = 1;
};
BOOST_DESCRIBE_STRUCT(CardSpotConfig, (), (卡牌相对边框的位置, 帽子相对卡牌的位置, 帽子的缩放))

/// The records of all cards, for an author's tools: one JSON file for each card in CardSpotJson. They are read from
/// the baked resources and written, only under `--editor`, to the sources in the working folder. Before `Load`, every
/// other call logs an error.
class CardSpotConfigMgr {
public:
    /// A record that is there already is replaced; a damaged file is logged and left out.
    static void Load();
    static std::optional<CardSpotConfig> GetCardSpotConfig(const std::string& cardName);
    /// Writes the file whatever the last argument says.
    static void SetCardSpotConfig(const std::string& cardName, const CardSpotConfig& config, bool saveToFile);
    /// Leaves the folder with one file for each record, and no others.
    static void SaveAll();

private:
    static CardSpotConfigMgr* Loaded();

    static std::unique_ptr<CardSpotConfigMgr> mInstance;
    OrderedMap<std::string, CardSpotConfig> mCardSpotConfigMap;
};

}  // namespace wm
