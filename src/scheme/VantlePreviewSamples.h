/*
 * Pairs a settings key with a sample of C++ source for each scheme-editor tab, then gathers the
 * pairs in PREVIEW_SAMPLES, whose entries refer to these constants rather than holding copies of
 * them. Each sample is written as a raw string literal with the delimiter QF, so its quotes and
 * backslashes are kept as written. Each sample also ends with the newline that comes just before
 * the closing delimiter. A sample may hold any text except the sequence )QF", which would end the
 * literal early.
 */
#pragma once

// The scheme editor's previews: for each page, the name of the settings
// value that holds the sample source it formats, and the sample written
// when that value is absent. Part of the shared header (VantleConstants.h).

#include <string>
#include <vector>

// The key is a settings value name, not a label shown to the user.
inline const std::string GLOBALS_PREVIEW{"GlobalsPreview"};
// This is the broadest sample, with a class with two bases, nested control flow, a namespace,
// pointer and reference declarations and a template. Its leading comment lines are part of the
// previewed source, so the formatter treats them as code comments.
inline const std::string GLOBALS_PREVIEW_DEFAULT{R"QF(// This preview shows an overview of the whole scheme.
// Each of the other tabs changes the layout of one kind
// of element: classes, functions, statements and more.
// Every option has context help: click the question mark,
// then the option, to read what it does.
// The previews update in real time as you change options.
class Circle : public Shape, public Printable
{
public:
    Circle(int radius) : m_radius(radius) {}
private:
    int m_radius;
};

int main(int argc, char* argv[])
{
    if (argc > 1)
    {
        while (--argc > 0)
        {
            process(argv[argc]);
        }
    }
    else
    {
        usage();
    }
    return 0;
}

namespace Palette
{
    enum Colour { Red, Green, Blue };
}

char* name = 0;
int count = 0;
int& total = count;

template <class T, int N> class Buffer
{
public:
    T data[N];
};
)QF"};

inline const std::string CLASSES_PREVIEW{"ClassesPreview"};
// The union's members are unnamed structs declared inline, so the class options also meet nested
// anonymous types.
inline const std::string CLASSES_PREVIEW_DEFAULT{R"QF(class Account : public Record, public Auditable
{
public:
    Account(const char* owner, long balance);
    ~Account();

    const char* owner() const { return m_owner; }
    long balance() const { return m_balance; }
    void setOwner(const char* owner) { m_owner = owner; }
    void setBalance(long balance) { m_balance = balance; }

protected:
    void audit();

private:
    const char* m_owner;
    long m_balance;
    int m_flags;
};

union Value
{
    struct { int low; int high; } parts;
    struct { long whole; } all;
};
)QF"};

inline const std::string CONTROL_STATEMENTS_PREVIEW{"ControlStatementsPreview"};
// The switch's default has no break, and one if/else has no braces. Together with try/catch,
// do-while and for, this gives the statement options both braced and unbraced bodies to lay out.
inline const std::string CONTROL_STATEMENTS_PREVIEW_DEFAULT{R"QF(void run(int mode, int count)
{
    switch (mode)
    {
    case 0:
        start();
        break;
    case 1:
        stop();
        break;
    default:
        reset();
    }

    if (count > 0)
    {
        while (count--)
        {
            step();
        }
    }
    else
    {
        idle();
    }

    if (mode == 2)
        pause();
    else
        resume();

    try
    {
        commit();
    }
    catch (Error& e)
    {
        rollback(e);
    }

    do
    {
        poll();
    } while (busy());

    for (int i = 0; i < count; ++i)
    {
        tick(i);
    }
}
)QF"};

inline const std::string DATA_PREVIEW{"DataPreview"};
// Braced array initialization and an array member sit beside plain const locals, so declarations
// with and without initializers both appear.
inline const std::string DATA_PREVIEW_DEFAULT{R"QF(void setup()
{
    const int width = 640;
    const int height = 480;
    const double ratio = 1.5;
    int primes[5] = { 2, 3, 5, 7, 11 };
}

struct Point
{
    int x;
    int y;
    char label[16];
};
)QF"};

