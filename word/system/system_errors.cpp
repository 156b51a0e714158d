#include "word/system/system_errors.h"

#include <cerrno>
#include <string>

namespace word {

namespace {

struct Reason {
  int error;
  const char16_t* text;
};

constexpr Reason kReasons[] = {
    {ENOENT, u"文件或文件夹不存在。"},
    {ENOTDIR, u"路径中的某一部分不是文件夹。"},
    {EISDIR, u"它是文件夹。"},
    {EACCES, u"没有访问权限。"},
    {EPERM, u"没有访问权限。"},
    {ENOSPC, u"磁盘空间不足。"},
    {EDQUOT, u"磁盘配额已用完。"},
    {EROFS, u"文件系统是只读的。"},
    {EFBIG, u"文件超出系统允许的大小。"},
    {ENOMEM, u"内存不足。"},
    {ENAMETOOLONG, u"文件名过长。"},
    {EEXIST, u"文件已存在。"},
    {EBUSY, u"文件正被占用。"},
    {ETXTBSY, u"文件正被占用。"},
    {EMFILE, u"打开的文件过多。"},
    {ENFILE, u"打开的文件过多。"},
    {ELOOP, u"路径中的符号链接过多。"},
    {EIO, u"读写设备时出错。"},
};

}  // namespace

Text SystemErrorText(int error) {
  for (const Reason& r : kReasons) {
    if (r.error == error) return r.text;
  }
  return u"系统错误（代码 " + FromUtf8(std::to_string(error)) + u"）。";
}

}  // namespace word
