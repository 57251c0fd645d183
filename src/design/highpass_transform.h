#pragma once

#include "core/design.h"
#include "core/message_log.h"
#include "numeric/poly_stack.h"

namespace velk {

// The low-pass to high-pass map s -> 1/s applied to the roots 1..p.degree of `roots`: each root r
// becomes 1/r in the next free place of stack.scratchRoots (from 1), in order. A root within
// 1e-12 of the origin in both parts goes to infinity instead: it is dropped and p.degree is
// lowered by one. `roots` is a copy, so it may be the scratch set itself.
void MapRootsHighPass(PolyStack& stack, Polynomial& p, RootSet roots);

// Replaces Es, Ps, Fs and their root sets by those of H(1/s), the high-pass filter of the
// normalized low-pass prototype held in `design` (nx0 attenuation zeros at the origin). The
// transmission zeros at infinity come to the origin; the attenuation zeros at the origin go to
// infinity. Rebuilding a polynomial may log "* Imprecise polynomial reconstruction".
void TransformHighPass(PolyStack& stack, Design& design, MessageLog& log);

}  // namespace velk