inline const std::string FUNCTIONS_PREVIEW{"FunctionsPreview"};
// Prototypes, variables and a definition of the same read function are interleaved. The
// constructor's initializer list contains a call, open(name, 0).
inline const std::string FUNCTIONS_PREVIEW_DEFAULT{R"QF(// Declarations
int open(const char* name, int mode);
void close(int handle);
long read(int handle, char* buffer, long size);

int openCount = 0;
long bytesRead = 0;

bool isOpen(int handle);
const char* nameOf(int handle);

// A definition
long read(int handle, char* buffer, long size)
{
    bytesRead += size;
    return size;
}

// A constructor
File::File(const char* name) : m_name(name), m_handle(open(name, 0))
{
}
)QF"};

inline const std::string MEMBER_INITS_PREVIEW{"MemberInitsPreview"};
// The last constructor sits inside a namespace and initializes a base class before a member, so
// initializer lists appear at two indent depths.
inline const std::string MEMBER_INITS_PREVIEW_DEFAULT{R"QF(Point::Point(int x, int y) : m_x(x), m_y(y)
{
}

Rect::Rect(const Point& a, const Point& b) : m_topLeft(a), m_bottomRight(b), m_visible(true)
{
}

namespace Geometry
{
    Circle::Circle(const Point& centre, int radius) : Shape(centre), m_radius(radius)
    {
    }
}
)QF"};

inline const std::string NAMESPACES_PREVIEW{"NamespacesPreview"};
// Two levels of namespace nesting, each holding classes, prototypes and initialized variables.
inline const std::string NAMESPACES_PREVIEW_DEFAULT{R"QF(namespace Library
{
    class Book
    {
    public:
        const char* title;
    };

    namespace Catalogue
    {
        class Entry
        {
        public:
            int shelf;
        };

        Entry* find(const char* title);
        void add(const Book& book);

        int entries = 0;
        int shelves = 12;
        const char* name = "Main";
    }
}
)QF"};

inline const std::string PREPROCESSOR_PREVIEW{"PreprocessorPreview"};
// The directives start at column 0 inside an indented function body, so the options must place a
// conditional block that cuts into a function.
inline const std::string PREPROCESSOR_PREVIEW_DEFAULT{R"QF(void report(int value)
{
    print(value);
#ifdef _DEBUG
    if (value < 0)
    {
        trace("negative value");
    }
#endif
    done();
}
)QF"};

inline const std::string EXPRESSIONS_PREVIEW{"ExpressionsPreview"};
// The nested braces of a two-dimensional initializer come before a mix of arithmetic, logical,
// shift, compound-assignment and conditional operators.
inline const std::string EXPRESSIONS_PREVIEW_DEFAULT{R"QF(int grid[2][3] = { { 1, 2, 3 }, { 4, 5, 6 } };

void show(int limit)
{
    for (int i = 0; i < limit && i != 10; i++)
    {
        int total = (i * 2 + grid[0][i % 3]) / 3 - 1;
        cout << "total: " << total << endl;
    }

    while (limit >= 0)
    {
        limit -= 2;
    }

    int sign = limit < 0 ? -1 : 1;
    display(sign, abs(limit));
}
)QF"};

inline const std::string POINTERS_REFERENCES_PREVIEW{"PointersReferencesPreview"};
// Every declarator writes * or & next to the type, so spacing options have a uniform starting
// point to change.
inline const std::string POINTERS_REFERENCES_PREVIEW_DEFAULT{R"QF(char* text = 0;
const Node& first = list.head();
int value = 0;
Node* next = 0;
int& alias = value;

void insert(Node* node);
void copy(const Node& from, Node& to);
)QF"};

