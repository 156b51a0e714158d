// The package layer: archives read within limits, XML read safely, relationship
// targets kept inside the package, and files replaced atomically.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <utility>

#include "tests/common/peak_memory.h"
#include "word/model/error.h"
#include "word/ooxml/deflated_parts.h"
#include "word/ooxml/file_io.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/opc.h"
#include "word/ooxml/package.h"
#include "word/ooxml/xml.h"
#include "word/ooxml/xml_writer.h"
#include "word/system/system_errors.h"

namespace fs = std::filesystem;
using word::Error;
using namespace word::ooxml;

namespace {

// Builds an archive with the package writer.
std::string Zip(const std::vector<PackagePart>& parts) { return BuildPackage(parts, u"t"); }

// One part deflated by the archive library in one stream, as tight as deflate
// packs it (our writer's pieces each add a few bytes).
std::string ZipInOneStream(const std::string& name, const std::string& bytes) {
  // A growable in-memory source is the sink that libzip writes the archive into.
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  // zip_close would otherwise free the sink; keeping it lets the finished bytes be read back out
  // of it.
  zip_source_keep(sink);
  zip_t* zip = zip_open_from_source(sink, ZIP_TRUNCATE, &error);
  // The whole input is handed over as one source, so libzip deflates it as a single stream.
  zip_source_t* data = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  zip_file_add(zip, name.c_str(), data, 0);
  zip_close(zip);
  zip_stat_t stat;
  zip_stat_init(&stat);
  zip_source_stat(sink, &stat);
  // The sink's stat size after closing is the length of the finished archive.
  std::string out(stat.size, '\0');
  zip_source_open(sink);
  zip_source_read(sink, out.data(), out.size());
  zip_source_close(sink);
  zip_source_free(sink);
  zip_error_fini(&error);
  return out;
}

// The error a call raises; fails the test when it raises none.
Error RaisedError(const std::function<void()>& call) {
  // Any exception other than Error passes through and fails the test on its own.
  try {
    call();
  } catch (const Error& e) {
    return e;
  }
  // After the failure is recorded, an empty Error is returned so the caller still has one to
  // inspect.
  ADD_FAILURE() << "no error raised";
  return Error(0, u"");
}

// Checks that a reason or name appears in the description; an empty `what` matches any
// description.
bool Mentions(const Error& e, std::u16string_view what) {
  return e.Description().find(what) != std::u16string::npos;
}

TEST(OoxmlPackage, PartsComeBackByNameWithoutRegardToCase) {
  // The archive's part names are all lower case; each lookup below uses a different casing.
  PackageReader reader(Zip({{"word/document.xml", "<a/>"}, {"[Content_Types].xml", "<b/>"}}), u"t");
  EXPECT_TRUE(reader.Has("Word/Document.XML"));
  EXPECT_FALSE(reader.Has("word/styles.xml"));
  EXPECT_EQ(reader.Read("WORD/document.xml"), "<a/>");
  // A missing part raises the file error rather than returning empty bytes.
  EXPECT_EQ(RaisedError([&] { reader.Read("word/styles.xml"); }).Number(), word::err::kFileError);
}

TEST(OoxmlPackage, EveryPartIsStoredDeflatedWithItsSizeAndChecksum) {
  // Parts in one piece and in several (one of exactly two); text that
  // compresses and bytes that hardly do.
  std::string noise(1536 * 1024, '\0');
  std::uint32_t x = 12345;
  // The top byte of each step of a linear congruential sequence gives bytes that deflate barely
  // shrinks.
  for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  std::string text;
  while (text.size() < 3 * 1024 * 1024) text += "<w:p><w:r><w:t>标准条款 " + std::to_string(text.size()) + "</w:t></w:r></w:p>";
  // Sizes cover no bytes, one byte, less than a piece, several pieces, exactly two pieces, and an
  // uneven remainder.
  const std::vector<PackagePart> parts = {
      {"empty.xml", ""}, {"one.xml", "a"}, {"small.xml", text.substr(0, 1000)},
      {"noise.bin", noise}, {"word/document.xml", text}, {"two.xml", text.substr(0, 2 * kDeflatePieceBytes)},
      {"last.xml", text.substr(0, 300 * 1024)}};
  const std::string archive = Zip(parts);

  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  ASSERT_NE(source, nullptr);
  // ZIP_CHECKCONS asks libzip to verify the archive's consistency on opening, so a malformed
  // directory fails here.
  zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  ASSERT_NE(zip, nullptr);
  // The loop below relies on entries being stored in the order the parts were given.
  ASSERT_EQ(zip_get_num_entries(zip, 0), static_cast<zip_int64_t>(parts.size()));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(parts[i].name);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(zip, i, 0, &st), 0);
    EXPECT_EQ(std::string(st.name), parts[i].name);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    EXPECT_EQ(st.size, parts[i].bytes.size());
    EXPECT_EQ(st.crc, crc32_z(0, reinterpret_cast<const Bytef*>(parts[i].bytes.data()), parts[i].bytes.size()));
    if (parts[i].name == "word/document.xml") {
      // The repetitive document text must shrink to under a fifth of its size.
      EXPECT_LT(st.comp_size * 5, st.size);
    }
  }
  zip_discard(zip);
  zip_error_fini(&error);

  PackageReader reader(archive, u"t");
  // The package's own reader must give back every part's exact bytes, the empty one included.
  for (const PackagePart& part : parts) EXPECT_EQ(reader.Read(part.name), part.bytes) << part.name;
}

