#pragma once

#include <string>

// The name of an operator function with its symbol joined to the keyword,
// as every operator is written: "operator -=" becomes "operator-=",
// "operator ( )" "operator()", "operator delete [ ]" "operator delete[]".
// Whatever comes before the keyword (a qualifier) stays as it is. A name
// that is no operator, a conversion function ("operator const char *"), or
// one whose symbol part holds anything but an overloadable operator's
// tokens and white space (a comment, a template argument list) comes back
// unchanged.
std::string withOperatorSymbolJoined(const std::string& name);
