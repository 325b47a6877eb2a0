/*
 * Turns any exception thrown by a host call's work into a message box and the HRESULT its caller's
 * FailureResults picks for that kind of failure.
 */
#include "CommandFailures.h"

#include "StringUtil.h"
#include "Trn_Exception.h"
#include "VantleMessages.h"
#include "VantleUI_PropertySetStore.h"

#include "Ui_Prompter.h"

#include <exception>
#include <new>
#include <string>

namespace
{

HRESULT show(const std::string& text, Ui::MessageIcon icon, HRESULT result)
{
    // The box is shown before the result is returned, so each catch below ends in a single return.
    Ui::Prompter::messageBox(text, Ui::MessageButtons::ok, icon);
    return result;
}

HRESULT showUnexpected(const std::string& details, HRESULT result)
{
    // The failure's details are formatted into the general unexpected-error text.
    return show(Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), details.c_str()), Ui::MessageIcon::stop, result);
}

} // namespace

std::optional<HRESULT> runShowingFailures(const FailureResults& results, const VantleUI::PropertySetStore& store,
                                          const std::function<void()>& work)
{
    // Specific types are caught before std::exception, so a bad_alloc is reported as out of memory
    // and not as an unexpected error.
    try
    {
        work();
        // No value means the work finished, and the caller then uses its own result.
        return std::nullopt;
    }
    catch (const VantleUI::PropertySetStore::ReadError& failure)
    {
        return show(Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), failure.path().c_str()),
                    Ui::MessageIcon::exclamation, results.schemeFile);
    }
    catch (const VantleUI::PropertySetStore::WriteError& failure)
    {
        // The store is used only here, to name the folder the write was aimed at.
        return show(Base::formatString(MSG_SCHEME_WRITE_ERROR.c_str(), failure.path().c_str(), store.path().c_str()),
                    Ui::MessageIcon::exclamation, results.schemeFile);
    }
    catch (const Trn::Exception& failure)
    {
        return showUnexpected(failure.message(), results.internalError);
    }
    catch (const std::bad_alloc&)
    {
        return show(MSG_OUT_OF_MEMORY, Ui::MessageIcon::stop, results.outOfMemory);
    }
    catch (const std::exception& failure)
    {
        return showUnexpected(failure.what(), results.standardException);
    }
    catch (...)
    {
        return showUnexpected("Unknown", results.unknownFailure);
    }
}
