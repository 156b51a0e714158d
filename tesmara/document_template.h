#pragma once
// The installation's document template, as the system makes it
// (standardinfo::MakeStandardTemplate), made once when the program is built
// (tesmara/make_template.cpp): an installation, and every run's temporary
// one, writes these bytes instead of making and saving the template again.
#include <string_view>

namespace tesmara {

std::string_view DocumentTemplateBytes();

}  // namespace tesmara
