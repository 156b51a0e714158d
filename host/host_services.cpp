#include "host/host_services.h"

#include <memory>

#include "host/command_bar.h"
#include "host/module.h"
#include "host/view_options.h"

namespace host {
namespace {

class Services : public HostServices {
 public:
  explicit Services(Module& m) : m_(m) {}
  void BuildCommandBar(word::Document& doc) override { host::BuildCommandBar(m_, doc); }
  void ApplyDocumentViewOptions() override { host::ApplyDocumentViewOptions(m_); }

 private:
  Module& m_;
};

}  // namespace

void AttachHostServices(Module& m) { m.AttachHost(std::make_unique<Services>(m)); }

}  // namespace host
