#pragma once

#include <gtest/gtest.h>

#include "support/EngineDriver.h"

namespace urchin::test {

/// The fixture of tests that need a running engine but no game.
class EngineTest : public ::testing::Test, public EngineDriver {
 protected:
  void SetUp() override { StartEngine(); }
};

}  // namespace urchin::test
