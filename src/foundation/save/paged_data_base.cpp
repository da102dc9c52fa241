/*
 * A static front for the one PageStore that the component owns. Reads and writes of values go
 * through Open, which may create a page, while HasKey and the deletions of keys look only at pages
 * already in memory. Changes queue their page by name, and OnFrame drives the timed batches.
 */
#include "foundation/save/paged_data_base.h"

#include "engine/core/reflection.h"
#include "foundation/save/page_store.h"

namespace wm {

WM_COMPONENT(PagedDataBase, Component);

PagedDataBase::PagedDataBase() = default;
PagedDataBase::~PagedDataBase() = default;

void PagedDataBase::OnCreate() {
    // A second component gets no mStore, and that is how OnFrame and OnDestroy know to do nothing
    // for it. Otherwise its end would clear the mInstance of the first.
    if (mInstance) {
        Log::Error("PageDataStorage instance already exists!");
        return GetObject().Destroy();
    }
    mStore = std::make_unique<PageStore>();
    // Set only once the store exists, so an instance that is found has a store.
    mInstance = this;
}

void PagedDataBase::OnFrame() {
    if (mStore) mStore->Step(Time::Delta());
}

void PagedDataBase::OnDestroy() {
    if (!mStore) return;
    // Written on this thread before mInstance is cleared, so the files are done when this returns.
    // The store itself lives on until the component is destroyed.
    mStore->SaveAllPages();
    mInstance = nullptr;
}

PageStore* PagedDataBase::Store() {
    if (mInstance) return mInstance->mStore.get();
    Log::Error("PageDataStorage instance is not initialized!");
    return nullptr;
}

DataPage* PagedDataBase::Open(Page page) {
    // Get comes through here too, so reading an unknown page makes an empty one in memory.
    PageStore* const store = Store();
    return store ? store->GetOrCreatePage(page) : nullptr;
}

void PagedDataBase::Set(Page page, Key key, PageValue value) {
    DataPage* const opened = Open(page);
    // The page was refused or there is no instance; the value is dropped.
    if (!opened) return;
    opened->Set(key, std::move(value));
    Store()->MarkPageDirty(page);
}

void PagedDataBase::ReportNullObject() {
    if (Store()) Log::Error("SetObject value is null!");
}

bool PagedDataBase::HasKey(Page page, Key key) {
    const DataPage* const found = Store() ? Store()->FindPage(page) : nullptr;
    return found && found->HasKey(key);
}

void PagedDataBase::DeleteKey(Page page, Key key) {
    DataPage* const found = Store() ? Store()->FindPage(page) : nullptr;
    if (!found) return;
    found->DeleteKey(key);
    Store()->MarkPageDirty(page);
}

void PagedDataBase::DeleteAllKeysWithPrefix(Page page, std::string_view prefix) {
    // An empty prefix is ignored, as it would match every key.
    DataPage* const found = mInstance && !prefix.empty() ? Store()->FindPage(page) : nullptr;
    if (!found) return;
    if (found->DeleteKeysWithPrefix(prefix)) Store()->MarkPageDirty(page);
}

void PagedDataBase::DeletePage(Page page) {
    if (PageStore* const store = Store()) store->DeletePage(page);
}

void PagedDataBase::DeleteAllPages() {
    // Works on the folder directly, so the saves can be deleted before any instance exists.
    if (!mInstance) return PageStore::EmptyStorage();
    Store()->DeleteAllPages();
}

void PagedDataBase::Flush(Page page) {
    if (mInstance) Store()->Flush(page);
}

void PagedDataBase::HoldPage(Page page, bool held) {
    if (mInstance) Store()->HoldPage(page, held);
}

void PagedDataBase::LoadAllPages(const OnDataVersionMismatchHandler& handler) {
    if (mInstance) Store()->LoadAllPages(handler);
}

std::vector<std::string> PagedDataBase::DamagedPages() {
    // Returned as a copy, so the caller's list does not change when more damage is found.
    return mInstance ? Store()->DamagedPages() : std::vector<std::string>{};
}

void PagedDataBase::MarkPageDamaged(Page page, std::string_view why) {
    if (PageStore* const store = Store()) store->MarkDamaged(page, why);
}

bool PagedDataBase::IsSavingFailing() {
    return mInstance && Store()->IsSavingFailing();
}

}  // namespace wm
