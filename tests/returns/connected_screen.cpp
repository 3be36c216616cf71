/*
 * Registers a ConnectedScreen during static initialization; GoogleTest then owns it.
 */
#include "support/connected_screen.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kConnectedScreen =
    ::testing::AddGlobalTestEnvironment(new test_support::ConnectedScreen);

}  // namespace
