#include "word/ooxml/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <atomic>
#include <memory>

#include "word/model/error.h"

namespace word::ooxml::crypto {
namespace {

struct HashInfo {
  Hash hash;
  const char* name;     // as the encryption description spells it
  const char* dashed;   // as the document settings spell it
  std::size_t size;
};

constexpr HashInfo kHashes[] = {
    {Hash::kSha1, "SHA1", "SHA-1", 20},
    {Hash::kSha256, "SHA256", "SHA-256", 32},
    {Hash::kSha384, "SHA384", "SHA-384", 48},
    {Hash::kSha512, "SHA512", "SHA-512", 64},
};

const HashInfo& Info(Hash hash) {
  for (const HashInfo& h : kHashes) {
    if (h.hash == hash) return h;
  }
  return kHashes[3];
}

const EVP_MD* Md(Hash hash) {
  switch (hash) {
    case Hash::kSha1: return EVP_sha1();
    case Hash::kSha256: return EVP_sha256();
    case Hash::kSha384: return EVP_sha384();
    case Hash::kSha512: return EVP_sha512();
  }
  return EVP_sha512();
}

struct MdCtxFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

[[noreturn]] void OutOfMemory() { Raise(err::kSaveFailed, u"内存不足。"); }

const unsigned char* Data(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Data(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

std::string Le32(std::uint32_t v) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
  return out;
}

}  // namespace

std::optional<Hash> HashNamed(std::string_view name) {
  for (const HashInfo& h : kHashes) {
    if (name == h.name || name == h.dashed) return h.hash;
  }
  return std::nullopt;
}

const char* HashName(Hash hash) { return Info(hash).name; }
std::size_t HashSize(Hash hash) { return Info(hash).size; }

std::string Digest(Hash hash, std::string_view first, std::string_view second) {
  std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  std::string out(HashSize(hash), '\0');
  unsigned int size = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), Md(hash), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), first.data(), first.size()) != 1 ||
      EVP_DigestUpdate(ctx.get(), second.data(), second.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), Data(out), &size) != 1) {
    OutOfMemory();
  }
  out.resize(size);
  return out;
}

namespace {
std::atomic<std::uint64_t> roundsSoFar{0};
}  // namespace

std::uint64_t HashRoundsSoFar() { return roundsSoFar.load(std::memory_order_relaxed); }

std::string IteratedPasswordHash(Hash hash, std::string_view salt, const Text& password,
                                 std::uint32_t spinCount, Round round) {
  roundsSoFar.fetch_add(spinCount, std::memory_order_relaxed);
  std::string utf16le;
  utf16le.reserve(password.size() * 2);
  for (char16_t c : password) {
    utf16le.push_back(static_cast<char>(c & 0xff));
    utf16le.push_back(static_cast<char>(c >> 8));
  }
  std::string h = Digest(hash, salt, utf16le);
  Wipe(utf16le);

  std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  if (!ctx) OutOfMemory();
  const EVP_MD* md = Md(hash);
  for (std::uint32_t i = 0; i < spinCount; ++i) {
    const std::string number = Le32(i);
    const std::string_view a = round == Round::kNumberFirst ? std::string_view(number) : h;
    const std::string_view b = round == Round::kNumberFirst ? std::string_view(h) : number;
    unsigned int size = 0;
    std::string next(h.size(), '\0');
    if (EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 || EVP_DigestUpdate(ctx.get(), a.data(), a.size()) != 1 ||
        EVP_DigestUpdate(ctx.get(), b.data(), b.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), Data(next), &size) != 1) {
      OutOfMemory();
    }
    Wipe(h);
    h = std::move(next);
  }
  return h;
}

std::optional<std::string> AesCbc(bool encrypt, std::string_view key, std::string_view iv,
                                  std::string_view data) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                             : key.size() == 32 ? EVP_aes_256_cbc()
                                                : nullptr;
  if (!cipher || iv.size() != 16 || data.size() % 16 != 0) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) OutOfMemory();
  std::string out(data.size() + 16, '\0');
  int n = 0, tail = 0;
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, Data(key), Data(iv), encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
      EVP_CipherUpdate(ctx.get(), Data(out), &n, Data(data), static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), Data(out) + n, &tail) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(n + tail));
  return out;
}

std::string Hmac(Hash hash, std::string_view key, std::string_view data) {
  std::string out(EVP_MAX_MD_SIZE, '\0');
  unsigned int size = 0;
  if (!HMAC(Md(hash), key.data(), static_cast<int>(key.size()), Data(data), data.size(), Data(out), &size)) {
    OutOfMemory();
  }
  out.resize(size);
  return out;
}

std::string RandomBytes(std::size_t count) {
  std::string out(count, '\0');
  if (RAND_bytes(Data(out), static_cast<int>(count)) != 1) {
    Raise(err::kSaveFailed, u"系统没有可用的随机数来源。");
  }
  return out;
}

std::string Base64(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(Data(out), Data(bytes), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string clean;
  for (char c : text) {
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean.push_back(c);
  }
  if (clean.empty()) return std::string();
  if (clean.size() % 4 != 0) return std::nullopt;
  std::string out(clean.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(Data(out), Data(clean), static_cast<int>(clean.size()));
  if (n < 0) return std::nullopt;
  // The block decoder keeps the bytes that padding stands for; drop them.
  std::size_t size = static_cast<std::size_t>(n);
  if (clean.back() == '=') --size;
  if (clean[clean.size() - 2] == '=') --size;
  out.resize(size);
  return out;
}

std::string Fitted(std::string bytes, std::size_t size, char pad) {
  bytes.resize(size, pad);
  return bytes;
}

void Wipe(std::string& secret) {
  if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
}

bool SameBytes(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace word::ooxml::crypto
