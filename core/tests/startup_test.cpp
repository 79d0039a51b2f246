#include "core/startup.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

TEST(Startup, Placeholder) { SUCCEED(); }
