/*
 * Drives the string manager, the components that fit labels and pictures to a language, and the
 * content censor inside a test world. Language, string tables and stored preferences are shared
 * state, so a test sets them up before the initialisation or the frames that read them. Components
 * are built from templates and act as frames pass, which is why frames run between a change and
 * its check. Logged errors are counted, so a message told twice also fails.
 */
#include "engine/base/device.h"
#include "engine/base/preferences.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/scenes.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/content_censor.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/auto_language.h"
#include "tests/foundation/world_test.h"
#include "tests/support/data/game_data.h"
#include "tests/support/test_resources.h"

namespace wm::test {
namespace {

using enum StringMgr::ELanguage;
using LocalisationTest = WorldTest;

Label& LabelOf(std::string_view name) {
    return *Object::Find(name)->Get<Label>();
}

TEST_F(LocalisationTest, FirstChoiceFollowsTheDeviceUnlessOneIsStored) {
    // Here -1 stands for an empty store. A stored number beats the device: with 11 stored, a
    // Korean device still gets 越南语. With nothing stored, Vietnamese falls back to English.
    const std::tuple<ESystemLanguage, int, StringMgr::ELanguage> cases[] = {
        {ESystemLanguage::ChineseTraditional, -1, 繁體中文},
        {ESystemLanguage::Chinese, -1, 简体中文},
        {ESystemLanguage::Vietnamese, -1, English},
        {ESystemLanguage::Korean, 13, 韩语},
        {ESystemLanguage::Korean, 11, 越南语}};
    for (const auto& [device, stored, expected] : cases) {
        Device::SetSystemLanguage(device);
        stored < 0 ? Preferences::DeleteAll() : Preferences::SetInt("Language", stored);
        StringMgr::Initialize();
        EXPECT_EQ(StringMgr::Language(), expected);
        // The choice is stored even when it was derived from the device, so the next start finds
        // it.
        EXPECT_EQ(Preferences::GetInt("Language", -1), static_cast<int>(expected));
    }
    StringMgr::SetLanguage(德语);
    // Dropping the values held in memory makes the next read depend on what SetLanguage has
    // already written.
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("Language"), 7) << "flushed at once";
}

TEST_F(LocalisationTest, LookupBeforeTheTablesDoesNoHarmAndGapsAreEmpty) {
    StaticDataMgr::Instance() = {};
    StringMgr::Initialize();
    // Built while the tables are empty, so the component has to fill its label later, once the
    // rows below exist.
    Template::Build("{name: Early, Label: {}, AutoLanguageString: {m_StringRefName: twin}}");
    Frames();
    EXPECT_EQ(StringMgr::Get("twin"), "");
    // Row 8 goes in before row 3 under the same name. The name then yields row 8 and the clash is
    // logged once, while row 3 stays reachable by its id.
    for (const TextId id : {8, 3}) {
        StringsData& row = StaticDataMgr::Instance().StringsDataMap[id];
        row.RefName = "twin";
        row.Strings[0] = "row " + std::to_string(id);
    }
    Wait(0.2f);
    EXPECT_EQ(LabelOf("Early").m_Text, "row 8");
    EXPECT_EQ(TakeErrors("twin"), 1);
    EXPECT_EQ(StringMgr::Get(3), "row 3");
    // Joining the three results checks at once that a missing language, id and name each give an
    // empty text.
    EXPECT_EQ(StringMgr::Get(3, 韩语) + StringMgr::Get(4) + StringMgr::Get("unknown"), "");
}

TEST_F(LocalisationTest, EnabledComponentsFollowTheLanguage) {
    LoadTables("Strings: {hello: {en: Hello, zh-Hant: 哈囉}}");
    Template::Build(R"(
children:
  - {name: Named, Label: {}, AutoLanguageString: {m_StringRefName: hello}, AutoLanguageFontSize: {m_FontSize_CN: 30, m_FontSize_EN: 20}}
  - {name: Written, Label: {}, AutoLanguageText: {textCN: cn, textCNTR: tr, textEN: en}}
  - {name: Asleep, Label: {}, AutoLanguageText: {textCNTR: tr, textEN: en}}
  - {name: Picture, rect: {}, Image: {}, Button: {m_Transition: SpriteSwap}, AutoLanguageTexture: {}}
)");
    Object& picture = *Object::Find("Picture");
    auto& looks = *picture.Get<AutoLanguageTexture>();
    looks.spriteCNTR = looks.spritePressedCNTR = Sprite::Of(std::make_shared<Texture>(40, 10));
    Frames();
    EXPECT_EQ(LabelOf("Named").m_Text, "Hello");
    Label& asleep = LabelOf("Asleep");
    SetActive(&asleep, false);
    StringMgr::SetLanguage(繁體中文);
    SetActive(&asleep, true);
    Template::Build("{name: Spaced, Label: {m_FontSize: 50}, AutoCharactorSpacing: {}}");
    Frames();
    // The label that was inactive during the change still shows "en" after waking, while the other
    // two have moved on to 哈囉 and "tr".
    EXPECT_EQ(LabelOf("Named").m_Text + LabelOf("Written").m_Text + asleep.m_Text, "哈囉tren");
    EXPECT_EQ(LabelOf("Named").m_FontSize, 30);
    EXPECT_EQ(LabelOf("Spaced").m_LetterSpacing, 6);
    EXPECT_EQ(picture.Layout()->Size(), Vec2(40, 10));
    EXPECT_EQ(picture.Get<Button>()->m_PressedSprite, looks.spritePressedCNTR);
}

TEST_F(LocalisationTest, FontsAreScaledOncePerSceneAndKeptOnesOnlyOnce) {
    const TestResources resources;
    resources.Put("Scenes/Texts.yaml",
                  "children: [{name: Plain, Label: {m_FontSize: 40}}, {name: Marked, Label: {m_FontSize: 40}, "
                  "SkipAutoFontSize: {}}]");
    Template::Build(
        "{name: Kept, Label: {m_FontSize: 40}, AutoFontSizeMgr: {Configs: [{Language: 韩语, FontSizeScale: 0.5}]}}")
        .KeepAcrossScenes();
    Frames();
    // Runs two frames first and finds the labels by name each time, so no reference outlives a
    // scene load.
    const auto sizes = [&] {
        Frames(2);
        return std::tuple(LabelOf("Kept").m_FontSize, LabelOf("Plain").m_FontSize, LabelOf("Marked").m_FontSize);
    };
    StringMgr::SetLanguage(韩语);
    Frames(2);
    Scenes::Load("Texts");
    // 40 * 0.5 = 20. A second scaling of the kept label would show as 10.
    EXPECT_EQ(sizes(), std::tuple(20, 20, 40));
    StringMgr::SetLanguage(English);
    EXPECT_EQ(sizes(), std::tuple(20, 40, 40));
}

TEST_F(LocalisationTest, CensorFindsTermsInAnyCaseUpToTheFirstMissingList) {
    const TestResources resources;
    // A lone \r also ends a line, or neither "äÖ" nor "好坏" would match below. The blank line must
    // give no term, because an empty term would be found in every text.
    resources.Put("First.txt", " Abc \r\nabc\n\nÄö\r坏");
    resources.Put("Third.txt", "late");
    Template::Build("ContentCensor: {m_CensorTermsFileNames: [First, Second, Third]}");
    // Before the first frame no list is loaded, so even a listed term passes.
    EXPECT_TRUE(ContentCensor::CheckContent("abc"));
    Frames();
    EXPECT_EQ(TakeErrors("加载敏感词库文件失败: Second"), 1);
    for (const char* text : {"xABCx", "äÖ", "好坏"}) EXPECT_FALSE(ContentCensor::CheckContent(text)) << text;
    for (const char* text : {"ab", "", "late"}) EXPECT_TRUE(ContentCensor::CheckContent(text)) << text;
}

}  // namespace
}  // namespace wm::test
