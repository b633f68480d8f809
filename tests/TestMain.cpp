#include <gtest/gtest.h>

// GoogleTest's main, except that a run whose every case was skipped ends with status 77, which
// CTest reports as skipped (tests/SuiteTests.cmake).
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  const auto& unit = *testing::UnitTest::GetInstance();
  if (status == 0 && unit.test_to_run_count() > 0 &&
      unit.skipped_test_count() == unit.test_to_run_count())
    return 77;
  return status;
}
