// OrderView.cpp : implementation of the COrderView class and its helpers
//
// A sample in the style of an older Windows code base: MFC message maps,
// ClassWizard markers, templates written for C++98 compilers, macros and
// regions switched off with #if 0.

#include "stdafx.h"
#include "OrderApp.h"
#include "OrderDoc.h"
#include "OrderView.h"
#include <vector>
#include <map>
#include <string>
#include <algorithm>

#ifdef _DEBUG
// In debug builds every new in this file goes through MFC's DEBUG_NEW, which records THIS_FILE for
// leak reports.
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

#define MAX_ORDERS      256
// ORDER_FLAG(3) is 1 << 3, that is 8.
#define ORDER_FLAG(x)   (1 << (x))
// Deletes and nulls p, so a second SAFE_DELETE on the same pointer does nothing.
#define SAFE_DELETE(p)  { if (p) { delete (p); (p) = NULL; } }
// The chosen argument is evaluated twice, once in the test and once as the result.
#define LONG_MACRO(a, b) \
    ((a) > (b) ? (a) : (b))

using namespace std;

extern "C"
{
#include "legacy_api.h"
    int LegacyInit(void);
    void LegacyShutdown(int code);
}

extern int g_orderCount;
extern "C" long __stdcall LegacyCallback(long value);

typedef unsigned long DWORD;
typedef void (*OrderCallback)(int id, const char* text);
typedef int (__stdcall *LegacyProc)(long);

static const int kDefaultPriority = 3, kMaxPriority = 9;
static char s_buffer[MAX_ORDERS] = { 0 };
// Three rows of four; g_table[2][3] is 12.
int g_table[3][4] = { {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12} };

namespace orders {

// Pending is 0, Approved 2 and Shipped 8, and later enumerators follow on. Cancelled is 9, or 10
// when WITH_RETURNS adds Returned as 9.
enum Status {
    Pending,            // not yet seen
    Approved = 2,       // checked by a clerk
    Shipped = 1 << 3,
#ifdef WITH_RETURNS
    Returned,
#endif
    Cancelled
};

typedef enum {
    Low,
    Normal,
    High
} Priority;

// quantity has 12 bits and discounted and taxed one bit each; the unnamed DWORD : 3 reserves three
// padding bits.
struct Line {
    int article;
    double price;
    short quantity : 12;
    unsigned discounted : 1, taxed : 1;
    DWORD : 3;
};

// All members share one storage; only the member last written holds a meaningful value.
union Value {
    int i;
    double d;
    char text[16];
};

/* A small fixed-size stack; the compilers of the day did not all have a
   usable std::stack. */
template <class T, int N = 16>
class FixedStack {
public:
    FixedStack()
        : m_top(0) {
    }
    ~FixedStack() {
    }

    // Once N items are held, push stores nothing and returns false; with the default N of 16 the
    // 17th push fails.
    bool push(const T& value) {
        if (m_top >= N)
            return false;
        m_items[m_top++] = value;
        return true;
    }

    // Does no check of its own: callers must test empty() first.
    T pop() {
        return m_items[--m_top];
    }

    bool empty() const {
        return m_top == 0;
    }
    int size() const throw() {
        return m_top;
    }

private:
    T m_items[N];
    int m_top;
};

template <class Key, class Value>
class Registry : public std::map<Key, Value> {
public:
    typedef std::map<Key, Value> Base;
    typedef typename Base::iterator iterator;

    // Hides map::find and returns a pointer to the stored value, or 0 when key is absent, so
    // callers need not compare iterators.
    Value* find(const Key& key) {
        iterator it = Base::find(key);
        return it == Base::end() ? 0 : &it->second;
    }
};

template <class T>
inline T clamp(T value, T low, T high) {
    // clamp(12, 0, 9) gives 9 and clamp(-1, 0, 9) gives 0; the result lies in range only when low
    // does not exceed high.
    return value < low ? low : (value > high ? high : value);
}

template <>
inline int clamp<int>(int value, int low, int high);

// Explicit instantiation of FixedStack<int, 16>, which compiles its members here.
template class FixedStack<int>;

namespace detail {

class Counter {
public:
    explicit Counter(int start = 0, bool wrap = false);
    Counter(const Counter& other);
    Counter& operator=(const Counter& other);
    Counter& operator++();
    Counter operator++(int);
    bool operator==(const Counter& other) const;
    bool operator<(const Counter& other) const;
    int operator()(int step) const;
    int& operator[](int index);
    operator int() const;
    operator const char*() const;
    void* operator new(size_t size);
    void operator delete(void* p);
    void* operator new[](size_t size);
    virtual ~Counter();
    virtual void reset() = 0;

