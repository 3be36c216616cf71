// Shared set-up of the calculation tests: an empty return model, the
// rounding option chosen by the test and put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "calc/arithmetic.h"
#include "common/little_endian.h"
#include "form_fields.h"
#include "forms/form_values.h"
#include "forms/model.h"

namespace calctest {

class CalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::resetModel();
    saved_ = calc::roundingOption();
    calc::roundingOption() = 'N';
  }
  void TearDown() override { calc::roundingOption() = saved_; }

  static void rounding(char option) { calc::roundingOption() = option; }

 private:
  char saved_ = 'N';
};

}  // namespace calctest
