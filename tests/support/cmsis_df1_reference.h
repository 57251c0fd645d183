#ifndef VELK_TESTS_SUPPORT_CMSIS_DF1_REFERENCE_H
#define VELK_TESTS_SUPPORT_CMSIS_DF1_REFERENCE_H

/* The CMSIS-DSP direct form I biquad cascades in plain C, for the tests to hold the quantised
   model against: the coefficient arrays, state arrays, postShift and block processing of
   arm_biquad_cascade_df1_q15 and arm_biquad_cascade_df1_q31 as their documentation describes
   them. The arrays hold, stage after stage, {b0, 0, b1, b2, a1, a2} (q15) or
   {b0, b1, b2, a1, a2} (q31) with the feedback words a1, a2 of y[n] = ... + a1 y[n-1] + a2 y[n-2]
   (the negated denominator); the state holds {x[n-1], x[n-2], y[n-1], y[n-2]} per stage. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  int stages;
  int16_t* state;        /* 4 words a stage */
  const int16_t* coeffs; /* 6 words a stage */
  int post_shift;
} df1_q15_cascade;

typedef struct {
  int stages;
  int32_t* state;        /* 4 words a stage */
  const int32_t* coeffs; /* 5 words a stage */
  int post_shift;
} df1_q31_cascade;

/* Ties the cascade to its arrays and clears the state. */
void df1_q15_init(df1_q15_cascade* c, int stages, const int16_t* coeffs, int16_t* state,
                  int post_shift);
void df1_q31_init(df1_q31_cascade* c, int stages, const int32_t* coeffs, int32_t* state,
                  int post_shift);

/* Filters `count` samples of `in` into `out`, the state carried over from the previous block. */
void df1_q15_run(df1_q15_cascade* c, const int16_t* in, int16_t* out, size_t count);
void df1_q31_run(df1_q31_cascade* c, const int32_t* in, int32_t* out, size_t count);

#ifdef __cplusplus
}
#endif

#endif
