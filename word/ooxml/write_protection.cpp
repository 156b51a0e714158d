#include "word/ooxml/write_protection.h"

#include "word/ooxml/crypto.h"
#include "word/ooxml/limits.h"

namespace word::ooxml {
namespace {

constexpr std::uint32_t kSpinCount = 100000;
constexpr std::size_t kSaltBytes = 16;

}  // namespace

model::WriteProtectionData MakeWriteProtection(const Text& password) {
  const std::string salt = crypto::RandomBytes(kSaltBytes);
  model::WriteProtectionData p;
  p.algorithm = "SHA-512";
  p.saltValue = crypto::Base64(salt);
  p.spinCount = kSpinCount;
  p.hashValue = crypto::Base64(crypto::IteratedPasswordHash(crypto::Hash::kSha512, salt, password,
                                                            kSpinCount, crypto::Round::kNumberLast));
  return p;
}

bool WritePasswordMatches(const model::WriteProtectionData& protection, const Text& password) {
  const auto hash = crypto::HashNamed(protection.algorithm);
  const auto salt = crypto::FromBase64(protection.saltValue);
  const auto expected = crypto::FromBase64(protection.hashValue);
  if (!hash || !salt || !expected || protection.spinCount > kMaxSpinCount) return false;
  return crypto::SameBytes(crypto::IteratedPasswordHash(*hash, *salt, password, protection.spinCount,
                                                        crypto::Round::kNumberLast),
                           *expected);
}

}  // namespace word::ooxml
