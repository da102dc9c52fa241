/*
 * Plays the opening of a bought pack: the mask darkens, tiles appear in batches and fly off, and
 * the page closes itself. Open drives the sequence and starts one Reveal for each tile of a batch,
 * waiting for the last before it fills the same tiles again. The page only displays the pack's
 * rows; it does not unlock them.
 */
#include "scenes/menu/packs/ui_card_pack_buy_result_page.h"

#include "engine/base/error.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/helpers/bezier_curve_maker.h"
#include "foundation/text/string_mgr.h"
#include "scenes/menu/book/ui_card_book_element.h"
#include "scenes/menu/menu_motion.h"
#include "scenes/menu/packs/pack_contents.h"
#include "scenes/menu/panels/ui_diamond_count_panel.h"
#include "ui/effects/effect_creator.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {
namespace {

constexpr float kMaskAlpha = 0.9f;

}  // namespace

WM_COMPONENT(UICardPackBuyResultPage, Component, m_UIRoot, m_BlackMask, m_Title, m_CardBookElements, m_CardFlyToObject);

void UICardPackBuyResultPage::OnStart() {
    mInstance = this;
    for (const Handle<UICardBookElement>& tile : m_CardBookElements) {
        // Reveal flies the tiles away, so their places are kept here, in the same order as the
        // tiles.
        mCardBookElementsInitPos.push_back(tile->GetObject().LocalPosition());
        SetActive(tile, false);
    }
}

void UICardPackBuyResultPage::Show(const IAPData* iapData) {
    if (!mInstance || !iapData || mInstance->m_UIRoot->IsActiveSelf()) return;
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Open(iapData));
}

Routine UICardPackBuyResultPage::Open(const IAPData* pack) {
    m_UIRoot->SetActive(true);
    UIDiamondCountPanel::Hide();
    m_Title->m_Text = StringMgr::Get(pack->DisplayName);
    FadeMask(*m_BlackMask, 0, kMaskAlpha, 0.3f);
    co_await Seconds(0.2f);

    Destroy(EffectCreator::CreateEffect("GouMaiKaBao", m_UIRoot->Position()), 3);
    SoundMgr::PlaySoundEffect("OpenCardPack");
    const Collectibles rows = ReadIapDataCardAndItems(*pack);
    const int slots = Count(m_CardBookElements);
    // With 5 slots and 7 rows, the first batch shows rows 0 to 4 and the second rows 5 and 6.
    // Without the check on slots, an empty tile list would never advance the loop.
    for (int first = 0; slots > 0 && first < Count(rows); first += slots) {
        Job last;
        for (int slot = 0; slot < slots && first + slot < Count(rows); ++slot) {
            last = StartRoutine(Reveal(slot, rows[first + slot]));
        }
        // The last tile starts latest and all take equally long after that, so the others have
        // finished too.
        co_await last;
        co_await Seconds(0.3f);
    }

    FadeMask(*m_BlackMask, kMaskAlpha, 0, 0.2f);
    co_await Seconds(0.25f);
    m_UIRoot->SetActive(false);
    UIDiamondCountPanel::Show();
    UIGuideMgr::ShowGuide("第一次购买卡包成功");
}

Routine UICardPackBuyResultPage::Reveal(int slot, Collectible row) {
    const Handle<Object> tile = &m_CardBookElements[slot]->GetObject();
    tile->SetActive(true);
    Tween::StopAll(*tile);
    // After an earlier batch the tile still lies where its flight ended.
    tile->SetLocalPosition(mCardBookElementsInitPos[slot]);
    tile->SetLocalScale(0);
    m_CardBookElements[slot]->Load(row);
    co_await Seconds(0.1f * static_cast<float>(slot));

    SoundMgr::PlaySoundEffect("OpenCardPackCardShow");
    Tween::Scale(*tile, 1, 0.2f).Ease(EEase::OutBack);
    co_await Seconds(1.5f);

    SoundMgr::PlaySoundEffect("OpenCardPackCardFly");
    const Vec3 from = tile->Position();
    const Vec3 to(Vec2(m_CardFlyToObject->Position()), from.z);
    Tween::Path(*tile, BezierCurveMaker::MakeShapeCBezierPoints(from, to, 0.3f, from.x > 0, 10), 0.4f)
        .Ease(EEase::InCubic);
    // Starts halfway through the 0.4 second flight and ends with it.
    Tween::Scale(*tile, 0.3f, 0.2f).Delay(0.2f).Ease(EEase::Linear);
    co_await Seconds(0.8f);
    tile->SetActive(false);
}

}  // namespace wm