    // Counts objects made by the int/bool constructor; the copy constructor leaves it unchanged.
    static int instances;

protected:
    int m_value;
    bool m_wrap;
    // mutable so the const conversion to int can count reads.
    mutable int m_reads;
};

int Counter::instances = 0;

Counter::Counter(int start, bool wrap)
    : m_value(start),
      m_wrap(wrap),   // remember the mode
      m_reads(0) {
    ++instances;
}

// The copy starts with zero reads rather than the source's count.
Counter::Counter(const Counter& other)
    : m_value(other.m_value),
      m_wrap(other.m_wrap),
      m_reads(0) {
}

// Copies the value and the mode but keeps this object's read count.
Counter& Counter::operator=(const Counter& other) {
    if (this != &other) {
        m_value = other.m_value;
        m_wrap = other.m_wrap;
    }
    return *this;
}

Counter::operator int() const {
    ++m_reads;
    return m_value;
}

} // namespace detail
} // namespace orders

namespace fs = orders::detail;

/////////////////////////////////////////////////////////////////////////////
// COrderView

IMPLEMENT_DYNCREATE(COrderView, CFormView)

BEGIN_MESSAGE_MAP(COrderView, CFormView)
    //{{AFX_MSG_MAP(COrderView)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_APPROVE, OnApprove)
    ON_COMMAND(ID_ORDER_CANCEL, OnOrderCancel)
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

class COrderView : public CFormView, private orders::detail::Counter {
    DECLARE_DYNCREATE(COrderView)

protected:
    COrderView();

public:
    //{{AFX_DATA(COrderView)
    enum {
        IDD = IDD_ORDER_FORM
    };
    CListCtrl m_list;
    CString m_customer;
    //}}AFX_DATA

    COrderDoc* GetDocument();
    virtual void OnInitialUpdate();
    virtual void reset();

protected:
    //{{AFX_MSG(COrderView)
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnApprove();
    afx_msg void OnOrderCancel();
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()

private:
    // A null accept shows every line; otherwise only lines it accepts are listed.
    void FillList(const std::vector<orders::Line>& lines, bool (*accept)(const orders::Line&) = 0);
    static int CompareLines(const void* a, const void* b);
    void (COrderView::*m_handler)(int);
    std::vector<std::pair<int, std::string> > m_history;
    struct Column {
        int width;
        const char* title;
    } m_columns[4];
};

COrderView::COrderView()
    : CFormView(COrderView::IDD),
      m_handler(0) {
    //{{AFX_DATA_INIT(COrderView)
    m_customer = _T("");
    //}}AFX_DATA_INIT
}

// The base class runs first, then columns 0 and 1 are added and filled with the lines copied from
// the document.
void COrderView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    m_list.InsertColumn(0, _T("Article"), LVCFMT_LEFT, 80);
    m_list.InsertColumn(1, _T("Price"), LVCFMT_RIGHT, 60);

    for (int i = 0; i < 4; i++) {
        m_columns[i].width = 0;
        m_columns[i].title = NULL;
    }

    std::vector<orders::Line> lines;
    GetDocument()->CopyLines(lines);
    FillList(lines);
}

