/*
 * Reads a table row from binary data by walking its described fields and choosing a ReadField
 * overload by each field's type.
 */
#include "engine/base/bytes.h"
#include "engine/base/format.h"
#include "foundation/data/record_fields.h"

namespace wm {
namespace {

template <class T>
requires std::is_arithmetic_v<T>
void ReadField(ByteReader& br, T& value) {
    value = br.Read<T>();
}

template <NamedEnum E>
void ReadField(ByteReader& br, E& value) {
    // Enumerations take two bytes in a file, although they are wider in memory.
    value = static_cast<E>(br.Read<std::uint16_t>());
}

void ReadField(ByteReader& br, std::string& text) {
    text = br.ReadText();
}

void ReadField(ByteReader& br, RoundFactors& factors) {
    for (float& factor : factors) ReadField(br, factor);
}

template <class T, std::size_t kCapacity>
void ReadField(ByteReader& br, std::array<T, kCapacity>& items) {
    const auto count = br.Read<std::uint16_t>();
    if (count > kCapacity) throw Error(Concat("an array has ", count, " items and room for ", kCapacity));
    // Items beyond the count keep their defaults: with 2 of 3 stored, the last stays as it was.
    for (std::size_t i = 0; i < count; ++i) ReadField(br, items[i]);
}

}  // namespace

template <class Row>
void Record<Row>::ReadFromStream(ByteReader& br) {
    ForEachField(static_cast<Row&>(*this), [&](std::string_view, auto& field) { ReadField(br, field); });
}

// The template's body is visible only here, so each row type needs its line, or the program does
// not link.
template struct Record<AchievementData>;
template struct Record<BuffData>;
template struct Record<CardData>;
template struct Record<CardLevelUpData>;
template struct Record<GameLevelData>;
template struct Record<GameRoundData>;
template struct Record<GlobalConstsData>;
template struct Record<IAPData>;
template struct Record<ItemData>;
template struct Record<SkillData>;
template struct Record<StringsData>;

}  // namespace wm
