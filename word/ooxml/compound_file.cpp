#include "word/ooxml/compound_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <map>
#include <mutex>

#include "word/ooxml/errors.h"

namespace word::ooxml {
namespace {

constexpr unsigned char kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

void InitLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { gsf_init(); });
}

// The library's objects are reference counted; each holder drops its reference.
template <typename T>
struct Ref {
  T* p = nullptr;
  Ref() = default;
  explicit Ref(T* q) : p(q) {}
  Ref(Ref&& o) noexcept : p(o.p) { o.p = nullptr; }
  Ref& operator=(Ref&&) = delete;
  ~Ref() {
    if (p) g_object_unref(p);
  }
};

// Outfiles and infiles begin with their output or input, as the library lays
// out its types.
GsfOutput* AsOutput(GsfOutfile* f) { return reinterpret_cast<GsfOutput*>(f); }
GsfOutfile* AsOutfile(GsfOutput* o) { return reinterpret_cast<GsfOutfile*>(o); }

}  // namespace

bool IsCompoundFile(std::string_view bytes) {
  return bytes.size() >= sizeof kSignature &&
         bytes.compare(0, sizeof kSignature,
                       std::string_view(reinterpret_cast<const char*>(kSignature), sizeof kSignature)) == 0;
}

std::string BuildCompoundFile(const std::vector<CompoundStream>& streams, const Text& label) {
  InitLibrary();
  const auto fail = [&] { RaiseUnsavable(label, u"无法建立加密文档的复合文件。"); };
  Ref<GsfOutput> sink(gsf_output_memory_new());
  if (!sink.p) fail();
  {
    Ref<GsfOutfile> root(gsf_outfile_msole_new(sink.p));
    if (!root.p) fail();
    // Storages by path, kept open until every stream in them is written.
    std::vector<std::pair<std::string, Ref<GsfOutput>>> storages;
    auto storageOf = [&](const std::string& path) -> GsfOutfile* {
      GsfOutfile* parent = root.p;
      std::size_t start = 0;
      for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
        const std::string prefix = path.substr(0, slash);
        GsfOutfile* found = nullptr;
        for (auto& [name, ref] : storages) {
          if (name == prefix) found = AsOutfile(ref.p);
        }
        if (!found) {
          GsfOutput* child = gsf_outfile_new_child(parent, path.substr(start, slash - start).c_str(), TRUE);
          if (!child) fail();
          storages.emplace_back(prefix, Ref<GsfOutput>(child));
          found = AsOutfile(child);
        }
        parent = found;
      }
      return parent;
    };
    for (const CompoundStream& s : streams) {
      GsfOutfile* storage = storageOf(s.path);
      const std::string name = s.path.substr(s.path.rfind('/') + 1);
      Ref<GsfOutput> stream(gsf_outfile_new_child(storage, name.c_str(), FALSE));
      if (!stream.p ||
          !gsf_output_write(stream.p, s.bytes.size(), reinterpret_cast<const guint8*>(s.bytes.data())) ||
          !gsf_output_close(stream.p)) {
        fail();
      }
    }
    // Inner storages close before the ones that hold them.
    for (auto it = storages.rbegin(); it != storages.rend(); ++it) {
      if (!gsf_output_close(it->second.p)) fail();
    }
    if (!gsf_output_close(AsOutput(root.p))) fail();
  }
  const gsf_off_t size = gsf_output_size(sink.p);
  const guint8* bytes = gsf_output_memory_get_bytes(reinterpret_cast<GsfOutputMemory*>(sink.p));
  if (!bytes || size < 0) fail();
  // Closing the compound file closed its sink too.
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

struct CompoundFileReader::Handles {
  Ref<GsfInput> source;
  Ref<GsfInfile> root;
};

CompoundFileReader::CompoundFileReader(std::string_view bytes, Text label)
    : handles_(std::make_unique<Handles>()), label_(std::move(label)) {
  InitLibrary();
  handles_->source.p = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                            static_cast<gsf_off_t>(bytes.size()), FALSE);
  if (!handles_->source.p) RaiseUnreadable(label_, u"内存不足。");
  GError* error = nullptr;
  handles_->root.p = gsf_infile_msole_new(handles_->source.p, &error);
  if (error) g_error_free(error);
  if (!handles_->root.p) RaiseUnreadable(label_, u"加密文档的复合文件已损坏。");
}

CompoundFileReader::~CompoundFileReader() = default;

bool CompoundFileReader::Has(const char* name) const {
  Ref<GsfInput> stream(gsf_infile_child_by_name(handles_->root.p, name));
  return stream.p != nullptr;
}

std::optional<std::string> CompoundFileReader::Read(const char* name, std::uint64_t max_bytes) {
  Ref<GsfInput> stream(gsf_infile_child_by_name(handles_->root.p, name));
  if (!stream.p) return std::nullopt;
  const gsf_off_t size = gsf_input_size(stream.p);
  if (size < 0) RaiseUnreadable(label_, u"加密文档的复合文件已损坏。");
  if (static_cast<std::uint64_t>(size) > max_bytes) RaiseUnreadable(label_, u"加密文档中的数据流过大。");
  std::string out(static_cast<std::size_t>(size), '\0');
  std::size_t done = 0;
  while (done < out.size()) {
    const std::size_t chunk = std::min<std::size_t>(out.size() - done, 1 << 16);
    if (!gsf_input_read(stream.p, chunk, reinterpret_cast<guint8*>(out.data() + done))) {
      RaiseUnreadable(label_, u"加密文档的复合文件已损坏。");
    }
    done += chunk;
  }
  return out;
}

}  // namespace word::ooxml