inline const std::string TEMPLATES_PREVIEW{"TemplatesPreview"};
// Shows template forward declarations, a template inside a namespace, and a non-type parameter
// (int Size) used as an array bound.
inline const std::string TEMPLATES_PREVIEW_DEFAULT{R"QF(template <class T> class Stack;
template <class T> T maximum(const T& a, const T& b);

namespace Containers
{
    template <class Key, class Value> struct Pair
    {
        Key key;
        Value value;
    };
}

template <class T, int Size> class Array
{
public:
    T& operator[](int index);
    int size() const;

private:
    T m_items[Size];
};
)QF"};

inline const std::string ENUMS_PREVIEW{"EnumsPreview"};
// One enum has bare enumerators and the other has explicit values, so both forms appear.
inline const std::string ENUMS_PREVIEW_DEFAULT{R"QF(enum Direction { North, East, South, West };
enum Level { Low = 1, Medium = 5, High = 10 };
)QF"};

inline const std::string LINE_WRAPPING_PREVIEW{"LineWrappingPreview"};
// The signature, condition, initializer list, stream chain, enum, base list and member-initializer
// list each run past 100 characters on one line, so every wrap option has something to break.
inline const std::string LINE_WRAPPING_PREVIEW_DEFAULT{R"QF(void checkCustomerRecord(const CustomerRecord& customerRecord, int minimumBalanceAllowed, bool sendReminderLetters)
{
    if (customerRecord.balance < minimumBalanceAllowed && customerRecord.lastPaymentDays > 30 && sendReminderLetters)
    {
        remind(customerRecord);
    }
}

Address headOffice = { "Pellam House", "12", "High Street", "Old Town", "Westbridge", "Shire", "WB1 2QF", "United Kingdom", "+44 1234 567890" };

void printCustomer(const CustomerRecord& record)
{
    cout << record.name << ", " << record.street << ", " << record.town << ", " << record.county << ", " << record.postcode << ", " << record.phone << ", " << record.balance << endl;
}

enum Colour { Black, White, Red, Green, Blue, Cyan, Magenta, Yellow, Orange, Purple, Grey };

class Document : public virtual Storable, public virtual Printable, public virtual Searchable, public virtual Versioned
{
};

Document::Document(const char* title, const char* author) : m_title(title), m_author(author), m_pages(0), m_modified(false), m_version(1)
{
}
)QF"};

// A page's preview: the settings value and the sample written to it when it
// is missing.
struct PreviewSample
{
    // A reference member means each entry must outlive nothing beyond the string it names. Here
    // that is always one of the inline constants above, which have static storage. Reference
    // members also delete the struct's copy assignment.
    const std::string& name;
    // Bound to the matching default above; the sample text is not copied into the entry.
    const std::string& defaultText;
};

// The thirteen previews in the order of the scheme editor's tabs, which is
// the order in which the editor reads and completes them.
inline const std::vector<PreviewSample> PREVIEW_SAMPLES{
    {GLOBALS_PREVIEW, GLOBALS_PREVIEW_DEFAULT},
    {CLASSES_PREVIEW, CLASSES_PREVIEW_DEFAULT},
    {ENUMS_PREVIEW, ENUMS_PREVIEW_DEFAULT},
    {NAMESPACES_PREVIEW, NAMESPACES_PREVIEW_DEFAULT},
    {FUNCTIONS_PREVIEW, FUNCTIONS_PREVIEW_DEFAULT},
    {MEMBER_INITS_PREVIEW, MEMBER_INITS_PREVIEW_DEFAULT},
    {DATA_PREVIEW, DATA_PREVIEW_DEFAULT},
    {CONTROL_STATEMENTS_PREVIEW, CONTROL_STATEMENTS_PREVIEW_DEFAULT},
    {PREPROCESSOR_PREVIEW, PREPROCESSOR_PREVIEW_DEFAULT},
    {EXPRESSIONS_PREVIEW, EXPRESSIONS_PREVIEW_DEFAULT},
    {POINTERS_REFERENCES_PREVIEW, POINTERS_REFERENCES_PREVIEW_DEFAULT},
    {TEMPLATES_PREVIEW, TEMPLATES_PREVIEW_DEFAULT},
    {LINE_WRAPPING_PREVIEW, LINE_WRAPPING_PREVIEW_DEFAULT},
};
