// Automation.cpp : the automation object of the drawing application and
// its plain COM class factory. The dispatch map is kept by ClassWizard.

#include "stdafx.h"
#include <objbase.h>
#include <olectl.h>
#include "DrawApp.h"
#include "Automation.h"

#pragma warning(disable : 4100)   // unreferenced formal parameter
#pragma comment(lib, "ole32.lib")

#ifdef _DEBUG
#undef THIS_FILE
// Holds this source file's name for the MFC debug macros that refer to THIS_FILE.
static char BASED_CODE THIS_FILE[] = __FILE__;
#endif

// {6A1D2C40-8F1E-11D2-A4C1-00A0C9B2F3D1}
static const GUID CLSID_DrawDocument = { 0x6a1d2c40, 0x8f1e, 0x11d2,
                                         { 0xa4, 0xc1, 0x0, 0xa0, 0xc9, 0xb2, 0xf3, 0xd1 } };

// Net count of LockServer(TRUE) calls minus LockServer(FALSE) calls; DllCanUnloadNow reads it.
static LONG g_cLocks = 0;
// Number of live CShapeEnumFactory objects, kept by that class's constructor and destructor.
static LONG g_cObjects = 0;

// C linkage keeps the names of these entry points undecorated, so they can be looked up by name in
// the DLL.
extern "C"
{
    HRESULT __stdcall DllCanUnloadNow(void);
    HRESULT __stdcall DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv);
}

/////////////////////////////////////////////////////////////////////////////
// IShapeSink: the callback interface clients implement

struct __declspec(novtable) IShapeSink : public IUnknown
{
    virtual HRESULT __stdcall OnShapeAdded(long id, BSTR kind) = 0;
    virtual HRESULT __stdcall OnShapeRemoved(long id) = 0;
    // Sent after Clear has removed every shape from the attached document.
    virtual HRESULT __stdcall OnCleared(void) = 0;
};

/////////////////////////////////////////////////////////////////////////////
// CDrawAutomation

class CDrawAutomation : public CCmdTarget
{
    DECLARE_DYNCREATE(CDrawAutomation)

    CDrawAutomation();           // protected constructor used by dynamic creation

    // Attributes
public:
    // Not owned by this object and never deleted here; it stays NULL until AttachDocument is
    // called, and every method checks it.
    CDrawDoc* m_pDoc;

    // Operations
public:
    void AttachDocument(CDrawDoc* pDoc);

    // Overrides
    //{{AFX_VIRTUAL(CDrawAutomation)
public:
    virtual void OnFinalRelease();
    //}}AFX_VIRTUAL

    // Implementation
protected:
    // Protected: the object is destroyed through OnFinalRelease when its last reference goes, not
    // by direct delete.
    virtual ~CDrawAutomation();

    // Generated message map functions
    //{{AFX_MSG(CDrawAutomation)
    // NOTE - the ClassWizard will add and remove member functions here.
    //}}AFX_MSG

    DECLARE_MESSAGE_MAP()
    DECLARE_OLECREATE(CDrawAutomation)

    // Generated OLE dispatch map functions
    //{{{AFX_DISP
	long m_nShapeCount;
	afx_msg void OnShapeCountChanged();
	afx_msg BSTR GetTitle();
	afx_msg void SetTitle(LPCTSTR lpszNewValue);
	afx_msg long AddShape(long kind, long x, long y, long cx, long cy);
	afx_msg BOOL RemoveShape(long id);
	afx_msg void Clear();
	//AFX_DISP}}}
    DECLARE_DISPATCH_MAP()
    DECLARE_INTERFACE_MAP()

private:
    // Released in the destructor; while it is NULL, all sink notifications are skipped.
    IShapeSink* m_pSink;
    BOOL FireAdded(long id, LPCTSTR kind);
};

IMPLEMENT_DYNCREATE(CDrawAutomation, CCmdTarget)

CDrawAutomation::CDrawAutomation()
{
    // Sets up the IDispatch implementation that the dispatch map below relies on.
    EnableAutomation();
    // To keep the application running as long as an OLE automation
    //	object is active, the constructor calls AfxOleLockApp.
    AfxOleLockApp();
    // Until AttachDocument is called, the getters return empty values and the changing methods
    // refuse work.
    m_pDoc = NULL;
    m_pSink = NULL;
    m_nShapeCount = 0;
}

// Releases the sink, then calls AfxOleUnlockApp to balance the AfxOleLockApp call in the
// constructor.
CDrawAutomation::~CDrawAutomation()
{
    if (m_pSink != NULL)
    {
        m_pSink->Release();
        m_pSink = NULL;
    }
    AfxOleUnlockApp();
}

