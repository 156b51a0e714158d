#pragma once
// The password the encrypted_package target's seeds are encrypted with, so
// that the fuzzer gets past the password check to the integrity check, the
// decryption and the package inside.
namespace fuzz {

inline constexpr char16_t kEncryptedPassword[] = u"模糊-Fuzz1";

}  // namespace fuzz
