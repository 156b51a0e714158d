#pragma once
// The cryptographic pieces the package formats use, all through OpenSSL:
// digests, the salted and iterated password hash, AES in CBC mode, HMAC,
// random bytes and base64. Byte strings are held in std::string.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "word/model/text.h"

namespace word::ooxml::crypto {

enum class Hash { kSha1, kSha256, kSha384, kSha512 };

// The digest a format names ("SHA512", "SHA-512", "SHA1" …); none when unknown.
std::optional<Hash> HashNamed(std::string_view name);
// How the encryption description spells it ("SHA512"); the document settings
// write it with the dash ("SHA-512").
const char* HashName(Hash hash);
std::size_t HashSize(Hash hash);

std::string Digest(Hash hash, std::string_view first, std::string_view second = {});

// Where each round puts the round's number, a 32-bit little-endian integer:
// before the previous hash (package encryption) or after it (document settings).
enum class Round { kNumberFirst, kNumberLast };
// H0 = H(salt + password as UTF-16LE); then spinCount rounds of
// H(number + previous) or H(previous + number), number from 0.
std::string IteratedPasswordHash(Hash hash, std::string_view salt, const Text& password,
                                 std::uint32_t spinCount, Round round);
// The rounds IteratedPasswordHash has been asked for in this process so far:
// the work a password costs, which tests bound.
std::uint64_t HashRoundsSoFar();

// AES in CBC mode without padding over whole blocks; the key's length (16, 24
// or 32 bytes) chooses the variant. Nullopt when the key or the data do not fit.
std::optional<std::string> AesCbc(bool encrypt, std::string_view key, std::string_view iv,
                                  std::string_view data);
std::string Hmac(Hash hash, std::string_view key, std::string_view data);

// Bytes from the system's random source; raises err::kSaveFailed when there is none.
std::string RandomBytes(std::size_t count);

std::string Base64(std::string_view bytes);
// Nullopt when the text is no base64.
std::optional<std::string> FromBase64(std::string_view text);

// Cut or pad (with `pad`) to exactly `size` bytes.
std::string Fitted(std::string bytes, std::size_t size, char pad);
// Overwrites secret bytes before they are freed.
void Wipe(std::string& secret);

// Compares without an early exit, so the time taken says nothing of where two
// hashes differ.
bool SameBytes(std::string_view a, std::string_view b);

}  // namespace word::ooxml::crypto