void CDrawAutomation::OnFinalRelease()
{
    // When the last reference for an automation object is released
    // OnFinalRelease is called.  The base class will automatically
    // delete the object.
    CCmdTarget::OnFinalRelease();
}

BEGIN_MESSAGE_MAP(CDrawAutomation, CCmdTarget)
    //{{AFX_MSG_MAP(CDrawAutomation)
    // NOTE - the ClassWizard will add and remove mapping macros here.
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

BEGIN_DISPATCH_MAP(CDrawAutomation, CCmdTarget)
    //{{{AFX_DISP_MAP
	DISP_PROPERTY_NOTIFY(CDrawAutomation, "ShapeCount", m_nShapeCount, OnShapeCountChanged, VT_I4)
	DISP_PROPERTY_EX(CDrawAutomation, "Title", GetTitle, SetTitle, VT_BSTR)
	DISP_FUNCTION(CDrawAutomation, "AddShape", AddShape, VT_I4, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
	DISP_FUNCTION(CDrawAutomation, "RemoveShape", RemoveShape, VT_BOOL, VTS_I4)
	DISP_FUNCTION(CDrawAutomation, "Clear", Clear, VT_EMPTY, VTS_NONE)
	//AFX_DISP_MAP}}}
END_DISPATCH_MAP()

// {6A1D2C41-8F1E-11D2-A4C1-00A0C9B2F3D1}
static const IID IID_IDrawAutomation = { 0x6a1d2c41, 0x8f1e, 0x11d2,
                                         { 0xa4, 0xc1, 0x0, 0xa0, 0xc9, 0xb2, 0xf3, 0xd1 } };

// Exposes the dispatch implementation under IID_IDrawAutomation as well.
BEGIN_INTERFACE_MAP(CDrawAutomation, CCmdTarget)
    INTERFACE_PART(CDrawAutomation, IID_IDrawAutomation, Dispatch)
END_INTERFACE_MAP()

IMPLEMENT_OLECREATE(CDrawAutomation, "Draw.Document", 0x6a1d2c40, 0x8f1e, 0x11d2, 0xa4, 0xc1, 0x0,
                    0xa0, 0xc9, 0xb2, 0xf3, 0xd1)

/////////////////////////////////////////////////////////////////////////////
// CDrawAutomation message handlers

void CDrawAutomation::AttachDocument(CDrawDoc* pDoc)
{
    // In debug builds ASSERT_VALID fails on a NULL pointer, so the NULL branch below is reached
    // only in release builds.
    ASSERT_VALID(pDoc);
    m_pDoc = pDoc;
    m_nShapeCount = pDoc ? pDoc->GetShapeCount() : 0;
}

// For a DISP_PROPERTY_NOTIFY property, MFC stores the client's value in m_nShapeCount and then
// calls this method; reading the real count again undoes the write. With no document, the client's
// value stays.
void CDrawAutomation::OnShapeCountChanged()
{
    // The count is read-only for clients: put back the real value.
    if (m_pDoc != NULL)
        m_nShapeCount = m_pDoc->GetShapeCount();
}

BSTR CDrawAutomation::GetTitle()
{
    CString strResult;
    if (m_pDoc != NULL)
        strResult = m_pDoc->GetTitle();
    // Returns a new BSTR, which is empty when no document is attached; the caller takes ownership
    // of it.
    return strResult.AllocSysString();
}

void CDrawAutomation::SetTitle(LPCTSTR lpszNewValue)
{
    // Throws a dispatch exception, so the automation client receives error 1001 instead of a
    // return value.
    if (m_pDoc == NULL || lpszNewValue == NULL)
        AfxThrowOleDispatchException(1001, _T("No document is attached."));
    m_pDoc->SetTitle(lpszNewValue);
}

long CDrawAutomation::AddShape(long kind, long x, long y, long cx, long cy)
{
    if (m_pDoc == NULL)
        AfxThrowOleDispatchException(1001, _T("No document is attached."));
    // Rejects sizes that are not positive and kinds outside SHAPE_FIRST..SHAPE_LAST; for example,
    // cx of 0 raises error 1002.
    if (cx <= 0 || cy <= 0 || kind < SHAPE_FIRST || kind > SHAPE_LAST)
        AfxThrowOleDispatchException(1002, _T("Invalid shape."));
    // The rectangle runs from (x, y) to (x + cx, y + cy).
    CRect rect(CPoint(x, y), CSize(cx, cy));
    long id = m_pDoc->AddShape((ShapeKind)kind, rect);
    m_nShapeCount = m_pDoc->GetShapeCount();
    // The sink is told only after the document and the count are updated; the result of FireAdded
    // is ignored.
    FireAdded(id, ShapeKindName((ShapeKind)kind));
    return id;
}

BOOL CDrawAutomation::RemoveShape(long id)
{
    // Returns FALSE both when no document is attached and when the document does not remove the
    // id.
    if (m_pDoc == NULL || !m_pDoc->RemoveShape(id))
        return FALSE;
    m_nShapeCount = m_pDoc->GetShapeCount();
    if (m_pSink)
        m_pSink->OnShapeRemoved(id);
    return TRUE;
}

void CDrawAutomation::Clear()
{
    if (m_pDoc == NULL)
        return;
    m_pDoc->RemoveAllShapes();
    // Set to 0 directly, because RemoveAllShapes leaves no shapes.
    m_nShapeCount = 0;
    if (m_pSink)
        m_pSink->OnCleared();
}

BOOL CDrawAutomation::FireAdded(long id, LPCTSTR kind)
{
    if (m_pSink == NULL)
        return FALSE;
    // The sink gets its own BSTR, which is freed right after the call, so the sink must not keep
    // it.
    BSTR bstrKind = CString(kind).AllocSysString();
    HRESULT hr = m_pSink->OnShapeAdded(id, bstrKind);
    ::SysFreeString(bstrKind);
    // Returns TRUE only when a sink exists and it reports success.
    return SUCCEEDED(hr);
}

/////////////////////////////////////////////////////////////////////////////
// A plain class factory for the light-weight shape enumerator, which does
// not need MFC.

class CShapeEnumFactory : public IClassFactory
{
public:
    // Starts at 1, so the creator owns the first reference and must Release it.
    CShapeEnumFactory()
        : m_cRef(1)
    {
        InterlockedIncrement(&g_cObjects);
    }
    virtual ~CShapeEnumFactory()
    {
        InterlockedDecrement(&g_cObjects);
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv)
    {
        if (ppv == NULL)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IClassFactory)
        {
            *ppv = static_cast<IClassFactory*>(this);
            // QueryInterface hands out a new reference, which the caller must release.
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef()
    {
        return InterlockedIncrement(&m_cRef);
    }
    STDMETHODIMP_(ULONG) Release()
    {
        // Keeps the decremented count in a local, because the object may already be deleted when
        // it is returned.
        LONG cRef = InterlockedDecrement(&m_cRef);
        if (cRef == 0)
            delete this;
        return cRef;
    }

    // IClassFactory
    STDMETHODIMP CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv);
    STDMETHODIMP LockServer(BOOL fLock)
    {
        // Locks let a client keep the DLL loaded while no factory objects are alive.
        if (fLock)
            InterlockedIncrement(&g_cLocks);
        else
            InterlockedDecrement(&g_cLocks);
        return S_OK;
    }

private:
    LONG m_cRef;
};

STDMETHODIMP CShapeEnumFactory::CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv)
{
    *ppv = NULL;
    // Aggregation is not supported, so any outer unknown is refused.
    if (pUnkOuter != NULL)
        return CLASS_E_NOAGGREGATION;
    // The nothrow form returns NULL on allocation failure, which is turned into E_OUTOFMEMORY
    // instead of an exception.
    CShapeEnum* pEnum = new(std::nothrow) CShapeEnum;
    if (pEnum == NULL)
        return E_OUTOFMEMORY;
    HRESULT hr = pEnum->QueryInterface(riid, ppv);
    pEnum->Release();
    return hr;
}

HRESULT __stdcall DllCanUnloadNow(void)
{
    // Returns S_OK only when there are no server locks and no live factory objects.
    return (g_cLocks == 0 && g_cObjects == 0) ? S_OK : S_FALSE;
}

// Only CLSID_DrawDocument is served, with a new factory on each call.
HRESULT __stdcall DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv)
{
    if (rclsid != CLSID_DrawDocument)
        return CLASS_E_CLASSNOTAVAILABLE;
    CShapeEnumFactory* pFactory = new CShapeEnumFactory;
    // Count goes 1 to 2 on success; the Release below brings it back to 1, now held by the caller.
    // If QueryInterface fails, the Release drops it to 0 and the factory deletes itself.
    HRESULT hr = pFactory->QueryInterface(riid, ppv);
    pFactory->Release();
    return hr;
}
