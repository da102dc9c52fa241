/*
 * Turns a page into the bytes of its file and back. Decode undoes the steps of Encode in reverse
 * and must read the fields in the order in which they were written. The key is passed in, so a
 * caller can derive it once and keep it.
 */
#include "foundation/save/page_file.h"

#include "engine/base/ciphers.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "foundation/save/binary_form.h"

namespace wm::PageFile {
namespace {

constexpr std::size_t kKeySize = 16;
constexpr std::size_t kIvSize = 16;

}  // namespace

std::string DeriveKey() {
    // Text that is no number becomes 0 and fails the same check as a zero or negative count.
    const int iterations = ParseNumber<int>(Settings::Require("pages.iterations")).value_or(0);
    if (iterations < 1) throw Error("The setting pages.iterations must be a whole number above 0");
    return Ciphers::DeriveKey(Settings::Require("pages.password"), Settings::Require("pages.salt"), iterations,
                              kKeySize);
}

std::string Encode(const DataPage& page, int version, std::string_view key) {
    ByteWriter body;
    body.Write(version);
    body.WriteText(page.Name);
    BinaryForm::Write(body, page.All());
    // Drawn anew for each call, so encoding the same page twice gives different bytes.
    const std::string iv = Ciphers::SecureRandomBytes(kIvSize);
    return iv + EncryptData(Ciphers::WithChecksum(body.Bytes()), key, iv);
}

Contents Decode(std::string_view bytes, std::string_view key) {
    // Checked before the cut, because substr past the end would throw std::out_of_range instead of
    // an Error. Exactly 16 bytes pass and leave an empty text to decrypt.
    if (bytes.size() < kIvSize) throw Error("文件损坏，IV长度不足（至少需要16字节）");
    const std::string plain = DecryptData(bytes.substr(kIvSize), key, bytes.substr(0, kIvSize));
    ByteReader body(Ciphers::WithoutChecksum(plain));
    const int version = body.Read<int>();
    DataPage page(body.ReadText());
    for (auto& [name, value] : BinaryForm::Read<DataPage::Entries>(body)) page.Set(name, std::move(value));
    if (!body.AtEnd()) throw Error("The page is followed by something else");
    // Filling the page from its file is not a change that needs saving.
    page.ResetDirty();
    return {version, std::move(page)};
}

std::string EncryptData(std::string_view data, std::string_view key, std::string_view iv) {
    return Ciphers::Encrypt(Ciphers::ECipher::Aes128, key, iv, data);
}

std::string DecryptData(std::string_view data, std::string_view key, std::string_view iv) {
    return Ciphers::Decrypt(Ciphers::ECipher::Aes128, key, iv, data);
}

}  // namespace wm::PageFile
