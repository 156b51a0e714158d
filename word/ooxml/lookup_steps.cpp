/*
 * Keeps one counter for the whole program, which any thread adds lookup steps to and reads through
 * relaxed atomics.
 */
#include "word/ooxml/lookup_steps.h"

#include <atomic>

namespace word::ooxml {

namespace {
std::atomic<std::uint64_t> lookupStepsSoFar{0};
}  // namespace

std::uint64_t LookupStepsSoFar() { return lookupStepsSoFar.load(std::memory_order_relaxed); }

void CountLookupSteps(std::uint64_t steps) { lookupStepsSoFar.fetch_add(steps, std::memory_order_relaxed); }

}  // namespace word::ooxml
