/*
 * Writes values to JSON and reads them back, then checks that bad text is refused. Pet, Zoo and
 * Link are described with Boost.Describe, which is how the serializer knows their members. Text
 * that is not valid JSON throws an Error, while valid JSON that does not fit the type makes
 * Deserialize return nothing.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <map>
#include <random>

#include "foundation/json/json_tool.h"

namespace wm::test {
namespace {

using namespace JsonTool;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class EMood { Calm, Wild = 3 };

// The name reaches JSON through the getter and SetName as the property "Name"; the field behind
// them is not described.
struct Pet {
    const std::string& Name() const { return name; }
    void SetName(const std::string& to) { name = to; }
    bool operator==(const Pet&) const = default;

    std::string name;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(Pet, (), (Count, Name, SetName))

struct Zoo {
    std::vector<Pet> Pets;
    std::vector<std::vector<std::string>> Rows;
    std::array<float, 2> Size{};
    std::map<int, std::optional<Pet>> Cages;
    OrderedMap<std::string, std::vector<std::uint64_t>> Visits;
    DateTime Opened;
    EMood Mood{};
    bool Open = false;
    double Area = 0;

    // The round trip compares whole objects, so every member takes part in it.
    bool operator==(const Zoo&) const = default;
};
BOOST_DESCRIBE_STRUCT(Zoo, (), (Pets, Rows, Size, Cages, Visits, Opened, Mood, Open, Area))

struct Link {
    std::shared_ptr<Link> Next;
};
BOOST_DESCRIBE_STRUCT(Link, (), (Next))

const Zoo kZoo = {{{"a \"b\", [c]: {d}\\", -2}, {}},
                  {{}, {"", "x\n"}, {}},
                  {0.1f, FLT_MAX},
                  {{-1, std::nullopt}, {2, Pet{"勇", 1}}},
                  {{"\",:", {UINT64_MAX}}, {"", {}}},
                  DateTime(std::chrono::seconds(86'400 + 3'661)),
                  EMood::Wild,
                  true,
                  1.2345678901234568e20};

TEST(Json, LayoutIsTabIndentedWithPropertiesFirst) {
    // Name comes before Count although the description lists Count first: properties go ahead of
    // fields.
    EXPECT_EQ(Serialize(Pet{"ab", 2}), "{\n\t\"Name\": \"ab\",\n\t\"Count\": 2\n}");
    // The second argument is the depth to start from. It does not indent the opening bracket,
    // which follows whatever stands before it.
    EXPECT_EQ(Serialize(std::vector<std::optional<int>>{1, {}}, 1), "[\n\t\t1,\n\t\tnull\n\t]");
    EXPECT_EQ(Serialize(std::vector<int>{}), "[\n]");
    EXPECT_EQ(Serialize(kZoo.Opened) + Serialize(EMood::Wild) + Serialize(true), "\"1970-01-02 01:01:01\"3true");
    // An empty optional is null inside a list but an empty text at the top, and an empty text
    // reads back as nothing.
    EXPECT_EQ(Serialize(std::optional<int>()), "");
    EXPECT_THAT([] { Serialize('c'); }, ThrowsMessage<Error>("JsonTool: Unsupported Type:char"));
}

TEST(Json, WhatItWritesReadsBack) {
    EXPECT_EQ(Deserialize<Zoo>(Serialize(kZoo)), kZoo);
    EXPECT_EQ(Deserialize<Zoo>(Serialize(Zoo{})), Zoo{});
    EXPECT_EQ(Deserialize<int>(Serialize(12345)), 12345);
    EXPECT_EQ(Deserialize<std::vector<Pet>>(Serialize(kZoo.Pets)), kZoo.Pets);
}

TEST(Json, BadTextThrowsAndUnfitValuesGiveNothing) {
    EXPECT_THAT([] { Deserialize<Pet>("{\"Count\": 1x}"); }, ThrowsMessage<Error>("JsonTool: Unsupported Value: 1x"));
    // A repeated key, a trailing comma, a wrong bracket, an unclosed string and a number too large
    // are all errors of the text itself.
    for (const char* json : {R"({"a":1,"a":2})", R"({"a":1,})", R"({"a":[1})", R"({"a":"b})", "99999999999999999999"}) {
        EXPECT_THROW(JSObject::ParseJson(json), Error) << json;
    }
    // Here the text parses, but one part does not fit: a fraction for an enum, three numbers for
    // an array of two, a key beyond int. The whole result is then given up.
    for (const char* json : {"", R"({"Mood":1.0})", R"({"Pets":[1]})", R"({"Pets":[{"Name":null}]})",
                             R"({"Size":[1,2,3]})", R"({"Cages":{"3000000000":null}})"}) {
        EXPECT_EQ(Deserialize<Zoo>(json), std::nullopt) << json;
    }
    Zoo zoo = kZoo;
    // SetValue goes member by member: Pets keeps its old value because 5 is no list, the unknown
    // name is passed over, and Rows still changes, with true and 7 turned into strings.
    SetValue(zoo, JSObject::ParseJson(R"({"Pets": 5, "Unknown": 1, "Rows": [[true, 7]]})"));
    EXPECT_EQ(zoo.Pets, kZoo.Pets);
    EXPECT_THAT(zoo.Rows.at(0), testing::ElementsAre("True", "7"));
}

TEST(Json, DepthIsBounded) {
    // Without a limit, nesting this deep would use up the stack of a recursive reader.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_THAT([&] { JSObject::ParseJson(deep); }, ThrowsMessage<Error>(HasSubstr("nested too deeply")));
    const auto ring = std::make_shared<Link>();
    ring->Next = ring;
    EXPECT_THROW(Serialize(ring), Error);
    // The object owns itself, so the cycle has to be broken here for it to be freed.
    ring->Next.reset();
}

TEST(Json, MutatedTextIsReadOrRefused) {
    constexpr std::string_view kSharp = "{}[]\",:\\-e.9 \xff";
    const std::string whole = Serialize(kZoo);
    std::mt19937 random(5);
    int read = 0;
    for (int run = 0; run < 1500; ++run) {
        std::string json = whole;
        // Puts one character in place of zero, one or two, so this inserts as well as overwrites.
        // The position is always inside the text.
        json.replace(random() % json.size(), random() % 3, 1, kSharp[random() % kSharp.size()]);
        try {
            read += Deserialize<Zoo>(json).has_value();
        } catch (const Error& error) {
            // Any other type of exception leaves the loop and fails the test.
            ASSERT_THAT(error.what(), testing::StartsWith("JsonTool: "));
        }
    }
    // Both outcomes have to be common, or the mutations would test only one side.
    EXPECT_THAT(read, testing::AllOf(testing::Gt(100), testing::Lt(1400)));
}

}  // namespace
}  // namespace wm::test
