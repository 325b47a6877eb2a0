/*****************************************************************************
 *  Settings.cpp
 *
 *  Reads and writes the program's settings under its registry key. Saved
 *  with CR LF line ends, as every file of the old Windows tree was.
 *****************************************************************************/

#include <windows.h>
#include <tchar.h>
#include "Settings.h"

// The key lives under HKEY_CURRENT_USER, where Open creates or opens it.
#define SETTINGS_KEY    _T("Software\\Northwind Tools\\Ledger\\2.0")
#define SETTINGS_BUFFER 260

/* QF-FORMAT-OFF */
#define REG_ENTRY(name, type, def)   { _T(#name), type, (DWORD_PTR)(def) }
// REG_ENTRY stringizes the setting name, so WindowLeft becomes the value name "WindowLeft". It
// casts the default to DWORD_PTR, so numbers and text pointers share one field; REG_END's null
// name ends the table.
#define REG_END                      { NULL, 0, 0 }
/* QF-FORMAT-ON */

typedef struct tagREGENTRY {
    LPCTSTR pszName;
    DWORD dwType;
    // A number for REG_DWORD entries, a pointer to the default text for REG_SZ ones.
    DWORD_PTR dwDefault;
} REGENTRY;

// The table is laid out by hand, one setting a line.
// QF-FORMAT-OFF
static const REGENTRY s_entries[] =
{
    REG_ENTRY(WindowLeft,    REG_DWORD, CW_USEDEFAULT),
    REG_ENTRY(WindowTop,     REG_DWORD, CW_USEDEFAULT),
    REG_ENTRY(WindowWidth,   REG_DWORD, 640),
    REG_ENTRY(WindowHeight,  REG_DWORD, 480),
    REG_ENTRY(LastFile,      REG_SZ,    _T("")),
    REG_ENTRY(AutoSave,      REG_DWORD, 1),
    REG_END
};
// QF-FORMAT-ON

enum SettingId {
    // Each id indexes s_entries directly, so this order must match the rows of the table;
    // SET_COUNT equals the six settings.
    SET_WINDOW_LEFT,
    SET_WINDOW_TOP,
    SET_WINDOW_WIDTH,
    SET_WINDOW_HEIGHT,
    SET_LAST_FILE,
    SET_AUTO_SAVE,
    SET_COUNT          /* keep last */
};

class CSettings {
public:
    CSettings();
    ~CSettings();

    BOOL Open(BOOL bCreate);
    void Close();
    DWORD GetNumber(SettingId id) const;
    BOOL SetNumber(SettingId id, DWORD dwValue);
    LPCTSTR GetText(SettingId id, LPTSTR pszBuffer, DWORD cchBuffer) const;
    BOOL SetText(SettingId id, LPCTSTR pszValue);

private:
    HKEY m_hKey;
    // Set when only read access could be had; SetNumber and SetText then refuse to write.
    BOOL m_bReadOnly;
};

CSettings::CSettings()
    : m_hKey(NULL),
      m_bReadOnly(FALSE) {
}

CSettings::~CSettings() {
    Close();
}

BOOL CSettings::Open(BOOL bCreate) {
    LONG lResult;
    DWORD dwDisposition = 0;

    // Closing first lets Open be called again without holding the earlier key.
    Close();
    if (bCreate) {
        lResult = RegCreateKeyEx(HKEY_CURRENT_USER,
                                 SETTINGS_KEY,
                                 0,
                                 NULL,
                                 REG_OPTION_NON_VOLATILE,
                                 KEY_READ | KEY_WRITE,
                                 NULL,
                                 &m_hKey,
                                 &dwDisposition);
    } else {
        lResult = RegOpenKeyEx(HKEY_CURRENT_USER, SETTINGS_KEY, 0, KEY_READ | KEY_WRITE, &m_hKey);
        // When read-write access is denied, a second attempt asks only for reading.
        if (lResult == ERROR_ACCESS_DENIED) {
            /* A locked-down profile: fall back to reading only. */
            lResult = RegOpenKeyEx(HKEY_CURRENT_USER, SETTINGS_KEY, 0, KEY_READ, &m_hKey);
            m_bReadOnly = (lResult == ERROR_SUCCESS);
        }
    }
    if (lResult != ERROR_SUCCESS) {
        // On failure the handle is cleared and the registry code becomes the thread's last error
        // for GetLastError.
        m_hKey = NULL;
        SetLastError(lResult);
        return FALSE;
    }
    return TRUE;
}

void CSettings::Close() {
    if (m_hKey != NULL) {
        RegCloseKey(m_hKey);
        m_hKey = NULL;
    }
    m_bReadOnly = FALSE;
}

DWORD CSettings::GetNumber(SettingId id) const {
    // id must be below SET_COUNT; it indexes the table without a bounds test.
    const REGENTRY& entry = s_entries[id];
    DWORD dwValue = 0, dwType = 0, cbData = sizeof(dwValue);

    // Text settings read as 0 here.
    if (entry.dwType != REG_DWORD)
        return 0;
    // A closed key, a missing value or a value of another type yields the table default; with no
    // WindowWidth stored the result is 640.
    if (m_hKey == NULL
            || RegQueryValueEx(m_hKey,
                               entry.pszName,
                               NULL,
                               &dwType,
                               (LPBYTE)&dwValue,
                               &cbData) != ERROR_SUCCESS
            || dwType != REG_DWORD)
        return (DWORD)entry.dwDefault;
    return dwValue;
}

