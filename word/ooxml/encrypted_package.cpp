#include "word/ooxml/encrypted_package.h"

#include <pugixml.hpp>

#include <optional>
#include <sstream>
#include <vector>

#include "word/model/error.h"
#include "word/ooxml/compound_file.h"
#include "word/ooxml/crypto.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/units.h"

namespace word::ooxml {
namespace {

using crypto::Hash;

// What packages are written with.
constexpr Hash kHash = Hash::kSha512;
constexpr std::size_t kKeyBytes = 32;  // AES-256
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kSegmentBytes = 4096;

// What a file may ask of the reader.
constexpr std::uint64_t kMaxInfoBytes = 1 << 20;

constexpr char kInfoStream[] = "EncryptionInfo";
constexpr char kPackageStream[] = "EncryptedPackage";
constexpr char kDataSpaces[] = "\x06" "DataSpaces";
constexpr char kEncryptionNs[] = "http://schemas.microsoft.com/office/2006/encryption";
constexpr char kPasswordNs[] = "http://schemas.microsoft.com/office/2006/keyEncryptor/password";
constexpr char kCertificateNs[] = "http://schemas.microsoft.com/office/2006/keyEncryptor/certificate";

// The block keys that set apart the keys and vectors derived from one hash.
constexpr char kVerifierInputBlock[] = "\xfe\xa7\xd2\x76\x3b\x4b\x9e\x79";
constexpr char kVerifierHashBlock[] = "\xd7\xaa\x0f\x6d\x30\x61\x34\x4e";
constexpr char kKeyValueBlock[] = "\x14\x6e\x0b\xe7\xab\xac\xd0\xd6";
constexpr char kHmacKeyBlock[] = "\x5f\xb2\xad\x01\x0c\xb9\xe1\xf6";
constexpr char kHmacValueBlock[] = "\xa0\x67\x7f\x02\xb2\x2c\x84\x33";
std::string_view Block(const char (&key)[9]) { return {key, 8}; }

constexpr char16_t kDamaged[] = u"加密文档已损坏。";
constexpr char16_t kUnsupported[] = u"文档使用了本系统不能读取的加密方式。";

// --- little-endian structures of the compound file ---

class LeWriter {
 public:
  LeWriter& U16(std::uint32_t v) { return Bytes(v, 2); }
  LeWriter& U32(std::uint32_t v) { return Bytes(v, 4); }
  LeWriter& U64(std::uint64_t v) { return Bytes(v, 8); }
  // A length-prefixed UTF-16LE text, padded to a multiple of four bytes.
  LeWriter& Unicode(std::u16string_view s) {
    U32(static_cast<std::uint32_t>(s.size() * 2));
    for (char16_t c : s) U16(c);
    if (s.size() % 2) U16(0);
    return *this;
  }
  LeWriter& Raw(std::string_view s) {
    out_.append(s);
    return *this;
  }
  const std::string& Out() const { return out_; }

