#pragma once
// Every test runs with a log sink that fails it on any error line it did not declare. A test that
// provokes an error on purpose declares it for as long as a scope lives:
//
//   testing_support::ExpectLog expected("has no place point");
//
// Error lines containing the text are then expected, and at least one must come before the
// scope ends. Lines of every level still reach stderr, as they do outside tests.
#include <string>

namespace testing_support {

class ExpectLog {
 public:
  explicit ExpectLog(std::string fragment);
  ~ExpectLog();
  ExpectLog(const ExpectLog&) = delete;
  ExpectLog& operator=(const ExpectLog&) = delete;

  int seen() const { return seen_; }

 private:
  friend class ErrorLogGuard;
  std::string fragment_;
  int seen_ = 0;
  ExpectLog* outer_;
};

}  // namespace testing_support