BOOL CSettings::SetNumber(SettingId id, DWORD dwValue) {
    const REGENTRY& entry = s_entries[id];
    // Refused without an open key, on a read-only key or for a text setting.
    if (m_hKey == NULL || m_bReadOnly || entry.dwType != REG_DWORD)
        return FALSE;
    return RegSetValueEx(m_hKey,
                         entry.pszName,
                         0,
                         REG_DWORD,
                         (const BYTE*)&dwValue,
                         sizeof(dwValue)) == ERROR_SUCCESS;
}

LPCTSTR CSettings::GetText(SettingId id, LPTSTR pszBuffer, DWORD cchBuffer) const {
    const REGENTRY& entry = s_entries[id];
    DWORD dwType = 0;
    // RegQueryValueEx measures in bytes, so the length in characters is scaled by sizeof(TCHAR).
    DWORD cbData = cchBuffer * sizeof(TCHAR);

    if (pszBuffer == NULL || cchBuffer == 0)
        return NULL;
    // Emptied first, so a failed query leaves no stale text.
    pszBuffer[0] = _T('\0');
    if (entry.dwType == REG_SZ
            && m_hKey != NULL
            && RegQueryValueEx(m_hKey,
                               entry.pszName,
                               NULL,
                               &dwType,
                               (LPBYTE)pszBuffer,
                               &cbData) == ERROR_SUCCESS
            && dwType == REG_SZ) {
        /* The stored text need not end in a NUL: make sure it does. */
        pszBuffer[cchBuffer - 1] = _T('\0');
        return pszBuffer;
    }
    // The default text, cut by lstrcpyn to cchBuffer - 1 characters plus NUL.
    lstrcpyn(pszBuffer, (LPCTSTR)entry.dwDefault, (int)cchBuffer);
    return pszBuffer;
}

BOOL CSettings::SetText(SettingId id, LPCTSTR pszValue) {
    const REGENTRY& entry = s_entries[id];
    DWORD cbData;

    if (m_hKey == NULL || m_bReadOnly || entry.dwType != REG_SZ || pszValue == NULL)
        return FALSE;
    // Byte size including the terminating NUL: "abc" takes 4 bytes in an ANSI build and 8 in a
    // Unicode one.
    cbData = (lstrlen(pszValue) + 1) * sizeof(TCHAR);
    return RegSetValueEx(m_hKey, entry.pszName, 0, REG_SZ, (const BYTE*)pszValue, cbData)
        == ERROR_SUCCESS;
}

/*****************************************************************************
 *  Window placement helpers
 *****************************************************************************/

static BOOL IsOnSomeMonitor(const RECT* prc) {
    POINT pt;
    // Tests a point 16 pixels inside the top-left corner, so a window whose corner area lies off
    // every monitor is not restored.
    pt.x = prc->left + 16;
    pt.y = prc->top + 16;
    // With MONITOR_DEFAULTTONULL, the call returns NULL when no monitor holds the point.
    return MonitorFromPoint(pt, MONITOR_DEFAULTTONULL) != NULL;
}

void RestoreWindowPlacement(HWND hWnd, const CSettings& settings) {
    RECT rc;
    rc.left = (LONG)settings.GetNumber(SET_WINDOW_LEFT);
    rc.top = (LONG)settings.GetNumber(SET_WINDOW_TOP);
    rc.right = rc.left + (LONG)settings.GetNumber(SET_WINDOW_WIDTH);
    rc.bottom = rc.top + (LONG)settings.GetNumber(SET_WINDOW_HEIGHT);

    // A left edge of CW_USEDEFAULT means nothing was saved.
    if (rc.left == CW_USEDEFAULT || !IsOnSomeMonitor(&rc))
        return;   // let the system choose
    SetWindowPos(hWnd,
                 NULL,
                 rc.left,
                 rc.top,
                 rc.right - rc.left,
                 rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void SaveWindowPlacement(HWND hWnd, CSettings& settings) {
    WINDOWPLACEMENT wp;
    wp.length = sizeof(wp);
    if (!GetWindowPlacement(hWnd, &wp))
        return;
    // rcNormalPosition is the restored rectangle, so a maximized or minimized window saves its
    // normal size.
    const RECT& rc = wp.rcNormalPosition;
    // On a read-only key each SetNumber returns FALSE and nothing is stored; the results are not
    // checked.
    settings.SetNumber(SET_WINDOW_LEFT, (DWORD)rc.left);
    settings.SetNumber(SET_WINDOW_TOP, (DWORD)rc.top);
    settings.SetNumber(SET_WINDOW_WIDTH, (DWORD)(rc.right - rc.left));
    settings.SetNumber(SET_WINDOW_HEIGHT, (DWORD)(rc.bottom - rc.top));
}

LRESULT CALLBACK SettingsWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // One pointer is shared by every window using this procedure; it is set at creation and
    // cleared on destruction.
    static CSettings* s_pSettings = NULL;
    switch (uMsg) {
        case WM_CREATE:
            // lpCreateParams carries the last argument given to CreateWindow or CreateWindowEx.
            s_pSettings = (CSettings*)((LPCREATESTRUCT)lParam)->lpCreateParams;
            if (s_pSettings)
                RestoreWindowPlacement(hWnd, *s_pSettings);
            return 0;

        // QF-FORMAT-OFF
    case WM_CLOSE:      DestroyWindow(hWnd);        return 0;
    // Returning 1 reports the background as erased, so the default erase does not happen.
    case WM_ERASEBKGND:                             return 1;
    // QF-FORMAT-ON

        case WM_DESTROY:
            if (s_pSettings) {
                // The placement is saved while the window still exists, so GetWindowPlacement can
                // read it.
                SaveWindowPlacement(hWnd, *s_pSettings);
                s_pSettings = NULL;
            }
            // Posting WM_QUIT ends the message loop.
            PostQuitMessage(0);
            return 0;

        default:
            return DefWindowProc(hWnd, uMsg, wParam, lParam);
    }
}
