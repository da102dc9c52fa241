// Summoned cards: they wait beside their row, and join it together at the end of the step.
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/playback/operations.h"
#include "scenes/game/playback/presentation.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

using namespace Playback;

namespace {

// Paces both routines: the pause after each summoned card, and the pause between the joining of
// the rows and the effects over the new arrivals.
constexpr float kSummonSeconds = 0.3f;

// Starts from the static row of the card and lays the operation's values over it. A skill id of 0,
// or an attack or health below 1, leaves what the card already has: atk 0 with hp 5 changes only
// the health. Attack and health are set last, so nothing in here overwrites them.
CardPtr MakeSummonedCard(const BattleOperation& operation, const CardData& row) {
    const bool team1 = operation.TeamID == GameDataCenter::BattleData->Team1ID;
    auto card =
        std::make_shared<GameCard>(Param<uint32_t>(operation, "cardid"), &row,
                                   team1 ? ECardPosition::Team1 : ECardPosition::Team2, operation.CardIndex, 1, 0);
    card->TeamID = operation.TeamID;
    card->ForceSetLevel(Param<int>(operation, "level"));
    if (const auto skillID = Param<uint32_t>(operation, "skillid"); skillID != 0) card->ChangeSkill(skillID);
    if (const int atk = Param<int>(operation, "atk"); atk >= 1) card->SetAtk(atk);
    if (const int hp = Param<int>(operation, "hp"); hp >= 1) card->SetHp(hp);
    return card;
}

/// The card of the row, or waiting for it, that one place of a line-up names.
CardPtr CardNamed(const UITeam& row, const std::string& place) {
    const std::optional<uint32_t> id = ParseNumber<uint32_t>(place);
    if (!id) throw Error("_AllSummonJoinTeamProcess，服务器发来的最终站位中有非法的卡牌id" + place);
    // Cards that already stand in the row are looked up before the waiting ones, so a line-up can
    // mix both and also move old cards.
    if (CardPtr standing = row.GetGameCardDataByCardID(*id)) return standing;
    for (const CardPtr& waiting : row.SummonedCardDataList) {
        if (waiting->ID == *id) return waiting;
    }
    throw Error("_AllSummonJoinTeamProcess，在本地找不到卡牌的id" + place);
}

/// Gives the row the line-up that the operation has for it, such as "12,n,7,n,n".
void LineUp(UITeam& row, const BattleOperation& operation) {
    // One operation carries the line-ups of both rows. The key ends in the team's id, so team 3
    // reads "team3".
    const auto text = OptionalParam<std::string>(operation, Concat("team", row.TeamID()));
    if (!text && row.CardCount() == row.SlotCount()) return;  // A full row takes nobody, and gets no line-up.
    if (!text) throw Error("_AllSummonJoinTeamProcess，服务器没有发来最终的站位信息");
    const auto places = Split(*text, ",");
    if (Count(places) < row.SlotCount()) Log::Error("_AllSummonJoinTeamProcess，服务器发来的最终站位数量不对");

    CardList cards;
    // Gaps exist only in Index, not in the list: "12,n,7,n,n" yields two cards, 12 with index 0
    // and 7 with index 2.
    for (int index = 0; index < Count(places); ++index) {
        if (places[index] == "n") continue;
        // CardNamed throws before anything is appended, so a bad place adds no entry, and the
        // places after it still get their own index.
        Guarded([&] { cards.emplace_back(CardNamed(row, places[index]))->Index = index; });
    }
    // Swapped in only after the loop, because CardNamed searches the row while the new list grows.
    // A card that the line-up does not name drops out of the row here.
    row.Cards() = std::move(cards);
    row.ShowSummonedCards();
    SoundMgr::PlaySoundEffect("Summon");
}

}  // namespace

Routine GS_Battle::_SummonProcess(OperationGroup group) {
    for (const auto& operation : group) {
        const CardData* cardRow = StaticDataMgr::Instance().CardDataMap.Find(operation->IDParam);
        if (!cardRow) {
            Log::Info(Concat("GS_Battle._SummonProcess error: cardProto is null:", operation->IDParam));
            // An unknown card is passed over without the pause below.
            continue;
        }
        if (UITeam* row = RowOf(operation->TeamID)) {
            Guarded([&] { row->SummonedCardDataList.push_back(MakeSummonedCard(*operation, *cardRow)); });
        }
        co_await Seconds(kSummonSeconds);
    }
    co_await NextFrame();
}

Routine GS_Battle::_AllSummonJoinTeamProcess(Operation operation) {
    std::vector<Vec3> arrivals;
    for (UITeam* row : {m_LeftTeam.Get(), m_RightTeam.Get()}) {
        // A copy, so the loop over the arrivals does not depend on what lining up does to the
        // row's own list.
        const CardList waiting = row->SummonedCardDataList;
        if (waiting.empty()) continue;
        // Guarded for each row by itself: a failed line-up on the left neither keeps the right row
        // from joining nor skips the clearing of the lists.
        Guarded([&] { LineUp(*row, operation); });
        for (const CardPtr& card : waiting) {
            // A card without a view in the row gets no effect. Positions are taken now, so nothing
            // has to touch the views after the pause.
            if (const UICard* view = row->GetCard(card)) arrivals.push_back(Over(*view));
        }
    }
    ForgetWaitingSummons();  // Whoever is left found no room.
    co_await Seconds(kSummonSeconds);
    for (const Vec3& arrival : arrivals) ShowEffect("GouMai", arrival);
}

void GS_Battle::ForgetWaitingSummons() {
    m_LeftTeam->SummonedCardDataList.clear();
    m_RightTeam->SummonedCardDataList.clear();
}

}  // namespace wm
