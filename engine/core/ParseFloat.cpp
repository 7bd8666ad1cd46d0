#include "engine/core/ParseFloat.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

template <class T, T (*parse)(const char*, char**)>
bool ParseWith(std::string_view text, T& value) {
  if (text.empty() || text.front() == '+') return false;
  // strto* also skip leading spaces and read hexadecimal; from_chars's general format does not.
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == 'x' || c == 'X')
      return false;
  const std::string terminated(text);  // short texts stay in the string's own buffer
  char* end = nullptr;
  errno = 0;
  const T parsed = parse(terminated.c_str(), &end);
  if (end != terminated.c_str() + terminated.size()) return false;
  // strto* flag a subnormal result too; only overflow and underflow to zero are out of range.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) return false;
  value = parsed;
  return true;
}

}  // namespace

bool ParseFloat(std::string_view text, float& value) { return ParseWith<float, std::strtof>(text, value); }
bool ParseFloat(std::string_view text, double& value) { return ParseWith<double, std::strtod>(text, value); }

}  // namespace engine
