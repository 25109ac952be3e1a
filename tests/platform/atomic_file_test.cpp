// Replacing a file at once: a writer killed at any moment leaves the old contents or the new
// ones, whole; a leftover temporary file is never taken for the file.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/test_dir.h"

namespace tr {
namespace {

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AtomicFile : public test::TestDirFixture {
  protected:
    AtomicFile() : TestDirFixture("tr-atomic-") {}
};

TEST_F(AtomicFile, AWriterKilledAtAnyMomentLeavesOneWholeVersion) {
    const std::string path = (dir / "level-3.replay").string();
    // Big enough that a kill often lands inside a write.
    const std::string a(3u << 20, 'a'), b(1u << 20, 'b');
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, a, error)) << error;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes the two versions in turn until killed.
            std::string why;
            for (int i = 0;; ++i) WriteFileAtomically(path, i % 2 ? a : b, why);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = Read(path);
        EXPECT_TRUE(now == a || now == b)
            << "round " << round << ": " << now.size() << " bytes, neither version";
    }
}

TEST_F(AtomicFile, ALeftoverTemporaryFileNeverReplacesTheFile) {
    const std::string path = (dir / "level-1.replay").string();
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "old run\n", error)) << error;
    // What a kill during the write leaves: a cut-short temporary file.
    std::ofstream(path + ".tmp") << "new ru";
    EXPECT_EQ(Read(path), "old run\n");
    ASSERT_TRUE(WriteFileAtomically(path, "new run\n", error)) << error;
    EXPECT_EQ(Read(path), "new run\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << "the next write replaces it";
}

TEST_F(AtomicFile, AFolderThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
    const std::string path = (dir / "missing" / "level-1.replay").string();
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "run\n", error));
    EXPECT_NE(error.find("level-1.replay.tmp"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace tr
