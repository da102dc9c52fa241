#pragma once

#include <string>
#include <string_view>

#include "foundation/data/records.h"
#include "rules/fwd.h"

namespace wm {

/// A food on offer in the shop. Nobody keeps one: buying or stealing it runs its effects, and it is gone.
class GameItem {
public:
    GameItem(uint32_t id, const ItemData* proto, int index);

    ItemPtr Clone() const { return std::make_shared<GameItem>(*this); }

    uint32_t ProtoID() const { return Proto->ID; }
    int Stage() const { return Proto->Stage; }
    int Price() const;
    /// Whether it may be used without being dropped on a card.
    bool NeedNoTarget() const;
    const EffectList& Effects() const { return *mEffects; }

    void RunEffect(const GameEvent& useItemEvent, EventContext& eventContext);
    /// True from the moment its effects start, while it still lies in its slot.
    bool IsUsed() const { return mUsed; }

    void SaveToDB(std::string_view pageName, const std::string& keyPrefix) const;
    /// Null when no item, or one of an unknown kind, is stored there.
    static ItemPtr LoadFromDB(std::string_view pageName, const std::string& keyPrefix);

    uint32_t ID;
    const ItemData* Proto;
    int Index;
    bool Freezed = false;
    int PriceDelta = 0;

private:
    std::shared_ptr<const EffectList> mEffects;  ///< Never changes, so clones share it.
    bool mUsed = false;
};

}  // namespace wm