 private:
  LeWriter& Bytes(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    return *this;
  }
  std::string out_;
};

std::uint64_t ReadLe(std::string_view s, std::size_t at, int n) {
  std::uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

// The data-space streams that say the package stream is encrypted.
std::vector<CompoundStream> DataSpaceStreams() {
  const std::string root = std::string(kDataSpaces) + "/";
  LeWriter version;
  version.Unicode(u"Microsoft.Container.DataSpaces").U16(1).U16(0).U16(1).U16(0).U16(1).U16(0);

  LeWriter entry;
  entry.U32(1).U32(0).Unicode(u"EncryptedPackage").Unicode(u"StrongEncryptionDataSpace");
  LeWriter map;
  map.U32(8).U32(1).U32(static_cast<std::uint32_t>(entry.Out().size() + 4)).Raw(entry.Out());

  LeWriter definition;
  definition.U32(8).U32(1).Unicode(u"StrongEncryptionTransform");

  constexpr char16_t kTransformId[] = u"{FF9A3F03-56EF-4613-BDD5-5A41C1D07246}";
  LeWriter transform;
  transform.U32(static_cast<std::uint32_t>(4 + 4 + 4 + (std::size(kTransformId) - 1) * 2))
      .U32(1)
      .Unicode(kTransformId)
      .Unicode(u"Microsoft.Container.EncryptionTransform")
      .U16(1).U16(0).U16(1).U16(0).U16(1).U16(0)
      .U32(0)   // no encryption name
      .U32(0)   // block size
      .U32(0)   // cipher mode
      .U32(4);  // reserved
  return {{root + "Version", version.Out()},
          {root + "DataSpaceMap", map.Out()},
          {root + "DataSpaceInfo/StrongEncryptionDataSpace", definition.Out()},
          {root + "TransformInfo/StrongEncryptionTransform/\x06Primary", transform.Out()}};
}

// --- keys ---

struct Cipher {
  Hash hash = kHash;
  std::size_t keyBytes = kKeyBytes;
  std::string salt;
};

std::string Key(const Cipher& c, std::string_view passwordHash, std::string_view block) {
  return crypto::Fitted(crypto::Digest(c.hash, passwordHash, block), c.keyBytes, 0x36);
}

std::string Iv(const Cipher& c, std::string_view block) {
  return crypto::Fitted(crypto::Digest(c.hash, c.salt, block), kBlockBytes, 0x36);
}

std::string Padded(std::string_view bytes) {
  std::string out(bytes);
  out.resize((out.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes, '\0');
  return out;
}

std::string SegmentIv(const Cipher& keyData, std::uint32_t segment) {
  LeWriter number;
  number.U32(segment);
  return Iv(keyData, number.Out());
}

void AddCipherAttributes(pugi::xml_node n, const Cipher& c) {
  n.append_attribute("saltSize").set_value(static_cast<unsigned>(c.salt.size()));
  n.append_attribute("blockSize").set_value(static_cast<unsigned>(kBlockBytes));
  n.append_attribute("keyBits").set_value(static_cast<unsigned>(c.keyBytes * 8));
  n.append_attribute("hashSize").set_value(static_cast<unsigned>(crypto::HashSize(c.hash)));
  n.append_attribute("cipherAlgorithm").set_value("AES");
  n.append_attribute("cipherChaining").set_value("ChainingModeCBC");
  n.append_attribute("hashAlgorithm").set_value(crypto::HashName(c.hash));
  n.append_attribute("saltValue").set_value(crypto::Base64(c.salt).c_str());
}

std::string Encrypted(std::string_view key, std::string_view iv, std::string_view data,
                      const Text& label) {
  auto out = crypto::AesCbc(true, key, iv, Padded(data));
  if (!out) RaiseUnsavable(label, u"无法加密文档。");
  return *out;
}

// --- reading the description ---

std::string_view Local(const char* name) {
  std::string_view n(name);
  const std::size_t colon = n.find(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view local) {
  for (pugi::xml_node c : parent.children()) {
    if (c.type() == pugi::node_element && Local(c.name()) == local) return c;
  }
  return {};
}

std::optional<std::string> Base64Attribute(pugi::xml_node n, const char* name) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return std::nullopt;
  return crypto::FromBase64(a.value());
}

enum class CipherRead { kOk, kOther, kBroken };

CipherRead ReadCipher(pugi::xml_node n, Cipher& c) {
  if (!n) return CipherRead::kBroken;
  const auto hash = crypto::HashNamed(n.attribute("hashAlgorithm").value());
  const auto bits = ParseUnsigned(n.attribute("keyBits").value());
  if (std::string_view(n.attribute("cipherAlgorithm").value()) != "AES" ||
      std::string_view(n.attribute("cipherChaining").value()) != "ChainingModeCBC" || !hash ||
      (bits != 128 && bits != 192 && bits != 256)) {
    return CipherRead::kOther;
  }
  auto salt = Base64Attribute(n, "saltValue");
  if (ParseUnsigned(n.attribute("blockSize").value()) != kBlockBytes || !salt || salt->empty() ||
      salt->size() > 65536 || ParseUnsigned(n.attribute("saltSize").value()) != salt->size() ||
      ParseUnsigned(n.attribute("hashSize").value()) != crypto::HashSize(*hash)) {
    return CipherRead::kBroken;
  }
  c.hash = *hash;
  c.keyBytes = *bits / 8;
  c.salt = std::move(*salt);
  return CipherRead::kOk;
}

class Decryptor {
 public:
  Decryptor(std::string_view file, const Text& label) : label_(label), compound_(file, label) {}

  std::string Run(const Text& password, std::uint64_t max_package_bytes) {
    auto info = compound_.Read(kInfoStream, kMaxInfoBytes);
    if (!info) {
      // A file of the older binary kind holds none of these; a package
      // stream or data spaces without the description is a damaged
      // encrypted file.
      if (compound_.Has(kPackageStream) || compound_.Has(kDataSpaces)) Damaged();
      RaiseUnreadable(label_, u"它是复合文件，但其中没有加密的文字处理文档包。");
    }
    if (info->size() < 8) Damaged();
    if (ReadLe(*info, 0, 2) != 4 || ReadLe(*info, 2, 2) != 4) Unsupported();
    pugi::xml_document doc;
    if (!doc.load_buffer(info->data() + 8, info->size() - 8, pugi::parse_default)) Damaged();
    pugi::xml_node root = doc.document_element();
    if (Local(root.name()) != "encryption") Damaged();

    const Cipher keyData = CipherOf(Child(root, "keyData"));
    pugi::xml_node encryptedKey = PasswordKey(root);
    const Cipher keyCipher = CipherOf(encryptedKey);
    const auto spinCount = ParseUnsigned(encryptedKey.attribute("spinCount").value());
    if (!spinCount) Damaged();
    if (*spinCount > kMaxSpinCount) {
      RaiseUnreadable(label_, u"加密文档要求的密码迭代次数超过了允许的 " + FromUtf8(std::to_string(kMaxSpinCount)) + u" 次。");
    }

    std::string secret = SecretKey(keyCipher, encryptedKey, password, *spinCount);
    auto stream = compound_.Read(kPackageStream, UINT64_MAX);
    if (!stream) Damaged();
    CheckIntegrity(keyData, secret, Child(root, "dataIntegrity"), *stream);
    std::string package = Decrypt(keyData, secret, *stream, max_package_bytes);
    crypto::Wipe(secret);
    return package;
  }

 private:
  [[noreturn]] void Damaged() const { RaiseUnreadable(label_, kDamaged); }
  [[noreturn]] void Unsupported() const { RaiseUnreadable(label_, kUnsupported); }

  // Another cipher is unsupported; a description of ours that does not hold
  // together is damage.
  Cipher CipherOf(pugi::xml_node n) const {
    Cipher c;
    switch (ReadCipher(n, c)) {
      case CipherRead::kOk: return c;
      case CipherRead::kOther: Unsupported();
      case CipherRead::kBroken: break;
    }
    Damaged();
  }

  pugi::xml_node PasswordKey(pugi::xml_node root) const {
    for (pugi::xml_node e : Child(root, "keyEncryptors").children()) {
      if (Local(e.name()) == "keyEncryptor" && std::string_view(e.attribute("uri").value()) == kPasswordNs) {
        return Child(e, "encryptedKey");
      }
    }
    Unsupported();  // certificates only
  }

  // The package's key, once the password has proved itself against the verifier.
  std::string SecretKey(const Cipher& c, pugi::xml_node n, const Text& password, std::uint32_t spinCount) {
    auto input = Base64Attribute(n, "encryptedVerifierHashInput");
    auto hashValue = Base64Attribute(n, "encryptedVerifierHashValue");
    auto keyValue = Base64Attribute(n, "encryptedKeyValue");
    if (!input || !hashValue || !keyValue) Damaged();
    std::string h = crypto::IteratedPasswordHash(c.hash, c.salt, password, spinCount,
                                                 crypto::Round::kNumberFirst);
    const std::string iv = crypto::Fitted(c.salt, kBlockBytes, 0x36);
    auto verifier = crypto::AesCbc(false, Key(c, h, Block(kVerifierInputBlock)), iv, *input);
    auto verifierHash = crypto::AesCbc(false, Key(c, h, Block(kVerifierHashBlock)), iv, *hashValue);
    auto key = crypto::AesCbc(false, Key(c, h, Block(kKeyValueBlock)), iv, *keyValue);
    crypto::Wipe(h);
    const std::size_t hashSize = crypto::HashSize(c.hash);
    if (!verifier || !verifierHash || !key || verifier->size() < c.salt.size() ||
        verifierHash->size() < hashSize || key->size() < c.keyBytes) {
      Damaged();
    }
    const std::string expected = crypto::Digest(c.hash, std::string_view(*verifier).substr(0, c.salt.size()));
    if (!crypto::SameBytes(expected, std::string_view(*verifierHash).substr(0, hashSize))) {
      Raise(err::kBadPassword, u"密码不正确，无法打开文件“" + label_ + u"”。");
    }
    key->resize(c.keyBytes);
    return *key;
  }

  void CheckIntegrity(const Cipher& keyData, const std::string& secret, pugi::xml_node n,
                      const std::string& stream) const {
    auto hmacKey = Base64Attribute(n, "encryptedHmacKey");
    auto hmacValue = Base64Attribute(n, "encryptedHmacValue");
    if (!hmacKey || !hmacValue) Damaged();  // a package without the check is not trusted
    auto key = crypto::AesCbc(false, secret, Iv(keyData, Block(kHmacKeyBlock)), *hmacKey);
    auto value = crypto::AesCbc(false, secret, Iv(keyData, Block(kHmacValueBlock)), *hmacValue);
    const std::size_t hashSize = crypto::HashSize(keyData.hash);
    if (!key || !value || key->size() < hashSize || value->size() < hashSize) Damaged();
    const std::string actual = crypto::Hmac(keyData.hash, std::string_view(*key).substr(0, hashSize), stream);
    if (!crypto::SameBytes(actual, std::string_view(*value).substr(0, hashSize))) {
      RaiseUnreadable(label_, u"加密文档的完整性校验不符，文件已损坏或被改动。");
    }
  }

  std::string Decrypt(const Cipher& keyData, const std::string& secret, std::string_view stream,
                      std::uint64_t max_package_bytes) const {
    if (stream.size() < 8) Damaged();
    const std::uint64_t size = ReadLe(stream, 0, 8);
    const std::string_view body = stream.substr(8);
    if (size > max_package_bytes) RaiseUnreadable(label_, FileTooLarge());
    if (size > body.size()) Damaged();
    std::string out;
    out.reserve(static_cast<std::size_t>(size));
    for (std::uint32_t i = 0; out.size() < size; ++i) {
      std::string_view segment = body.substr(std::size_t{i} * kSegmentBytes, kSegmentBytes);
      segment = segment.substr(0, segment.size() / kBlockBytes * kBlockBytes);
      auto plain = crypto::AesCbc(false, secret, SegmentIv(keyData, i), segment);
      if (!plain || plain->empty()) Damaged();
      out += *plain;
    }
    out.resize(static_cast<std::size_t>(size));
    return out;
  }

  const Text& label_;
  CompoundFileReader compound_;
};

}  // namespace

std::string EncryptPackage(std::string_view package, const Text& password, const Text& label,
                           std::uint32_t spinCount) {
  Cipher keyData;
  keyData.salt = crypto::RandomBytes(kSaltBytes);
  std::string secret = crypto::RandomBytes(kKeyBytes);

  LeWriter stream;
  stream.U64(package.size());
  for (std::uint32_t i = 0; std::size_t{i} * kSegmentBytes < package.size(); ++i) {
    const std::string_view segment = package.substr(std::size_t{i} * kSegmentBytes, kSegmentBytes);
    stream.Raw(Encrypted(secret, SegmentIv(keyData, i), segment, label));
  }

  const std::string hmacKey = crypto::RandomBytes(crypto::HashSize(kHash));
  const std::string hmacValue = crypto::Hmac(kHash, hmacKey, stream.Out());

  Cipher keyCipher;
  keyCipher.salt = crypto::RandomBytes(kSaltBytes);
  std::string h = crypto::IteratedPasswordHash(kHash, keyCipher.salt, password, spinCount,
                                               crypto::Round::kNumberFirst);
  const std::string verifier = crypto::RandomBytes(kSaltBytes);
  const std::string iv = crypto::Fitted(keyCipher.salt, kBlockBytes, 0x36);

  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("encryption");
  root.append_attribute("xmlns").set_value(kEncryptionNs);
  root.append_attribute("xmlns:p").set_value(kPasswordNs);
  root.append_attribute("xmlns:c").set_value(kCertificateNs);
  AddCipherAttributes(root.append_child("keyData"), keyData);
  pugi::xml_node integrity = root.append_child("dataIntegrity");
  integrity.append_attribute("encryptedHmacKey")
      .set_value(crypto::Base64(Encrypted(secret, Iv(keyData, Block(kHmacKeyBlock)), hmacKey, label)).c_str());
  integrity.append_attribute("encryptedHmacValue")
      .set_value(crypto::Base64(Encrypted(secret, Iv(keyData, Block(kHmacValueBlock)), hmacValue, label)).c_str());
  pugi::xml_node encryptor = root.append_child("keyEncryptors").append_child("keyEncryptor");
  encryptor.append_attribute("uri").set_value(kPasswordNs);
  pugi::xml_node key = encryptor.append_child("p:encryptedKey");
  key.append_attribute("spinCount").set_value(spinCount);
  AddCipherAttributes(key, keyCipher);
  const auto put = [&](const char* name, const char (&block)[9], std::string_view value) {
    key.append_attribute(name).set_value(
        crypto::Base64(Encrypted(Key(keyCipher, h, Block(block)), iv, value, label)).c_str());
  };
  put("encryptedVerifierHashInput", kVerifierInputBlock, verifier);
  put("encryptedVerifierHashValue", kVerifierHashBlock, crypto::Digest(kHash, verifier));
  put("encryptedKeyValue", kKeyValueBlock, secret);
  crypto::Wipe(h);
  crypto::Wipe(secret);

  std::ostringstream xml;
  doc.save(xml, "", pugi::format_raw | pugi::format_no_declaration);
  LeWriter info;
  info.U16(4).U16(4).U32(0x40).Raw(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\r\n")
      .Raw(xml.str());

  std::vector<CompoundStream> streams = DataSpaceStreams();
  streams.push_back({kInfoStream, info.Out()});
  streams.push_back({kPackageStream, stream.Out()});
  return BuildCompoundFile(streams, label);
}

bool IsEncryptedPackage(std::string_view file) { return IsCompoundFile(file); }

std::string DecryptPackage(std::string_view file, const Text& password, const Text& label,
                           std::uint64_t max_package_bytes) {
  return Decryptor(file, label).Run(password, max_package_bytes);
}

}  // namespace word::ooxml
