// inventory.cpp   -   stock keeping for the warehouse terminal
//    (c) the warehouse systems group; touched by many people, in many moods
#include <iostream>
#include   <iomanip>
#include <string>
#include <vector>
#include <map>
#include <algorithm>
#  include <functional>

using std::string;
using std::vector;
using namespace std;

// Limits the number of distinct item codes, not the quantity of any one item.
#define  MAX_ITEMS  1000
#define REORDER_LEVEL   10 /* below this, order more */
// Writes the source location and the streamed message to standard error.
#define LOG(x)  std::cerr << __FILE__ << ":" << __LINE__ << ": " << x << std::endl

enum   Unit {
    PIECE,
    BOX,
    PALLET,
    KILOGRAM,
    LITRE
};

// Indexed by Unit, so the order must match the enum; parseUnit searches exactly these five
// entries.
static const char* unitNames[] = { "piece", "box", "pallet", "kg", "l" };

struct Item {
    string code;
    string name;
    Unit unit;
    int quantity;
    double price;
    Item()
        : unit(PIECE),
          quantity(0),
          price(0.0)
    {
    }
    Item(const string& c, const string& n, Unit u, int q, double p)
        : code(c),
          name(n),
          unit(u),
          quantity(q),
          price(p)
    {
    }
    // The stock value of one entry, e.g. 4 boxes at 2.50 give 10.00.
    double value()const
    {
        return quantity * price;
    }
};

// Items are keyed by code, so each code appears once; m_total caches the sum of all item values
// and is recomputed by recount after every successful add or remove.
class Inventory {
public:
    Inventory()
        : m_total(0)
    {
    }
    ~Inventory()
    {
    }
    bool add(const Item& item);
    bool remove(const string& code, int amount);
    const Item* find(const string& code)const;
    void report(ostream& out)const;
    int reorderList(vector<string>& codes)const;
    double totalValue()const
    {
        return m_total;
    }

private:
    map<string, Item> m_items;
    double m_total;
    void recount() ;
};

// A new code is stored whole; a known code only gains quantity and takes the new price if it is
// positive, so 5 at 2.00 plus an add of 3 at 0 leaves 8 at 2.00, and the new name and unit are
// ignored.
bool Inventory::add(const Item& item)
{
    if (item.code.empty() || item.quantity < 0)
        return false;
    map<string, Item>::iterator it = m_items.find(item.code);
    if (it == m_items.end()) {
        // The size limit applies only to new codes; restocking a known code always passes.
        if (m_items.size() >= MAX_ITEMS) {
            LOG("inventory full, rejected " << item.code);
            return false;
        }
        m_items[item.code] = item;
    }
    else {
        it->second.quantity += item.quantity;
        if (item.price > 0)
            it->second.price = item.price;   // latest price wins
    }
    recount();
    return true;
}

bool Inventory::remove(const string& code, int amount)
{
    map<string, Item>::iterator it = m_items.find(code);
    if (it == m_items.end()) {
        LOG("no such item " << code);
        return false;
    }
    // Taking more than is in stock is refused and nothing changes.
    if (amount > it->second.quantity) {
        LOG("only " << it->second.quantity << " of " << code << " left, wanted " << amount);
        return false;
    }
    it->second.quantity -= amount;
    // An entry that drops to exactly zero is erased, so find returns null for it afterwards.
    if (it->second.quantity == 0)
        m_items.erase(it);
    recount();
    return true;
}

const Item* Inventory::find(const string& code) const
{
    map<string, Item>::const_iterator it = m_items.find(code);
    // The returned pointer refers into the map and stays valid until that entry is erased.
    return it == m_items.end() ? 0 : &it->second;
}

void Inventory::recount()
{
    m_total = 0;
    for (map<string, Item>::const_iterator it = m_items.begin(); it != m_items.end(); ++it)
        m_total += it->second.value();
}

void Inventory::report(ostream& out) const
{
    // left and right stay set on the stream, so each field sets its own alignment; fixed and
    // two-digit precision also remain on out after the report.
    out << setw(10) << left << "code" << setw(24) << "name" << setw(8) << right << "qty" << "  "
        << setw(6) << left << "unit" << setw(12) << right << "value" << '\n';
    for (map<string, Item>::const_iterator it = m_items.begin(); it != m_items.end(); ++it) {
        const Item& i = it->second;
        out << setw(10) << left << i.code << setw(24) << i.name << setw(8) << right << i.quantity
            << "  " << setw(6) << left << unitNames[i.unit] << setw(12) << right << fixed
            << setprecision(2) << i.value() << '\n';
    }
    out << "total value: " << fixed << setprecision(2) << m_total << endl;
}

// Codes are appended to whatever the vector already holds and the whole vector is then sorted; the
// return value counts only the codes added here. Pallet items are never listed, however few
// remain.
int Inventory::reorderList(vector<string>& codes) const
{
    int n = 0;
    for (map<string, Item>::const_iterator it = m_items.begin(); it != m_items.end(); ++it)
        if (it->second.quantity < REORDER_LEVEL && it->second.unit != PALLET) {
            codes.push_back(it->first);
            ++n;
        }
    sort(codes.begin(), codes.end());
    return n;
}

/* --------------------------------------------------------------------
   Command loop of the terminal
   -------------------------------------------------------------------- */

static   void usage()
{
    cout << "commands:\n"
            "  add CODE NAME UNIT QTY PRICE\n"
            "  take CODE QTY\n"
            "  show CODE\n"
            "  report | reorder | quit\n";
}

static Unit parseUnit(const string& text)
{
    for (int i = 0; i < 5; i++)
        if (text == unitNames[i])
            return (Unit)i;
    // Any unrecognised unit, e.g. "crate", silently becomes PIECE.
    return PIECE;
}

int main(int argc, char* argv[])
{
    Inventory inv;
    string command;
    // With "-v" as first argument, each successful add prints the new total value.
    bool verbose = argc > 1 && string(argv[1]) == "-v";

    usage();
    // The prompt is printed before every read; the loop ends on "quit", "q" or end of input.
    while (cout << "> " && cin >> command) {
        if (command == "quit" || command == "q")
            break;
        else if (command == "add") {
            string code,name,unit;
            int qty;
            double price;
            if (!(cin >> code >> name >> unit >> qty >> price)) {
                // Clears the stream's failure state so the loop can keep reading commands.
                cin.clear();
                cout << "bad arguments\n";
                continue;
            }
            if (!inv.add(Item(code, name, parseUnit(unit), qty, price)))
                cout << "not added\n";
            else if (verbose)
                cout << "ok, total now " << inv.totalValue() << "\n";
        }
        else if (command == "take") {
            string code;
            int qty;
            cin >> code >> qty;
            if (!inv.remove(code, qty))
                cout << "refused\n";
        }
        else if (command == "show") {
            string code;
            cin >> code;
            const Item* item = inv.find(code);
            if (item)
                cout << item->name << ": " << item->quantity << " " << unitNames[item->unit]
                     << " at " << item->price << "\n";
            else
                cout << "unknown item\n";
        }
        else if (command == "report")
            inv.report(cout);
        else if (command == "reorder") {
            vector<string> codes;
            int n = inv.reorderList(codes);
            cout << n << " item(s) to reorder:";
            for (vector<string>::size_type k = 0; k < codes.size(); ++k)
                cout << ' ' << codes[k];
            cout << '\n';
        }
        else {
            // Any unknown command reprints the command list.
            usage();
        }
    }
    return 0;
}
