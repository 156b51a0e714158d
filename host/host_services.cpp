#include "host/host_services.h"

#include <memory>

#include "host/command_bar.h"
#include "host/command_bar_items.h"
#include "host/module.h"
#include "host/view_options.h"
#include "host/writing_mode.h"

namespace host {
namespace {

class Services : public HostServices {
 public:
  explicit Services(Module& m) : m_(m) {}
  void BuildCommandBar(word::Document& doc) override { host::BuildCommandBar(m_, doc); }
  void ApplyDocumentViewOptions() override { host::ApplyDocumentViewOptions(m_); }
  void SetInsertItemState(const word::Text& pageWord, const word::Text& tag, bool enabled,
                          const word::Text& caption) override {
    host::SetInsertItemState(m_, pageWord, tag, nullptr, enabled, caption);
  }
  void SetLastLineItemEnabled(bool enabled) override {
    SetOtherStyleItemEnabled(m_, kLastLineCaption, nullptr, enabled);
  }

 private:
  Module& m_;
};

}  // namespace

void AttachHostServices(Module& m) { m.AttachHost(std::make_unique<Services>(m)); }

}  // namespace host
