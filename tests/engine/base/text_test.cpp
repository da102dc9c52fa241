/*
 * Checks the text helpers and the ordered map on their edge cases.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"

namespace wm {
namespace {

TEST(TextTest, FormatReplacesOnlyKnownPlaceholdersAndOnlyOnce) {
    // The inserted "{1}" is not expanded again; unknown or unclosed placeholders stay.
    EXPECT_EQ(Format("{1}+{0} {2} {x} {", "{1}", 0.1f), "0.1+{1} {2} {x} {");
}

TEST(TextTest, NumbersMustFillTheTextAndFit) {
    EXPECT_EQ(ParseNumber<int>("+12"), 12);
    for (const char* bad : {"", "+", "+-1", "1x", " 1", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
}

TEST(TextTest, CharactersAreNeverCut) {
    EXPECT_EQ(Utf8::Length("aé狐🦊"), 4);
    EXPECT_EQ(Utf8::Prefix("aé狐🦊", 3), "aé狐");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé狐🦊")), "aé狐🦊");
    // Each stray byte becomes one replacement character. The literal is split because the "a"
    // would otherwise be read as a further hex digit of the escape.
    EXPECT_EQ(Utf8::Decode("\xE7\x8B"
                           "a"),
              U"\uFFFD\uFFFDa");
}

TEST(OrderedMapTest, KeepsInsertionOrderAcrossRemoval) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Remove("c");
    // Set again after its removal, "c" goes to the end.
    map["c"] = 4;
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"a", 2}, {"b", 3}, {"c", 4}}));
    EXPECT_EQ(map.At("b"), 3);
}

}  // namespace
}  // namespace wm
