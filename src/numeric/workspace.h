#pragma once

#include "core/message_log.h"
#include "numeric/random_generator.h"

namespace velk {

// The working state of the numerical engine: where its protocol goes and the restart points of
// the root finders.
struct Workspace {
  MessageLog log;
  RandomGenerator random;
};

}  // namespace velk
