// csv_report.cpp - reads a comma-separated file of sales records and prints
// a summary per region. Written for C++98 compilers: no auto, no lambdas,
// iterators spelled out.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef REPORT_MAX_FIELDS
// Lines that split into more fields than this are skipped as malformed, like lines with too few.
#define REPORT_MAX_FIELDS 16
#endif

namespace report {
namespace text {

const char SEPARATOR = ',';
const char QUOTE = '"';

// Splits one line into fields; a field in double quotes may hold the
// separator, and two quotes stand for one.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string current;
    bool quoted = false;
    // Example: a,"b,""c""",d splits into a, then b,"c" (the comma kept and each doubled quote made
    // single), then d.
    for (std::string::size_type i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == QUOTE && i + 1 < line.size() && line[i + 1] == QUOTE) {
                current += QUOTE;
                ++i;
            } else if (c == QUOTE) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QUOTE) {
            quoted = true;
        } else if (c == SEPARATOR) {
            fields.push_back(current);
            current.erase();
        } else {
            current += c;
        }
    }
    // The last field is always pushed, so an empty line gives one empty field and a trailing
    // separator gives an empty last field; an unclosed quote simply runs to the end of the line.
    fields.push_back(current);
    return fields;
}

std::string trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::string::size_type first = text.find_first_not_of(blanks);
    // A text of blanks only, such as " \r", gives an empty string; otherwise "  x\r" becomes "x".
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

} // namespace text

// Carries the line count at the point of failure, which main prints next to the file name.
class ParseError : public std::runtime_error {
public:
    ParseError(const std::string& what, int line)
        : std::runtime_error(what),
          m_line(line) {
    }

    int line() const {
        return m_line;
    }

private:
    int m_line;
};

struct Record {
    std::string region;
    std::string product;
    long quantity;
    double unitPrice;

    Record()
        : quantity(0),
          unitPrice(0.0) {
    }

    // quantity is converted to double before the multiplication.
    double total() const {
        return quantity * unitPrice;
    }
};

// Positions of the fields within a split line; COLUMN_COUNT, 4, is the fewest fields a record
// needs, and any fields after PRICE are ignored.
enum Column {
    REGION = 0,
    PRODUCT,
    QUANTITY,
    PRICE,
    COLUMN_COUNT
};

// Only a leading number must parse: "12abc" reads as 12, while an empty or non-numeric text throws
// ParseError with the given line.
template <typename T>
T parseNumber(const std::string& text, int line) {
    std::istringstream in(text);
    T value = T();
    if (!(in >> value)) {
        throw ParseError("not a number: " + text, line);
    }
    return value;
}

class RegionSummary {
public:
    RegionSummary()
        : m_records(0),
          m_quantity(0),
          m_revenue(0.0),
          m_largest(0.0) {
    }

    void add(const Record& record) {
        ++m_records;
        m_quantity += record.quantity;
        m_revenue += record.total();
        // m_largest starts at 0.0, so it stays 0 when every total is zero or less.
        if (record.total() > m_largest)
            m_largest = record.total();
    }

    int records() const {
        return m_records;
    }
    long quantity() const {
        return m_quantity;
    }
    double revenue() const {
        return m_revenue;
    }
    double average() const {
        // A region with no records reports an average of 0 rather than dividing by zero.
        return m_records == 0 ? 0.0 : m_revenue / m_records;
    }
    double largest() const {
        return m_largest;
    }

private:
    int m_records;
    long m_quantity;
    double m_revenue;
    double m_largest;
};

typedef std::map<std::string, RegionSummary> SummaryMap;
typedef bool (*RecordFilter)(const Record&);

static bool acceptAll(const Record&) {
    return true;
}

// Example: 50 units at 250.0 pass through the total of 12500, even with fewer than 100 units.
static bool largeOrdersOnly(const Record& record) {
    return record.quantity >= 100 || record.total() >= 10000.0;
}

