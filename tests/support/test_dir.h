#pragma once
// A fresh, empty directory for one test: under the system's temp folder, named for the
// process and the running test, so parallel test processes never share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace tr::test {

inline std::filesystem::path FreshTestDir(const std::string& prefix) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A test that owns such a directory for its whole run, removed afterwards.
class TestDirFixture : public ::testing::Test {
  protected:
    explicit TestDirFixture(std::string prefix) : prefix_(std::move(prefix)) {}
    void SetUp() override { dir = FreshTestDir(prefix_); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;

  private:
    std::string prefix_;
};

}  // namespace tr::test
