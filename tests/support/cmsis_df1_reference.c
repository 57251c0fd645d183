#include "cmsis_df1_reference.h"

#include <string.h>

/* v / 2^s rounded towards minus infinity, written so that it does not rest on how the compiler
   shifts a negative number. */
static int64_t floor_shift(int64_t v, int s) {
  return v < 0 ? ~(~v >> s) : v >> s;
}

static int16_t saturate_q15(int64_t v) {
  if (v > INT16_MAX) return INT16_MAX;
  if (v < INT16_MIN) return INT16_MIN;
  return (int16_t)v;
}

/* The low 32 bits of a 64-bit two's complement pattern, read as a signed word. */
static int32_t low_word(uint64_t pattern) {
  const uint32_t low = (uint32_t)(pattern & 0xFFFFFFFFu);
  return low & 0x80000000u ? (int32_t)((int64_t)low - 4294967296LL) : (int32_t)low;
}

/* The 64-bit pattern shifted right by s with copies of its sign bit coming in from the left. */
static uint64_t arithmetic_shift(uint64_t pattern, int s) {
  const uint64_t shifted = pattern >> s;
  if (s == 0 || !(pattern >> 63)) return shifted;
  return shifted | ~(UINT64_MAX >> s);
}

void df1_q15_init(df1_q15_cascade* c, int stages, const int16_t* coeffs, int16_t* state,
                  int post_shift) {
  c->stages = stages;
  c->coeffs = coeffs;
  c->state = state;
  c->post_shift = post_shift;
  memset(state, 0, sizeof(int16_t) * 4 * (size_t)stages);
}

void df1_q31_init(df1_q31_cascade* c, int stages, const int32_t* coeffs, int32_t* state,
                  int post_shift) {
  c->stages = stages;
  c->coeffs = coeffs;
  c->state = state;
  c->post_shift = post_shift;
  memset(state, 0, sizeof(int32_t) * 4 * (size_t)stages);
}

/* Each stage filters the whole block, the first from `in` into `out`, the others in place. The
   products of 1.15 words are 2.30 numbers, summed in a 64-bit accumulator (34.30) that cannot
   overflow; the sum loses its low 15 - postShift bits and is saturated to 1.15. */
void df1_q15_run(df1_q15_cascade* c, const int16_t* in, int16_t* out, size_t count) {
  const int16_t* src = in;
  for (int k = 0; k < c->stages; ++k) {
    const int16_t* w = c->coeffs + 6 * k;
    int16_t* st = c->state + 4 * k;
    for (size_t n = 0; n < count; ++n) {
      const int16_t x = src[n];
      int64_t acc = (int32_t)w[0] * x;
      acc += (int32_t)w[2] * st[0];
      acc += (int32_t)w[3] * st[1];
      acc += (int32_t)w[4] * st[2];
      acc += (int32_t)w[5] * st[3];
      const int16_t y = saturate_q15(floor_shift(acc, 15 - c->post_shift));
      st[1] = st[0];
      st[0] = x;
      st[3] = st[2];
      st[2] = y;
      out[n] = y;
    }
    src = out;
  }
}

/* The products of 1.31 words are 2.62 numbers, summed modulo 2^64 (one guard bit: a sum beyond
   it wraps); the sum loses its low 31 - postShift bits and the low 32 bits of what is left are the
   1.31 output, without saturation. */
void df1_q31_run(df1_q31_cascade* c, const int32_t* in, int32_t* out, size_t count) {
  const int32_t* src = in;
  for (int k = 0; k < c->stages; ++k) {
    const int32_t* w = c->coeffs + 5 * k;
    int32_t* st = c->state + 4 * k;
    for (size_t n = 0; n < count; ++n) {
      const int32_t x = src[n];
      uint64_t acc = (uint64_t)((int64_t)w[0] * x);
      acc += (uint64_t)((int64_t)w[1] * st[0]);
      acc += (uint64_t)((int64_t)w[2] * st[1]);
      acc += (uint64_t)((int64_t)w[3] * st[2]);
      acc += (uint64_t)((int64_t)w[4] * st[3]);
      const int32_t y = low_word(arithmetic_shift(acc, 31 - c->post_shift));
      st[1] = st[0];
      st[0] = x;
      st[3] = st[2];
      st[2] = y;
      out[n] = y;
    }
    src = out;
  }
}
