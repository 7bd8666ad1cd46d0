// The main of every test binary: GoogleTest with the error-log guard around each test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Log.h"
#include "tests/support/ExpectLog.h"

namespace testing_support {

namespace {
ExpectLog* g_expected = nullptr;  // the innermost live scope
}  // namespace

// Live scopes form a stack linked through outer_, with the newest at its head.
ExpectLog::ExpectLog(std::string fragment) : fragment_(std::move(fragment)), outer_(g_expected) {
  g_expected = this;
}

ExpectLog::~ExpectLog() {
  // Unlinking restores the scope that was current at construction, so scopes must end in reverse
  // order of their creation, as local variables do.
  g_expected = outer_;
  if (seen_ == 0) ADD_FAILURE() << "the test expected an error line containing \"" << fragment_ << "\", but none was logged";
}

// Installs, around each test, the sink that fails it on an error line no ExpectLog declares.
class ErrorLogGuard : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    // Keeps the sink that was in place so that the end of the test can put it back. The line is
    // printed before it is judged, so expected errors show up too.
    previous_ = engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
      engine::Log::Print(level, line);
      if (level == engine::LogLevel::Error && !Expected(line))
        ADD_FAILURE() << "the test logged an error it did not expect:\n    " << line
                      << "\nIf the test provokes this error on purpose, declare it around the code that does:\n"
                         "    testing_support::ExpectLog expected(\"<part of the line>\");  // tests/support/ExpectLog.h\n"
                         "Otherwise the error is a fault for the test to uncover: fix it.";
    });
  }
  void OnTestEnd(const testing::TestInfo&) override { engine::Log::SetSink(std::move(previous_)); }

 private:
  // Searches from the innermost scope outwards and credits only the first match. With "disk"
  // declared outside and "disk full" inside, the line "disk full" counts for the inner scope
  // alone, and the outer one still needs a line of its own.
  static bool Expected(std::string_view line) {
    for (ExpectLog* scope = g_expected; scope; scope = scope->outer_)
      if (line.find(scope->fragment_) != std::string_view::npos) {
        ++scope->seen_;
        return true;
      }
    return false;
  }

  engine::Log::Sink previous_;
};

}  // namespace testing_support

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // The listener list takes ownership of the guard, so nothing here deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new testing_support::ErrorLogGuard);
  return RUN_ALL_TESTS();
}
