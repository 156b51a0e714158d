#pragma once
// The error number a call raises (0 when it raises none), and optionally its
// description: for tests that check which error a call gives.
#include <functional>

#include "word/model/error.h"
#include "word/model/text.h"

namespace testing_support {

inline int Raised(const std::function<void()>& f, word::Text* description = nullptr) {
  try {
    f();
  } catch (const word::Error& e) {
    if (description) *description = e.Description();
    return e.Number();
  }
  return 0;
}

}  // namespace testing_support
