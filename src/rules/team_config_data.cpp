/*
 * Turns a team into a plain record and back, and that record into bytes and back. Of and Build
 * handle the cards, Save and Load the bytes; the last two must keep the same field order, since
 * the data carries no field names.
 */
#include "engine/base/bytes.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/id_generator.h"
#include "rules/team.h"
#include "rules/team_config_mgr.h"

namespace wm {
namespace {

// Four fields of 4 bytes each: kind, level, slot and buff. A field added to Save and Load must be
// counted here.
constexpr std::size_t kCardRecordSize = 16;

}  // namespace

TeamConfigData TeamConfigData::Of(const Team& team, int gameRound, int totalScore) {
    TeamConfigData data{.GameRound = gameRound, .TotalScore = totalScore};
    for (int slot = 0; slot < Count(team.Cards); ++slot) {
        // Empty slots are skipped, so each entry has to carry its slot number.
        if (const CardPtr& card = team.Cards[slot]) {
            data.CardList.push_back({card->ProtoID(), card->Level, slot, card->Buff ? card->Buff->ProtoID() : 0});
        }
    }
    return data;
}

TeamPtr TeamConfigData::Build(int teamID, GameEventCenter* eventCenter, IdGenerator& idGenerator) const {
    auto team = std::make_shared<Team>(teamID, eventCenter);
    for (const CardConfig& config : CardList) {
        const CardData* row = StaticDataMgr::Instance().CardDataMap.Find(config.CardProtoID);
        if (!row) continue;
        const auto card =
            std::make_shared<GameCard>(idGenerator.NextId(), row, ECardPosition::Team2, config.Index, config.Level, 0);
        team->AddCard(card, config.Index, true);
        if (config.BuffID != 0) card->SetBuffByProtoID(idGenerator.NextId(), config.BuffID);
    }
    return team;
}

bool TeamConfigData::Load(std::string_view bytes) {
    try {
        ByteReader reader(bytes);
        GameRound = reader.Read<int>();
        TotalScore = reader.Read<int>();
        const int count = reader.Read<int>();
        // Tested before the resize, so a damaged count cannot demand a huge allocation. With 40
        // bytes left, at most 2 records are accepted.
        if (count < 0 || static_cast<std::size_t>(count) > reader.Left() / kCardRecordSize) throw EndOfBytes();
        CardList.resize(count);
        for (CardConfig& card : CardList) {
            // Braces evaluate left to right, which keeps the reads in file order.
            card = {reader.Read<uint32_t>(), reader.Read<int>(), reader.Read<int>(), reader.Read<uint32_t>()};
        }
        return true;
    } catch (const Error& error) {
        // Fields read before the failure keep their new values.
        Log::Error(Concat("队伍配置加载失败：", error.what()));
        return false;
    }
}

std::string TeamConfigData::Save() const {
    ByteWriter writer;
    writer.Write(GameRound);
    writer.Write(TotalScore);
    writer.Write(Count(CardList));
    for (const CardConfig& card : CardList) {
        writer.Write(card.CardProtoID);
        writer.Write(card.Level);
        writer.Write(card.Index);
        writer.Write(card.BuffID);
    }
    return writer.Bytes();
}

}  // namespace wm
