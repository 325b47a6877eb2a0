/*
 * Writes and removes the registry entries that let COM create the add-in class and find its type
 * library and command interface. Each entry is a Row under HKEY_CLASSES_ROOT. registerServer
 * clears the class key's tree, then writes the class rows and then the type-library rows, stopping
 * at the first failure. unregisterServer deletes five key trees and treats an absent key as
 * removed.
 */
#include "ServerRegistration.h"

#include "IQuillfair.h"
#include "QuillfairLib.h"

#include "Registry.h"

#include <vector>

namespace
{

const std::string DESCRIPTION{"Quillfair Add-In"};
const std::string PROG_ID{"QuillfairAddIn.Quillfair.1"};
const std::string VERSION_INDEPENDENT_PROG_ID{"QuillfairAddIn.Quillfair"};
// The key under HKEY_CLASSES_ROOT that holds every class's key.
const std::string CLASSES_KEY{"CLSID"};

std::string classKey()
{
    return CLASSES_KEY + "\\" + Com::guidToString(QuillfairLib::CLSID_Quillfair);
}

std::string typeLibraryKey()
{
    return "TypeLib\\" + Com::guidToString(QuillfairLib::LIBID);
}

std::string interfaceKey()
{
    return "Interface\\" + Com::guidToString(IID_IQuillfair);
}

// One value under HKEY_CLASSES_ROOT; name "" is the key's default value.
struct Row
{
    std::string key;
    std::string name;
    std::string value;
};

std::vector<Row> classRows(const std::string& modulePath)
{
    const std::string classId = Com::guidToString(QuillfairLib::CLSID_Quillfair);
    return {
        {PROG_ID, "", DESCRIPTION},
        {PROG_ID + "\\CLSID", "", classId},
        {VERSION_INDEPENDENT_PROG_ID, "", DESCRIPTION},
        {VERSION_INDEPENDENT_PROG_ID + "\\CLSID", "", classId},
        {VERSION_INDEPENDENT_PROG_ID + "\\CurVer", "", PROG_ID},
        {classKey(), "", DESCRIPTION},
        {classKey() + "\\ProgID", "", PROG_ID},
        {classKey() + "\\VersionIndependentProgID", "", VERSION_INDEPENDENT_PROG_ID},
        // No threading model: the object lives on the host's main thread.
        {classKey() + "\\InprocServer32", "", modulePath},
        {classKey() + "\\TypeLib", "", Com::guidToString(QuillfairLib::LIBID)},
    };
}

std::vector<Row> typeLibraryRows(const std::string& modulePath)
{
    // The version key, the library's key followed by 1.0; the rows below hang the help string, the
    // module path under subkey 0 and flags 0 from it.
    const std::string version = typeLibraryKey() + "\\" + QuillfairLib::VERSION;
    return {
        {version, "", QuillfairLib::HELP_STRING},
        {version + "\\0\\linux", "", modulePath},
        {version + "\\FLAGS", "", "0"},
        {interfaceKey(), "", QuillfairLib::INTERFACE_NAME},
        {interfaceKey() + "\\TypeLib", "", Com::guidToString(QuillfairLib::LIBID)},
        {interfaceKey() + "\\TypeLib", "Version", QuillfairLib::VERSION},
    };
}

// Gets each row's key from createSubKey and sets its value in order; the first key that cannot be
// made or set returns failure, and the rows before it stay written.
HRESULT writeRows(const RegistryKey& root, const std::vector<Row>& rows, HRESULT failure)
{
    for (const Row& row : rows)
    {
        RegistryKey key = root.createSubKey(row.key);
        if (!key || key.setString(row.name, row.value) != RegistryStatus::Success)
            return failure;
    }
    return S_OK;
}

// NotFound counts as success, so removing a key that is already absent, as on a first registration
// or a repeated unregistration, is no error.
bool removeTree(RegistryKey& root, const std::string& key)
{
    const RegistryStatus status = root.deleteSubKeyTree(key);
    return status == RegistryStatus::Success || status == RegistryStatus::NotFound;
}

} // namespace

HRESULT registerServer(const std::string& modulePath)
{
    RegistryKey root = RegistryKey::classesRoot();
    // Clearing the class tree first drops any subkeys from an earlier registration that the rows
    // would not overwrite.
    if (!root || !removeTree(root, classKey()))
        return SELFREG_E_CLASS;
    const HRESULT classes = writeRows(root, classRows(modulePath), SELFREG_E_CLASS);
    if (FAILED(classes))
        return classes;
    // Type-library rows are written only after every class row succeeded.
    return writeRows(root, typeLibraryRows(modulePath), SELFREG_E_TYPELIB);
}

HRESULT unregisterServer()
{
    RegistryKey root = RegistryKey::classesRoot();
    if (!root)
        return SELFREG_E_CLASS;
    // Stops at the first key that fails to delete, leaving the later keys in place.
    for (const std::string& key :
         {PROG_ID, VERSION_INDEPENDENT_PROG_ID, classKey(), typeLibraryKey(), interfaceKey()})
        if (!removeTree(root, key))
            return SELFREG_E_CLASS;
    return S_OK;
}
