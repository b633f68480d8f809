// Reading a script-like input from a pipe or a FIFO: to its end, within its size limit, and
// never waiting longer than the time given, whatever the writer does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "runtime/core/BoundedFile.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using Status = rt::BoundedRead::Status;
using namespace std::chrono_literals;

class BoundedInput : public ::testing::Test {
 protected:
  ~BoundedInput() override { fs::remove_all(dir); }

  fs::path makeFifo() const {
    fs::path fifo = dir / "fifo";
    EXPECT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    return fifo;
  }

  fs::path dir = zt::makeTempDir();
};

// A pipe whose writer has written and gone, reached by its /proc path as /dev/stdin is.
TEST_F(BoundedInput, APipeIsReadToItsEndWithinItsLimit) {
  for (std::size_t limit : {100u, 10u}) {
    int ends[2];
    ASSERT_EQ(0, ::pipe(ends));
    const std::string text = "1 down 10 20\n2 up 10 20\n";
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]);
    rt::BoundedRead read =
        rt::readBoundedInput("/proc/self/fd/" + std::to_string(ends[0]), limit, 2s);
    ::close(ends[0]);
    if (limit >= text.size()) {
      EXPECT_EQ(read.status, Status::ok) << read.problem;
      EXPECT_EQ(read.text, text);
    } else {
      EXPECT_EQ(read.status, Status::refused);
      EXPECT_EQ(read.problem, "larger than 10 bytes");
    }
  }
}

// The writer opens the FIFO after the reader and writes in pieces: all of it is read, and an
// empty script (opened and closed) is read as empty.
TEST_F(BoundedInput, AFIFOIsReadUntilItsWriterCloses) {
  fs::path fifo = makeFifo();
  for (const std::string& text : {std::string("1 down 10 20\n2 up 10 20\n"), std::string()}) {
    std::thread writer([&] {
      int fd = ::open(fifo.c_str(), O_WRONLY);  // waits for the reader
      std::size_t half = text.size() / 2;
      ASSERT_EQ(::write(fd, text.data(), half), static_cast<ssize_t>(half));
      std::this_thread::sleep_for(50ms);
      ASSERT_EQ(::write(fd, text.data() + half, text.size() - half),
                static_cast<ssize_t>(text.size() - half));
      ::close(fd);
    });
    rt::BoundedRead read = rt::readBoundedInput(fifo, 1000, 20s);
    // Lets a writer still waiting to open go, should the read have failed before opening.
    int release = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    ::close(release);
    EXPECT_EQ(read.status, Status::ok) << read.problem;
    EXPECT_EQ(read.text, text);
  }
}

// No writer at all, or one that writes and never closes: given up after the wait.
TEST_F(BoundedInput, AFIFOThatIsNeverClosedIsGivenUpAfterTheWait) {
  fs::path fifo = makeFifo();
  rt::BoundedRead nobody = rt::readBoundedInput(fifo, 1000, 200ms);
  EXPECT_EQ(nobody.status, Status::failed);
  EXPECT_EQ(nobody.problem, "nothing was written to it within 200 ms");

  int holder = ::open(fifo.c_str(), O_RDWR);  // a writer that stays
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::write(holder, "1 down", 6), 6);
  rt::BoundedRead open = rt::readBoundedInput(fifo, 1000, 200ms);
  ::close(holder);
  EXPECT_EQ(open.status, Status::failed);
  EXPECT_EQ(open.problem, "its writer did not close it within 200 ms");
}

// A wait for the writer (none yet, or one that has not closed) is given up as soon as the stop
// asked of it says so, long before the wait would end.
TEST_F(BoundedInput, AWaitForTheWriterEndsWhenStopped) {
  fs::path fifo = makeFifo();
  for (bool writerOpen : {false, true}) {
    SCOPED_TRACE(writerOpen ? "a writer that stays" : "no writer");
    const int holder = writerOpen ? ::open(fifo.c_str(), O_RDWR) : -1;
    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
      std::this_thread::sleep_for(100ms);
      stopped = true;
    });
    rt::BoundedRead read = rt::readBoundedInput(fifo, 1000, 60s, [&] { return stopped.load(); });
    stopper.join();
    if (holder >= 0) ::close(holder);
    EXPECT_EQ(read.status, Status::failed);
    EXPECT_EQ(read.problem, "stopped");
  }
}

TEST_F(BoundedInput, DevicesAndFoldersAreRefusedUnreadAndFilesReadAsFilesAre) {
  EXPECT_EQ(rt::readBoundedInput("/dev/zero", 1000, 200ms).problem, "a device, not a regular file");
  EXPECT_EQ(rt::readBoundedInput(dir, 1000, 200ms).problem, "a folder, not a regular file");
  EXPECT_EQ(rt::readBoundedInput(dir / "none", 1000, 200ms).status, Status::missing);
  {
    int fd = ::open((dir / "script.txt").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(::write(fd, "1 up 0 0\n", 9), 9);
    ::close(fd);
  }
  rt::BoundedRead file = rt::readBoundedInput(dir / "script.txt", 1000, 200ms);
  EXPECT_EQ(file.status, Status::ok);
  EXPECT_EQ(file.text, "1 up 0 0\n");
  EXPECT_EQ(rt::readBoundedInput(dir / "script.txt", 5, 200ms).problem, "larger than 5 bytes");
}

}  // namespace
