#pragma once
// List templates and their levels to their elements of the numbering part
// (w:abstractNum, w:lvl): what the model says of them, which the reader also
// holds against what a file held (ListTemplateData::kept, KeptListLevel).
#include "word/model/model_data.h"
#include "word/ooxml/schema_order.h"

namespace word::ooxml {

// A template's children but its levels: its kind, gallery code and name.
void WriteOwnTemplateProps(PropsXml& abstractNum, const model::ListTemplateData& t);
// A level's children but its linked style and its paragraph and run properties.
void WriteOwnLevelProps(PropsXml& lvl, const model::ListLevelData& l);
// A level's paragraph properties: the number's tab stop and the indents.
void WriteOwnLevelParaProps(PropsXml& pPr, const model::ListLevelData& l);

}  // namespace word::ooxml
