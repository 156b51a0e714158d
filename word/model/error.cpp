#include "word/model/error.h"

namespace word {

Text DescriptionOf(int number) {
  switch (number) {
    case err::kInvalidArgument: return u"无效的过程调用或参数";
    case err::kTypeMismatch: return u"类型不匹配";
    case err::kObjectNotSet: return u"对象变量或 With 块变量未设置";
    case err::kNotImplemented: return u"对象不支持该操作";
    case err::kBadBookmarkName: return u"书签名无效。";
    case err::kVariableExists: return u"该名称的文档变量已存在。";
    case err::kNoDocument: return u"该命令无效，因为没有打开的文档。";
    case err::kNotInTable: return u"此命令无效，因为插入点不在表格中。";
    case err::kValueOutOfRange: return u"数值超出范围";
    case err::kMemberMissing: return u"集合所要求的成员不存在。";
    case err::kNameMissing: return u"指定名称的项目不存在。";
    case err::kFootnoteNotAllowed: return u"此处不能插入脚注。";
    case err::kStyleExists: return u"已存在同名的样式。";
    case err::kVariableMissing: return u"文档变量不存在。";
    case err::kBadPassword: return u"密码不正确，无法打开文档。";
    case err::kFileError: return u"无法打开或读取文件。";
    case err::kSaveFailed: return u"无法保存文件。";
    case err::kInvalidPropertyValue: return u"无效的属性值";
    case err::kBadListIndex: return u"无效的属性数组索引";
    case err::kFormShown: return u"窗体已显示，不能以模式方式显示";
    case err::kCannotFocus: return u"不能将焦点移到控件，因为控件不可见、未启用或不接受焦点。";
    case err::kCannotCreateObject: return u"部件不能创建对象";
    case err::kNoSuchMethod: return u"对象不支持该属性或方法";
    case err::kNoAssistant: return u"助手不可用";
    default: return u"";
  }
}

Error::Error(int number) : Error(number, DescriptionOf(number)) {}

Error::Error(int number, Text description)
    : std::runtime_error(std::to_string(number) + " " + ToUtf8(description)),
      number_(number),
      description_(std::move(description)) {}

void Raise(int number) { throw Error(number); }
void Raise(int number, Text description) { throw Error(number, std::move(description)); }
void RaiseWrongStory() {
  Raise(err::kWrongStory, u"此方法或属性无效，因为该区域不在文档的主文字部分中。");
}

}  // namespace word