class Report {
public:
    explicit Report(RecordFilter filter = acceptAll)
        : m_filter(filter),
          m_lines(0),
          m_skipped(0) {
    }

    // Counters and summaries accumulate over every call; m_lines counts each line read so far,
    // blank and comment lines included, and is the number handed to ParseError.
    void read(std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            ++m_lines;
            // Only a '#' in the first column marks a comment; an indented '#' line is parsed as
            // data.
            if (text::trim(line).empty() || line[0] == '#')
                continue;
            std::vector<std::string> fields = text::splitFields(line);
            if (fields.size() < COLUMN_COUNT || fields.size() > REPORT_MAX_FIELDS) {
                ++m_skipped;
                continue;
            }
            Record record;
            record.region = text::trim(fields[REGION]);
            record.product = text::trim(fields[PRODUCT]);
            // A bad number throws out of read, leaving the records already added in place and the
            // rest of that stream unread.
            record.quantity = parseNumber<long>(text::trim(fields[QUANTITY]), m_lines);
            record.unitPrice = parseNumber<double>(text::trim(fields[PRICE]), m_lines);
            // The filter runs after both numbers parse, so a bad number throws even for a record
            // the filter would drop; a region gets an entry only once a record for it is accepted.
            if (m_filter(record))
                m_summaries[record.region].add(record);
        }
    }

    void print(std::ostream& out) const {
        out << "Region              Records  Quantity     Revenue     Average" << std::endl;
        SummaryMap::const_iterator it;
        // The map keeps regions in string order, so the report is sorted by region name.
        for (it = m_summaries.begin(); it != m_summaries.end(); ++it) {
            const RegionSummary& summary = it->second;
            char buffer[128];
            std::sprintf(buffer, "%-18s %8d %9ld %11.2f %11.2f", it->first.c_str(), summary.records(), summary.quantity(), summary.revenue(), summary.average());
            out << buffer << std::endl;
        }
        out << m_lines << " lines read, " << m_skipped << " skipped" << std::endl;
    }

    int lines() const {
        return m_lines;
    }

private:
    // Declared private and not defined, so a Report cannot be copied or assigned.
    Report(const Report&);
    Report& operator=(const Report&);

    RecordFilter m_filter;
    SummaryMap m_summaries;
    int m_lines;
    int m_skipped;
};

} // namespace report

// QF-FORMAT-OFF
static const char* const USAGE =
    "usage: csv_report [-l] file...\n"
    "  -l   count large orders only\n";
// QF-FORMAT-ON

int main(int argc, char* argv[]) {
    report::RecordFilter filter = report::acceptAll;
    int first = 1;
    // The -l switch is recognised only as the first argument.
    if (argc > 1 && std::string(argv[1]) == "-l") {
        filter = report::largeOrdersOnly;
        first = 2;
    }
    if (first >= argc) {
        std::fputs(USAGE, stderr);
        return 2;
    }

    report::Report summary(filter);
    int failures = 0;
    // One Report gathers every file, so the printed table holds combined totals.
    for (int i = first; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::cerr << argv[i] << ": cannot open" << std::endl;
            ++failures;
            continue;
        }
        try {
            // A parse error ends the reading of that file only; the remaining files are still
            // read.
            summary.read(in);
        } catch (const report::ParseError& e) {
            std::cerr << argv[i] << "(" << e.line() << "): " << e.what() << std::endl;
            ++failures;
        }
    }

    // The summary is printed even when some files failed.
    summary.print(std::cout);

    // Exit status: 0 when every file was read, 2 for a usage error, EXIT_FAILURE otherwise.
    switch (failures) {
        case 0:
            return EXIT_SUCCESS;
        case 1:
            std::cerr << "one file failed" << std::endl;
            break;
        default:
            std::cerr << failures << " files failed" << std::endl;
            break;
    }
    return EXIT_FAILURE;
}
