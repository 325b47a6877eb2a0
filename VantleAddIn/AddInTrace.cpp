#include "AddInTrace.h"

#include "FunctionTrace.h"

void enableTrace()
{
    traceEnabled = true;
}

void disableTrace()
{
    traceEnabled = false;
}
