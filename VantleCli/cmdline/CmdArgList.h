#pragma once

#include "CmdArg.h"
#include "GenericFifoListIter.h"

// A list of command-line arguments and its iterator. A self-cleaning list
// deletes its arguments through their virtual destructors.
using CmdArgList = GenericFifoList<CmdArg>;
using CmdArgListIter = GenericFifoListIter<CmdArg>;
