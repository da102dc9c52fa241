/*
 * Turns a bad operation into an Error and that Error into a log line, so that a faulty one costs
 * only its own show.
 */
#include "scenes/game/playback/operations.h"

#include "engine/base/format.h"
#include "rules/buff.h"
#include "rules/game_card.h"

namespace wm::Playback {

void ThrowBadParam(std::string_view key) {
    throw Error(Format("An operation was skipped: its parameter \"{0}\" is missing or of another type", key));
}

CardPtr NewCard(const ExtraParams& operation) {
    return NewContent<GameCard>(operation, "card", "更新卡牌的操作没有附带卡牌数据");
}

std::shared_ptr<Buff> NewBuff(const ExtraParams& operation) {
    return std::make_shared<Buff>(Param<uint32_t>(operation, "buff_id"), Param<uint32_t>(operation, "buff_proto_id"));
}

Routine SkipIfFaulty(Routine presenter) {
    try {
        co_await presenter;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

// `same` stays false when a value is of another type, because the Error leaves the lambda before
// the assignment. Two operations that both lack the parameter compare equal.
bool AreOfOneTrigger(const ExtraParams& a, const ExtraParams& b) {
    bool same = false;
    Guarded([&] { same = OptionalParam<int>(a, "triggertimes") == OptionalParam<int>(b, "triggertimes"); });
    return same;
}

}  // namespace wm::Playback
