#pragma once
// What the information forms take from the host: the installation's enterprise
// name and code, today's date and the module the build runs with. The host
// hands its services to the wizard and the information dialog when they are
// made; a form made without them sees empty settings and the system clock.
#include "standardinfo/date_rules.h"
#include "word/model/text.h"

namespace word {
class Application;
}
namespace component {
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
  virtual component::Module* HostModule() const;
};

// The services of a form used without the host: empty settings, the system clock.
InfoHost& NoInfoHost();

// Hands services to the wizard and the information dialog the application
// loads from now on (nullptr: none); the caller keeps them alive while they
// are handed out.
void AttachInfoHost(word::Application& app, InfoHost* host);

}  // namespace standardinfo
