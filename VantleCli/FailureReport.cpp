#include "FailureReport.h"

#include "AppSettings.h"
#include "ConsoleText.h"
#include "StringUtil.h"
#include "Trn_Exception.h"
#include "VantleMessages.h"
#include "VantleUI_PropertySetStore.h"

#include <exception>
#include <new>
#include <ostream>
#include <string>

namespace {

constexpr int FAILURE_STATUS = 1;

int report(std::ostream& err, const std::string& text)
{
    err << consoleText(text) << '\n';
    err.flush();
    return FAILURE_STATUS;
}

int reportUnexpected(std::ostream& err, const std::string& details)
{
    return report(err, Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), details.c_str()));
}

// The scheme folder named in the write-failure message. Looking it up again
// touches the settings, which may fail in turn; the message then names no
// folder rather than letting a second failure escape the handler.
std::string schemeFolderForMessage()
{
    try
    {
        return getSchemeStorePath();
    }
    catch (...)
    {
        return std::string();
    }
}

} // namespace

int runReportingFailures(std::ostream& err, const std::function<int()>& work)
{
    try
    {
        return work();
    }
    catch (const VantleUI::PropertySetStore::ReadError& failure)
    {
        return report(err, Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), failure.path().c_str()));
    }
    catch (const VantleUI::PropertySetStore::WriteError& failure)
    {
        return report(err, Base::formatString(MSG_SCHEME_WRITE_ERROR.c_str(), failure.path().c_str(),
                                        schemeFolderForMessage().c_str()));
    }
    catch (const Trn::Exception& failure)
    {
        return reportUnexpected(err, failure.message());
    }
    catch (const std::bad_alloc&)
    {
        return report(err, MSG_OUT_OF_MEMORY);
    }
    catch (const std::exception& failure)
    {
        return reportUnexpected(err, failure.what());
    }
    catch (...)
    {
        return reportUnexpected(err, "Unknown");
    }
}
