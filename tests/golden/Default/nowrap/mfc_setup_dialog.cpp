// SetupDlg.cpp : implementation file of the printer setup dialog
//
// Written with Visual C++ 6 and its ClassWizard. The wizard keeps its own
// blocks between the AFX comments; the team's rule is to leave the blocks
// that the wizard rewrites alone, and the hand-kept tables too.

#include "stdafx.h"
#include "PrintShop.h"
#include "SetupDlg.h"
#include "PaperSizes.h"

#ifdef _DEBUG
// In debug builds every `new` below goes through DEBUG_NEW, so leaked blocks are reported with
// this file's name and line.
#define new DEBUG_NEW
#undef THIS_FILE
// Holds this source file's name for the MFC debug macros that refer to THIS_FILE.
static char THIS_FILE[] = __FILE__;
#endif

#define IDC_FIRST_COPY_SPIN   1040
// The copy bounds are shared by the spin range, the DDV check on the copies box and the spin
// handler, so all three reject the same values, such as 0 or 1000.
#define COPIES_MIN            1
#define COPIES_MAX            999
#define MM_PER_INCH           25.4
// Converts millimetres to twips at 1440 per inch; for example TWIPS(10) is 10 * 1440 / 25.4 =
// 566.9, which the int cast truncates to 566.
#define TWIPS(mm)             ((int)((mm) * 1440 / MM_PER_INCH))

/////////////////////////////////////////////////////////////////////////////
// CSetupDlg dialog

class CSetupDlg : public CDialog
{
    // Construction
public:
    // Only fills the members with defaults; no windows exist yet, so the controls can be used only
    // from OnInitDialog on.
    CSetupDlg(CWnd* pParent = NULL);   // standard constructor
    virtual ~CSetupDlg();

    // Dialog Data
    //{{AFX_DATA(CSetupDlg)
    enum
    {
        IDD = IDD_SETUP
    };
    // The control members are attached to their windows by DDX_Control, so they can be used only
    // after the first DoDataExchange, which the base OnInitDialog runs.
    CSpinButtonCtrl m_spinCopies;
    CComboBox m_comboPaper;
    CString m_strPrinter;
    // The copy count is kept within COPIES_MIN..COPIES_MAX by the DDV check on OK and by the spin
    // handler.
    int m_nCopies;
    // UpdateControls may force this to FALSE when only one copy is asked for.
    BOOL m_bCollate;
    // UpdateControls forces this to FALSE for papers whose flags have bit 0x10 set.
    BOOL m_bDuplex;
    // Zero-based index into the radio group that starts at IDC_PORTRAIT; ValidateMargins swaps the
    // paper's width and height for any value other than 0.
    int m_nOrientation;
    //}}AFX_DATA

    // Overrides
    // ClassWizard generated virtual function overrides
    //{{AFX_VIRTUAL(CSetupDlg)
protected:
    virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
    //}}AFX_VIRTUAL

    // Implementation
protected:
    void FillPaperList();
    void UpdateControls();
    BOOL ValidateMargins(double left, double top, double right, double bottom) const;

    // Generated message map functions
    //{{AFX_MSG(CSetupDlg)
    virtual BOOL OnInitDialog();
    afx_msg void OnSelchangePaper();
    afx_msg void OnCollate();
    afx_msg void OnDuplex();
    afx_msg void OnDeltaposSpinCopies(NMHDR* pNMHDR, LRESULT* pResult);
    virtual void OnOK();
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()

private:
    // Allocated in OnInitDialog and deleted in the destructor; it stays NULL if the dialog is
    // never shown.
    CPaperSizes* m_pSizes;
    // Margins in millimetres in the order left, top, right, bottom, the same order that
    // ValidateMargins and PrintableArea expect.
    double m_margins[4];
    // Index into s_paper, not a combo position; -1 means that no paper is chosen yet.
    int m_nSelectedPaper;
};

/////////////////////////////////////////////////////////////////////////////
// The paper table: kept by hand, columns lined up, never reformatted.

struct PaperEntry
{
    const char* name;
    int widthMm;
    int heightMm;
    // Bit mask; the only bit this file tests is 0x10, which turns duplex off in UpdateControls.
    int flags;
};

