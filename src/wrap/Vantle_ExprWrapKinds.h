#pragma once

#include <set>

namespace Vantle {

// The token-kind sets of the expression line wrapper, each built once on
// first use and never changed.

// "," : splitting at top-level commas and filling lists.
const std::set<int>& commaKinds();
// ";" : the clauses of a for statement.
const std::set<int>& semicolonKinds();
// "&&", "||" : the logical-operator step; they also end a left-hand side.
const std::set<int>& logicalKinds();
// "<<", ">>" : shift chains; they also end a left-hand side.
const std::set<int>& shiftKinds();
// The binary operators that show that no assignment starts the text:
// ":", "/", "+", "-", "%", "<<", ">>", "<", ">", "<=", ">=", "==", "!=", "|",
// "?".
const std::set<int>& binaryStopKinds();
// The assignment operators that end a left-hand side: "=" and the eleven
// compound assignments "*=", "/=", "%=", "+=", "-=", "<<=", ">>=", "&=",
// "^=", "|=".
const std::set<int>& assignmentKinds();

// static_cast, dynamic_cast, const_cast, reinterpret_cast.
bool isCastKeyword(int kind);

} // namespace Vantle
