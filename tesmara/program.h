#pragma once
// The command line of the program: "tesmara run SESSION [--out DIR] [--quiet]",
// "tesmara install DIR", "--help" for each. Returns the exit status: 0 clean,
// 1 the session or installation failed, 2 a wrong command line.
#include <iosfwd>
#include <string>
#include <vector>

namespace tesmara {

// What the program says when memory runs out, wherever it does.
inline constexpr char kOutOfMemoryMessage[] = "内存不足，无法继续。";

int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tesmara