// QF-FORMAT-OFF
static const PaperEntry s_paper[] =
{
    //  name                 width  height  flags
    { "A3",                  297,   420,    0x01 },
    { "A4",                  210,   297,    0x03 },
    { "A5",                  148,   210,    0x01 },
    { "Letter",              216,   279,    0x02 },
    { "Legal",               216,   356,    0x02 },
    { "Executive",           184,   267,    0x00 },
    { "Envelope #10",        105,   241,    0x10 },
};
// QF-FORMAT-ON

static const int s_nPaper = sizeof(s_paper) / sizeof(s_paper[0]);

/////////////////////////////////////////////////////////////////////////////
// CSetupDlg construction

CSetupDlg::CSetupDlg(CWnd* pParent /*=NULL*/)
    : CDialog(CSetupDlg::IDD, pParent),
      m_pSizes(NULL),
      m_nSelectedPaper(-1)
{
    //{{AFX_DATA_INIT(CSetupDlg)
    m_strPrinter = _T("");
    // These DATA_INIT values become the controls' first state when the base OnInitDialog runs
    // DoDataExchange.
    m_nCopies = 1;
    m_bCollate = TRUE;
    m_bDuplex = FALSE;
    m_nOrientation = 0;
    //}}AFX_DATA_INIT
    for (int i = 0; i < 4; i++)
        m_margins[i] = 10.0;
}

// Deleting a NULL m_pSizes does nothing, so a dialog that was never shown is still destroyed
// without harm.
CSetupDlg::~CSetupDlg()
{
    delete m_pSizes;
}

void CSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    //{{AFX_DATA_MAP
	DDX_Control(pDX, IDC_SPIN_COPIES, m_spinCopies);
	DDX_Control(pDX, IDC_PAPER,       m_comboPaper);
	DDX_Text(pDX,    IDC_PRINTER,     m_strPrinter);
	DDX_Text(pDX,    IDC_COPIES,      m_nCopies);
	// The DDV check comes right after its DDX_Text, so on failure MFC puts the focus back on
	// IDC_COPIES.
	DDV_MinMaxInt(pDX, m_nCopies, COPIES_MIN, COPIES_MAX);
	DDX_Check(pDX,   IDC_COLLATE,     m_bCollate);
	DDX_Check(pDX,   IDC_DUPLEX,      m_bDuplex);
	// DDX_Radio needs IDC_PORTRAIT to be the first button of its group; m_nOrientation receives
	// the position of the checked button.
	DDX_Radio(pDX,   IDC_PORTRAIT,    m_nOrientation);
	//AFX_DATA_MAP}}

}

BEGIN_MESSAGE_MAP(CSetupDlg, CDialog)
    //{{AFX_MSG_MAP(CSetupDlg)
    ON_CBN_SELCHANGE(IDC_PAPER, OnSelchangePaper)
    ON_BN_CLICKED(IDC_COLLATE, OnCollate)
    ON_BN_CLICKED(IDC_DUPLEX, OnDuplex)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN_COPIES, OnDeltaposSpinCopies)
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// CSetupDlg message handlers

BOOL CSetupDlg::OnInitDialog()
{
    // The base call runs the first DoDataExchange, which attaches m_spinCopies and m_comboPaper
    // before the calls below use them.
    CDialog::OnInitDialog();

    m_spinCopies.SetRange(COPIES_MIN, COPIES_MAX);
    m_spinCopies.SetPos(m_nCopies);
    m_pSizes = new CPaperSizes;
    // FillPaperList must run before UpdateControls, because it sets the default m_nSelectedPaper
    // that UpdateControls reads.
    FillPaperList();
    UpdateControls();

    return TRUE;  // return TRUE unless you set the focus to a control
    // EXCEPTION: OCX Property Pages should return FALSE
}

// Rebuilds the combo from s_paper and stores each row's table index as item data, so that
// OnSelchangePaper can map a combo position back to a table row.
void CSetupDlg::FillPaperList()
{
    m_comboPaper.ResetContent();
    for (int i = 0; i < s_nPaper; i++)
    {
        const PaperEntry& entry = s_paper[i];
        CString text;
        // Gives entries such as "A4 (210 x 297 mm)".
        text.Format(_T("%s (%d x %d mm)"), entry.name, entry.widthMm, entry.heightMm);
        int index = m_comboPaper.AddString(text);
        // If adding fails, the loop stops and the rest of the table is left out of the list.
        if (index == CB_ERR || index == CB_ERRSPACE)
            break;
        m_comboPaper.SetItemData(index, (DWORD)i);
    }
    // With no earlier choice and at least two rows, the second row of the table becomes the
    // default.
    if (m_nSelectedPaper < 0 && s_nPaper > 1)
        m_nSelectedPaper = 1;   // A4 unless the user chose
    m_comboPaper.SetCurSel(m_nSelectedPaper);
}

