#pragma once
// What the information forms take from the host: the installation's enterprise
// name and code, and today's date. The host
// attaches its services to the Application before it shows a form; a form
// created without them sees empty settings and the system clock.
#include "standardinfo/date_rules.h"
#include "word/model/text.h"

namespace word {
class Application;
}
namespace host {
class Module;
}

namespace standardinfo {

class InfoHost {
 public:
  virtual ~InfoHost();
  virtual word::Text EnterpriseName() const;  // gEnterpriseName
  virtual word::Text EnterpriseCode() const;  // gEnterpriseCode
  virtual CalendarDate Today() const;
  // The component's module state, which the build of a new standard runs
  // with; nullptr when the forms are used without the host.
  virtual host::Module* HostModule() const;
};

// Attaches services to an application (nullptr detaches them); the caller keeps
// them alive while attached.
void AttachInfoHost(word::Application& app, InfoHost* host);
// The attached services, or a default set kept for that application.
InfoHost& InfoHostOf(word::Application& app);

}  // namespace standardinfo
