/*
 * Decides whether a name from a source can stand as an identifier in generated C++, and words the
 * answer so that it can follow the quoted name in an error message.
 */
#include "kevdata/identifiers.h"

#include <cctype>
#include <set>

namespace kevdata {

std::string identifierProblem(const std::string& name) {
  static const std::set<std::string> kKeywords = {
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
      "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
      "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
      "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
      "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
      "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
      "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
      "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
      "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
  };
  // Must come first, because the tests below read name[0].
  if (name.empty()) return "is empty";
  // The cast matters: a negative char passed to isalpha or isalnum is undefined behaviour.
  if (!(std::isalpha(uint8_t(name[0])) || name[0] == '_')) return "must start with a letter";
  for (char c : name)
    if (!(std::isalnum(uint8_t(c)) || c == '_')) return "may hold only letters, digits and '_'";
  // So a__b and _Total are refused, while _total and a lone underscore pass.
  if (name.find("__") != std::string::npos || (name[0] == '_' && name.size() > 1 && std::isupper(uint8_t(name[1]))))
    return "is reserved in C++";
  // The match is exact and case-sensitive: class is refused, Class is not.
  if (kKeywords.count(name)) return "is a C++ keyword";
  return "";
}

}  // namespace kevdata
