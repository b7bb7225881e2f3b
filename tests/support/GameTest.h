#pragma once

#include <gtest/gtest.h>

#include "support/Driver.h"

namespace urchin::test {

/// The fixture of tests that play the game.
class GameTest : public ::testing::Test, public Driver {};

}  // namespace urchin::test
