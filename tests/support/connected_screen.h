// The test programs of the parts that draw run with the screen connected, as
// the program connects it at start-up: the model's messages and progress on
// the message line, the calculation's status row, line entry in fill-in
// screens.
#pragma once
#include <gtest/gtest.h>

#include "editor/screen_connection.h"

namespace test_support {

class ConnectedScreen : public ::testing::Environment {
 public:
  void SetUp() override { editor::connectScreen(); }
  void TearDown() override { editor::disconnectScreen(); }
};

}  // namespace test_support