// The bytes of a raw deflate stream.
std::string Inflated(const std::string& deflated, std::size_t size) {
  std::string out(size, '\0');
  z_stream z{};
  // A negative window size selects a raw deflate stream with no zlib header or trailer, as archive
  // entries store it.
  inflateInit2(&z, -MAX_WBITS);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  z.avail_in = static_cast<uInt>(deflated.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  // No output room left means the stream inflated to exactly `size` bytes.
  EXPECT_EQ(z.avail_out, 0u);
  inflateEnd(&z);
  return out;
}

TEST(OoxmlPackage, APartDeflatedWhileItIsWrittenIsOneStreamOfItsBytes) {
  // A part written through the XML writer and handed over as it grows, beside
  // a part given whole; both come out as one stream each, with the checksum
  // and the tree count of all their bytes.
  PartsDeflater deflater;
  std::string streamed, all;
  // The writer appends to `streamed`; the drain callback below takes its bytes away as they
  // accumulate.
  XmlWriter out(streamed);
  deflater.BeginPart();
  int handed = 0;
  // Each time the buffer holds a piece's worth, the writer hands the buffer over and the piece
  // goes to the deflater as a non-final chunk of the current part.
  out.DrainEvery(kDeflatePieceBytes, [&](std::string& bytes) {
    // A drained piece always ends at a tag's closing bracket, never in the middle of markup.
    EXPECT_EQ(bytes.back(), '>');
    all += bytes;
    // std::exchange leaves the writer's buffer empty, so every byte is handed over once and in
    // order.
    deflater.AddPiece(std::exchange(bytes, {}), false);
    ++handed;
  });
  out.Open("w:body");
  for (int i = 0; i < 20000; ++i) {
    out.Open("w:p").Open("w:r").Open("w:t").Attr("xml:space", "preserve");
    out.Text("标准条款 <" + std::to_string(i * 7919 % 1000) + "> a=b").Close().Close().Close();
  }
  out.Close();
  // What is left after the last drain is the tail; it is added with the final flag to close the
  // part.
  all += streamed;
  deflater.AddPiece(std::move(streamed), true);
  // More than three drains shows the part really was streamed in pieces.
  EXPECT_GT(handed, 3);
  // The whole part ends with an unfinished "<", so the tree count is checked on input that is not
  // well formed.
  const std::string whole = all.substr(0, 500000) + "<";
  // TakePart returns the new part's index; the streamed part is index 0, so this is 1.
  EXPECT_EQ(deflater.TakePart(whole), 1u);
  std::vector<DeflatedPart> parts;
  ASSERT_TRUE(deflater.Finish(parts).Ok());
  ASSERT_EQ(parts.size(), 2u);
  const std::pair<const DeflatedPart*, const std::string*> expected[] = {{&parts[0], &all}, {&parts[1], &whole}};
  for (const auto& [part, bytes] : expected) {
    EXPECT_EQ(part->size, bytes->size());
    EXPECT_EQ(Inflated(part->data, bytes->size()), *bytes);
    EXPECT_EQ(part->crc, crc32_z(0, reinterpret_cast<const Bytef*>(bytes->data()), bytes->size()));
    // The tree count taken piece by piece must equal the count of the joined bytes.
    EXPECT_EQ(part->treeBytes, XmlTreeBytes(*bytes));
  }
}

TEST(OoxmlPackage, TheTreeCountOfTwoPiecesIsThePartsWhereverItIsCut) {
  // The sample holds attributes in both quote styles, a value of '=' characters, text between
  // elements, and a trailing "<".
  const std::string xml = "<a x=\"1\"><b>t</b><c/>text<d y='=='/></a><";
  for (std::size_t cut = 0; cut <= xml.size(); ++cut) {
    // Each piece is counted knowing the byte just across the cut, with −1 at the ends, so a cut
    // inside a tag or an attribute is counted correctly.
    const int before = cut > 0 ? static_cast<unsigned char>(xml[cut - 1]) : -1;
    const int after = cut < xml.size() ? static_cast<unsigned char>(xml[cut]) : -1;
    // The count of an empty part is added once, so two pieces plus that equal the whole; cuts at 0
    // and at the end test empty pieces.
    EXPECT_EQ(XmlTreeBytes("") + XmlTreeBytesOfPiece(xml.substr(0, cut), -1, after) +
                  XmlTreeBytesOfPiece(xml.substr(cut), before, -1),
              XmlTreeBytes(xml))
        << cut;
  }
}

TEST(OoxmlPackage, BrokenArchivesAreRefusedWithAClearReason) {
  // 5000 bytes of 'x' give the archive compressed data long enough for the byte at offset 60 to
  // fall inside it.
  const std::string good = Zip({{"word/document.xml", std::string(5000, 'x') + "<a/>"}});
  std::string truncated = good.substr(0, good.size() / 2);
  std::string flipped = good;
  flipped[60] = static_cast<char>(flipped[60] ^ 0x55);  // inside the compressed data
  struct Case {
    const char* what;
    std::string bytes;
    std::u16string_view reason;
  } cases[] = {
      {"plain text", "this is not an archive", u"不是文字处理文档包"},
      {"empty file", "", u"不是文字处理文档包"},
      {"truncated", truncated, u""},
      {"flipped byte", flipped, u"损坏"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Error e = RaisedError([&] {
      // Errors may be raised by the constructor or by Read; either counts.
      PackageReader reader(c.bytes, u"坏.docx");
      reader.Read("word/document.xml");
    });
    EXPECT_EQ(e.Number(), word::err::kFileError);
    // Every refusal names the file as the caller gave it.
    EXPECT_TRUE(Mentions(e, u"坏.docx"));
    EXPECT_TRUE(Mentions(e, c.reason));
  }
}

TEST(OoxmlPackage, EntriesNamedOutsideThePackageAreRefused) {
  // Parent steps, absolute paths, backslashes, drive letters, empty segments and "./" are all
  // refused when the reader is built, before any part is read.
  for (const char* name : {"../evil.xml", "word/../../evil.xml", "/etc/passwd", "word\\x.xml",
                           "C:/x.xml", "word//x.xml", "./x.xml"}) {
    SCOPED_TRACE(name);
    Error e = RaisedError([&] { PackageReader reader(Zip({{name, "<a/>"}}), u"t"); });
    EXPECT_TRUE(Mentions(e, u"指向包外"));
  }
  // A directory entry ending in "/" is an allowed name.
  EXPECT_NO_THROW(PackageReader(Zip({{"word/media/", ""}, {"word/x.xml", "<a/>"}}), u"t"));
}

TEST(OoxmlPackage, InflationPastTheLimitsIsRefused) {
  PackageLimits limits;
  // 3 MiB of XML allowed; ratios are judged only above 64 KiB, and at most 100 to 1.
  limits.max_xml_bytes = 3 << 20;
  limits.ratio_floor = 1 << 16;
  limits.max_ratio = 100;
  // 2 MiB of zeros deflate far tighter than 100 to 1.
  const std::string zeros(2 << 20, '\0');
  {
    PackageReader reader(Zip({{"big.xml", zeros}}), u"t", limits);
    EXPECT_TRUE(Mentions(RaisedError([&] { reader.Read("big.xml"); }), u"压缩比"));
  }
  // Inflated within the limit, but not with the tree parsed from it.
  limits.max_ratio = 100000;
  {
    // With the ratio allowed, 2 MiB of inflated bytes fit under 3 MiB, but the tree parsed from
    // them does not.
    PackageReader reader(Zip({{"big.xml", zeros}}), u"t", limits);
    EXPECT_TRUE(Mentions(RaisedError([&] { reader.Read("big.xml"); }), u"XML 部件"));
  }
  // Parts read add up.
  limits.max_xml_bytes = 7 << 20;
  {
    // The limit is 7 MiB for all parts read by one reader: the first part fits, and the second
    // pushes the total over.
    PackageReader reader(Zip({{"a.xml", zeros}, {"b.xml", zeros}}), u"t", limits);
    EXPECT_EQ(reader.Read("a.xml").size(), zeros.size());
    EXPECT_TRUE(Mentions(RaisedError([&] { reader.Read("b.xml"); }), u"XML 部件"));
  }
  // The writer refuses an archive the reader would: one part packed tighter.
  const std::string dense = ZipInOneStream("word/document.xml", std::string(8 << 20, '\0'));
  // CheckArchiveWritable applies the reader's ratio check to finished bytes before they are saved.
  EXPECT_TRUE(Mentions(RaisedError([&] { CheckArchiveWritable(dense, u"t"); }), u"压缩比"));
  EXPECT_NO_THROW(CheckArchiveWritable(Zip({{"word/document.xml", "<a/>"}}), u"t"));
  // Four entries against a limit of three are refused when the reader is built.
  limits.max_entries = 3;
  EXPECT_TRUE(Mentions(RaisedError([&] {
                         PackageReader reader(
                             Zip({{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}}), u"t", limits);
                       }),
                       u"条目过多"));
}

// The archive with every size its directory gives for its entries set to
// `size` (the central directory's entries and the local headers alike).
// The same for the field `central` bytes into each central directory entry
// and `local` bytes into each local header.
std::string WithField(std::string zip, std::size_t central, std::size_t local, std::uint32_t value) {
  // Writes a 32-bit value least significant byte first, as ZIP headers store numbers.
  auto put = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i) zip[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
  };
  // "PK\1\2" begins each central directory entry and "PK\3\4" each local header; every match gets
  // the field overwritten.
  for (std::size_t at = zip.find("PK\1\2"); at != std::string::npos; at = zip.find("PK\1\2", at + 4)) put(at + central);
  for (std::size_t at = zip.find("PK\3\4"); at != std::string::npos; at = zip.find("PK\3\4", at + 4)) put(at + local);
  return zip;
}
// Offsets 24 and 22 are the uncompressed size in the central and local headers.
std::string WithClaimedSize(std::string zip, std::uint32_t size) { return WithField(std::move(zip), 24, 22, size); }

// A part's size as the directory gives it only guides the reading: what
// inflating gives is read, and the limits count that.
TEST(OoxmlPackage, APartIsReadAsInflatedWhateverItsDirectorySays) {
  std::string text;
  // Elements are added until the text is at least 3 MiB.
  for (int i = 0; text.size() < (3 << 20); ++i) text += "<p n='" + std::to_string(i) + "'/>";
  const std::string zip = Zip({{"word/document.xml", text}});
  // The claims cover zero, tiny, smaller than the real size, larger, and the largest 32-bit value.
  for (std::uint32_t claimed : {0u, 1u, 100u, 2u << 20, 16u << 20, 0xFFFFFFFFu}) {
    SCOPED_TRACE(claimed);
    std::string read;
    try {
      PackageReader reader(WithClaimedSize(zip, claimed), u"t");
      read = reader.Read("word/document.xml");
    } catch (const Error& e) {
      // The archive library may call a size that disagrees damaged; never too large.
      EXPECT_TRUE(Mentions(e, u"损坏")) << word::ToUtf8(e.Description());
      continue;
    }
    // Whenever the claim is accepted, the bytes read are the real inflated ones.
    EXPECT_EQ(read, text);
  }
  PackageLimits limits;
  limits.max_xml_bytes = 1 << 20;
  // The claim of 100 bytes must not get past the 1 MiB limit; the real inflated size is what gets
  // counted.
  PackageReader small(WithClaimedSize(zip, 100), u"t", limits);
  EXPECT_TRUE(Mentions(RaisedError([&] { small.Read("word/document.xml"); }), u"XML 部件"));
  // A compressed size past the archive is no size to allocate for.
  if (testing_support::kMemoryIsMeasured) {
    // Offsets 20 and 18 are the compressed size, set far beyond the archive's length.
    const std::string claimed = WithField(zip, 20, 18, 0xFFFFFF00u);
    const std::int64_t peak = testing_support::PeakMemoryOf([&] {
      try {
        PackageReader(claimed, u"t").Read("word/document.xml");
      } catch (const Error&) {
      }
    });
    // Reading must not allocate anywhere near the 4 GiB claimed; peak use stays under 64 MiB.
    EXPECT_LT(peak, 64 << 20);
  }
  // Bytes that inflate well but not to the checksum the directory gives are damaged.
  const std::uint32_t crc = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
  // Offsets 16 and 14 hold the CRC-32; flipping its low bit leaves the data intact but the
  // checksum wrong.
  PackageReader wrongSum(WithField(zip, 16, 14, crc ^ 1u), u"t");
  EXPECT_TRUE(Mentions(RaisedError([&] { wrongSum.Read("word/document.xml"); }), u"损坏"));
}

TEST(OoxmlXml, MalformedDeclaredOrDeepXmlIsRefused) {
  std::string deep;
  // 300 nested elements; the test expects this depth to be refused.
  for (int i = 0; i < 300; ++i) deep += "<a>";
  for (int i = 0; i < 300; ++i) deep += "</a>";
  struct Case {
    const char* what;
    std::string xml;
    std::u16string_view reason;
  } cases[] = {
      {"unclosed", "<w:document><w:body>", u"不是格式正确的 XML"},
      {"empty", "", u"不是格式正确的 XML"},
      {"binary", std::string("\x00\x01\x02", 3), u"不是格式正确的 XML"},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><d>&x;</d>",
       u"文档类型声明"},
      {"entity expansion",
       "<!DOCTYPE d [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><d>&b;</d>", u"文档类型声明"},
      {"too deep", deep, u"嵌套过深"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pugi::xml_document doc;
    // Each refusal raises the file error and names both the file and the part.
    Error e = RaisedError([&] { ParseXml(doc, c.xml, u"f.docx", "word/document.xml"); });
    EXPECT_EQ(e.Number(), word::err::kFileError);
    EXPECT_TRUE(Mentions(e, u"word/document.xml"));
    EXPECT_TRUE(Mentions(e, c.reason));
  }
}

TEST(OoxmlXml, AnyPrefixIsReadAsTheLayersOwn) {
  const std::string xml =
      "<doc xmlns='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
      " xmlns:q='http://schemas.openxmlformats.org/officeDocument/2006/relationships'>"
      "<body><p q:id='rId1' val='1'/>"
      "<x:t xmlns:x='urn:other' xmlns:w='urn:not-word'><w:t> </w:t></x:t></body></doc>";
  pugi::xml_document doc;
  ParseXml(doc, xml, u"f", "p");
  // Elements are looked up under "w:" even though the source used a default namespace, because
  // names are rewritten to the layer's prefixes.
  pugi::xml_node p = doc.child("w:doc").child("w:body").child("w:p");
  ASSERT_TRUE(p);
  // An attribute with the relationships namespace under prefix q is read as r:id.
  EXPECT_STREQ(p.attribute("r:id").value(), "rId1");
  // Unprefixed attributes keep their plain name.
  EXPECT_STREQ(p.attribute("val").value(), "1");
  pugi::xml_node other = p.next_sibling();
  EXPECT_STREQ(other.name(), "x:t");                // another namespace keeps its writer's prefix
  EXPECT_STREQ(other.first_child().name(), "_w:t");  // "w" bound elsewhere is not ours
  EXPECT_STREQ(other.first_child().text().get(), " ");
}

TEST(OoxmlXml, ALargePartSharedAmongTheCoresIsRenamedAsASmallOneIs) {
  // Over a megabyte, so that its subtrees are renamed on several threads:
  // declarations at the root, on the body, deep inside and on siblings;
  // a default namespace, prefixes bound elsewhere, unbound and ours.
  std::string xml =
      "<doc xmlns='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
      " xmlns:q='http://schemas.openxmlformats.org/officeDocument/2006/relationships'>"
      "<body xmlns:z='urn:schemas-microsoft-com:vml'>";
  // Paragraphs are added until the text passes 1.5 MiB, enough for the shared parse.
  for (int i = 0; xml.size() < (3u << 19); ++i) {
    xml += "<p q:id='rId" + std::to_string(i) + "' val='1'><r><t>text</t></r><z:shape z:x='1'/>";
    // Every seventh paragraph rebinds w to a foreign namespace; u is bound nowhere.
    if (i % 7 == 0) xml += "<x:t xmlns:x='urn:other' xmlns:w='urn:not-word'><w:t> </w:t><u:t/></x:t>";
    // Every eleventh paragraph binds the WordprocessingML namespace under another prefix, which
    // must become w.
    if (i % 11 == 0) xml += "<y:p xmlns:y='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><y:r/></y:p>";
    xml += "</p>";
  }
  // After the body, w is bound to a foreign URI on a sibling of the body.
  xml += "</body><w:sect xmlns:w='urn:x'/></doc>";
  // Parsed where it stands, shared among the cores, as parsed on one thread.
  auto sharedAsSerial = [](std::string text, XmlPart& shared) {
    pugi::xml_document serial;
    ParseXml(serial, text, u"f", "p");
    // The in-place parse takes ownership of the text; the serial parse above reads its own copy.
    ParseXmlInPlace(shared, std::move(text), u"f", "p");
    // Serialising both trees and comparing the text compares every renamed element and attribute
    // at once.
    EXPECT_EQ(SaveXml(shared.doc), SaveXml(serial));
  };
  XmlPart shared;
  sharedAsSerial(xml, shared);
  EXPECT_STREQ(shared.Root().child("w:body").first_child().attribute("r:id").value(), "rId0");

  // So many renames that the shares give up and the subtrees are renamed one after the other.
  std::string renamed =
      "<doc xmlns='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
      " xmlns:q='http://schemas.openxmlformats.org/officeDocument/2006/relationships'><body>";
  // 100,000 elements with six q attributes each give 600,000 attribute renames.
  for (int i = 0; i < 100000; ++i) renamed += "<p q:a='' q:b='' q:c='' q:d='' q:e='' q:f=''/>";
  renamed += "</body></doc>";
  XmlPart renamedShared;
  sharedAsSerial(renamed, renamedShared);
  // The last element's attributes still came out as r: after the serial fallback.
  EXPECT_STREQ(renamedShared.Root().child("w:body").last_child().attribute("r:f").name(), "r:f");

  std::string deep = "<a><b>";
  while (deep.size() < (1u << 20)) deep += "<c/>";
  for (int i = 0; i < 300; ++i) deep += "<d>";
  for (int i = 0; i < 300; ++i) deep += "</d>";
  deep += "</b></a>";
  XmlPart tooDeep;
  EXPECT_TRUE(Mentions(RaisedError([&] { ParseXmlInPlace(tooDeep, deep, u"f", "p"); }), u"嵌套过深"));
}

TEST(OoxmlXml, ControlCharactersAndMarkupSurviveAttributesAndText) {
  pugi::xml_document out;
  pugi::xml_node root = out.append_child("w:v");
  root.append_attribute("xmlns:w").set_value(ns::kW);
  // Attribute values must keep CR, LF and tab, which XML would otherwise normalise to spaces, as
  // well as the markup characters.
  root.append_attribute("w:val").set_value("a\r\nb\t<&>\"'");
  root.append_child(pugi::node_pcdata).set_value("  x <&> \r\n ");
  pugi::xml_document in;
  ParseXml(in, SaveXml(out), u"f", "p");
  EXPECT_STREQ(in.document_element().attribute("w:val").value(), "a\r\nb\t<&>\"'");
}

TEST(OoxmlOpc, TargetsResolveInsideThePackageOnly) {
  struct Case {
    const char* source;
    const char* target;
    const char* resolved;  // nullptr: refused
  } cases[] = {
      {"word/document.xml", "styles.xml", "word/styles.xml"},
      {"word/document.xml", "media/image1.png", "word/media/image1.png"},
      {"word/document.xml", "../customXml/item1.xml", "customXml/item1.xml"},
      {"word/document.xml", "/word/footer1.xml", "word/footer1.xml"},
      {"", "word/document.xml", "word/document.xml"},
      {"word/document.xml", "../../etc/passwd", nullptr},
      {"", "../x.xml", nullptr},
      {"word/document.xml", "..", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::string out;
    // ResolveTarget returns whether the target stays inside the package and writes the resolved
    // name to `out` only when it does.
    const bool ok = ResolveTarget(c.source, c.target, out);
    EXPECT_EQ(ok, c.resolved != nullptr);
    if (c.resolved) {
      EXPECT_EQ(out, c.resolved);
    }
  }
  // A part's relationships live in a _rels folder beside it; the package root uses _rels/.rels.
  EXPECT_EQ(RelationshipsPartOf("word/document.xml"), "word/_rels/document.xml.rels");
  EXPECT_EQ(RelationshipsPartOf(""), "_rels/.rels");
}

TEST(OoxmlOpc, RelationshipPointingOutsideIsRefusedAndExternalOnesKept) {
  std::vector<Relationship> rels = {
      {"rId1", std::string(kRelTypeBase) + "styles", "styles.xml", false},
      {"rId2", std::string(kRelTypeBase) + "hyperlink", "http://example.invalid/", true},
  };
  // The styles target is relative to word/document.xml; the hyperlink is external.
  PackageReader good(Zip({{"word/_rels/document.xml.rels", RelationshipsXml(rels)}}), u"t");
  auto read = ReadRelationships(good, "word/document.xml");
  ASSERT_EQ(read.size(), 2u);
  // FindRelationship gives the resolved in-package name, not the raw target.
  EXPECT_EQ(FindRelationship(read, "styles")->target, "word/styles.xml");
  EXPECT_EQ(RelationshipsById(read).Find("rId2")->target, "http://example.invalid/");
  // Lookup by type skips external relationships, though lookup by id still finds them.
  EXPECT_EQ(FindRelationship(read, "hyperlink"), nullptr);  // external: never loaded

  // Three parent steps from word/ leave the package, so reading the relationships must fail.
  rels[0].target = "../../../etc/passwd";
  PackageReader bad(Zip({{"word/_rels/document.xml.rels", RelationshipsXml(rels)}}), u"t");
  EXPECT_TRUE(Mentions(RaisedError([&] { ReadRelationships(bad, "word/document.xml"); }), u"指向包外"));
}

class OoxmlFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name includes the run's random seed and the test's name, so concurrent runs and
    // tests never share a folder.
    dir_ = fs::temp_directory_path() /
           ("ooxml-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears whatever an earlier run with the same name left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Restores the owner's rights on the folder so remove_all can clear it after a test changes
    // permissions.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  static std::string Slurp(const fs::path& p) {
    // Reads at most 1 MiB; larger files raise an error.
    return ReadWholeFile(p, u"", 1 << 20);
  }
  std::size_t EntriesInDir() const {
    // Counts every entry, hidden temporary files included.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }
  fs::path dir_;
};

TEST_F(OoxmlFiles, AtomicWriteReplacesAndLeavesNothingBeside) {
  const fs::path target = dir_ / "标准.doc";
  WriteFileAtomically(target, "first", u"标准.doc");
  WriteFileAtomically(target, "second", u"标准.doc");
  EXPECT_EQ(Slurp(target), "second");
  // The second write replaced the first in place, and no temporary file remains.
  EXPECT_EQ(EntriesInDir(), 1u);
  // The 6 bytes are within the 100-byte limit.
  EXPECT_EQ(ReadWholeFile(target, u"x", 100), "second");
}

TEST_F(OoxmlFiles, FailedWriteKeepsTheEarlierFileWhole) {
  const fs::path target = dir_ / "a.docx";
  WriteFileAtomically(target, "earlier", u"a.docx");

  // Owner and group may only read, so replacing the file must fail.
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
  Error e = RaisedError([&] { WriteFileAtomically(target, "later", u"a.docx"); });
  EXPECT_EQ(e.Number(), word::err::kSaveFailed);
  EXPECT_TRUE(Mentions(e, u"只读"));
  // The refused write left the earlier content untouched.
  EXPECT_EQ(Slurp(target), "earlier");

  fs::create_directories(dir_ / "folder.docx");
  EXPECT_EQ(RaisedError([&] { WriteFileAtomically(dir_ / "folder.docx", "x", u"f"); }).Number(),
            word::err::kSaveFailed);
  EXPECT_EQ(RaisedError([&] { WriteFileAtomically(dir_ / "missing" / "a.docx", "x", u"f"); }).Number(),
            word::err::kSaveFailed);
  // Only a.docx and the folder.docx directory remain.
  EXPECT_EQ(EntriesInDir(), 2u);  // no temporary file left behind
}

// A process id that no process holds: a child's, once it is reaped.
pid_t DeadProcess() {
  // The child exits at once and waitpid reaps it, so its process id no longer names a live
  // process.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Temporary files are named apart from their targets (".saving-PID-…"), so a
// save clears what any killed save into its folder left.
TEST_F(OoxmlFiles, ASaveRemovesTheTemporaryFilesKilledSavesLeftInItsFolder) {
  const fs::path target = dir_ / "a.docx";
  // Creates a file with the given name in the test folder, holding a few bytes, and returns its
  // path.
  const auto beside = [&](const std::string& name) {
    std::ofstream(dir_ / name) << "partial";
    return dir_ / name;
  };
  const std::string dead = std::to_string(DeadProcess());
  const fs::path stale = beside(".saving-" + dead + "-0000000000000011");
  const fs::path alsoStale = beside(".saving-" + dead + "-0000000000000013");
  // A temporary name carrying this test's own process id, which is alive.
  const fs::path live = beside(".saving-" + std::to_string(::getpid()) + "-0000000000000012");
  // This name has no process id or counter after the prefix.
  const fs::path unnamed = beside(".saving-x");
  const fs::path notOurs = beside(".a.docx.swp");
  const auto past = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  // All these files are dated five minutes back, so age alone does not protect them.
  for (const fs::path& p : {stale, alsoStale, live, unnamed, notOurs}) fs::last_write_time(p, past);
  // Newer than the save that finds it: it may be another save's, just begun.
  const fs::path fresh = beside(".saving-" + dead + "-0000000000000014");
  fs::last_write_time(fresh, fs::file_time_type::clock::now() + std::chrono::minutes(5));

  // The save should sweep only the two old temporaries of the dead process and keep every other
  // file.
  WriteFileAtomically(target, "saved", u"a.docx");
  EXPECT_EQ(Slurp(target), "saved");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(alsoStale));
  for (const fs::path& p : {live, unnamed, notOurs, fresh}) EXPECT_TRUE(fs::exists(p)) << p;
}

TEST_F(OoxmlFiles, SystemReasonsAreSaidInChinese) {
  Error missing = RaisedError([&] { WriteFileAtomically(dir_ / "missing" / "a.docx", "x", u"a.docx"); });
  EXPECT_TRUE(Mentions(missing, u"不存在")) << word::ToUtf8(missing.Description());
  EXPECT_TRUE(Mentions(RaisedError([&] { ReadWholeFile(dir_ / "none", u"none", 10); }), u"不存在"));
  // 12345 is not a known error number, so its text must be Chinese too.
  for (const int error : {ENOENT, EACCES, ENOSPC, EROFS, EFBIG, 12345}) {
    const std::string text = word::ToUtf8(word::SystemErrorText(error));
    // No lower-case ASCII letter means no English system message leaked into the text.
    EXPECT_EQ(text.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << text;
  }
}

TEST_F(OoxmlFiles, ReadingRefusesWhatIsNoFileOrTooLong) {
  EXPECT_EQ(RaisedError([&] { ReadWholeFile(dir_ / "none", u"none", 10); }).Number(),
            word::err::kFileError);
  // A directory is not a file to read.
  EXPECT_EQ(RaisedError([&] { ReadWholeFile(dir_, u"dir", 10); }).Number(), word::err::kFileError);
  // 11 bytes is one byte over the limit of 10 used below.
  WriteFileAtomically(dir_ / "long", std::string(11, 'x'), u"long");
  EXPECT_TRUE(Mentions(RaisedError([&] { ReadWholeFile(dir_ / "long", u"long", 10); }), u"过大"));
}

}  // namespace
