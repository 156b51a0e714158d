/*
 * Gives the information forms the enterprise name and code held in the module state the host
 * passes in.
 */
#include "standardinfo/module_info_host.h"

#include "component/module.h"

namespace standardinfo {

word::Text ModuleInfoHost::EnterpriseName() const { return module_.gEnterpriseName; }
word::Text ModuleInfoHost::EnterpriseCode() const { return module_.gEnterpriseCode; }

}  // namespace standardinfo
