#pragma once
// The steps of the lookups by name that a file can ask for many times (the
// declaration of a namespace's prefix, a relationship by its id), counted on
// every thread since the program started, so that a test bounds their growth
// with the size of a file, as the password checks count their hash rounds.
#include <cstdint>

namespace word::ooxml {

std::uint64_t LookupStepsSoFar();
void CountLookupSteps(std::uint64_t steps);

}  // namespace word::ooxml
