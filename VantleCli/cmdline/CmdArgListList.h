#pragma once

#include "CmdArgList.h"

// A list of argument lists and its iterator: a CmdLine keeps the program's
// arguments and the built-in arguments as two lists in one of these.
using CmdArgListList = GenericFifoList<CmdArgList>;
using CmdArgListListIter = GenericFifoListIter<CmdArgList>;