// Applies the rules between the option controls by changing the members and enabling or disabling
// the check boxes; it does not call UpdateData itself.
void CSetupDlg::UpdateControls()
{
    // For example, 3 copies gives TRUE and enables Collate, while 1 copy disables it.
    BOOL bMany = m_nCopies > 1;
    GetDlgItem(IDC_COLLATE)->EnableWindow(bMany);
    if (!bMany)
    {
        // Because of this branch, the duplex rules below are checked only when more than one copy
        // is asked for.
        m_bCollate = FALSE;
    }
    else if (m_nSelectedPaper >= 0 && (s_paper[m_nSelectedPaper].flags & 0x10) != 0)
    {
        // Envelopes are never printed on both sides.
        m_bDuplex = FALSE;
        // Duplex stays disabled until a paper without bit 0x10 is chosen while more than one copy
        // is asked for.
        GetDlgItem(IDC_DUPLEX)->EnableWindow(FALSE);
    }
    else
        GetDlgItem(IDC_DUPLEX)->EnableWindow(TRUE);
}

void CSetupDlg::OnSelchangePaper()
{
    int index = m_comboPaper.GetCurSel();
    // GetCurSel returns CB_ERR when nothing is selected, and then the previous choice is kept.
    if (index == CB_ERR)
        return;
    // Reads the table index back from the item data instead of using the combo position.
    m_nSelectedPaper = (int)m_comboPaper.GetItemData(index);
    UpdateControls();
}

void CSetupDlg::OnCollate()
{
    // Flips the member to follow each click on the check box.
    m_bCollate = !m_bCollate;
}
void CSetupDlg::OnDuplex()
{
    // After the flip, UpdateControls checks the paper rule again and may force duplex back off.
    m_bDuplex = !m_bDuplex;
    UpdateControls();
}

void CSetupDlg::OnDeltaposSpinCopies(NMHDR* pNMHDR, LRESULT* pResult)
{
    NM_UPDOWN* pNMUpDown = (NM_UPDOWN*)pNMHDR;
    // For example, with 999 copies and iDelta +1, next is 1000, which is above COPIES_MAX, so the
    // change is refused.
    int next = m_nCopies + pNMUpDown->iDelta;
    if (next < COPIES_MIN || next > COPIES_MAX)
    {
        // Setting *pResult to 1 cancels the spin control's own position change, so the buddy box
        // keeps its value.
        MessageBeep(MB_ICONEXCLAMATION);
        *pResult = 1;
        return;
    }
    m_nCopies = next;
    UpdateControls();
    *pResult = 0;
}

// Accepts the margins only if each is zero or more and each opposite pair leaves more than 20 mm
// of the page; on A4 portrait, left and right of 10 each give 20 < 210 - 20, which passes.
BOOL CSetupDlg::ValidateMargins(double left, double top, double right, double bottom) const
{
    // With no paper chosen, every set of margins is rejected.
    if (m_nSelectedPaper < 0)
        return FALSE;
    const PaperEntry& paper = s_paper[m_nSelectedPaper];
    // In landscape the sides swap, so A4 is checked as 297 wide and 210 high.
    double width = m_nOrientation == 0 ? paper.widthMm : paper.heightMm;
    double height = m_nOrientation == 0 ? paper.heightMm : paper.widthMm;
    // The comparisons are strict; on A4 landscape, top plus bottom of exactly 190 fails because
    // 190 < 210 - 20 is false.
    return left >= 0 && top >= 0 && right >= 0 && bottom >= 0 && left + right < width - 20 && top + bottom < height - 20;
}

void CSetupDlg::OnOK()
{
    // UpdateData(TRUE) copies the controls into the members and runs DDV; if that fails, the
    // dialog stays open.
    if (!UpdateData(TRUE))
    {
        TRACE0("UpdateData failed during dialog termination.\n");
        // the UpdateData routine will set focus to correct item
        return;
    }
    if (!ValidateMargins(m_margins[0], m_margins[1], m_margins[2], m_margins[3]))
    {
        // The dialog stays open after the message, so the user can correct the margins.
        AfxMessageBox(IDS_BAD_MARGINS, MB_OK | MB_ICONSTOP);
        return;
    }
    // Ends the dialog directly instead of calling CDialog::OnOK, which would run UpdateData a
    // second time.
    EndDialog(IDOK);
}

