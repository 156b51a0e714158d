// The application is built here, above the layers it joins, where the
// platform it owns is a complete type; the model sees that platform only as
// its ShellHooks, the page layout only as its Pagination, and the .docx files
// only as its Files.
#include "word/layout/layout_pagination.h"
#include "word/model/application.h"
#include "word/model/model_state.h"
#include "word/ooxml/docx_files.h"
#include "word/shell/platform.h"

namespace word {

Application::Application()
    : platform_(std::make_unique<class Platform>(*this)),
      shell_(platform_.get()),
      pagination_(std::make_unique<layout::LayoutPagination>()),
      files_(std::make_unique<ooxml::DocxFiles>()),
      model_(std::make_unique<model::ModelState>(*this)) {}
Application::~Application() = default;

}  // namespace word
