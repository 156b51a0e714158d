/*
 * Chooses the fixed wording of a new standard by isPart: the closing-line starts come as a
 * ForewordWording constant, and the scope, application and references sentences are built as Text.
 * Only the part forms of the scope and references sentences use prefix.
 */
#include "standardinfo/front_matter_texts.h"

namespace standardinfo {
namespace {

using word::Text;

constexpr ForewordWording kSingle{u"本标准由", u"本标准起草单位：", u"本标准主要起草人：",
                                  u"本标准所代替标准的历次版本发布情况为："};
constexpr ForewordWording kPart{u"本部分由", u"本部分起草单位：", u"本部分主要起草人：",
                                u"本部分所代替标准的历次版本发布情况为："};

// The references sentence: five pieces joined without separators; the first
// names the part through its prefix.
constexpr const char16_t* kReferencesSingle[] = {
    u"下列文件中的条款通过本标准的引用而成为本标准的条款。",
    u"凡是注日期的引用文件，其随后所有的修改单（不包括勘误的内容）或",
    u"修订版均不适用于本标准，然而，鼓励根据本标准达成协议的各方研究",
    u"是否可使用这些文件的最新版本。凡是不注日期的引用文件，其最新版本适用",
    u"于本标准。",
};
constexpr const char16_t* kReferencesPartFirstHead = u"下列文件中的条款通过";
constexpr const char16_t* kReferencesPartFirstTail = u"的本部分的引用而成为本部分的条款。";
constexpr const char16_t* kReferencesPartRest[] = {
    u"凡是注日期的引用文件，其随后所有的修改单（不包括勘误的内容）或",
    u"修订版均不适用于本部分，然而，鼓励根据本部分达成协议的各方研究",
    u"是否可使用这些文件的最新版本。凡是不注日期的引用文件，其最新版本适用",
    u"于本部分。",
};

}  // namespace

// Returns a reference to one of two static constants, so the pointers it holds stay valid for the
// whole program.
const ForewordWording& ForewordWordingFor(bool isPart) { return isPart ? kPart : kSingle; }

// For a part, e.g. prefix "Q/HWT 001" gives "Q/HWT 001的本部分规定了……。"; a single standard ignores
// prefix.
Text ScopeSentence(bool isPart, word::TextView prefix) {
  if (!isPart) return u"本标准规定了……。";
  return Text(prefix) + u"的本部分规定了……。";
}

Text ApplicationSentence(bool isPart) { return isPart ? u"本部分适用于……。" : u"本标准适用于……。"; }

Text ReferencesSentence(bool isPart, word::TextView prefix) {
  Text t;
  if (!isPart) {
    for (auto* piece : kReferencesSingle) t += piece;
    return t;
  }
  // Only the first piece of the part wording holds the prefix, between head and tail; the
  // remaining four pieces follow unchanged, with no separators.
  t = kReferencesPartFirstHead + Text(prefix) + kReferencesPartFirstTail;
  for (auto* piece : kReferencesPartRest) t += piece;
  return t;
}

}  // namespace standardinfo