/////////////////////////////////////////////////////////////////////////////
// CPrintJob: the job that the dialog fills in

class CPrintJob : public CObject
{
    // Lets CArchive create and read CPrintJob objects through a CObject pointer.
    DECLARE_SERIAL(CPrintJob)

public:
    CPrintJob();
    virtual void Serialize(CArchive& ar);
#ifdef _DEBUG
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
#endif

    CString m_strDocument;
    int m_nCopies;
    BOOL m_bCollate;
    // Stored in the archive as a 16-bit value in every schema.
    WORD m_wPaper;
    // Written only by schema 2; when a schema 1 archive is read it is set to 0.
    DWORD m_dwFlags;
};

// VERSIONABLE_SCHEMA makes MFC pass older schema numbers to Serialize through GetObjectSchema
// instead of rejecting them; objects are always written as schema 2.
IMPLEMENT_SERIAL(CPrintJob, CObject, VERSIONABLE_SCHEMA | 2)

CPrintJob::CPrintJob()
    : m_nCopies(1),
      m_bCollate(FALSE),
      m_wPaper(0),
      m_dwFlags(0)
{
}

void CPrintJob::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
    {
        // Copies and collate are narrowed to WORD; copy counts in 1..999 fit without loss.
        ar << m_strDocument << (WORD)m_nCopies << (WORD)m_bCollate << m_wPaper << m_dwFlags;
    }
    else
    {
        WORD wCopies, wCollate;
        // Reading must follow exactly the order used when writing; the flags come last because
        // only schema 2 has them.
        ar >> m_strDocument >> wCopies >> wCollate >> m_wPaper;
        m_nCopies = wCopies;
        m_bCollate = wCollate;
        // GetObjectSchema returns the schema of the object being read.
        UINT nSchema = ar.GetObjectSchema();
        switch (nSchema)
        {
            case 1:
                m_dwFlags = 0;     // version 1 kept no flags
                break;
            case 2:
                ar >> m_dwFlags;
                break;
            // Any schema other than 1 or 2 aborts the load with a CArchiveException.
            default:
                AfxThrowArchiveException(CArchiveException::badSchema);
        }
    }
}

#ifdef _DEBUG
void CPrintJob::AssertValid() const
{
    CObject::AssertValid();
    // Debug check that the copy count is within the same bounds the dialog enforces.
    ASSERT(m_nCopies >= COPIES_MIN && m_nCopies <= COPIES_MAX);
}

void CPrintJob::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << "document: " << m_strDocument << "\ncopies: " << m_nCopies << "\n";
}
#endif //_DEBUG

/////////////////////////////////////////////////////////////////////////////
// Printing helpers shared with the preview window

namespace print_helpers
{
// Converts a margin in millimetres to device units of the given DC.
int MarginToDevice(CDC* pDC, double mm, BOOL bHorizontal)
{
    // Asks the device for the dots per inch along the requested axis, since printers may use
    // different horizontal and vertical resolutions.
    int dpi = pDC->GetDeviceCaps(bHorizontal ? LOGPIXELSX : LOGPIXELSY);
    // Rounds to the nearest device unit; for example 10 mm at 600 dpi is 10 * 600 / 25.4 = 236.2,
    // and adding 0.5 before truncating gives 236.
    return (int)(mm * dpi / MM_PER_INCH + 0.5);
}

// Starts from the device's full printable size and moves each edge inward by its margin, taken in
// the order left, top, right, bottom.
CRect PrintableArea(CDC* pDC, const double margins[4])
{
    CRect area(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    area.left += MarginToDevice(pDC, margins[0], TRUE);
    area.top += MarginToDevice(pDC, margins[1], FALSE);
    area.right -= MarginToDevice(pDC, margins[2], TRUE);
    area.bottom -= MarginToDevice(pDC, margins[3], FALSE);
    // If the margins are larger than the page, the rectangle collapses to zero width or height
    // instead of becoming inverted.
    if (area.right < area.left)
        area.right = area.left;
    if (area.bottom < area.top)
        area.bottom = area.top;
    return area;
}
}
