#pragma once

#include "core/message_log.h"
#include "numeric/poly_stack.h"
#include "numeric/random_generator.h"

namespace velk {

// The working state of the numerical engine: where its protocol goes, its polynomial registers
// and scratch roots, the restart points of the root finders and the failure flag that the design
// driver reads after each step.
struct Workspace {
  MessageLog log;
  PolyStack stack;
  RandomGenerator random;
  bool designError = false;  // set by a failure the design driver must see
};

}  // namespace velk
