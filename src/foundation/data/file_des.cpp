/*
 * Encrypts and decrypts table data with DES, reading the key and the start vector from the
 * settings on each call. The two decrypting functions log an error and return nothing, while the
 * encrypting ones let it pass to the caller.
 */
#include "foundation/data/file_des.h"

#include "engine/base/ciphers.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"

namespace wm::FileDes {
namespace {

std::string EightBytes(std::string_view setting) {
    const auto bytes = Ciphers::FromHex(Settings::Require(setting));
    if (!bytes || bytes->size() != 8) throw Error(Concat("The setting ", setting, " must be 16 hexadecimal digits"));
    return *bytes;
}

std::string Key() {
    return EightBytes("tables.key");
}

std::string Iv() {
    return EightBytes("tables.iv");
}

}  // namespace

std::optional<std::string> DecryptDataToStream(std::string_view inData) {
    try {
        return Ciphers::Decrypt(Ciphers::ECipher::Des, Key(), Iv(), inData);
    } catch (const Error& error) {
        // A key or vector of the wrong length ends up here too, since both are read inside the
        // try.
        Log::Error(Concat("A Cryptographic error occurred: ", error.what()));
        return std::nullopt;
    }
}

std::optional<std::string> DecryptFileToStream(const std::string& inFile) {
    try {
        return DecryptDataToStream(Files::Read(inFile));
    } catch (const FileError& error) {
        Log::Error(Concat("A file error occurred: ", error.what()));
        return std::nullopt;
    }
}

std::string EncryptData(std::string_view plain) {
    return Ciphers::Encrypt(Ciphers::ECipher::Des, Key(), Iv(), plain);
}

void EncryptFile(const std::string& inFileName, const std::string& outFileName, bool deleteSource) {
    if (Files::AreSame(inFileName, outFileName)) throw Error("Cannot encrypt " + inFileName + " onto itself");
    Files::WriteAtomically(outFileName, EncryptData(Files::Read(inFileName)));
    // The source goes only after the output is written, so a failed write leaves it in place.
    if (deleteSource) Files::Remove(inFileName);
}

}  // namespace wm::FileDes
