#include "foundation/save/page_store.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/save/page_file.h"

namespace wm {
namespace {

constexpr float mAutoSaveInterval = 5;
constexpr std::string_view kExtension = ".dat";

/// A page's name becomes a file name, so it must not lead anywhere else.
bool AcceptName(std::string_view pageName) {
    using namespace std::string_view_literals;
    const bool plain = !pageName.empty() && pageName.find_first_of("/\\\0"sv) == std::string_view::npos &&
                       pageName.find("..") == std::string_view::npos;
    if (!plain) Log::Error(Concat("\"", pageName, "\" cannot be the name of a page"));
    return plain;
}

std::string SaveFailure(const std::string& pageName, const std::exception& error) {
    const auto* const fileError = dynamic_cast<const FileError*>(&error);
    if (!fileError) return "Failed to save page " + pageName;
    if (fileError->IsAccessDenied()) return "No write permission while saving page " + pageName;
    return "IO exception occurred while saving page " + pageName + " (e.g., file in use)";
}

std::string LoadFailure(const std::string& pageName, const std::exception& error) {
    const auto* const fileError = dynamic_cast<const FileError*>(&error);
    if (!fileError) return "Failed to load page " + pageName;
    if (fileError->IsAccessDenied()) return "Access denied while loading page " + pageName;
    return "IO exception occurred while loading page " + pageName;
}

}  // namespace

std::string PageStore::StoragePath() {
    return Device::DataFolder() + "/UserDataStorage/";
}

void PageStore::EmptyStorage() {
    if (!Files::Exists(StoragePath())) return;
    Files::Remove(StoragePath());
    Files::MakeFolder(StoragePath());
}

PageStore::PageStore() : mEncryptionKey(PageFile::DeriveKey()), mWriter([this](DataPage& copy) { SavePage(copy); }) {
    Files::MakeFolder(mStoragePath);
}

DataPage* PageStore::FindPage(std::string_view pageName) {
    const auto found = mDataPageDic.find(pageName);
    return found == mDataPageDic.end() ? nullptr : &found->second;
}

DataPage* PageStore::GetOrCreatePage(std::string_view pageName) {
    if (DataPage* const page = FindPage(pageName)) return page;
    if (!AcceptName(pageName)) return nullptr;
    if (const std::string path = GetPageFilePath(pageName); Files::Exists(path)) {
        Log::Error(Concat("Page ", pageName, " already exists in storage! But file ", path,
                          " exists too. Please check the code"));
        return nullptr;
    }
    return &mDataPageDic.emplace(pageName, std::string(pageName)).first->second;
}

void PageStore::MarkPageDirty(std::string_view pageName) {
    const std::scoped_lock lock(mDirtyLock);
    if (std::find(mDirtyPages.begin(), mDirtyPages.end(), pageName) == mDirtyPages.end()) {
        mDirtyPages.emplace_back(pageName);
    }
}

void PageStore::HoldPage(std::string_view pageName, bool held) {
    if (held) {
        mHeldPages.emplace(pageName);
    } else {
        mHeldPages.erase(std::string(pageName));
    }
}

void PageStore::LoadAllPages(const OnDataVersionMismatchHandler& handler) {
    for (const std::string& pageName : Files::List(mStoragePath, kExtension)) LoadPage(pageName, handler);
}

void PageStore::LoadPage(const std::string& pageName, const OnDataVersionMismatchHandler& handler) {
    const std::string path = GetPageFilePath(pageName);
    if (!AcceptName(pageName) || !Files::Exists(path)) return;
    int version = 0;
    try {
        PageFile::Contents contents = PageFile::Decode(Files::Read(path), mEncryptionKey);
        version = contents.version;
        // The file's name decides. Under the name inside it, a stray copy would be written over its original.
        contents.page.Name = pageName;
        mDataPageDic.insert_or_assign(pageName, std::move(contents.page));
    } catch (const Error& error) {
        if (!IsDamaged(pageName)) mDamagedPages.push_back(pageName);
        return Log::Error(Concat(LoadFailure(pageName, error), ": ", error.what()));
    }
    if (handler && version != DATA_VERSION) handler(pageName, version, DATA_VERSION, *FindPage(pageName));
}

void PageStore::Step(float seconds) {
    if (const std::scoped_lock lock(mDirtyLock); mDirtyPages.empty()) return;
    mSaveTimer += seconds;
    if (mSaveTimer < mAutoSaveInterval) return;
    if (mHeldPages.empty()) mSaveTimer = 0;  // A held page does not wait another round once it is let go.
    SaveDirtyPagesAsync();
}

void PageStore::SaveDirtyPagesAsync() {
    for (const std::string& pageName : TakeDirtyPages()) {
        if (mHeldPages.contains(pageName)) {
            MarkPageDirty(pageName);
        } else if (const DataPage* const page = FindPage(pageName)) {
            mWriter.Add(*page);
        }
    }
}

void PageStore::Flush(std::string_view pageName) {
    DataPage* const page = FindPage(pageName);
    if (!page) return;
    mWriter.Cancel(pageName);
    SavePage(*page);
}

void PageStore::SaveAllPages() {
    mWriter.CancelAll();
    TakeDirtyPages();
    for (auto& [pageName, page] : mDataPageDic) SavePage(page);
}

void PageStore::DeletePage(std::string_view pageName) {
    if (!AcceptName(pageName)) return;
    const std::string name(pageName);
    mWriter.Cancel(name);
    mDataPageDic.erase(name);
    {
        const std::scoped_lock lock(mDirtyLock);
        std::erase(mDirtyPages, name);
    }
    Files::Remove(GetPageFilePath(name));
}

void PageStore::DropAllPages() {
    mWriter.CancelAll();
    mDataPageDic.clear();
    TakeDirtyPages();
}

bool PageStore::IsDamaged(std::string_view pageName) const {
    return std::find(mDamagedPages.begin(), mDamagedPages.end(), pageName) != mDamagedPages.end();
}

void PageStore::MarkDamaged(std::string_view pageName, std::string_view why) {
    Log::Error(Concat("Page ", pageName, " cannot be trusted and is kept as it is: ", why));
    mWriter.Cancel(pageName);
    mDataPageDic.erase(std::string(pageName));
    {
        const std::scoped_lock lock(mDirtyLock);
        std::erase(mDirtyPages, pageName);
    }
    if (!IsDamaged(pageName)) mDamagedPages.emplace_back(pageName);
}

std::string PageStore::GetPageFilePath(std::string_view pageName) const {
    return Concat(mStoragePath, pageName, kExtension);
}

void PageStore::SavePage(DataPage& page) {
    try {
        Files::WriteAtomically(GetPageFilePath(page.Name), PageFile::Encode(page, DATA_VERSION, mEncryptionKey));
        page.ResetDirty();
        mFailedBatchesInARow = 0;
    } catch (const std::exception& error) {
        ++mFailedBatchesInARow;
        std::puts(Concat(SaveFailure(page.Name, error), ": ", error.what()).c_str());
        MarkPageDirty(page.Name);
    }
}

std::vector<std::string> PageStore::TakeDirtyPages() {
    const std::scoped_lock lock(mDirtyLock);
    return std::exchange(mDirtyPages, {});
}

}  // namespace wm