void COrderView::FillList(const std::vector<orders::Line>& lines,
                          bool (*accept)(const orders::Line&)) {
    // Old rows are cleared, so repeated calls replace rather than append.
    m_list.DeleteAllItems();
    int row = 0;
    std::vector<orders::Line>::const_iterator it;
    for (it = lines.begin(); it != lines.end(); ++it) {
        // row advances only for accepted lines, so inserted rows stay contiguous from 0.
        if (accept && !accept(*it))
            continue;
        CString text;
        text.Format(_T("%d"), it->article);
        m_list.InsertItem(row, text);
        // The price gets two decimals: 12.5 shows as 12.50.
        text.Format(_T("%.2f"), it->price);
        m_list.SetItemText(row++, 1, text);
    }

#if 0
    // The old sort, kept for reference until the new one has proved itself.
    qsort(&lines[0], lines.size(), sizeof(orders::Line), CompareLines);
    for (int j = 0; j < row; j++) {
        if (lines[j].price < 0
#if defined(STRICT_PRICES)
            || lines[j].price > 1e6
#endif
           )
            AfxMessageBox("bad price");
    }
#endif
}

// qsort comparator by ascending price. Comparing instead of subtracting keeps small differences
// such as 0.3, which would truncate to 0 as an int, from counting as equal.
int COrderView::CompareLines(const void* a, const void* b) {
    const orders::Line* left = static_cast<const orders::Line*>(a);
    const orders::Line* right = static_cast<const orders::Line*>(b);
    if (left->price < right->price)
        return -1;
    else if (left->price > right->price)
        return 1;
    else
        return 0;
}

void COrderView::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    // Moves the list only once it has a window.
    if (::IsWindow(m_list.m_hWnd))
        m_list.MoveWindow(0, 0, cx, cy);
}

void COrderView::OnApprove() {
    // -1 means that no row is selected.
    int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    switch (selected) {
        case -1:
            AfxMessageBox(IDS_NOTHING_SELECTED);
            break;
        // Rows 0 and 1 go onto a local stack that is discarded at the end of the block, so Approve
        // is called only for rows from 2 on.
        case 0:
        case 1:
            {
                orders::FixedStack<int> pending;
                pending.push(selected);
            }
            break;
        default:
            GetDocument()->Approve(selected);
    }
}

void COrderView::OnOrderCancel() {
    try {
        GetDocument()->Cancel(m_list.GetSelectionMark());
    } catch (CMemoryException* e) {
        e->Delete();
        throw;
    } catch (...) {
        TRACE0("cancel failed\n");
    }
}

void COrderView::reset() {
    // Reset is tried up to three times and stops at the first success; tries ends between 1 and 3.
    int tries = 0;
    do {
        ++tries;
    } while (tries < 3 && !GetDocument()->Reset());

    // The countdown leaves tries at -1, so the test at retry never jumps.
    while (tries--)
        ;

    retry:
    if (tries > 10)
        goto retry;

#ifdef _M_IX86
    __asm mov eax, 1
    __asm
    {
        push eax
        pop  eax
    }
#endif
}

#ifdef _DEBUG
// The debug build asserts that the attached document is a COrderDoc before the cast.
COrderDoc* COrderView::GetDocument() // non-debug version is inline
{
    ASSERT(m_pDocument->IsKindOf(RUNTIME_CLASS(COrderDoc)));
    return (COrderDoc*)m_pDocument;
}
#endif //_DEBUG

static bool IsExpensive(const orders::Line& line) {
    return line.price > 100.0;
}

// Counts the elements for which pred is true; pred may be a function or a function object.
template <class Iter, class Pred>
int CountIf(Iter first, Iter last, Pred pred) {
    int n = 0;
    for (; first != last; ++first)
        if (pred(*first))
            ++n;
    return n;
}

struct Less {
    bool operator()(const orders::Line& a, const orders::Line& b) const {
        return a.price < b.price;
    }
};

// Prices 150 and 20 with quantities 2 and 5 give a total of 400 and a result of 1, the count above
// 100. total must not be null and is reset first; the sort works on a copy, so the caller's vector
// keeps its order.
int SummarizeOrders(const std::vector<orders::Line>& lines, double* total) {
    *total = 0.0;
    const int expensive = CountIf(lines.begin(), lines.end(), IsExpensive);
    std::vector<orders::Line> sorted(lines);
    std::sort(sorted.begin(), sorted.end(), Less());
    for (size_t i = 0; i < sorted.size(); ++i)
        *total += sorted[i].price * sorted[i].quantity;
    return expensive;
}
