/*
 * Sets the one module-wide flag that trace output depends on.
 */
#include "AddInTrace.h"

#include "FunctionTrace.h"

void enableTrace()
{
    Base::traceEnabled = true;
}

void disableTrace()
{
    Base::traceEnabled = false;
}
