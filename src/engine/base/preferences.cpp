/*
 * Keeps whole numbers and texts under string keys in memory and saves them all together in one
 * private, checksummed file. The first access creates the store and loads the file; changes then
 * start a clock that Step advances until Flush writes. Reads never touch the disk after loading.
 * There is no lock, so calls from different threads must not overlap.
 */
#include "engine/base/preferences.h"

#include <map>
#include <optional>
#include <utility>
#include <variant>

#include "engine/base/bytes.h"
#include "engine/base/ciphers.h"
#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace wm::Preferences {
namespace {

/// With a second to spare for a slow frame.
constexpr float kFlushDelay = 4;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// Each entry is its key, whether it is a text, and its value.
std::string Encode(const Values& values) {
    ByteWriter writer;
    for (const auto& [key, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        writer.WriteText(key);
        writer.Write(text != nullptr);
        // The flag written before tells Decode which of the two types follows, so both functions
        // must keep the same order of fields.
        text ? writer.WriteText(*text) : writer.Write(std::get<int>(value));
    }
    return Ciphers::WithChecksum(writer.Bytes());
}

Values Decode(std::string_view bytes) {
    Values values;
    for (ByteReader reader(Ciphers::WithoutChecksum(bytes)); !reader.AtEnd();) {
        // Read in a statement of its own, so that the key is surely taken from the bytes before
        // the flag and the value. If a key occurs twice, the later value wins.
        const std::string key = reader.ReadText();
        values[key] = reader.Read<bool>() ? Value(reader.ReadText()) : Value(reader.Read<int>());
    }
    return values;
}

class Store {
public:
    Store() {
        try {
            if (Files::Exists(mFile)) Load(Files::Read(mFile));
        } catch (const FileError& error) {
            Log::Error(Concat(error.what(), ". The preferences will not be saved in this run."));
            // A file that could not be read, or not moved aside when damaged, may still hold the
            // player's values. Flush then writes nothing, so it is not replaced by an almost empty
            // one.
            mWritable = false;
        }
    }

    const Values& Read() const { return mValues; }

    Values& Change() {
        // Only the first unsaved change starts the clock. Later ones do not restart it, so a value
        // that changes every frame still gets saved.
        if (!mUnsavedFor) mUnsavedFor = 0;
        return mValues;
    }

    void Step(float seconds) {
        if (!mUnsavedFor) return;
        *mUnsavedFor += seconds;
        if (*mUnsavedFor >= kFlushDelay) Flush();
    }

    void Flush() {
        if (!mUnsavedFor || !mWritable) return;
        try {
            Files::MakeFolder(mFolder, Files::kPrivateFolder);
            Files::WriteAtomically(mFile, Encode(mValues), Files::kPrivateFile);
            // Reached only when the write succeeded; after a failure the values still count as
            // unsaved.
            mUnsavedFor.reset();
            if (std::exchange(mFailing, false)) Log::Info("The preferences are saved again");
        } catch (const FileError& error) {
            // Once, rather than at every try: a full disk would fill the log with it.
            if (!std::exchange(mFailing, true))
                Log::Error(Concat(error.what(), ". It is tried again every few seconds."));
            // Starts the delay anew, so the next try comes after another 4 seconds of steps and
            // not in the next frame.
            mUnsavedFor = 0;
        }
    }

private:
    void Load(std::string_view bytes) {
        try {
            // Assigned only when everything was decoded, so damage halfway through leaves no
            // partial values.
            mValues = Decode(bytes);
        } catch (const Error&) {
            std::string aside = mFile + ".damaged";
            // Earlier damaged copies are kept: the names tried are ".damaged", then ".damaged2",
            // ".damaged3" and so on. A failing rename throws on to the constructor.
            for (int copy = 2; Files::Exists(aside); ++copy) aside = Concat(mFile, ".damaged", copy);
            Files::Rename(mFile, aside);
            Log::Error("The preferences are damaged and start afresh. The old file is kept as " + aside);
        }
    }

    // Must stay ahead of mFile, which is built from it. Both are ready before the constructor's
    // body loads the file.
    std::string mFolder = Device::DataFolder();
    std::string mFile = mFolder + "/preferences.bin";
    Values mValues;
    std::optional<float> mUnsavedFor;  ///< Seconds since the oldest change that is not on disk.
    bool mWritable = true;
    bool mFailing = false;  ///< Since the last write that failed.
};

std::optional<Store> gStore;

Store& TheStore() {
    return gStore ? *gStore : gStore.emplace();
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Values& values = TheStore().Read();
    const auto found = values.find(key);
    // The type must match as well: a number asked for as a text gives the fallback, although
    // HasKey is true for it.
    return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

}  // namespace

void SetInt(std::string_view key, int value) {
    TheStore().Change()[std::string(key)] = value;
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

void SetString(std::string_view key, std::string_view value) {
    TheStore().Change()[std::string(key)] = std::string(value);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

bool HasKey(std::string_view key) {
    return TheStore().Read().contains(key);
}

void DeleteKey(std::string_view key) {
    TheStore().Change().erase(std::string(key));
}

void DeleteAll() {
    TheStore().Change().clear();
}

void Flush() {
    // Without a store nothing was read or changed, so there is nothing to write, and none is
    // created for it.
    if (gStore) gStore->Flush();
}

void Step(float unscaledSeconds) {
    if (gStore) gStore->Step(unscaledSeconds);
}

void WriteAgain() {
    // Marks the values as unsaved without altering them, so the whole file is written again after
    // the usual delay.
    if (gStore) gStore->Change();
}

void Unload() {
    // Does not save: changes since the last write are dropped unless Flush comes first. The next
    // access loads the file again.
    gStore.reset();
}

}  // namespace wm::Preferences
