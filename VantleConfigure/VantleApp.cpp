#include "VantleApp.h"

#include "FileSystem.h"
#include "StringUtil.h"
#include "Trn_Exception.h"
#include "VantleDlg.h"
#include "VantleMessages.h"
#include "VantleUI_PropertySetStore.h"

#include "Ui_Prompter.h"

#include <new>
#include <stdexcept>

namespace
{
void showFailure(const std::string& text, Ui::MessageIcon icon)
{
    Ui::Prompter::messageBox(text, Ui::MessageButtons::ok, icon);
}
} // namespace

bool VantleApp::InitInstance()
{
    try
    {
        VantleDlg dialog;
        dialog.DoModal();
    }
    catch (const VantleUI::PropertySetStore::ReadError& failure)
    {
        showFailure(Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), failure.path().c_str()),
                    Ui::MessageIcon::exclamation);
    }
    catch (const VantleUI::PropertySetStore::WriteError& failure)
    {
        // The scheme folder is the one that holds the file.
        const std::string folder = folderOf(failure.path()) + "/";
        showFailure(Base::formatString(MSG_SCHEME_WRITE_ERROR.c_str(), failure.path().c_str(), folder.c_str()),
                    Ui::MessageIcon::exclamation);
    }
    catch (const Trn::Exception& failure)
    {
        showFailure(Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), failure.message().c_str()), Ui::MessageIcon::stop);
    }
    catch (const std::bad_alloc&)
    {
        showFailure(MSG_OUT_OF_MEMORY, Ui::MessageIcon::stop);
    }
    catch (const std::exception& failure)
    {
        // A fault of the program's own (a logic error of the dialog layer,
        // say) is still reported rather than ending it without a word.
        showFailure(Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), failure.what()), Ui::MessageIcon::stop);
    }
    return false;
}
